/*
 * Carries the work the tutorial steps have in common. Entering subscribes to the close event,
 * which reaches the derived step through OnCloseGuideTips, and leaving undoes what the visit set
 * up. A derived OnEnter or OnLeave must call the one here, or closings go unheard and listeners
 * outlive the step. Popups are passed on to GuideManager, and PlayerAct switches between loading
 * and launching on a flag the derived step owns.
 */
#include "GameLogic/progression/guide/GuideStep.h"

#include "Framework/core/Log.h"
#include "Framework/timer/TimerService.h"
#include "GameLogic/app/events/ICommonUI_Event.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/flow/LevelFlowServices.h"
#include "GameLogic/progression/guide/GuideManager.h"

namespace GameLogic {

void GuideStep::OnEnter(Framework::Fsm<Level>& fsm) {
    (void)fsm;
    Listen(ICommonUI_Event::CloseGuideTips, &GuideStep::HandleClose);
}

void GuideStep::OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) {
    (void)fsm, (void)isShutdown;
    auto& bus = Framework::EventBus::Instance();
    for (int h : m_Listeners) bus.RemoveEventListener(h);
    m_Listeners.clear();
    Framework::TimerService::Instance().RemoveAllTimers(OwnerKey());
}

void GuideStep::StopListening(int handle) {
    Framework::EventBus::Instance().RemoveEventListener(handle);
    // Forget the handle as well, so OnLeave does not remove it a second time.
    std::erase(m_Listeners, handle);
}

void GuideStep::After(float seconds, std::function<void()> action) {
    // Read at scheduling, so the callback tests the level that started the timer and not whichever
    // runs when it fires.
    const uint64_t serial = Owner ? Owner->Serial() : 0;
    Framework::TimerService::Instance().AddTimer(
        [this, serial, fn = std::move(action)]() {
            if (!Level::IsLive(serial) || !IsCurrent()) return;
            fn();
        },
        seconds, false, false, OwnerKey());
}

void GuideStep::HandleClose(GuideTarget target) { OnCloseGuideTips(target); }

void GuideStep::ShowPopup(GuideTarget target, const GuidePopupParam* overrideParam) {
    GuideManager::Instance().ShowGuideTipsPopup(target, overrideParam);
}

void GuideStep::ShowPopupOn(GuideTarget target, const Planet* planet) {
    const GuidePopupParam* table = GuideManager::Instance().GetTargetConfig(target);
    if (!planet || !table) return ShowPopup(target);
    GuidePopupParam p = *table;
    p.FocusPlanetUID = planet->Data.UID;
    // OccupyPlanet has IsForces, so a planet at (300, -120) moves its mask there; Breed does not
    // set it and keeps the table's position.
    if (p.IsForces) p.MaskPos = {planet->Data.Position.x, planet->Data.Position.y};
    ShowPopup(target, &p);
}

void GuideStep::SetCameraEnable(bool enable) {
    Framework::Log::Info("新手引导：镜头操作{0}", enable ? "开放" : "锁定");
    if (LevelFlowServices::SetCameraEnable) LevelFlowServices::SetCameraEnable(enable);
}

void GuideStep::FinishLevel(bool isWin) {
    // Set before the change of state, so LevelFinish can read the result on entry.
    FSM->SetData("isWin", isWin);
    ChangeTo("GameLogic.LevelFinish");
}

void GuideStep::PlayerAct(bool& stateFlag, const std::function<void()>& onLaunched) {
    if (stateFlag) {
        Owner->LaunchShip(
            [&stateFlag, &onLaunched]() {
                stateFlag = false;
                if (onLaunched) onLaunched();
            },
            [&stateFlag]() { stateFlag = false; });
        // A call does one half only: a crew loaded in this call is aimed from the next one on.
        // Calling the launch off clears the flag without onLaunched, which leads back to loading.
        return;
    }
    Owner->SelectPlanet(nullptr);
    Owner->LoadCrew([&stateFlag]() { stateFlag = true; });
}

} // namespace GameLogic
