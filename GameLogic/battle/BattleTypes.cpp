/*
 * Registers the concrete race scripts and being abilities in a code module under text names, each
 * tied to the interface it is created through. Two helper templates hold the registration chain,
 * one per interface, so the list below only pairs classes with names. The compiler does not check
 * that a name matches its class.
 */
#include "GameLogic/battle/BattleTypes.h"

#include "GameBase/CodeModule.h"
#include "GameLogic/battle/abilities/BreedAbility.h"
#include "GameLogic/battle/abilities/DashAbility.h"
#include "GameLogic/battle/abilities/DivideAbility.h"
#include "GameLogic/battle/abilities/HurtAbility.h"
#include "GameLogic/battle/abilities/LandAbility.h"
#include "GameLogic/battle/abilities/RebornAbility.h"
#include "GameLogic/battle/races/GreenRace.h"
#include "GameLogic/battle/races/HumanRace.h"
#include "GameLogic/battle/races/InsectRace.h"
#include "GameLogic/battle/races/MachineRace.h"
#include "GameLogic/battle/races/QuantumRace.h"
#include "GameLogic/battle/races/StoneRace.h"
#include "GameLogic/battle/races/Trisolarans.h"

namespace GameLogic {

namespace {
// The word "template" before Implements and Creates is required because the type Add<T> returns
// depends on T; without it "<" would parse as less-than.
template <class T>
void RaceScript(GameBase::CodeModule& module, const char* name) {
    module.Add<T>(name).template Implements<IRaceAbility>("GameLogic.IRaceAbility").template Creates<IRaceAbility>();
}
template <class T>
void Ability(GameBase::CodeModule& module, const char* name) {
    module.Add<T>(name).template Implements<IBeingAbility>("GameLogic.IBeingAbility").template Creates<IBeingAbility>();
}
} // namespace

// A new script or ability needs its header included above and a line here, using the helper for
// the interface it implements.
void RegisterBattleTypes(GameBase::CodeModule& module) {
    RaceScript<GreenRace>(module, "GameLogic.GreenRace");
    RaceScript<HumanRace>(module, "GameLogic.HumanRace");
    RaceScript<InsectRace>(module, "GameLogic.InsectRace");
    RaceScript<MachineRace>(module, "GameLogic.MachineRace");
    RaceScript<QuantumRace>(module, "GameLogic.QuantumRace");
    RaceScript<StoneRace>(module, "GameLogic.StoneRace");
    RaceScript<Trisolarans>(module, "GameLogic.Trisolarans");
    Ability<BreedAbility>(module, "GameLogic.BreedAbility");
    Ability<DashAbility>(module, "GameLogic.DashAbility");
    Ability<DivideAbility>(module, "GameLogic.DivideAbility");
    Ability<HurtAbility>(module, "GameLogic.HurtAbility");
    Ability<LandAbility>(module, "GameLogic.LandAbility");
    Ability<RebornAbility>(module, "GameLogic.RebornAbility");
}

} // namespace GameLogic
