#pragma once
// CircleCollider2D: a circle of Radius (local units, scaled by the object's
// largest world scale axis) around Offset. Prefab fields: radius, offset, isTrigger,
// enabled.
#include "Engine/physics/Collider2D.h"

namespace Engine {

class CircleCollider2D : public Collider2D {
public:
    std::string TypeName() const override { return "CircleCollider2D"; }
    std::unique_ptr<Component> Clone() const override;
    void Deserialize(const Properties& fields) override;

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

protected:
    void WorldShape(Vector2& centre, float& radius) const override;

private:
    float m_radius = 0.5f;
};

} // namespace Engine
