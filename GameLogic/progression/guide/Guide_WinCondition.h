#pragma once
// Guide_WinCondition: the free play that ends the first tutorial level. The player
// may launch one ship at a time (input reopens when some ship lands); every landing
// either tells the win condition again or, once every planet is the player's,
// congratulates and finishes the level as won.
#include "GameLogic/progression/guide/GuideStep.h"

namespace GameLogic {

class Guide_WinCondition : public GuideStep {
public:
    bool stateFlag = false;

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
