/*
 * Makes the tutorial reachable by name: the steps for the level's state machine, the drawing
 * components and the window for the UI. It also fills the hook through which the session opens the
 * guide window. The names are plain strings, so they have to agree with those used by the callers.
 */
#include "GameLogic/progression/guide/GuideTypes.h"

#include "Engine/scene/ComponentRegistry.h"
#include "Framework/ui/UIModule.h"
#include "GameBase/CodeModule.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/progression/guide/GuideManager.h"
#include "GameLogic/progression/guide/Guide_Introduce1.h"
#include "GameLogic/progression/guide/Guide_Introduce2.h"
#include "GameLogic/progression/guide/Guide_Introduce3.h"
#include "GameLogic/progression/guide/Guide_LaunchShip.h"
#include "GameLogic/progression/guide/Guide_LoadCrew.h"
#include "GameLogic/progression/guide/Guide_OccupyPlanet.h"
#include "GameLogic/progression/guide/Guide_WinCondition.h"
#include "GameLogic/ui/guide/GuideHintGraphic.h"
#include "GameLogic/ui/guide/GuideMaskImage.h"
#include "GameLogic/ui/guide/GuideWindow.h"

namespace GameLogic {

namespace {
// Registers T under name and lets it be created as a level state. The word template is required
// because the type returned by Add depends on T.
template <class T>
void Step(GameBase::CodeModule& module, const char* name) {
    module.Add<T>(name).template Creates<Framework::FsmState<Level>>();
}
} // namespace

void RegisterGuideTypes(GameBase::CodeModule& module) {
    // These strings are what ChangeTo receives, for example when Guide_LoadCrew moves to
    // "GameLogic.Guide_LaunchShip". Renaming one on a single side still compiles but no longer
    // matches.
    Step<Guide_Introduce1>(module, "GameLogic.Guide_Introduce1");
    Step<Guide_LoadCrew>(module, "GameLogic.Guide_LoadCrew");
    Step<Guide_LaunchShip>(module, "GameLogic.Guide_LaunchShip");
    Step<Guide_OccupyPlanet>(module, "GameLogic.Guide_OccupyPlanet");
    Step<Guide_WinCondition>(module, "GameLogic.Guide_WinCondition");
    Step<Guide_Introduce2>(module, "GameLogic.Guide_Introduce2");
    Step<Guide_Introduce3>(module, "GameLogic.Guide_Introduce3");

    Engine::ComponentRegistry::Register<GuideMaskImage>("GuideMaskImage");
    Engine::ComponentRegistry::Register<GuideHintGraphic>("GuideHintGraphic");
    // Above the battle window and its popups; it takes touches only while a popup is up.
    Framework::WindowAttribute attribute;
    attribute.layer = Framework::UILayer::Top;
    Framework::UIModule::Instance().RegisterWindow<GuideWindow>("GuideWindow", attribute);

    // Only the hook is stored here; GuideManager is first asked for when the hook runs.
    GamePlayManager::Hooks().GuideInit = [] { GuideManager::Instance().Init(); };
}

} // namespace GameLogic
