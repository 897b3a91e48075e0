/*
 * Removes subscriptions through the type-erased lists, whatever their payload shape. A
 * subscription is recorded twice, in its list and in m_handleToEvent, so the removal paths here
 * update both. Emptied slots stay in m_events for later subscribers.
 */
#include "Framework/event/EventDispatcher.h"

namespace Framework {

bool EventDispatcher::RemoveEventListener(int handle) {
    auto it = m_handleToEvent.find(handle);
    if (it == m_handleToEvent.end()) return false;
    const int eventId = it->second;
    m_handleToEvent.erase(it);
    auto ev = m_events.find(eventId);
    if (ev == m_events.end()) return false;
    // The map yields the event but not the shape, so the lists are tried in turn until one gives
    // up the handle.
    for (auto& s : ev->second)
        if (s.list->Remove(handle)) return true;
    return false;
}

bool EventDispatcher::RemoveEventListener(int eventId, int handle) {
    auto it = m_handleToEvent.find(handle);
    // A handle that belongs to another event is refused and stays subscribed.
    if (it == m_handleToEvent.end() || it->second != eventId) return false;
    return RemoveEventListener(handle);
}

int EventDispatcher::RemoveAllListeners(const void* owner) {
    if (!owner) return 0;
    int n = 0;
    std::vector<int> removed;
    for (auto& [id, slots] : m_events)
        for (auto& s : slots) n += s.list->RemoveOwner(owner, &removed);
    for (int h : removed) m_handleToEvent.erase(h);
    return n;
}

void EventDispatcher::RemoveEvent(int eventId) {
    auto ev = m_events.find(eventId);
    if (ev == m_events.end()) return;
    for (auto& s : ev->second) s.list->Clear();
    std::erase_if(m_handleToEvent, [eventId](const auto& kv) { return kv.second == eventId; });
}

void EventDispatcher::Clear() {
    // Lists are emptied, not freed: a dispatch may be running inside one of them.
    for (auto& [id, slots] : m_events)
        for (auto& s : slots) s.list->Clear();
    m_handleToEvent.clear();
}

} // namespace Framework
