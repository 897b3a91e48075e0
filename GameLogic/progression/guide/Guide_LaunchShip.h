#pragma once
// Guide_LaunchShip: the lesson on aiming and launching the loaded ship; the first
// landing hands over to Guide_OccupyPlanet.
#include "GameLogic/progression/guide/GuideStep.h"

namespace GameLogic {

class Guide_LaunchShip : public GuideStep {
protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) override;
    void OnCloseGuideTips(GuideTarget target) override;

private:
    void OnShipIsLand(int shipUID, int planetUID);

    bool m_IsCanInput = false;
};

} // namespace GameLogic
