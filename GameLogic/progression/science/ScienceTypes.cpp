/*
 * Makes the science effects creatable by name, so a table row can pick its effect with a string
 * and no code has to switch over the classes. RegisterScienceTypes passes each class with its name
 * to the Effect helper, which records it under the common IScienceEffect interface.
 */
#include "GameLogic/progression/science/ScienceTypes.h"

#include "GameBase/CodeModule.h"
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
#include "GameLogic/progression/science/ShipGravityEffect.h"
#include "GameLogic/progression/science/ShipSpeed.h"

namespace GameLogic {

namespace {
template <class T>
void Effect(GameBase::CodeModule& module, const char* name) {
    // The template keyword is required because the type returned by Add<T> depends on T.
    module.Add<T>(name).template Implements<IScienceEffect>("GameLogic.IScienceEffect").template Creates<IScienceEffect>();
}
} // namespace

void RegisterScienceTypes(GameBase::CodeModule& module) {
    // These strings are what lookups use, so renaming a class does not change the name its rows
    // must give.
    Effect<BeingUpgrade>(module, "GameLogic.BeingUpgrade");
    Effect<BreedCooldown>(module, "GameLogic.BreedCooldown");
    Effect<GrowSpeed>(module, "GameLogic.GrowSpeed");
    Effect<MoveSpeed>(module, "GameLogic.MoveSpeed");
    Effect<PlanetBreedCDModify>(module, "GameLogic.PlanetBreedCDModify");
    Effect<PlanetSpeedModify>(module, "GameLogic.PlanetSpeedModify");
    // From here on the effects override Active themselves; those above inherit it from
    // ChangeAttribute.
    Effect<BreedCost>(module, "GameLogic.BreedCost");
    Effect<BreedUpgrade>(module, "GameLogic.BreedUpgrade");
    Effect<ExtraBreed>(module, "GameLogic.ExtraBreed");
    Effect<PlanetGravity>(module, "GameLogic.PlanetGravity");
    Effect<PlanetRegeneration>(module, "GameLogic.PlanetRegeneration");
    Effect<ShipGravityEffect>(module, "GameLogic.ShipGravityEffect");
    Effect<ShipSpeed>(module, "GameLogic.ShipSpeed");
}

} // namespace GameLogic
