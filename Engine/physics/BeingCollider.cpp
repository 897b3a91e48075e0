/*
 * Ties a circle in the world's contact system to the component's life: the first enable registers
 * it, later toggles only switch it on or off, and destruction unregisters it.
 */
#include "Engine/physics/BeingCollider.h"

#include "Engine/physics/PhysicsWorld.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BeingCollider::~BeingCollider() {
    if (PhysicsWorld* w = PhysicsWorld::Alive()) w->Unregister(this);
}

std::unique_ptr<Component> BeingCollider::Clone() const {
    auto c = std::make_unique<BeingCollider>();
    CopyBaseTo(*c);
    // Handle, slot and cached transform keep their defaults, so the clone registers for itself.
    c->m_radius = m_radius;
    return c;
}

void BeingCollider::Deserialize(const Properties& fields) {
    Collider2D::Deserialize(fields);
    m_radius = std::max(0.f, fields.GetFloat("radius", m_radius));
}

void BeingCollider::SetRadius(float radius) { m_radius = std::max(0.f, radius); }

void BeingCollider::OnEnable() {
    PhysicsWorld& w = PhysicsWorld::Instance();
    // Registering comes first because SetEnabled ignores an invalid handle.
    if (m_beingSlot < 0) w.Register(this);
    w.Beings().SetEnabled(m_handle, true);
}

// Kept registered while disabled: re-enabling is cheap and an overlap that
// exists at that moment is reported as a new contact.
void BeingCollider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Alive()) w->Beings().SetEnabled(m_handle, false);
}

void BeingCollider::OnDestroy() {
    if (PhysicsWorld* w = PhysicsWorld::Alive()) w->Unregister(this);
}

void BeingCollider::WorldShape(Vector2& centre, float& radius) const {
    // The cached transform is null until registration.
    const Transform* t = m_transform ? m_transform : GetGameObject()->GetTransform();
    centre = t->TransformPoint(Vector3{Offset().x, Offset().y, 0.f}).XY();
    Vector3 s = t->LossyScale();
    // The larger absolute axis scale keeps the shape a circle: radius 0.5 under scale (-2, 1)
    // becomes 1.
    radius = m_radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

} // namespace Engine
