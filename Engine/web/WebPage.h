#pragma once
// WebPage: what the engine reads from the page that hosts it in a browser: the
// phone's safe-area insets (notch, rounded corners, home bar) as they fall on the
// game's canvas, and the hand-back of the exit code when the game ends. Owns nothing;
// the page's side lives in web/shell.js.
#include <cstdint>

namespace Engine {

class WebPage {
public:
    // Reads the insets the page measured and hands the safe area, in output pixels,
    // to Screen when it changed. Cheap enough to call every frame.
    static void RefreshSafeArea();
    // Tells the page the game ended (the loop stopped) with this exit code.
    static void ReportExit(int exitCode);
    // Tells the page a frame was stepped and how long its work took (ms): the page
    // keeps the first frames' times and recent frame costs for the benchmarks.
    static void ReportFrame(double workMs);
};

} // namespace Engine
