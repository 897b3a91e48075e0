#pragma once
// PhysicsWorld: the process's 2D physics. Box2D (no gravity by default) for
// ship bodies, planet colliders and picking; the BeingContactSystem for beings.
//
// A fixed step is a short list of phases:
//   1. SyncTransforms: moved Transforms -> bodies and fixtures, pending forces,
//      being circle positions
//   2. Box2D step (contacts are only queued inside its callbacks)
//   3. being overlaps (BeingContactSystem::Step) -> queued trigger events
//   4. write dynamic/kinematic body poses back to their Transforms
// DispatchCallbacks() then delivers the queued events to the Behaviours of
// both objects; callbacks may create, disable or destroy colliders and bodies.
//
// Owns: the b2World, the contact listener, the event queue, the being contact
// system and the lists of live components (which unregister themselves).
#include "Engine/math/Vector.h"
#include "Engine/physics/BeingContactSystem.h"
#include "Engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class b2World;

namespace Engine {

class Application;
class Collider2D;
class RigidBody2D;
class BeingCollider;

class PhysicsWorld {
public:
    static PhysicsWorld& Instance();

    static constexpr float kFixedStep = 1.f / 60.f;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // One fixed step of dt seconds (normally kFixedStep), then queue events.
    void Step(float dt = kFixedStep);
    // Delivers queued enter/stay/exit events. Events whose collider died in the
    // meantime are dropped.
    void DispatchCallbacks();
    // Registers Step + DispatchCallbacks as the application's physics-step hook
    // (run once per fixed step, before Phase::FixedStep). Hooks are dropped by
    // Application::Shutdown, so call it after every Init. Returns the hook id.
    int Install(Application& app);

    void SetGravity(Vector2 g);
    Vector2 Gravity() const;

    // Picking: colliders whose shape contains the point (Box2D colliders and
    // being colliders), nearest centre first. includeTriggers false skips triggers.
    void OverlapPointAll(Vector2 worldPoint, std::vector<Collider2D*>& out, bool includeTriggers = true) const;
    Collider2D* OverlapPoint(Vector2 worldPoint, bool includeTriggers = true) const;
    // Colliders whose shape overlaps the circle, nearest centre first.
    void OverlapCircleAll(Vector2 centre, float radius, std::vector<Collider2D*>& out, bool includeTriggers = true) const;

    BeingContactSystem& Beings() { return m_beings; }
    int QueuedEventCount() const;
    int BodyCount() const; // Box2D bodies alive (own static ones included)

    // Drops every queued event (scene unload); components stay registered.
    void ClearEvents();

    ~PhysicsWorld();
    // Null once the process-wide world has been destroyed (components dying
    // after it at exit must not touch it).
    static PhysicsWorld* Alive();
    b2World* Native() { return m_world.get(); } // Engine .cpp files only

private:
    PhysicsWorld();
    friend class Collider2D;
    friend class RigidBody2D;
    friend class BeingCollider;
    struct Listener;
    struct Event;

    void Register(Collider2D* c);
    void Unregister(Collider2D* c);
    void Register(RigidBody2D* b);
    void Unregister(RigidBody2D* b);
    void Register(BeingCollider* c);
    void Unregister(BeingCollider* c);
    int BeingGroup(); // the contact system's one group, made on first use

    void SyncTransforms();
    void QueueBeingEvents();
    void WriteBackBodies();

    std::unique_ptr<b2World> m_world;
    std::unique_ptr<Listener> m_listener;
    std::vector<Event> m_events;
    std::vector<Event> m_dispatching;
    std::vector<Collider2D*> m_colliders;
    std::vector<RigidBody2D*> m_bodies;
    std::vector<BeingCollider*> m_beingColliders;
    std::unordered_map<uint32_t, BeingCollider*> m_beingById; // contact id -> collider
    BeingContactSystem m_beings;
    int m_beingGroup = -1;
    std::vector<class Behaviour*> m_scratch;  // dispatch targets, reused
    std::vector<Handle<Behaviour>> m_targets; // the same as handles (callbacks may destroy)
};

// Registers RigidBody2D, CircleCollider2D and BeingCollider with the
// ComponentRegistry (call once at start-up, next to RegisterEngineComponents).
void RegisterPhysicsComponents();

} // namespace Engine
