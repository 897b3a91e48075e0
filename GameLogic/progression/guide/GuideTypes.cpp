/*
 * Makes the tutorial steps available by name, which is how the level's machine is told to change
 * state. Each name must match the string passed to ChangeTo letter for letter, as with
 * "GameLogic.Guide_LoadCrew" in Guide_Introduce1.
 */
#include "GameLogic/progression/guide/GuideTypes.h"

#include "GameBase/CodeModule.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/progression/guide/Guide_Introduce1.h"
#include "GameLogic/progression/guide/Guide_Introduce2.h"
#include "GameLogic/progression/guide/Guide_Introduce3.h"
#include "GameLogic/progression/guide/Guide_LaunchShip.h"
#include "GameLogic/progression/guide/Guide_LoadCrew.h"
#include "GameLogic/progression/guide/Guide_OccupyPlanet.h"
#include "GameLogic/progression/guide/Guide_WinCondition.h"

namespace GameLogic {

namespace {
template <class T>
void Step(GameBase::CodeModule& module, const char* name) {
    // The template keyword is required because the type returned by Add<T> depends on T. Creates
    // gets the state base class, so the steps share one type for creation.
    module.Add<T>(name).template Creates<Framework::FsmState<Level>>();
}
} // namespace

void RegisterGuideTypes(GameBase::CodeModule& module) {
    Step<Guide_Introduce1>(module, "GameLogic.Guide_Introduce1");
    Step<Guide_LoadCrew>(module, "GameLogic.Guide_LoadCrew");
    Step<Guide_LaunchShip>(module, "GameLogic.Guide_LaunchShip");
    Step<Guide_OccupyPlanet>(module, "GameLogic.Guide_OccupyPlanet");
    Step<Guide_WinCondition>(module, "GameLogic.Guide_WinCondition");
    Step<Guide_Introduce2>(module, "GameLogic.Guide_Introduce2");
    Step<Guide_Introduce3>(module, "GameLogic.Guide_Introduce3");
}

} // namespace GameLogic
