#pragma once
// SafeAreaInsets: the top and bottom shares of the screen outside the safe area,
// the same sum for SafeArea and AutoReferenceResolution. The safe area is given
// in pixels with y measured from the bottom.
#include "Engine/math/Rect.h"

namespace GameMain {

struct SafeAreaInsets {
    float py = 0.f; // top
    float by = 0.f; // bottom

    static SafeAreaInsets Compute(float screenWidth, float screenHeight, const Engine::Rect& safeFromBottom);
    // The engine's safe area (top-left origin) turned to a bottom-origin rectangle.
    static Engine::Rect FromScreen(const Engine::Rect& safeTopLeft, float screenHeight);
};

} // namespace GameMain
