/*
 * Teaches the launch: input stays off until the popup is closed, then each update offers the
 * launch to the level. Once the ship is away the step only waits for a landing, which leads to
 * Guide_OccupyPlanet.
 */
#include "GameLogic/progression/guide/Guide_LaunchShip.h"

#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/battle/Level.h"

namespace GameLogic {

void Guide_LaunchShip::OnEnter(Framework::Fsm<Level>& fsm) {
    GuideStep::OnEnter(fsm);
    m_IsCanInput = false;
    Listen(IActorLogic_Event::ShipIsLand, &Guide_LaunchShip::OnShipIsLand);
    After(0.2f, [this]() {
        // The planet selected on entry is the subject; without one it is the player's first
        // planet.
        ShowPopupOn(GuideTarget::LuanchShip,
                    Owner->CurSelectedPlanet ? Owner->CurSelectedPlanet : Owner->GetPlayerInitPlanet());
    });
}

void Guide_LaunchShip::OnCloseGuideTips(GuideTarget target) {
    // Other popups may close during this step too; only the launch lesson unlocks input.
    if (target == GuideTarget::LuanchShip) m_IsCanInput = true;
}

void Guide_LaunchShip::OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) {
    (void)fsm, (void)elapseSeconds, (void)realElapseSeconds;
    if (!m_IsCanInput) return;
    // Called off: back to the crew lesson, which takes the player through it again.
    Owner->LaunchShip([this]() { m_IsCanInput = false; }, [this]() { ChangeTo("GameLogic.Guide_LoadCrew"); });
}

void Guide_LaunchShip::OnShipIsLand(int shipUID, int planetUID) {
    (void)shipUID;
    // The next lesson talks about the planet just taken.
    FSM->SetData("GuideLandedPlanet", planetUID);
    ChangeTo("GameLogic.Guide_OccupyPlanet");
}

void Guide_LaunchShip::OnLeave(Framework::Fsm<Level>& fsm, bool isShutdown) {
    GuideStep::OnLeave(fsm, isShutdown);
    m_IsCanInput = false;
    // Dropped on every way out, so the next step does not start with this planet selected.
    Owner->CurSelectedPlanet = nullptr;
}

} // namespace GameLogic
