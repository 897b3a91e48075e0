/*
 * Ties a collider component to one Box2D circle fixture. Enabling registers it with the physics
 * world and builds the fixture; disabling and destruction release it and unregister. Build starts
 * with Release, so a rebuild replaces the old fixture, and SyncFromTransform decides before a step
 * whether a rebuild, a move or nothing is needed. The fixture carries the collider's id, through
 * which contact events find their way back.
 */
#include "Engine/physics/Collider2D.h"

#include "Engine/physics/PhysicsWorld.h"
#include "Engine/physics/RigidBody2D.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Generation in the high 32 bits, index in the low: generation 2, index 5 packs to 0x200000005.
uintptr_t PackId(ObjectId id) { return static_cast<uintptr_t>((uint64_t(id.generation) << 32) | id.index); }

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f; }

// World point -> body-local point (bodies carry rotation and translation only).
Vector2 ToBodyLocal(const b2Body* body, Vector2 world) {
    b2Vec2 p = b2MulT(body->GetTransform(), b2Vec2(world.x, world.y));
    return {p.x, p.y};
}

} // namespace

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // The world is a function-local static that may be gone before the last collider; its bodies
    // and fixtures went with it, and Instance() would hand out a dead object.
    if (PhysicsWorld::Alive()) {
        Release();
        PhysicsWorld::Instance().Unregister(this);
    }
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (m_isTrigger == trigger) return;
    m_isTrigger = trigger;
    MarkShapeDirty();
}

void Collider2D::SetOffset(Vector2 offset) {
    m_offset = offset;
    MarkShapeDirty();
}

void Collider2D::Deserialize(const Properties& fields) {
    Component::Deserialize(fields);
    m_isTrigger = fields.GetBool("isTrigger", m_isTrigger);
    m_offset = fields.GetVector2("offset", m_offset);
}

void Collider2D::CopyBaseTo(Collider2D& clone) const {
    clone.m_isTrigger = m_isTrigger;
    clone.m_offset = m_offset;
    clone.SetEnabled(IsEnabled());
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    if (!GetGameObject()) return false;
    Vector2 c;
    float r = 0.f;
    WorldShape(c, r);
    return (worldPoint - c).SqrMagnitude() <= r * r;
}

void Collider2D::OnEnable() {
    PhysicsWorld::Instance().Register(this);
    Build();
}

void Collider2D::OnDisable() {
    Release();
    PhysicsWorld::Instance().Unregister(this);
}

void Collider2D::OnDestroy() {
    Release();
    PhysicsWorld::Instance().Unregister(this);
}

void Collider2D::MarkShapeDirty() {
    // Without a fixture there is nothing to refresh: OnEnable builds from the fields as they are
    // then.
    if (m_fixture) Build();
}

void Collider2D::Release() {
    if (m_attached) {
        RigidBody2D* rb = m_attached;
        std::erase(rb->m_colliders, this);
        if (m_fixture && rb->m_body) rb->m_body->DestroyFixture(m_fixture);
        m_attached = nullptr;
        // Comes last, so the mass is worked out with this fixture already off the body.
        rb->ApplyMass();
    }
    // Destroying a body destroys its fixtures too, so m_fixture needs no call of its own here.
    if (m_ownBody) m_ownBody->GetWorld()->DestroyBody(m_ownBody);
    m_ownBody = nullptr;
    m_fixture = nullptr;
    m_builtRadius = -1.f;
}

void Collider2D::Build() {
    Release();
    GameObject* go = GetGameObject();
    if (!go || !IsActiveAndEnabled()) return;
    b2World* world = PhysicsWorld::Instance().Native();

    Vector2 centre;
    float radius = 0.f;
    WorldShape(centre, radius);

    RigidBody2D* rb = go->GetComponentInParent<RigidBody2D>();
    b2Body* body = nullptr;
    Vector2 local;
    if (rb && rb->m_body) {
        body = rb->m_body;
        m_attached = rb;
        rb->m_colliders.push_back(this);
        local = ToBodyLocal(body, centre);
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(centre.x, centre.y);
        m_ownBody = world->CreateBody(&def);
        body = m_ownBody;
    }

    b2CircleShape shape;
    shape.m_radius = radius;
    shape.m_p.Set(local.x, local.y);
    b2FixtureDef fd;
    fd.shape = &shape;
    fd.isSensor = m_isTrigger;
    fd.density = 1.f;
    fd.friction = 0.2f;
    fd.userData.pointer = PackId(Id());
    m_fixture = body->CreateFixture(&fd);
    // Body-local when attached, world otherwise; SyncFromTransform must compare in the same space.
    // An unrotated body at (10, 0) with its collider at (12, 0) stores (2, 0), and moving both by
    // 5 still gives (2, 0), so nothing is rebuilt.
    m_builtCentre = m_attached ? local : centre;
    m_builtRadius = radius;
    if (m_attached) m_attached->ApplyMass();
}

bool Collider2D::SyncFromTransform() {
    if (!m_fixture) return false;
    Vector2 centre;
    float radius = 0.f;
    WorldShape(centre, radius);
    if (std::fabs(radius - m_builtRadius) > 1e-5f) {
        Build();
        return true;
    }
    if (m_attached) {
        // A child collider that moved relative to its body: rebuild in place.
        if (!Near(ToBodyLocal(m_attached->m_body, centre), m_builtCentre)) {
            Build();
            return true;
        }
        return false;
    }
    if (!Near(centre, m_builtCentre)) {
        // Moving the static body keeps the fixture and its contacts, which a rebuild would drop.
        m_ownBody->SetTransform(b2Vec2(centre.x, centre.y), 0.f);
        m_builtCentre = centre;
        return true;
    }
    return false;
}

} // namespace Engine
