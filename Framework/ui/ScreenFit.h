#pragma once
// ScreenFit: keeps the UI root's readable floor (CanvasScaler::minPointsPerUnit) on
// while every drawn window fits the screen with it. A window whose labels or controls
// would run off a short, wide screen (a phone held sideways) gets the plain scale
// instead, and the platform is told (the browser then asks to turn the phone; the
// desktop shows the smaller layout as it always did). Looked at again only when the
// screen or the set of drawn windows changes. Owned by the UIModule; owns nothing.
#include "Engine/math/Rect.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Framework {

class CanvasScaler;
class Graphic;
class UICanvas;

class ScreenFit {
public:
    // Before the canvas is drawn: when the screen or the drawn windows changed, builds
    // the canvas with the floor on, and again with it off when something runs off.
    void Check(UICanvas& canvas, CanvasScaler& scaler, const std::vector<const Engine::GameObject*>& drawn);
    bool Fits() const { return m_fits; }
    // The smallest label drawn at the last check, in points (CSS px in a browser); 0: none.
    float SmallestTextPoints() const { return m_smallestPoints; }
    const std::string& SmallestTextPath() const { return m_smallestPath; }
    // A label or control the last check found off the screen (empty: none).
    const std::string& Offender() const { return m_offender; }

    // The labels and controls of the canvas's list that lie inside the screen (sorted),
    // and the smallest of those labels' size in pixels.
    static std::vector<const Graphic*> Inside(const UICanvas& canvas, Engine::Rect screen, float* smallestPx,
                                              std::string* smallestPath = nullptr);

private:
    std::vector<const Engine::GameObject*> m_drawn;
    int m_width = -1, m_height = -1;
    bool m_fits = true;
    float m_floor = 0.f; // the scaler's floor while it is switched off
    float m_smallestPoints = 0.f;
    std::string m_offender;
    std::string m_smallestPath;
};

} // namespace Framework
