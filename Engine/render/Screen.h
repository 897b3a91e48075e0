#pragma once
// Screen: size of the render output in pixels (the window's drawable size, or the
// headless target). Screen coordinates everywhere in the engine: origin at the
// top-left corner, x to the right, y down, in output pixels.
#include "Engine/math/Rect.h"

namespace Engine {

class Screen {
public:
    static int Width();
    static int Height();
    // The part of the screen not covered by notches or system bars (the whole
    // screen on desktop).
    static Rect SafeArea();
    // Pixels per window point (HiDPI), 1 headless.
    static float PixelRatio();

    // Set by the renderer when the output size changes.
    static void Set(int width, int height, float pixelRatio);
    static void SetSafeArea(Rect area);
};

} // namespace Engine
