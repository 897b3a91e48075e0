#pragma once
// EntityBeing: a being's view. Grows in (and cannot touch anything until grown),
// orbits its planet standing on it, and reports the overlaps with other beings that
// drive breeding and fights. Reads, never owns, the being's BeingData.
#include "Engine/anim/Tween.h"
#include "GameLogic/view/Entity.h"

namespace Engine {
class BeingCollider;
class Collider2D;
class SpriteRenderer;
}

namespace GameLogic {

struct BeingData;

class EntityBeing : public Entity {
public:
    EntityBeing() = default;
    EntityBeing(const EntityBeing& o);
    std::string TypeName() const override { return "GameLogic.EntityBeing"; }
    std::unique_ptr<Engine::Component> Clone() const override;
    // Child paths of the asset: spriteView, root, container (the collider sits on the root).
    void Deserialize(const Engine::Properties& fields) override;

    void OnShow(const std::vector<std::any>& userDatas) override; // [0]: BeingData*
    void OnUpdate() override;
    void PrepareUpdate() const override;
    void OnHide() override;
    void Pause() override;
    void Resume() override;

    void OnTriggerEnter2D(Engine::Collider2D* other) override;

    // True once the growth has finished (the collider is on).
    bool IsGrown() const;

    Engine::SpriteRenderer* SpriteView = nullptr;
    Engine::GameObject* Root = nullptr;
    Engine::GameObject* Container = nullptr;
    Engine::BeingCollider* Collider = nullptr;
    BeingData* Data = nullptr;
    Engine::Tween growTween;

protected:
    void Awake() override;

private:
    void Bind();
    void Move();
    bool m_shownClockwise = false; // what the sprite shows: set only on a change
    struct Paths {
        std::string spriteView = "Sprite", root = "Root", container = "Root/Container";
    } m_Paths;
};

} // namespace GameLogic
