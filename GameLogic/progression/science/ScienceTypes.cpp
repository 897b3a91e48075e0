/*
 * Fills the code module and assigns the static hooks through which other systems reach the science
 * tree. Each effect passes through one template helper, so all are registered under the same
 * interface name and differ only in class and name. The hook lambdas capture nothing and look up
 * the manager when they run, not during registration.
 */
#include "GameLogic/progression/science/ScienceTypes.h"

#include "Framework/ui/UIModule.h"
#include "GameBase/CodeModule.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/progression/science/BeingUpgrade.h"
#include "GameLogic/progression/science/BreedCooldown.h"
#include "GameLogic/progression/science/BreedCost.h"
#include "GameLogic/progression/science/BreedUpgrade.h"
#include "GameLogic/progression/science/ExtraBreed.h"
#include "GameLogic/progression/science/GrowSpeed.h"
#include "GameLogic/progression/science/MoveSpeed.h"
#include "GameLogic/progression/science/PlanetBreedCDModify.h"
#include "GameLogic/progression/science/PlanetGravity.h"
#include "GameLogic/progression/science/PlanetRegeneration.h"
#include "GameLogic/progression/science/PlanetSpeedModify.h"
#include "GameLogic/progression/science/ScienceTreeManager.h"
#include "GameLogic/progression/science/ShipGravityEffect.h"
#include "GameLogic/progression/science/ShipSpeed.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameLogic/ui/science/ScienceWindow.h"

namespace GameLogic {

namespace {
// The template keywords in the chain are needed because the type of module.Add<T>(name) depends on
// T; without them the compiler would read the next < as a comparison.
template <class T>
void Effect(GameBase::CodeModule& module, const char* name) {
    module.Add<T>(name).template Implements<IScienceEffect>("GameLogic.IScienceEffect").template Creates<IScienceEffect>();
}
} // namespace

void RegisterScienceTypes(GameBase::CodeModule& module) {
    // The string is separate from the C++ class name, so renaming a class leaves it unchanged, and
    // the compiler does not notice a typing error in it.
    Effect<BeingUpgrade>(module, "GameLogic.BeingUpgrade");
    Effect<BreedCooldown>(module, "GameLogic.BreedCooldown");
    Effect<GrowSpeed>(module, "GameLogic.GrowSpeed");
    Effect<MoveSpeed>(module, "GameLogic.MoveSpeed");
    Effect<PlanetBreedCDModify>(module, "GameLogic.PlanetBreedCDModify");
    Effect<PlanetSpeedModify>(module, "GameLogic.PlanetSpeedModify");
    Effect<BreedCost>(module, "GameLogic.BreedCost");
    Effect<BreedUpgrade>(module, "GameLogic.BreedUpgrade");
    Effect<ExtraBreed>(module, "GameLogic.ExtraBreed");
    Effect<PlanetGravity>(module, "GameLogic.PlanetGravity");
    Effect<PlanetRegeneration>(module, "GameLogic.PlanetRegeneration");
    Effect<ShipGravityEffect>(module, "GameLogic.ShipGravityEffect");
    Effect<ShipSpeed>(module, "GameLogic.ShipSpeed");

    GamePlayManager::Hooks().ScienceTreeInit = [] { ScienceTreeManager::Instance().Init(); };
    // The battle passes a reference while the manager takes a pointer, so the pointer handed on
    // here is never null.
    BattleServices::ActiveAllScience = [](Race& race) { ScienceTreeManager::Instance().ActiveAllScience(&race); };

    // Must stay a reference: assignments to a copy would be lost when this function returns.
    auto& hooks = ScienceTreeManager::Hooks();
    hooks.ShowTips = [](const std::string& text, const std::string& color, int fontSize) {
        UITipsHelper::ShowTips(text, color, fontSize);
    };
    hooks.OpenAdOffer = [] { Framework::UIModule::Instance().ShowUI("TVADWindow"); };
    ScienceWindow::Register();
}

} // namespace GameLogic
