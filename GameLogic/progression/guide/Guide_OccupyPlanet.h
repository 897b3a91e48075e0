#pragma once
// Guide_OccupyPlanet: the captured planet and its flag, then the camera lesson,
// which unlocks the camera and hands over to Guide_WinCondition.
#include "GameLogic/progression/guide/GuideStep.h"

namespace GameLogic {

class Guide_OccupyPlanet : public GuideStep {
protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnCloseGuideTips(GuideTarget target) override;
};

} // namespace GameLogic
