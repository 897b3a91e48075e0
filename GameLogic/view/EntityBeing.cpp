#include "GameLogic/view/EntityBeing.h"

#include "Engine/anim/Tweens.h"
#include "Engine/math/Mathf.h"
#include "Engine/physics/BeingCollider.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "GameLogic/battle/BattleSenders.h"
#include "GameLogic/battle/BeingData.h"

#include <cmath>

namespace GameLogic {

EntityBeing::EntityBeing(const EntityBeing& o) : Entity(o), m_Paths(o.m_Paths) {}

std::unique_ptr<Engine::Component> EntityBeing::Clone() const { return std::make_unique<EntityBeing>(*this); }

void EntityBeing::Deserialize(const Engine::Properties& fields) {
    Entity::Deserialize(fields);
    m_Paths.spriteView = fields.GetString("spriteView", m_Paths.spriteView);
    m_Paths.root = fields.GetString("root", m_Paths.root);
    m_Paths.container = fields.GetString("container", m_Paths.container);
}

void EntityBeing::Awake() { Bind(); }

void EntityBeing::Bind() {
    if (Engine::GameObject* s = FindChild(m_Paths.spriteView)) SpriteView = s->GetComponent<Engine::SpriteRenderer>();
    Root = GetTransform()->Find(m_Paths.root) ? FindChild(m_Paths.root) : nullptr;
    Container = GetTransform()->Find(m_Paths.container) ? FindChild(m_Paths.container) : nullptr;
    Collider = GetGameObject()->GetComponent<Engine::BeingCollider>();
}

bool EntityBeing::IsGrown() const { return Collider && Collider->IsEnabled(); }

void EntityBeing::OnShow(const std::vector<std::any>& userDatas) {
    Entity::OnShow(userDatas);
    Data = nullptr;
    if (!userDatas.empty())
        if (auto* d = std::any_cast<BeingData*>(&userDatas[0])) Data = *d;
    if (!Data) return;
    if (Collider) Collider->SetEnabled(false);
    Move();
    if (!SpriteView) return;
    SpriteView->SetSprite(Data->SpriteName);
    SpriteView->SetFlipX(Data->Clockwise);
    m_shownClockwise = Data->Clockwise;
    Engine::Transform* sprite = SpriteView->GetTransform();
    sprite->SetLocalScale(0.f);
    // Not grown, not touchable: the collider comes on when the growth ends.
    growTween = Engine::Tweens::Scale(sprite, 1.f, Data->GrowSpeed).OnComplete([this] {
        if (Collider && Data) Collider->SetEnabled(true);
    });
}

// The being's record and transform lie elsewhere on the heap; start fetching
// them while the behaviours before this one run.
void EntityBeing::PrepareUpdate() const {
    if (Data) {
        __builtin_prefetch(Data);              // UID, speed, angle
        __builtin_prefetch(&Data->MoveRadius); // the orbit, past the sprite name
    }
    if (Engine::Transform* t = GetTransform()) __builtin_prefetch(t);
}

void EntityBeing::OnUpdate() {
    if (!Data || Data->UID != UID) return; // a record reused by a later being: not ours any more
    // The sprite lives elsewhere in memory; touch it only when the direction turns.
    if (SpriteView && Data->Clockwise != m_shownClockwise) {
        SpriteView->SetFlipX(Data->Clockwise);
        m_shownClockwise = Data->Clockwise;
    }
    const float step = Data->Speed * FrameTime();
    Data->Angle += Data->Clockwise ? step : -step;
    Move();
}

void EntityBeing::Move() {
    float sn, cs;
    Engine::Mathf::SinCosDeg(Data->Angle, sn, cs);
    const Engine::Vector3 pos{Data->Position.x + Data->MoveRadius * cs, Data->Position.y + Data->MoveRadius * sn, 0.f};
    // Stand on the planet, the up axis pointing away from its centre: the orbit
    // angle less a quarter turn (plus one on a negative radius), no atan2 needed.
    const float r = Data->MoveRadius;
    if (std::fabs(r) <= 0.00001f) {
        GetTransform()->SetPositionAndRotation(pos, 90.f, 0.f, 1.f);
    } else if (r > 0.f) {
        GetTransform()->SetPositionAndRotation(pos, Data->Angle - 90.f, sn, -cs);
    } else {
        GetTransform()->SetPositionAndRotation(pos, Data->Angle + 90.f, -sn, cs);
    }
}

void EntityBeing::OnTriggerEnter2D(Engine::Collider2D* other) {
    if (!Data || !other || !other->GetGameObject()) return;
    EntityBeing* view = other->GetGameObject()->GetComponentInParent<EntityBeing>();
    if (!view || view == this || !view->Data) return;
    if (IActorLogic* e = ActorEvents()) e->BeingIsCollide(UID, view->UID);
}

void EntityBeing::OnHide() {
    Data = nullptr;
    growTween.Kill();
    if (Collider) Collider->SetEnabled(false);
}

void EntityBeing::Pause() {
    Entity::Pause();
    growTween.Pause();
}

void EntityBeing::Resume() {
    Entity::Resume();
    growTween.Play();
}

} // namespace GameLogic
