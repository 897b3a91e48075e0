#include "GameLogic/battle/flow/SelectPlanetState.h"

#include "GameLogic/battle/Level.h"

namespace GameLogic {

void SelectPlanetState::OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) {
    GamePlay_Run::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
    // The update may have finished the level (last planet captured): no input then.
    if (!IsCurrent()) return;
    Owner->SelectPlanet(nullptr);
    Owner->LoadCrew([this]() { ChangeTo("GameLogic.LaunchShipState"); });
}

} // namespace GameLogic
