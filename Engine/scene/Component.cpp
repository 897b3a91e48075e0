/*
 * Guards the lifecycle hooks with flags so that each runs only on a real change of state. The
 * owner calls DoAwake, DoEnableChanged and DoDestroy, while SetEnabled feeds into DoEnableChanged.
 */
#include "Engine/scene/Component.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Engine/scene/SceneManager.h"

namespace Engine {

Component::Component(const Component& other)
    : Object(other), m_typeName(other.m_typeName), m_enabled(other.m_enabled) {}

Transform* Component::GetTransform() const { return m_gameObject ? m_gameObject->GetTransform() : nullptr; }

const std::string& Component::Name() const {
    static const std::string empty;
    return m_gameObject ? m_gameObject->Name() : empty;
}

void Component::Deserialize(const Properties& fields) {
    // Sets only the flag and calls no hook; without the field the current value stays.
    if (const Properties* e = fields.Find("enabled")) m_enabled = e->AsBool(true);
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // A detached component just stores the flag.
    if (m_gameObject) DoEnableChanged(m_gameObject->ActiveInHierarchy());
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !m_destroyed && m_gameObject && m_gameObject->ActiveInHierarchy();
}

void Component::DoAwake() {
    if (m_awoken || m_destroyed) return;
    m_awoken = true;
    Awake();
}

void Component::DoEnableChanged(bool nowActive) {
    bool live = nowActive && m_enabled && !m_destroyed;
    if (live && !m_live) {
        // Updated before the hook, so a nested call from inside OnEnable sees the new state.
        m_live = true;
        OnEnable();
    } else if (!live && m_live) {
        m_live = false;
        OnDisable();
    }
}

void Component::DoDestroy() {
    if (m_destroyed) return;
    if (m_live) {
        m_live = false;
        OnDisable();
    }
    // Set after OnDisable, so that hook still sees the component as not destroyed. One that never
    // awoke gets no OnDestroy.
    m_destroyed = true;
    if (m_awoken) OnDestroy();
}

} // namespace Engine
