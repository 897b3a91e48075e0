/*
 * Alternates between player input and waiting for a landing. A launch shuts input, a landing
 * reopens it, and one second later the win is tested to choose the popup.
 */
#include "GameLogic/progression/guide/Guide_WinCondition.h"

#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/progression/guide/GuideManager.h"

namespace GameLogic {

void Guide_WinCondition::OnEnter(Framework::Fsm<Level>& fsm) {
    GuideStep::OnEnter(fsm);
    Listen(IActorLogic_Event::ShipIsLand, &Guide_WinCondition::OnShipIsLand);
    stateFlag = false;
    m_IsCanInput = true;
}

void Guide_WinCondition::OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) {
    (void)fsm, (void)elapseSeconds, (void)realElapseSeconds;
    // Stands before the input test, so zooming removes the hint even while a ship is in flight.
    if (GuideManager::IsCameraZoom()) GuideManager::Instance().CamreGuideEffect(false);
    if (!m_IsCanInput) return;
    PlayerAct(stateFlag, [this]() { m_IsCanInput = false; });
}

void Guide_WinCondition::OnShipIsLand(int shipUID, int planetUID) {
    (void)shipUID, (void)planetUID;
    m_IsCanInput = true;
    After(1.f, [this]() {
        // The camera is locked only for the final popup; the reminder leaves it free.
        if (Owner->CheckIskWin()) {
            SetCameraEnable(false);
            ShowPopup(GuideTarget::LevelComplete);
        } else {
            ShowPopup(GuideTarget::WinCondition);
        }
    });
}

void Guide_WinCondition::OnCloseGuideTips(GuideTarget target) {
    if (target != GuideTarget::LevelComplete) return;
    After(0.5f, [this]() {
        // Tested again because planets may change hands while the popup is up.
        if (Owner->CheckIskWin()) FinishLevel(true);
    });
}

void Guide_WinCondition::OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) {
    GuideStep::OnLeave(fsm, isShutdown);
    // Covers a player who never zoomed, whose hint would otherwise stay on.
    GuideManager::Instance().CamreGuideEffect(false);
}

} // namespace GameLogic
