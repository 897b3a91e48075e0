#pragma once
// The by-name types a battle needs when it runs without windows: the event senders,
// the race scripts and the being abilities. The module entry adds them with the rest
// of the game's types; the headless sim and the battle benchmarks install only them.
namespace GameBase {
class CodeModule;
}

namespace GameLogic {

// Adds the battle's rule types (senders, race scripts, abilities) to module.
void RegisterBattleRuleTypes(GameBase::CodeModule& module);

// Once per process: a module "GameLogic" of only those types becomes the type
// registry, and the event senders are set up unless they already are. The level's
// flow states are left out on purpose: a headless run plays their part itself, with
// no input, no windows and no profile to save.
void InstallBattleRuleTypes();

} // namespace GameLogic
