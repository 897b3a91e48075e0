/*
 * Runs the second tutorial level as event handlers around one input switch, m_IsCanInput. The
 * welcome leads to the enemy counters, and closing those opens camera and input, after which
 * OnUpdate hands play to PlayerAct. A planet lesson shuts both again until its popup is closed. An
 * owner change that completes the win, or LevelLose, ends the level through FinishLevel.
 */
#include "GameLogic/progression/guide/Guide_Introduce2.h"

#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"

namespace GameLogic {

void Guide_Introduce2::OnEnter(Framework::Fsm<Level>& fsm) {
    GuideStep::OnEnter(fsm);
    // This handle and the next are kept because their handlers unsubscribe after the first event;
    // the other subscriptions last for the whole visit.
    m_BattleStateHandle = Listen(IActorLogic_Event::PlanetBattleStateChanged,
                                 &Guide_Introduce2::OnPlanetBattleStateChanged);
    m_FightHandle = Listen(IActorLogic_Event::BeingIsFight, &Guide_Introduce2::OnBeingIsFight);
    Listen(IActorLogic_Event::PlanetOwnerChanged, &Guide_Introduce2::OnPlanetOwnerChanged);
    Listen(IActorLogic_Event::ShipIsLand, &Guide_Introduce2::OnShipIsLand);
    Listen(ICommonLogic_Event::LevelLose, &Guide_Introduce2::OnLevelLose);
    stateFlag = false;
    m_IsCanInput = false;
    After(1.f, [this]() {
        Owner->PauseLevel();
        ShowPopupOn(GuideTarget::Introduce2, Owner->GetPlayerInitPlanet());
    });
}

void Guide_Introduce2::OnCloseGuideTips(GuideTarget target) {
    switch (target) {
    case GuideTarget::Introduce2:
        // The level is not resumed between these two popups; play starts once the enemy counters
        // are closed.
        After(0.2f, [this]() {
            Owner->PauseLevel();
            ShowPopup(GuideTarget::IntroduceOther);
        });
        break;
    case GuideTarget::IntroduceOther:
    case GuideTarget::IntroduceFight:
    case GuideTarget::UnderAttack:
        SetCameraEnable(true);
        Owner->ResumeLevel();
        m_IsCanInput = true;
        break;
    default: break;
    }
}

void Guide_Introduce2::OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) {
    (void)fsm, (void)elapseSeconds, (void)realElapseSeconds;
    if (m_IsCanInput) PlayerAct(stateFlag);
}

void Guide_Introduce2::ShowPlanetLesson(GuideTarget target, Vec3 pos, int32_t planetUID, const char* text) {
    m_IsCanInput = false;
    SetCameraEnable(false);
    Owner->PauseLevel();
    // Built from scratch because the table has no entry for these targets. ShowPopup takes it as
    // it is, so mask position and planet UID are filled in here: a planet at x 120, y -40 gives
    // MaskPos {120, -40}.
    GuidePopupParam p;
    p.MaskPos = {pos.x, pos.y};
    p.MaskScale = 4.f;
    p.TipsPos = {0.f, 530.f};
    p.IsForces = true;
    p.FocusPlanetUID = planetUID;
    p.TipsContent = text;
    ShowPopup(target, &p);
}

void Guide_Introduce2::OnBeingIsFight(int planetUID) {
    StopListening(m_FightHandle);
    m_FightHandle = 0;
    const Planet* planet = Owner->GetPlanet(planetUID);
    // For an unknown planet the lesson is still shown, at the zero position and with UID -1.
    ShowPlanetLesson(GuideTarget::IntroduceFight, planet ? planet->Data.Position : Vec3{}, planet ? planetUID : -1,
                     FightText);
}

void Guide_Introduce2::OnPlanetBattleStateChanged(int planetUID) {
    StopListening(m_BattleStateHandle);
    m_BattleStateHandle = 0;
    if (const Planet* planet = Owner->GetPlanet(planetUID)) {
        // Kept as values, so the lesson a second later needs no planet pointer.
        m_AttackedPos = planet->Data.Position;
        m_AttackedUID = planetUID;
    }
    After(1.f, [this]() { ShowPlanetLesson(GuideTarget::UnderAttack, m_AttackedPos, m_AttackedUID, UnderAttackText); });
}

void Guide_Introduce2::OnPlanetOwnerChanged() {
    if (Owner->CheckIskWin()) FinishLevel(true);
}

void Guide_Introduce2::OnShipIsLand(int shipUID, int planetUID) {
    (void)shipUID, (void)planetUID;
    // Win and rivals are checked when the timer fires, not at the landing. Later landings ask
    // again, but GuideManager shows the popup once per level.
    After(0.3f, [this]() {
        if (Owner->IsOnlyPlayer() && !Owner->CheckIskWin()) ShowPopup(GuideTarget::WinCondition);
    });
}

void Guide_Introduce2::OnLevelLose() { FinishLevel(false); }

} // namespace GameLogic
