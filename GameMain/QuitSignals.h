#pragma once
// QuitSignals: SIGINT and SIGTERM end the game cleanly. The handler only sets a
// flag; a per-frame check on the main loop asks the application to quit, so the
// normal shutdown (settings saved, singletons released) runs.
namespace GameMain {

class QuitSignals {
public:
    static void Install();
    static bool Requested();
    static int Signal(); // the signal received, 0 when none
    static void Reset(); // tests
};

} // namespace GameMain
