#pragma once
// EntityFactory: the view of a race's factory or nest. Builds up over 5 seconds
// and then reports that the factory is built (the race script starts it).
#include "Engine/anim/Tween.h"
#include "GameLogic/view/Entity.h"

namespace Engine {
class SpriteRenderer;
}

namespace GameLogic {

class EntityFactory : public Entity {
public:
    EntityFactory() = default;
    EntityFactory(const EntityFactory& o);
    std::string TypeName() const override { return "GameLogic.EntityFactory"; }
    std::unique_ptr<Engine::Component> Clone() const override;
    void Deserialize(const Engine::Properties& fields) override; // spriteView: child path

    void OnShow(const std::vector<std::any>& userDatas) override; // [0]: sprite name (std::string)
    void OnHide() override;
    void Pause() override;
    void Resume() override;

    static constexpr float kBuildSeconds = 5.f;

    Engine::SpriteRenderer* SpriteView = nullptr;
    Engine::Tween BuildTween;

protected:
    void Awake() override;

private:
    std::string m_SpritePath = "Sprite";
};

} // namespace GameLogic
