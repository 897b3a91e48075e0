/*
 * Carries a ship's view through the states of its ShipData. While aiming, the pose flows from the
 * data to the transform; in flight it flows the other way, as this view steps ShipFlight and
 * writes the result back to the data. A launch, by event or by the catch-up in OnShow, starts the
 * flight, and Touchdown ends it and reports the planet. In the Land state the sprite fades until
 * the view asks EntityManager to hide it.
 */
#include "GameLogic/view/EntityShip.h"

#include "Engine/anim/ParticleEmitter.h"
#include "Engine/physics/CircleCollider2D.h"
#include "Engine/physics/RigidBody2D.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/event/EventBus.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/battle/BattleSenders.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/ShipData.h"
#include "GameLogic/view/EntityManager.h"

#include <algorithm>

namespace GameLogic {

// The flight, the data pointer and the listener handle stay at their defaults, so a copy starts
// idle and cannot remove the source's subscription.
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
    // Stays null when the first item is not a ShipData*, and the launch handler and OnUpdate then
    // do nothing.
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
        // The launch event has already gone by in this case, so the handler is called directly
        // with the view's own UID to pass its filter.
        OnShipLaunch(UID);
    }
}

void EntityShip::Listen(bool on) {
    auto& bus = Framework::EventBus::Instance();
    // Zero means no subscription. Removing the old handle first keeps a second OnShow from
    // launching the ship twice for one event.
    if (m_Listener) bus.RemoveEventListener(m_Listener);
    m_Listener = 0;
    if (on)
        m_Listener = bus.AddEventListener<int>(
            IActorLogic_Event::ShipLaunch, [this](int uid) { OnShipLaunch(uid); }, this);
}

void EntityShip::OnShipLaunch(int uid) {
    if (uid != UID || !m_Data) return;
    // The flight is the logic's (ShipFlight), stepped here: the body only carries the
    // collider along, so nothing but the flight moves the ship.
    if (RigidBody) {
        RigidBody->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        RigidBody->SetVelocity({0.f, 0.f});
    }
    if (JetEffect) JetEffect->SetActive(true);
    m_Flight = ShipFlight::LaunchState(*m_Data);
    // Time left over from an earlier flight would otherwise bring the first step forward.
    m_FlightClock = 0.f;
    m_Flying = true;
}

void EntityShip::OnUpdate() {
    if (!m_Data) return;
    switch (m_Data->State) {
    case ShipState::Aim:
        // While aiming, the logic owns the pose and the view copies it every frame.
        GetTransform()->SetPositionAndRotation({m_Data->Position.x, m_Data->Position.y, m_Data->Position.z},
                                               m_Data->Rotation.ZDegrees());
        break;
    case ShipState::Fly: FlyUpdate(); break;
    case ShipState::Land: LandUpdate(); break;
    }
}

// ---- flight -----------------------------------------------------------------------

void EntityShip::FlyUpdate() {
    // The state alone is not enough: after Touchdown it may still read Fly, and another step could
    // report the landing again.
    if (!m_Flying) return;
    Level* level = Level::Current();
    // Planets are read afresh each frame. Without a level the list is emptied, so no planets from
    // an earlier frame remain to pull or catch the ship.
    if (level) m_World.Fill(*level);
    else m_World.Planets.clear();
    // Whole fixed steps of game time, as the prediction takes them.
    m_FlightClock += FrameTime();
    int32_t landed = ShipFlight::kNoPlanet;
    int steps = 0;
    // If a step were 0.02 s, a frame of 0.05 s would run two steps and leave 0.01 s on the clock
    // for the next frame. A landing stops the loop at once, so the ship stays at the point of
    // contact.
    while (m_FlightClock >= ShipFlight::kStep && landed == ShipFlight::kNoPlanet && steps < kMaxStepsPerFrame) {
        m_FlightClock -= ShipFlight::kStep;
        landed = ShipFlight::Step(m_Flight, m_World, m_Data->Speed, m_Data->GravityModify, ShipFlight::kStep);
        ++steps;
    }
    // At the cap the backlog is cut to at most one step. Without this, a long stall would make the
    // following frames run at the cap too while the ship raced to catch up.
    if (steps == kMaxStepsPerFrame) m_FlightClock = std::min(m_FlightClock, ShipFlight::kStep);
    Engine::Transform* t = GetTransform();
    // The flight is two-dimensional, so the depth is kept from the data.
    t->SetPositionAndRotation({m_Flight.Position.x, m_Flight.Position.y, m_Data->Position.z}, m_Flight.Rotation);
    m_Data->Position = {m_Flight.Position.x, m_Flight.Position.y, m_Data->Position.z};
    m_Data->Rotation = Quat::FromZDegrees(m_Flight.Rotation);
    // Comes after the pose is written back, so receivers of ShipIsLand read the final position.
    if (landed != ShipFlight::kNoPlanet) Touchdown(landed);
}

void EntityShip::LandUpdate() {
    if (JetEffect && JetEffect->ActiveSelf()) JetEffect->SetActive(false);
    // The fraction removed this frame, clamped so that a frame of a second or more ends the fade
    // instead of overshooting below zero.
    const float k = std::clamp(FrameTime(), 0.f, 1.f);
    // Remains zero when there is no sprite, so such a ship is hidden on the first call.
    float alpha = 0.f;
    if (SpriteView) {
        alpha = SpriteView->Alpha() + (0.f - SpriteView->Alpha()) * k;
        SpriteView->SetAlpha(alpha);
        Engine::Transform* s = SpriteView->GetTransform();
        const Engine::Vector3 scale = s->LocalScale();
        s->SetLocalScale(Engine::Vector3{scale.x - scale.x * k, scale.y - scale.y * k, scale.z - scale.z * k});
    }
    // Each frame takes a share of what is left, so alpha nears zero without quite reaching it and
    // needs a threshold. From full alpha at 60 frames a second this takes about 4.6 seconds.
    if (alpha <= 0.01f) EntityManager::Instance().HideEntity(UID);
}

void EntityShip::Touchdown(int32_t planetUID) {
    // Cleared before the event goes out, so the flight is already over for anyone who asks
    // IsFlying in response.
    m_Flying = false;
    if (RigidBody) RigidBody->SetBodyType(Engine::RigidbodyType2D::Static);
    if (IActorLogic* e = ActorEvents()) e->ShipIsLand(UID, planetUID);
    // Touch-down: a flash and a ring of sparks (children of the prefab, if present).
    for (const char* name : {"LandFlash", "LandBurst"})
        if (Engine::Transform* fx = GetTransform()->Find(name))
            if (auto* p = fx->GetGameObject()->GetComponent<Engine::ParticleEmitter>()) p->Emit(p->maxParticles);
}

// ---- pause and hide ---------------------------------------------------------------

void EntityShip::OnHide() {
    if (Collider) Collider->SetEnabled(false);
    // The record is not owned here and may not outlive the hide, so the pointer is dropped.
    m_Data = nullptr;
    m_Flying = false;
    Listen(false);
}

void EntityShip::OnDestroy() { Listen(false); }

} // namespace GameLogic
