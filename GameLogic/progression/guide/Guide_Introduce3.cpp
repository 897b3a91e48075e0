#include "GameLogic/progression/guide/Guide_Introduce3.h"

#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/battle/Level.h"

namespace GameLogic {

void Guide_Introduce3::OnEnter(Framework::Fsm<Level>& fsm) {
    GuideStep::OnEnter(fsm);
    Listen(IActorLogic_Event::PlanetOwnerChanged, &Guide_Introduce3::OnPlanetOwnerChanged);
    Listen(IActorLogic_Event::ShipIsLand, &Guide_Introduce3::OnShipIsLand);
    Listen(ICommonLogic_Event::LevelLose, &Guide_Introduce3::OnLevelLose);
    stateFlag = false;
    m_IsCanInput = false;
    m_EndingAsked = false;
    After(1.f, [this]() {
        Owner->PauseLevel();
        ShowPopupOn(GuideTarget::Introduce3, Owner->GetPlayerInitPlanet());
    });
}

void Guide_Introduce3::OnCloseGuideTips(GuideTarget target) {
    if (target == GuideTarget::Introduce3) {
        Owner->SetAI();
        SetCameraEnable(true);
        Owner->ResumeLevel();
        m_IsCanInput = true;
    } else if (target == GuideTarget::GuideEnding) {
        if (Owner->CheckIskWin()) FinishLevel(true);
        else m_EndingAsked = false; // a planet was lost meanwhile: the next win says it again
    }
}

void Guide_Introduce3::OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) {
    (void)fsm, (void)realElapseSeconds;
    Owner->UpdateLevel(elapseSeconds);
    // The update may have ended the level (a loss): no input then.
    if (!IsCurrent()) return;
    if (m_IsCanInput) PlayerAct(stateFlag);
}

void Guide_Introduce3::OnPlanetOwnerChanged() {
    // Owner changes keep coming while the last planet settles: one farewell is
    // enough (each would restart its animation over the one being read).
    if (m_EndingAsked || !Owner->CheckIskWin()) return;
    m_EndingAsked = true;
    After(0.5f, [this]() { ShowPopup(GuideTarget::GuideEnding); });
}

void Guide_Introduce3::OnShipIsLand(int shipUID, int planetUID) {
    (void)shipUID, (void)planetUID;
    if (Owner->IsOnlyPlayer() && !Owner->CheckIskWin()) ShowPopup(GuideTarget::WinCondition);
}

void Guide_Introduce3::OnLevelLose() { FinishLevel(false); }

} // namespace GameLogic
