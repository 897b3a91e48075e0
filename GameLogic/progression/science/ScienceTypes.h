#pragma once
// The science tree's by-name types and hooks. RegisterScienceTypes adds the thirteen
// effects ("GameLogic.BeingUpgrade", ...) to the module, registers the science
// window with the window manager, and hooks the tree into the session (its Init in
// InitGameSystem), the battle (activation on every new player race) and the UI (tips,
// the advertisement offer). The game-logic module's registration calls it once.
namespace GameBase {
class CodeModule;
}

namespace GameLogic {

void RegisterScienceTypes(GameBase::CodeModule& module);

} // namespace GameLogic
