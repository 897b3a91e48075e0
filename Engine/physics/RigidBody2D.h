#pragma once
// RigidBody2D: a Box2D body that moves its GameObject. Before each step a moved
// Transform is pushed to the body; after the step dynamic and kinematic bodies
// write their pose back. Colliders on the object and its children (without a
// body of their own) are fixtures of this body.
//
// Owns: its b2Body (the world destroys it with the component).
#include "Engine/math/Vector.h"
#include "Engine/scene/Component.h"

#include <vector>

class b2Body;

namespace Engine {

class Collider2D;
class Properties;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class RigidBody2D : public Component {
public:
    RigidBody2D();
    ~RigidBody2D() override;
    std::string TypeName() const override { return "RigidBody2D"; }
    std::unique_ptr<Component> Clone() const override;
    // Fields: bodyType ("Dynamic"|"Kinematic"|"Static" or 0/1/2), mass, drag,
    // angularDrag, gravityScale, freezeRotation, velocity.
    void Deserialize(const Properties& fields) override;

    RigidbodyType2D BodyType() const { return m_type; }
    void SetBodyType(RigidbodyType2D type);
    bool IsDynamic() const { return m_type == RigidbodyType2D::Dynamic; }

    Vector2 Velocity() const;
    void SetVelocity(Vector2 v);
    float AngularVelocity() const; // degrees per second
    void SetAngularVelocity(float degreesPerSecond);

    // A force applied during the next physics step only (it does not persist).
    void AddForce(Vector2 force);
    Vector2 PendingForce() const { return m_pendingForce; }

    float Mass() const { return m_mass; }
    void SetMass(float mass); // > 0
    float Drag() const { return m_drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return m_angularDrag; }
    void SetAngularDrag(float drag);
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float s);
    bool FreezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);

    Vector2 Position() const; // body position (world)
    // Moves body and Transform together at once (teleport).
    void MovePosition(Vector2 worldPosition);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    void CreateBody();
    void DestroyBody();
    void ApplyMass();
    void SyncToBody();   // pre-step: Transform moved -> body
    void SyncFromBody(); // post-step: body -> Transform

    RigidbodyType2D m_type = RigidbodyType2D::Dynamic;
    Vector2 m_velocity; // kept while there is no body
    float m_angularVelocity = 0.f;
    Vector2 m_pendingForce;
    float m_mass = 1.f;
    float m_drag = 0.f;
    float m_angularDrag = 0.05f;
    float m_gravityScale = 1.f;
    bool m_freezeRotation = false;

    b2Body* m_body = nullptr;
    std::vector<Collider2D*> m_colliders; // attached; each removes itself
    Vector2 m_syncedPosition;             // pose last exchanged with the Transform
    float m_syncedRotation = 0.f;
    int32_t m_worldSlot = -1;
};

} // namespace Engine
