#pragma once
// The handbook's registration: registers the handbook window with the window
// manager and hooks the handbook into the session (its Init in InitGameSystem), the
// level flow (level unlocks after a level loads), the UI (tips, the advertisement
// offer, UI sounds) and the tab red dots. The game-logic module's registration calls
// it once.
namespace GameBase {
class CodeModule;
}

namespace GameLogic {

void RegisterHandBookTypes(GameBase::CodeModule& module);

} // namespace GameLogic
