#pragma once
// Guide_LoadCrew: the lesson on dragging a crew out of a planet. Input opens once
// the popup is closed; a loaded crew hands over to Guide_LaunchShip.
#include "GameLogic/progression/guide/GuideStep.h"

namespace GameLogic {

class Guide_LoadCrew : public GuideStep {
protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnDestroy(Framework::Fsm<Level>& fsm) override;
    void OnCloseGuideTips(GuideTarget target) override;

private:
    bool m_IsCanInput = false;
};

} // namespace GameLogic
