#pragma once
// The battle's by-name types: the seven race scripts and the six being abilities
// ("GameLogic.HumanRace", "GameLogic.BreedAbility", ...). The game-logic module's
// registration calls RegisterBattleTypes once.
namespace GameBase {
class CodeModule;
}

namespace GameLogic {

void RegisterBattleTypes(GameBase::CodeModule& module);

} // namespace GameLogic
