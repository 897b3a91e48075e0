#pragma once
// Collider2D: base of the 2D colliders. A collider lives on the Box2D body of the
// RigidBody2D on its object or nearest ancestor; without one it gets its own
// static body that follows its Transform. Triggers report OnTrigger*2D, solid
// colliders OnCollision*2D, to the Behaviours of both objects after the step.
//
// Owns: its Box2D fixture (and the static body when it has no RigidBody2D).
#include "Engine/math/Vector.h"
#include "Engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace Engine {

class RigidBody2D;
class Properties;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);
    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset);

    RigidBody2D* AttachedRigidbody() const { return m_attached; }
    // Point test against the collider's current world shape.
    bool OverlapPoint(Vector2 worldPoint) const;

    void Deserialize(const Properties& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Shape in world units: centre (world) and radius. Circle only for now.
    virtual void WorldShape(Vector2& centre, float& radius) const = 0;
    void CopyBaseTo(Collider2D& clone) const;
    // Rebuild the fixture after a shape change (radius, offset, trigger flag).
    void MarkShapeDirty();

private:
    friend class PhysicsWorld;
    friend class RigidBody2D;
    void Build();             // (re)create the fixture on the right body
    void Release();           // destroy the fixture (and the own static body)
    bool SyncFromTransform(); // pre-step: follow the Transform; true when changed

    bool m_isTrigger = false;
    Vector2 m_offset;
    RigidBody2D* m_attached = nullptr; // cleared by the body when it goes away
    b2Body* m_ownBody = nullptr;       // static body when there is no RigidBody2D
    b2Fixture* m_fixture = nullptr;
    Vector2 m_builtCentre; // world shape the fixture was built for
    float m_builtRadius = -1.f;
    int32_t m_worldSlot = -1; // index in the world's collider list
};

} // namespace Engine
