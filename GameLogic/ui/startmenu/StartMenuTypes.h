#pragma once
// The home screen's registration: the start menu and settings windows with the UI
// window manager. The session steps the game launch needs from it (open the start
// menu; load its scene and play its music) are wired by GameLogicModule.
namespace GameLogic {

void RegisterStartMenuTypes();

} // namespace GameLogic
