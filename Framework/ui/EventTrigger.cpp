/*
 * Keeps callbacks in one flat list of entries and, for each event, walks the list in the order the
 * entries were added, invoking those of the matching kind.
 */
#include "Framework/ui/EventTrigger.h"

namespace Framework {

int EventTrigger::AddListener(EventTriggerType type, std::function<void(PointerEventData&)> fn, const void* owner) {
    triggers.push_back(Entry{type, {}});
    return triggers.back().callback.AddListener(std::move(fn), owner);
}

int EventTrigger::RemoveListeners(const void* owner) {
    int n = 0;
    for (auto& e : triggers) n += e.callback.RemoveListeners(owner);
    return n;
}

// An entry whose listeners were all removed stays in triggers but does not count here.
bool EventTrigger::HasEntry(EventTriggerType type) const {
    for (auto& e : triggers)
        if (e.eventID == type && e.callback.ListenerCount() > 0) return true;
    return false;
}

void EventTrigger::Raise(EventTriggerType type, PointerEventData& e) {
    // Entries added by a callback wait for the next event.
    size_t n = triggers.size();
    for (size_t i = 0; i < n && i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(e);
}

} // namespace Framework
