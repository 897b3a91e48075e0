#pragma once
// The game-logic module's registration: adds module "GameLogic" with its types
// (GameApp and its Entrance, the event senders, and every class the game creates
// by name) to the built-in module registry. main.cpp calls it once.
namespace GameBase {
class CodeModule;
}

namespace GameLogic {

void RegisterGameLogicModule();
// The same into a given module (tests).
void RegisterGameLogicTypes(GameBase::CodeModule& module);

} // namespace GameLogic
