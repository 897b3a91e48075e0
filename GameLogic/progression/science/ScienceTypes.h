#pragma once
// The science tree's by-name types: RegisterScienceTypes adds the thirteen effects
// ("GameLogic.BeingUpgrade", ...) to the module. Its window and its hooks into the
// session, the battle and the UI are wired by GameLogicModule.
namespace GameBase {
class CodeModule;
}

namespace GameLogic {

void RegisterScienceTypes(GameBase::CodeModule& module);

} // namespace GameLogic
