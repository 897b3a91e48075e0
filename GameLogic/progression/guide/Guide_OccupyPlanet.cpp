/*
 * Chains two popups: closing the first schedules the second half a second later, and closing the
 * second frees the camera and changes state.
 */
#include "GameLogic/progression/guide/Guide_OccupyPlanet.h"

#include "GameLogic/battle/Level.h"

#include "GameLogic/progression/guide/GuideManager.h"

namespace GameLogic {

void Guide_OccupyPlanet::OnEnter(Framework::Fsm<Level>& fsm) {
    GuideStep::OnEnter(fsm);
    After(0.5f, [this]() {
        // Read when the delay ends, not on entry; -1 is passed on when no landing was stored.
        const Planet* landed = Owner->GetPlanet(FSM->GetData<int>("GuideLandedPlanet", -1));
        ShowPopupOn(GuideTarget::OccupyPlanet, landed);
    });
}

void Guide_OccupyPlanet::OnCloseGuideTips(GuideTarget target) {
    if (target == GuideTarget::OccupyPlanet) {
        After(0.5f, [this]() { ShowPopup(GuideTarget::CameraControll); });
    } else if (target == GuideTarget::CameraControll) {
        SetCameraEnable(true);
        GuideManager::Instance().CamreGuideEffect(true);
        ChangeTo("GameLogic.Guide_WinCondition");
    }
}

} // namespace GameLogic
