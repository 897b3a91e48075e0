#pragma once
// Behaviour: a Component the scene ticks. Start runs once before its first Update
// (in the frame after it was created when created during Update); Update in the
// component-Update phase, LateUpdate in the late phase, both only while active and
// enabled. Physics calls the trigger and collision callbacks after each fixed step.
#include "Engine/scene/Component.h"

#include <cstdint>

namespace Engine {

class Collider2D;   // Engine/physics
struct Collision2D; // Engine/physics

class Behaviour : public Component {
public:
    Behaviour();
    Behaviour(const Behaviour& other) : Component(other) {} // not started, not ticked
    ~Behaviour() override;
    Behaviour* AsBehaviour() override { return this; }

    bool HasStarted() const { return m_started; }

    virtual void Start() {}
    virtual void Update() {}
    // Called a few behaviours ahead of this one's Update: a chance to prefetch
    // data that Update will read from elsewhere in memory.
    virtual void PrepareUpdate() const {}
    // Overrides must not call this one: it marks the behaviour as having no late
    // update, and the scene stops calling it (most behaviours have none, and a
    // battle ticks hundreds).
    virtual void LateUpdate() { m_noLateUpdate = true; }

    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
    virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
    virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}

protected:
    // Hooks stay reachable for subclasses.
    using Component::Awake;
    using Component::OnDestroy;
    using Component::OnDisable;
    using Component::OnEnable;

private:
    friend class SceneManager;
    bool m_started = false;
    bool m_noLateUpdate = false;
    int32_t m_tickSlot = -1; // index in the scene manager's tick list
};

} // namespace Engine
