#pragma once
// Platform: what the game asks of the system it runs on beyond its window: keep the
// screen awake while it is played, ask before the game is left with progress at stake,
// leave to the system as the back gesture does at the root of an app, ask to turn a
// phone upright and vibrate. The desktop
// and the browser each implement it (PlatformDesktop.cpp, web/PlatformWeb.cpp); owns
// nothing.
namespace Engine {

class Platform {
public:
    // The screen stays on (no dimming, no lock) while on.
    static void KeepScreenAwake(bool on);
    // While on, a reload or a closed page asks first (the browser); the desktop
    // closes as ever.
    static void GuardLeaving(bool on);
    // Leaves the game to the system: the desktop quits, the browser goes back past the
    // game's own page.
    static void LeaveToSystem();
    // On while the game's windows cannot be laid out readably on this screen (a phone
    // held sideways, a window needing the full portrait height): the browser asks the
    // player to turn the phone upright; the desktop shows them smaller, as ever.
    static void AskUpright(bool on);
    // A short buzz (milliseconds) where the device can vibrate; nothing elsewhere.
    static void Vibrate(int milliseconds);
};

} // namespace Engine
