#pragma once
// The wires between the game's floors, in one place. Each floor registers only its
// own types; what a lower floor calls above itself (the session's steps, the level
// flow's camera and handbook, the managers' tips and windows, the store's reward tip)
// goes through a hook or a seam of the lower floor, and every one of them is set here.
// GameLogicModule wires each beside its floor's registration; a test wires the
// subsystems it exercises and may then replace single hooks with its own recorders.
namespace GameLogic {

// GameApp's entry: the login gate, the battle's hidden-game pause.
void WireEntry();
// The session's level steps (LevelManager Init with --level, StartLevel,
// DestroyLevel), the battle's windows, and the level flow's camera.
void WireLevelFlow();
// The science tree: the session's Init, the battle's activation on every new player
// race, its tips and advertisement offer, its window.
void WireScience();
// The handbook: the session's Init, the level flow's unlocks, its tips, offer, UI
// sounds and red dots, its window and tab red dots.
void WireHandBook();
// The tutorial: the session's Init, its window and drawing components.
void WireGuide();
// The shared small windows: the session's tips and red dots, the windows' level load.
void WireCommonUI();
// The home screen: the session's start menu, its scene and music.
void WireStartMenu();
// The store: its windows (login gate, local sign-in, local advertisement), the ad
// offer's rewarded video and the reward's tip.
void WireStore();

} // namespace GameLogic
