#pragma once
// The home screen's registration: the start menu and settings windows with the UI
// window manager, and the session steps the game launch needs from this module
// (open the start menu; load the start-menu scene and play its music when no other
// module has installed those). Called once at start-up, before GameApp.Entrance.
namespace GameLogic {

void RegisterStartMenuTypes();

} // namespace GameLogic
