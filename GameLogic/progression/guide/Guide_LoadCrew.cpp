/*
 * Three seconds after entry the guide effect starts and a popup opens on the player's initial
 * planet. Closing that popup sets m_IsCanInput, after which updates offer planet selection and
 * crew loading until a load closes the gate and changes state.
 */
#include "GameLogic/progression/guide/Guide_LoadCrew.h"

#include "GameLogic/battle/Level.h"
#include "GameLogic/progression/guide/GuideManager.h"

namespace GameLogic {

void Guide_LoadCrew::OnEnter(Framework::Fsm<Level>& fsm) {
    GuideStep::OnEnter(fsm);
    m_IsCanInput = false;
    After(3.f, [this]() {
        GuideManager::Instance().LaunchGuideEffect(true);
        ShowPopupOn(GuideTarget::LoadCrew, Owner->GetPlayerInitPlanet());
    });
}

void Guide_LoadCrew::OnCloseGuideTips(GuideTarget target) {
    if (target == GuideTarget::LoadCrew) m_IsCanInput = true;
}

void Guide_LoadCrew::OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) {
    (void)fsm, (void)elapseSeconds, (void)realElapseSeconds;
    if (!m_IsCanInput) return;
    Owner->SelectPlanet([]() { GuideManager::Instance().LaunchGuideEffect(false); });
    Owner->LoadCrew([this]() {
        m_IsCanInput = false;
        ChangeTo("GameLogic.Guide_LaunchShip");
    });
}

void Guide_LoadCrew::OnDestroy(Framework::Fsm<Level>& fsm) {
    (void)fsm;
    // The step can end before a planet is selected, so the effect is switched off here too.
    GuideManager::Instance().LaunchGuideEffect(false);
}

} // namespace GameLogic
