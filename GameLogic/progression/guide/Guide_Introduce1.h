#pragma once
// Guide_Introduce1: the first lesson of the first tutorial level: the welcome, how
// beings breed, the planet's marks; then Guide_LoadCrew. The player's touches do
// nothing here; only closing the popups moves on.
#include "GameLogic/progression/guide/GuideStep.h"

namespace GameLogic {

class Guide_Introduce1 : public GuideStep {
protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnCloseGuideTips(GuideTarget target) override;

private:
    void OnBeingIsCollide(int uid, int other);

    int m_CollideHandle = 0;
    bool m_IntroClosed = false;
};

} // namespace GameLogic
