#pragma once
// EnemyStatUIItem: the small HUD panel of one enemy race: its portrait on the race's
// colour, its planet and being counts, and the fade-out once the race is wiped out.
#include "Framework/ui/UIWidget.h"

#include <cstdint>

namespace Engine {
class Animator;
}
namespace Framework {
class Image;
class Text;
}

namespace GameLogic {

class EnemyStatUIItem : public Framework::UIWidget {
public:
    static constexpr const char* HideAnimation = "HideEnemyStat";

    void SetRace(int32_t raceCfgID, int index);
    int32_t RaceCfgID() const { return m_RaceCfgID; }

protected:
    void ScriptGenerator() override;
    void RegisterEvent() override;

private:
    void OnRacePlanetChanged(int raceID, int curVal);
    void OnRacePopulationChanged(int raceID, int curVal);

    Framework::Text* m_tmpPlanetsNum = nullptr;
    Framework::Text* m_tmpBeingsNum = nullptr;
    Framework::Image* m_imgBg = nullptr;
    Framework::Image* m_imgPortrait = nullptr;
    Framework::Image* m_imgColor = nullptr;
    Engine::Animator* m_Animator = nullptr;
    int32_t m_RaceCfgID = 0;
};

} // namespace GameLogic
