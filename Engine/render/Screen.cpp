/*
 * Keeps the output size, pixel ratio and safe area in file-level variables shared by the static
 * accessors.
 */
#include "Engine/render/Screen.h"

namespace Engine {
namespace {
int g_width = 1080, g_height = 1920;
float g_ratio = 1.f;
Rect g_safe{0, 0, 1080, 1920};
bool g_safeSet = false;
} // namespace

int Screen::Width() { return g_width; }
int Screen::Height() { return g_height; }
float Screen::PixelRatio() { return g_ratio; }
// Follows the current size until SetSafeArea is called; after that a later Set leaves the stored
// rectangle unchanged.
Rect Screen::SafeArea() { return g_safeSet ? g_safe : Rect{0, 0, float(g_width), float(g_height)}; }

void Screen::Set(int width, int height, float pixelRatio) {
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
    g_ratio = pixelRatio > 0.f ? pixelRatio : 1.f;
}

void Screen::SetSafeArea(Rect area) {
    g_safe = area;
    g_safeSet = true;
}

} // namespace Engine
