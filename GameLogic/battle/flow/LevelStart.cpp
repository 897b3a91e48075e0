/*
 * Opens a level with camera input off and takes one of two paths. A guide level changes at once to
 * the state named in its config row. Any other level goes from timer to camera move to
 * SelectPlanetState, and each delayed step first checks that it still applies.
 */
#include "GameLogic/battle/flow/LevelStart.h"

#include "Framework/core/Log.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/flow/LevelFlowServices.h"
#include "GameProto/Common/Level.h"

namespace GameLogic {

void LevelStart::OnEnter(Framework::Fsm<Level>& fsm) {
    (void)fsm;
    // Outdates camera callbacks of earlier entries: one that captured 1 does nothing once this is
    // 2.
    ++m_EnterSerial;
    if (LevelFlowServices::SetCameraEnable) LevelFlowServices::SetCameraEnable(false);

    if (Owner->IsGuideLevel()) {
        // The lessons take over at once; the view still opens on home and its neighbours.
        if (LevelFlowServices::MoveCameraToOpening) LevelFlowServices::MoveCameraToOpening(nullptr);
        const GameConfig::Common::Level* row = BattleConfig::LevelRow(Owner->ConfigID);
        const std::string guide = row ? row->GuideStart : std::string();
        if (!ChangeTo("GameLogic." + guide)) Framework::Log::Warning("切换状态出错，状态名='{0}'", guide);
        return;
    }

    if (LevelFlowServices::IsWindowOpen("GuideWindow")) LevelFlowServices::CloseWindow("GuideWindow");
    // The timer and the camera callback may outlive the level: both check it is still
    // alive (its serial) before touching this state.
    const uint64_t levelSerial = Owner->Serial();
    m_TimerID = Owner->Context().Timers.Add(1.f, false, [this, levelSerial]() {
        if (!Level::IsLive(levelSerial)) return;
        // The one-shot timer has fired, so its id is cleared before the next step can leave the
        // state and make OnLeave remove it.
        m_TimerID = 0;
        OnTimerFired();
    });
}

void LevelStart::OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) {
    (void)fsm, (void)isShutdown;
    Owner->Context().Timers.Remove(m_TimerID);
    m_TimerID = 0;
}

void LevelStart::OnTimerFired() {
    if (!IsCurrent()) return;
    Planet* home = Owner->GetPlayerInitPlanet();
    const uint64_t levelSerial = Owner->Serial();
    const uint64_t entry = m_EnterSerial;
    auto arrived = [this, levelSerial, entry]() {
        // The liveness test must come first: it uses only the captured serial, while m_EnterSerial
        // would be read from a state that may be gone.
        if (!Level::IsLive(levelSerial) || entry != m_EnterSerial) return;
        OnCameraArrived();
    };
    // Without a home planet or a camera hook, arrived runs directly, so the level still opens.
    if (home && LevelFlowServices::MoveCameraToOpening) LevelFlowServices::MoveCameraToOpening(arrived);
    else if (home && LevelFlowServices::MoveCameraToTarget)
        LevelFlowServices::MoveCameraToTarget(home->Data.Position, arrived);
    else arrived();
}

void LevelStart::OnCameraArrived() {
    if (!IsCurrent()) return;
    Owner->SetAI();
    if (LevelFlowServices::SetCameraEnable) LevelFlowServices::SetCameraEnable(true);
    ChangeTo("GameLogic.SelectPlanetState");
}

} // namespace GameLogic
