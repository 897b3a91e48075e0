/*
 * Supplies the circle's shape to Collider2D, which owns the Box2D side; a live radius change goes
 * through MarkShapeDirty so the fixture is rebuilt.
 */
#include "Engine/physics/CircleCollider2D.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

#include <algorithm>
#include <cmath>

namespace Engine {

std::unique_ptr<Component> CircleCollider2D::Clone() const {
    auto c = std::make_unique<CircleCollider2D>();
    CopyBaseTo(*c);
    c->m_radius = m_radius;
    return c;
}

void CircleCollider2D::Deserialize(const Properties& fields) {
    Collider2D::Deserialize(fields);
    m_radius = std::max(0.f, fields.GetFloat("radius", m_radius));
}

void CircleCollider2D::SetRadius(float radius) {
    m_radius = std::max(0.f, radius);
    MarkShapeDirty();
}

// Offset follows the object's rotation and scale, and a circle cannot stretch: radius 0.5 under
// scale (2, -3) becomes 1.5.
void CircleCollider2D::WorldShape(Vector2& centre, float& radius) const {
    const Transform* t = GetGameObject()->GetTransform();
    centre = t->TransformPoint(Vector3{Offset().x, Offset().y, 0.f}).XY();
    Vector3 s = t->LossyScale();
    radius = m_radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

} // namespace Engine
