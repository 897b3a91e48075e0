#pragma once
// BeingCollider: a trigger circle for beings, handled by the world's
// BeingContactSystem instead of Box2D (thousands of them move every frame).
// Reports OnTriggerEnter2D / OnTriggerExit2D with the other BeingCollider to
// the Behaviours of both objects; no Stay, and it never touches Box2D colliders.
#include "Engine/physics/BeingContactSystem.h"
#include "Engine/physics/Collider2D.h"

namespace Engine {

class BeingCollider : public Collider2D {
public:
    ~BeingCollider() override;
    std::string TypeName() const override { return "BeingCollider"; }
    std::unique_ptr<Component> Clone() const override;
    // Fields: radius, offset, enabled.
    void Deserialize(const Properties& fields) override;

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

    BeingHandle ContactHandle() const { return m_handle; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void WorldShape(Vector2& centre, float& radius) const override;

private:
    friend class PhysicsWorld;
    float m_radius = 0.5f;
    BeingHandle m_handle;
    int32_t m_beingSlot = -1; // index in the world's being-collider list
    // Set on registering (an object keeps its transform): one heap hop less per
    // being and step.
    Transform* m_transform = nullptr;
};

} // namespace Engine
