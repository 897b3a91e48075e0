#pragma once
// HiddenAppPause: the one place where the platform's "hidden" (the browser tab or the
// phone's app in the background, the window minimised) meets the battle. The running
// level holds the hidden-game pause reason while the game is hidden, so it resumes when
// shown only if no other reason (the player's own pause, a lesson) holds it. While a level exists the screen is kept
// awake and leaving the page asks first. Owns its engine listener ids only.
namespace GameLogic {

class HiddenAppPause {
public:
    static void Install();
    static void Uninstall();
    // What the engine's hidden listener calls; public for tests.
    static void OnHidden(bool hidden);
    static bool PausedByHidden();
};

} // namespace GameLogic
