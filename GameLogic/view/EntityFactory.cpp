/*
 * Shows a factory growing from nothing to full size and reports its UID when the growth ends.
 * Awake binds the sprite, OnShow starts the tween, and the other calls stop, hold or continue it.
 */
#include "GameLogic/view/EntityFactory.h"

#include "Engine/anim/Tweens.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "GameLogic/battle/BattleSenders.h"

namespace GameLogic {

// Only the path is copied; a clone finds its own sprite in Awake instead of pointing at the
// source's.
EntityFactory::EntityFactory(const EntityFactory& o) : Entity(o), m_SpritePath(o.m_SpritePath) {}

std::unique_ptr<Engine::Component> EntityFactory::Clone() const { return std::make_unique<EntityFactory>(*this); }

void EntityFactory::Deserialize(const Engine::Properties& fields) {
    Entity::Deserialize(fields);
    m_SpritePath = fields.GetString("spriteView", m_SpritePath);
}

void EntityFactory::Awake() {
    if (Engine::GameObject* s = FindChild(m_SpritePath)) SpriteView = s->GetComponent<Engine::SpriteRenderer>();
}

void EntityFactory::OnShow(const std::vector<std::any>& userDatas) {
    Entity::OnShow(userDatas);
    if (SpriteView && !userDatas.empty())
        if (auto* name = std::any_cast<std::string>(&userDatas[0])) SpriteView->SetSprite(*name);
    // Without a sprite the factory still has to finish building.
    Engine::Transform* t = SpriteView ? SpriteView->GetTransform() : GetTransform();
    t->SetLocalScale(0.f);
    BuildTween = Engine::Tweens::Scale(t, 1.f, kBuildSeconds).OnComplete([this] {
        if (IActorLogic* e = ActorEvents()) e->FactoryBuildComplete(UID);
    });
}

void EntityFactory::OnHide() { BuildTween.Kill(); }

void EntityFactory::Pause() {
    Entity::Pause();
    // The tween does not run through OnUpdate, so the pause flag alone would not hold it.
    BuildTween.Pause();
}

void EntityFactory::Resume() {
    Entity::Resume();
    BuildTween.Play();
}

} // namespace GameLogic
