#pragma once
// The level flow's by-name types (the five states of a level's machine, found as
// "GameLogic.LevelStart" ...) and the --level start. Its wires into the session,
// the camera, the tips and the battle's windows are set by GameLogicModule.
namespace GameBase {
class CodeModule;
}

namespace GameLogic {

void RegisterLevelFlowTypes(GameBase::CodeModule& module);
// Once the start menu is up (LevelManager's Init), loads the --level level when one
// was asked for; only the first call does.
void LoadLevelFromCommandLine();

} // namespace GameLogic
