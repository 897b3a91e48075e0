#pragma once
// The level flow's by-name types (the five states of a level's machine, found as
// "GameLogic.LevelStart" ...) and its start-up wiring into the game session
// (LevelManager's Init, StartLevel and DestroyLevel, --level, and the battle's
// windows in the window manager).
namespace GameBase {
class CodeModule;
}

namespace GameLogic {

void RegisterLevelFlowTypes(GameBase::CodeModule& module);
// Installs the session hooks; once the start menu is up, loads the --level level
// when one was asked for. Safe to call again.
void InstallLevelFlow();

} // namespace GameLogic
