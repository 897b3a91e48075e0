#pragma once
// EntityPlanet: the planet's view. Spins its body, shows the owner's flag (floating,
// or fighting while contested), the capacity and population labels and the two
// selection rings, is the collider ships land on, and while the player drags crew
// from it turns the pointer's distance into the crew count.
// Reads and never owns the planet's PlanetData; its children belong to its object.
#include "GameLogic/view/Entity.h"

namespace Engine {
class Animator;
class CircleCollider2D;
class SpriteRenderer;
class TextLabel;
}

namespace GameLogic {

struct PlanetData;

class EntityPlanet : public Entity {
public:
    EntityPlanet() = default;
    EntityPlanet(const EntityPlanet& o);
    std::string TypeName() const override { return "GameLogic.EntityPlanet"; }
    std::unique_ptr<Engine::Component> Clone() const override;
    // Child paths of the asset: frame (laid out for a radius of 1), planet, spriteView,
    // flag, flagSprite, resourceLabel, populationLabel, selection, innerSelection
    // (the collider sits on the root).
    void Deserialize(const Engine::Properties& fields) override;

    void OnShow(const std::vector<std::any>& userDatas) override; // [0]: PlanetData*
    void OnUpdate() override;
    void LateUpdate() override;
    void OnHide() override;

    // Degrees per second the body turns.
    static constexpr float kSpinSpeed = 5.f;
    // The selection rings' radius in the frame (their sprites are 3 across).
    static constexpr float kRingRadius = 1.5f;
    // Screen pixels per world unit at the main camera's size.
    static float PixelsPerUnit();

    Engine::GameObject* Planet = nullptr;
    Engine::SpriteRenderer* SpriteView = nullptr;
    Engine::GameObject* FlagObj = nullptr;
    Engine::SpriteRenderer* FlagSprite = nullptr;
    Engine::CircleCollider2D* Collider = nullptr;
    Engine::TextLabel* ResourceNumLabel = nullptr;
    // Spelled as in the design documents, where the game knows it by this name.
    Engine::TextLabel* PapulationLabel = nullptr;
    Engine::SpriteRenderer* Selection = nullptr;
    Engine::SpriteRenderer* InnerSelection = nullptr;
    PlanetData* Data = nullptr;
    int32_t previousCrewAmount = -1;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateCrewCount();
    void OnPlanetSelected(int uid);
    void OnPlanetUnSelected(int uid);
    void OnLoadCrewCompelet();
    void OnPlanetOwnerChanged(int uid);
    void OnPlanetBattleStateChanged(int uid);
    void SetRingsShown(bool shown);
    void Listen(bool on);
    void Bind();

    struct Paths {
        std::string frame = "Frame", planet = "Frame/Planet", spriteView = "Frame/Planet", flag = "Frame/Flag",
                    flagSprite = "Frame/Flag", resourceLabel = "Frame/ResourceNum", populationLabel = "Frame/Population",
                    selection = "Frame/Selection", innerSelection = "Frame/InnerSelection";
    } m_Paths;
    Engine::GameObject* m_Frame = nullptr;
    Engine::Animator* m_FlagAnimator = nullptr;
    std::vector<int> m_Listeners;
    int m_LastResource = -1, m_LastPopulation = -1; // labels rewritten only on change
};

} // namespace GameLogic
