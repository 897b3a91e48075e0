/*
 * Ties a GameObject's Transform to a Box2D body while the component is enabled. The members hold
 * the settings and start values: CreateBody copies them into a new body, the setters write the
 * member and then the live body, and DestroyBody saves the velocities back. SyncToBody belongs
 * before the step and SyncFromBody after it; the synced pose they share tells a Transform moved by
 * other code from one the body moved itself.
 */
#include "Engine/physics/RigidBody2D.h"

#include "Engine/physics/BeingCollider.h"
#include "Engine/physics/Collider2D.h"
#include "Engine/physics/PhysicsWorld.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;
constexpr float kRadToDeg = 180.f / std::numbers::pi_v<float>;

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
    }
}

} // namespace

RigidBody2D::RigidBody2D() = default;

RigidBody2D::~RigidBody2D() {
    // DestroyBody works through the body's world, so neither call may run once that world is gone.
    if (PhysicsWorld::Alive()) {
        DestroyBody();
        PhysicsWorld::Instance().Unregister(this);
    }
}

std::unique_ptr<Component> RigidBody2D::Clone() const {
    auto c = std::make_unique<RigidBody2D>();
    c->m_type = m_type;
    // Read through the getters because m_velocity goes stale while a body simulates. The body and
    // the pending force are not copied; the clone gets its own body from OnEnable.
    c->m_velocity = Velocity();
    c->m_angularVelocity = AngularVelocity();
    c->m_mass = m_mass;
    c->m_drag = m_drag;
    c->m_angularDrag = m_angularDrag;
    c->m_gravityScale = m_gravityScale;
    c->m_freezeRotation = m_freezeRotation;
    c->SetEnabled(IsEnabled());
    return c;
}

void RigidBody2D::Deserialize(const Properties& fields) {
    Component::Deserialize(fields);
    const Properties& t = fields["bodyType"];
    if (t.IsNumber()) {
        int v = t.AsInt();
        if (v >= 0 && v <= 2) m_type = static_cast<RigidbodyType2D>(v);
    } else if (t.IsString()) {
        std::string s = t.AsString();
        if (s == "Dynamic") m_type = RigidbodyType2D::Dynamic;
        else if (s == "Kinematic") m_type = RigidbodyType2D::Kinematic;
        else if (s == "Static") m_type = RigidbodyType2D::Static;
    }
    float mass = fields.GetFloat("mass", m_mass);
    if (mass > 0.f) m_mass = mass;
    m_drag = std::max(0.f, fields.GetFloat("drag", m_drag));
    m_angularDrag = std::max(0.f, fields.GetFloat("angularDrag", m_angularDrag));
    m_gravityScale = fields.GetFloat("gravityScale", m_gravityScale);
    m_freezeRotation = fields.GetBool("freezeRotation", m_freezeRotation);
    m_velocity = fields.GetVector2("velocity", m_velocity);
}

void RigidBody2D::SetBodyType(RigidbodyType2D type) {
    m_type = type;
    if (!m_body) return;
    m_body->SetType(ToB2(type));
    // Box2D recomputes the mass from the fixtures on a type change, so the component's mass must
    // be put back.
    ApplyMass();
}

Vector2 RigidBody2D::Velocity() const {
    if (!m_body) return m_velocity;
    b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void RigidBody2D::SetVelocity(Vector2 v) {
    m_velocity = v;
    if (m_body) m_body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

float RigidBody2D::AngularVelocity() const {
    return m_body ? m_body->GetAngularVelocity() * kRadToDeg : m_angularVelocity;
}

void RigidBody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond;
    if (m_body) m_body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// Forces add up until SyncToBody hands them over: (1, 0) and (0, 2) arrive as (1, 2).
void RigidBody2D::AddForce(Vector2 force) { m_pendingForce += force; }

void RigidBody2D::SetMass(float mass) {
    // Written as a negated test so that NaN is refused along with zero and negatives.
    if (!(mass > 0.f)) return;
    m_mass = mass;
    ApplyMass();
}

void RigidBody2D::SetDrag(float drag) {
    m_drag = std::max(0.f, drag);
    if (m_body) m_body->SetLinearDamping(m_drag);
}

void RigidBody2D::SetAngularDrag(float drag) {
    m_angularDrag = std::max(0.f, drag);
    if (m_body) m_body->SetAngularDamping(m_angularDrag);
}

void RigidBody2D::SetGravityScale(float s) {
    m_gravityScale = s;
    if (m_body) m_body->SetGravityScale(s);
}

void RigidBody2D::SetFreezeRotation(bool freeze) {
    m_freezeRotation = freeze;
    if (m_body) m_body->SetFixedRotation(freeze);
}

Vector2 RigidBody2D::Position() const {
    if (m_body) return {m_body->GetPosition().x, m_body->GetPosition().y};
    return GetGameObject() ? GetGameObject()->GetTransform()->Position().XY() : Vector2{};
}

void RigidBody2D::MovePosition(Vector2 p) {
    Transform* t = GetGameObject()->GetTransform();
    t->SetPosition(Vector3{p.x, p.y, t->Position().z});
    // Pushes the pose now instead of waiting for the next step; a pending force goes to the body
    // with it.
    SyncToBody();
}

void RigidBody2D::OnEnable() {
    PhysicsWorld::Instance().Register(this);
    CreateBody();
}

void RigidBody2D::OnDisable() {
    DestroyBody();
    PhysicsWorld::Instance().Unregister(this);
}

void RigidBody2D::OnDestroy() {
    DestroyBody();
    PhysicsWorld::Instance().Unregister(this);
}

// Mass comes from the component, not from fixture areas: the ship's thrust is
// tuned against a fixed mass.
void RigidBody2D::ApplyMass() {
    if (!m_body || m_type != RigidbodyType2D::Dynamic) return;
    // Take the inertia from the fixtures, then scale it to the wanted mass: fixtures of mass 4 and
    // inertia 2 with m_mass 1 give a scale of 0.25 and an inertia of 0.5. The centre of mass stays
    // where the fixtures put it.
    m_body->ResetMassData();
    b2MassData md;
    m_body->GetMassData(&md);
    const float scale = md.mass > 0.f ? m_mass / md.mass : 0.f;
    md.I *= scale;
    // Without fixtures there is no inertia to scale, and at zero no torque could turn the body. A
    // disc has half its mass times the radius squared: 0.5 * 0.5 * 0.5 = 0.125.
    if (md.I <= 0.f) md.I = m_mass * 0.125f; // a unit-diameter disc
    md.mass = m_mass;
    m_body->SetMassData(&md);
}

void RigidBody2D::CreateBody() {
    if (m_body) return;
    GameObject* go = GetGameObject();
    if (!go) return;
    Transform* t = go->GetTransform();
    b2BodyDef def;
    def.type = ToB2(m_type);
    Vector3 p = t->Position();
    def.position.Set(p.x, p.y);
    def.angle = t->Rotation() * kDegToRad;
    def.linearVelocity.Set(m_velocity.x, m_velocity.y);
    def.angularVelocity = m_angularVelocity * kDegToRad;
    def.linearDamping = m_drag;
    def.angularDamping = m_angularDrag;
    def.gravityScale = m_gravityScale;
    def.fixedRotation = m_freezeRotation;
    // Few bodies, and a sleeping body stops reporting contacts.
    def.allowSleep = false;
    m_body = PhysicsWorld::Instance().Native()->CreateBody(&def);
    // Record the start pose, or the first SyncToBody would take it for a move.
    m_syncedPosition = p.XY();
    m_syncedRotation = t->Rotation();

    // Colliders of this object and of children without a nearer body move over.
    std::vector<Collider2D*> colliders;
    go->GetComponentsInChildren<Collider2D>(colliders);
    for (Collider2D* c : colliders) {
        // Being colliders go through the BeingContactSystem, not through Box2D fixtures.
        if (dynamic_cast<BeingCollider*>(c)) continue;
        if (c->IsActiveAndEnabled() && c->GetGameObject()->GetComponentInParent<RigidBody2D>() == this) c->Build();
    }
    // Comes last because the inertia is taken from the fixtures just built.
    ApplyMass();
}

void RigidBody2D::DestroyBody() {
    if (!m_body) return;
    // Saved while the body still exists, so that a later CreateBody resumes at the same speed.
    m_velocity = Velocity();
    m_angularVelocity = AngularVelocity();
    // A copy, since the colliders take themselves out of m_colliders while being released.
    std::vector<Collider2D*> attached = m_colliders;
    for (Collider2D* c : attached) c->Release();
    // Box2D frees a body's fixtures with it, so the colliders must have let go of theirs by now.
    m_body->GetWorld()->DestroyBody(m_body);
    m_body = nullptr;
    m_colliders.clear();
    // They stay colliders, now on their own static bodies.
    for (Collider2D* c : attached)
        if (c->IsActiveAndEnabled() && !c->IsDestroyed()) c->Build();
}

void RigidBody2D::SyncToBody() {
    if (!m_body) return;
    const Transform* t = GetGameObject()->GetTransform();
    Vector2 p = t->Position().XY();
    float r = t->Rotation();
    if (p != m_syncedPosition || r != m_syncedRotation) {
        m_body->SetTransform(b2Vec2(p.x, p.y), r * kDegToRad);
        m_syncedPosition = p;
        m_syncedRotation = r;
    }
    if (m_pendingForce != Vector2{}) {
        if (m_type == RigidbodyType2D::Dynamic)
            m_body->ApplyForceToCenter(b2Vec2(m_pendingForce.x, m_pendingForce.y), true);
        // Cleared for kinematic and static bodies too, so an old force cannot act after a switch
        // to Dynamic.
        m_pendingForce = {};
    }
}

void RigidBody2D::SyncFromBody() {
    if (!m_body || m_type == RigidbodyType2D::Static) return;
    Transform* t = GetGameObject()->GetTransform();
    b2Vec2 p = m_body->GetPosition();
    t->SetPositionAndRotation(Vector3{p.x, p.y, t->Position().z}, m_body->GetAngle() * kRadToDeg);
    // Read back from the Transform, not from the body: a rounding difference in the stored pose
    // would otherwise look like a move at the next SyncToBody.
    m_syncedPosition = t->Position().XY();
    m_syncedRotation = t->Rotation();
}

} // namespace Engine
