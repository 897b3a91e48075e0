#pragma once
// Guide_Introduce3: the third tutorial level, a full battle against the computer
// opponents, alone from start to result: the only step that ticks the level. All
// planets the player's: a farewell popup, then won; LevelLose: lost, as in the
// second tutorial level.
#include "GameLogic/progression/guide/GuideStep.h"

namespace GameLogic {

class Guide_Introduce3 : public GuideStep {
public:
    bool stateFlag = false;

protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnCloseGuideTips(GuideTarget target) override;

private:
    void OnPlanetOwnerChanged();
    void OnShipIsLand(int shipUID, int planetUID);
    void OnLevelLose();

    bool m_IsCanInput = false;
    bool m_EndingAsked = false; // the farewell is on its way or on screen
};

} // namespace GameLogic
