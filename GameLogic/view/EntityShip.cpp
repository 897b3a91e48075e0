#include "GameLogic/view/EntityShip.h"

#include "Engine/anim/ParticleEmitter.h"
#include "Engine/physics/CircleCollider2D.h"
#include "Engine/physics/Collision2D.h"
#include "Engine/physics/RigidBody2D.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/battle/BattleSenders.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/ShipData.h"
#include "GameLogic/view/EntityManager.h"
#include "GameLogic/view/EntityPlanet.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kDegToRad = kPi / 180.f;
float AngleOf(float x, float y) { return std::atan2(y, x) / kDegToRad; }
} // namespace

EntityShip::EntityShip(const EntityShip& o) : Entity(o), m_Paths(o.m_Paths) {}

std::unique_ptr<Engine::Component> EntityShip::Clone() const { return std::make_unique<EntityShip>(*this); }

void EntityShip::Deserialize(const Engine::Properties& fields) {
    Entity::Deserialize(fields);
    m_Paths.spriteView = fields.GetString("spriteView", m_Paths.spriteView);
    m_Paths.jet = fields.GetString("jet", m_Paths.jet);
}

void EntityShip::Awake() { Bind(); }

void EntityShip::Bind() {
    if (Engine::GameObject* s = FindChild(m_Paths.spriteView)) SpriteView = s->GetComponent<Engine::SpriteRenderer>();
    JetEffect = FindChild(m_Paths.jet);
    RigidBody = GetGameObject()->GetComponent<Engine::RigidBody2D>();
    Collider = GetGameObject()->GetComponent<Engine::CircleCollider2D>();
}

void EntityShip::OnShow(const std::vector<std::any>& userDatas) {
    Entity::OnShow(userDatas);
    m_Data = nullptr;
    if (!userDatas.empty())
        if (auto* d = std::any_cast<ShipData*>(&userDatas[0])) m_Data = *d;
    if (!m_Data) return;
    if (SpriteView) SpriteView->SetSprite(m_Data->SpriteName);
    if (JetEffect) JetEffect->SetActive(false);
    Listen(true);
    // Launched in the frames its view was loading: catch up at once.
    if (m_Data->State == ShipState::Fly) {
        GetTransform()->SetPositionAndRotation({m_Data->Position.x, m_Data->Position.y, m_Data->Position.z},
                                               m_Data->Rotation.ZDegrees());
        OnShipLaunch(UID);
    }
}

void EntityShip::Listen(bool on) {
    auto& bus = Framework::EventBus::Instance();
    if (m_Listener) bus.RemoveEventListener(m_Listener);
    m_Listener = 0;
    if (on) m_Listener = bus.AddEventListener<int>(IActorLogic_Event::ShipLaunch, [this](int uid) { OnShipLaunch(uid); }, this);
}

void EntityShip::OnShipLaunch(int uid) {
    if (uid != UID || !m_Data) return;
    // Until the launch the logic owns the pose: a ship aimed and launched before its
    // view's first update would otherwise leave from where it was made, nose up.
    GetTransform()->SetPositionAndRotation({m_Data->Position.x, m_Data->Position.y, m_Data->Position.z},
                                           m_Data->Rotation.ZDegrees());
    if (RigidBody) RigidBody->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    if (Collider) Collider->SetEnabled(true);
    if (JetEffect) JetEffect->SetActive(true);
    // One push along the nose (local up), applied during the next physics step.
    const float angle = GetTransform()->Rotation() * kDegToRad + kPi / 2.f;
    const float force = m_Data->Speed * kThrustFactor;
    if (RigidBody) RigidBody->AddForce({std::cos(angle) * force, std::sin(angle) * force});
}

void EntityShip::OnUpdate() {
    if (!m_Data) return;
    switch (m_Data->State) {
    case ShipState::Aim:
        GetTransform()->SetPositionAndRotation({m_Data->Position.x, m_Data->Position.y, m_Data->Position.z},
                                               m_Data->Rotation.ZDegrees());
        break;
    case ShipState::Fly: FlyUpdate(); break;
    case ShipState::Land: LandUpdate(); break;
    }
}

// ---- flight -----------------------------------------------------------------------

float EntityShip::DeltaAngle(float a, float b) {
    float d = std::fmod(b - a, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

bool EntityShip::Steer(Flight& flight, const Gravity& gravity, float speed, float gravityModify, float dt) {
    if (!gravity.hasPlanet) return false;
    const float px = gravity.planetPosition.x - flight.position.x;
    const float py = gravity.planetPosition.y - flight.position.y;
    const float a = AngleOf(px, py);
    const bool lost = std::sqrt(flight.position.x * flight.position.x + flight.position.y * flight.position.y) >
                      gravity.levelRange;
    if (!lost) {
        // Inside the level: only a planet in range and ahead of the ship pulls.
        const float v2 = flight.velocity.x * flight.velocity.x + flight.velocity.y * flight.velocity.y;
        if (v2 < 1e-10f) return false;
        if (px * px + py * py > gravity.gravityRange) return false;
        if (std::fabs(DeltaAngle(AngleOf(flight.velocity.x, flight.velocity.y), a)) > 120.f) return false;
    }
    const float t1 = std::clamp(gravityModify * dt, 0.f, 1.f);
    const float t2 = std::clamp(dt * 0.25f, 0.f, 1.f);
    flight.rotation += (DeltaAngle(flight.rotation, a) - 90.f) * t1;
    const float len = std::sqrt(px * px + py * py);
    const float ux = len > 0.00001f ? px / len : 0.f, uy = len > 0.00001f ? py / len : 0.f;
    flight.velocity.x += (ux * speed - flight.velocity.x) * t2;
    flight.velocity.y += (uy * speed - flight.velocity.y) * t2;
    return true;
}

void EntityShip::FlyUpdate() {
    Engine::Transform* t = GetTransform();
    Level* level = Level::Current();
    if (RigidBody && level && !level->PlanetSet().Empty()) {
        const Engine::Vector3 pos = t->Position();
        const Engine::Vector2 vel = RigidBody->Velocity();
        Flight flight{{pos.x, pos.y}, {vel.x, vel.y}, t->Rotation()};
        Gravity gravity;
        if (const Planet* nearest = level->GetNearestPlanet({pos.x, pos.y, 0.f})) {
            gravity.hasPlanet = true;
            gravity.planetPosition = {nearest->Data.Position.x, nearest->Data.Position.y};
            gravity.gravityRange = nearest->Data.GravityRange;
        }
        gravity.levelRange = level->LevelRange();
        if (Steer(flight, gravity, m_Data->Speed, m_Data->GravityModify, FrameTime())) {
            t->SetRotation(flight.rotation);
            RigidBody->SetVelocity({flight.velocity.x, flight.velocity.y});
        }
    }
    const Engine::Vector3 p = t->Position();
    m_Data->Position = {p.x, p.y, p.z};
    m_Data->Rotation = Quat::FromZDegrees(t->Rotation());
}

void EntityShip::LandUpdate() {
    if (JetEffect && JetEffect->ActiveSelf()) JetEffect->SetActive(false);
    const float k = std::clamp(FrameTime(), 0.f, 1.f);
    float alpha = 0.f;
    if (SpriteView) {
        alpha = SpriteView->Alpha() + (0.f - SpriteView->Alpha()) * k;
        SpriteView->SetAlpha(alpha);
        Engine::Transform* s = SpriteView->GetTransform();
        const Engine::Vector3 scale = s->LocalScale();
        s->SetLocalScale(Engine::Vector3{scale.x - scale.x * k, scale.y - scale.y * k, scale.z - scale.z * k});
    }
    if (alpha <= 0.01f) EntityManager::Instance().HideEntity(UID);
}

void EntityShip::OnCollisionEnter2D(Engine::Collision2D& collision) {
    if (!m_Data || m_Data->State != ShipState::Fly || !collision.gameObject) return;
    EntityPlanet* planet = collision.gameObject->GetComponentInParent<EntityPlanet>();
    if (!planet) return;
    if (RigidBody) RigidBody->SetBodyType(Engine::RigidbodyType2D::Static);
    if (Collider) Collider->SetEnabled(false);
    if (IActorLogic* e = ActorEvents()) e->ShipIsLand(UID, planet->UID);
    // Touch-down: a flash and a ring of sparks (children of the prefab, if present).
    for (const char* name : {"LandFlash", "LandBurst"})
        if (Engine::Transform* fx = GetTransform()->Find(name))
            if (auto* p = fx->GetGameObject()->GetComponent<Engine::ParticleEmitter>()) p->Emit(p->maxParticles);
}

// ---- pause and hide ---------------------------------------------------------------

void EntityShip::Pause() {
    Entity::Pause();
    if (RigidBody && RigidBody->IsDynamic()) {
        const Engine::Vector2 v = RigidBody->Velocity();
        CacheVelocity = {v.x, v.y, 0.f};
        RigidBody->SetVelocity({0.f, 0.f});
    }
}

void EntityShip::Resume() {
    Entity::Resume();
    if (RigidBody && RigidBody->IsDynamic()) RigidBody->SetVelocity({CacheVelocity.x, CacheVelocity.y});
}

void EntityShip::OnHide() {
    if (Collider) Collider->SetEnabled(false);
    m_Data = nullptr;
    Listen(false);
}

void EntityShip::OnDestroy() { Listen(false); }

} // namespace GameLogic
