/*
 * Ticks the level first, then offers Owner->LaunchShip two callbacks that both lead back to planet
 * selection.
 */
#include "GameLogic/battle/flow/LaunchShipState.h"

#include "GameLogic/battle/Level.h"

namespace GameLogic {

void LaunchShipState::OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) {
    GamePlay_Run::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    // The tick may have ended or paused the level through the base class's event handlers;
    // launching then would act for a state already left.
    if (!IsCurrent()) return;
    Owner->LaunchShip([this]() { ChangeTo("GameLogic.SelectPlanetState"); },
                      [this]() { ChangeTo("GameLogic.SelectPlanetState"); });
}

} // namespace GameLogic
