/*
 * Turns a safe rectangle into the shares of the screen height above and below it; a rectangle with
 * a top-left origin goes through FromScreen first.
 */
#include "GameMain/adapt/SafeAreaInsets.h"

#include "Framework/core/Log.h"

namespace GameMain {

SafeAreaInsets SafeAreaInsets::Compute(float, float screenHeight, const Engine::Rect& safe) {
    SafeAreaInsets i;
    if (screenHeight > 0.f) {
        // With height 1000, safe y 30 and safe height 900, py is 0.07 and by 0.03.
        i.py = (screenHeight - safe.height - safe.y) / screenHeight;
        i.by = safe.y / screenHeight;
    }
    Framework::Log::Debug("计算顶部和底部的安全区域差异比例，py={0}，by={1}", i.py, i.by);
    return i;
}

Engine::Rect SafeAreaInsets::FromScreen(const Engine::Rect& s, float screenHeight) {
    return {s.x, screenHeight - (s.y + s.height), s.width, s.height};
}

} // namespace GameMain
