#pragma once
// WebPage: what the engine reads from the page that hosts it in a browser: the
// phone's safe-area insets (notch, rounded corners, home bar) as they fall on the
// game's canvas, the hand-back of the exit code when the game ends, and touches made
// for automation scripts. Owns nothing;
// the page's side lives in web/shell.js.
#include "Engine/input/Input.h"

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
    // Sends an injected pointer action (screen pixels) to the canvas as a one-finger
    // touch event, which reaches the game through SDL as a phone's touch does. False
    // when the gesture cannot be a touch (it started beyond the screen, or the browser
    // cannot make touch events): the engine then queues it.
    static bool DispatchTouch(PointerAction action, Vector2 screen);
};

} // namespace Engine
