/*
 * Keeps one callback list per hook kind, plus a map from listener id to kind. Adding a listener
 * writes the list first and then the map, so removal can find the right list from the id alone.
 * Clearing and Destroy keep the two in step.
 */
#include "Framework/app/EngineHookService.h"

namespace Framework {

EngineHookService& EngineHookService::Instance() {
    static EngineHookService service;
    return service;
}

CallbackList<>& EngineHookService::List(Hook hook) {
    switch (hook) {
    case Hook::Update: return m_update;
    case Hook::FixedUpdate: return m_fixed;
    case Hook::LateUpdate: return m_late;
    case Hook::Destroy: return m_destroy;
    case Hook::DrawGizmos: return m_gizmos;
    case Hook::ApplicationPause: break;
    }
    return m_update; // not reached: pause has its own list
}

int EngineHookService::Add(Hook hook, std::function<void()> fn) {
    int id = List(hook).Add(std::move(fn));
    // An id of 0 counts as not registered: it is returned without a map entry, so
    // RemoveListener(0) gives false.
    if (id) m_kinds[id] = hook;
    return id;
}

int EngineHookService::AddApplicationPauseListener(std::function<void(bool)> fn) {
    int id = m_pause.Add(std::move(fn));
    if (id) m_kinds[id] = Hook::ApplicationPause;
    return id;
}

bool EngineHookService::RemoveListener(int id) {
    auto it = m_kinds.find(id);
    if (it == m_kinds.end()) return false;
    Hook hook = it->second;
    // The entry goes first, so a second removal of the same id stops at the lookup.
    m_kinds.erase(it);
    return hook == Hook::ApplicationPause ? m_pause.Remove(id) : List(hook).Remove(id);
}

void EngineHookService::Clear() {
    m_update.Clear();
    m_fixed.Clear();
    m_late.Clear();
    m_destroy.Clear();
    m_gizmos.Clear();
    m_pause.Clear();
    m_kinds.clear();
}

int EngineHookService::Count(Hook hook) const {
    auto& self = const_cast<EngineHookService&>(*this);
    return hook == Hook::ApplicationPause ? m_pause.Count() : self.List(hook).Count();
}

void EngineHookService::Destroy() {
    m_destroy.Invoke();
    // Destroy runs once per registration: a second shutdown path must not repeat it.
    m_destroy.Clear();
    // The list has dropped these ids, so their map entries go too and RemoveListener answers false
    // for them.
    std::erase_if(m_kinds, [](const auto& kv) { return kv.second == Hook::Destroy; });
}

} // namespace Framework
