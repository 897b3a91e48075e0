#pragma once
// Shared small types of the UI toolkit: the window layers, a window's settings and
// the units of the canvas.
#include <string>

namespace Framework {

// Draw and hit order, bottom to top. A window lives on exactly one layer.
enum class UILayer { UI = 0, Top = 1, Tips = 2, System = 3, Count = 4 };

const char* UILayerName(UILayer layer); // "UI", "Top", "Tips", "System"

// Settings a window class is registered with.
struct WindowAttribute {
    UILayer layer = UILayer::UI;
    bool fullScreen = false;      // covers (stops drawing, hit testing and updating) what lies below
    float hideTimeToClose = 10.f; // seconds a hidden window lives on; <= 0: destroyed at once
    std::string location;         // layout asset name; empty: the window's class name
};

// The reference resolution layouts are made for (portrait).
struct UIReference {
    static constexpr float Width = 1080.f;
    static constexpr float Height = 1920.f;
    // Canvas units per world unit, for code that thinks of the UI in world units
    // (an offset of 0.6 "UI world units" is 60 canvas units).
    static constexpr float UnitsPerWorldUnit = 100.f;
    // The UI root's readable floor (CanvasScaler::minPointsPerUnit): labels at least as
    // big as a 390-point-wide phone shows them upright (the smallest, 25 units, is 9
    // points there), whichever way up the screen is.
    static constexpr float MinPointsPerUnit = 390.f / 1080.f;
};

} // namespace Framework
