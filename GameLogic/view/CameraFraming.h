#pragma once
// CameraFraming: where an orthographic battle camera must stand, and how far out,
// so that a few planets sit fully on screen in the part the HUD leaves free. Pure
// geometry in screen pixels (y down) and world units; owns nothing.
#include "Engine/math/Rect.h"
#include "Engine/math/Vector.h"

#include <string>
#include <vector>

namespace GameLogic {

class Level;

class CameraFraming {
public:
    struct Circle {
        Engine::Vector2 centre;
        float radius = 0.f;
    };
    struct Pose {
        Engine::Vector2 position; // camera centre in world units
        float zoom = 0.f;         // orthographic size (half the view height)
        bool fits = false;        // every circle is inside the clear area at this pose
    };

    // Keeps this far (pixels) from the screen edges and from the HUD.
    static constexpr float kMarginPx = 16.f;
    // How far out a planet's view reaches (flag, selection ring) per Size x Radius.
    static constexpr float kPlanetViewReach = 1.7f;

    // The empty rectangles of the screen, not contained in one another, that the
    // covering rectangles leave (at least the whole screen when nothing covers it).
    static std::vector<Engine::Rect> ClearRects(float screenW, float screenH, const std::vector<Engine::Rect>& cover);

    // The pose showing every circle inside one clear rectangle: the closest zoom in
    // [minZoom, maxZoom], never closer than restZoom, the group centred in the clear
    // rectangle that allows the closest view; the position kept within range of the
    // origin (range 0: no limit).
    static Pose Frame(const std::vector<Circle>& circles, float screenW, float screenH,
                      const std::vector<Engine::Rect>& cover, float restZoom, float minZoom, float maxZoom, float range);
    // The same within clear rectangles already worked out (ClearRects of that cover).
    static Pose FrameIn(const std::vector<Engine::Rect>& clearRects, const std::vector<Circle>& circles, float screenW,
                        float screenH, const std::vector<Engine::Rect>& cover, float restZoom, float minZoom,
                        float maxZoom, float range);

    // Whether every circle lies inside the screen less the margin and off every cover
    // rectangle, seen through a camera at pose (position, zoom).
    static bool AllClear(const std::vector<Circle>& circles, Engine::Vector2 position, float zoom, float screenW,
                         float screenH, const std::vector<Engine::Rect>& cover, std::string* why = nullptr);

    // The player's home planet and its two nearest planets as view circles (empty
    // without a home planet).
    static std::vector<Circle> OpeningCircles(const Level& level);
    // Every planet of the level as a view circle, in level order.
    static std::vector<Circle> PlanetCircles(const Level& level);

    // How far the camera must be free to go and how far out it must zoom so that every
    // circle can be brought into the part of the screen the HUD leaves free, and the
    // whole group fits there at the widest zoom: at least range and maxZoom, more where
    // the circles need it.
    struct Bounds {
        float range = 0.f;
        float maxZoom = 0.f;
    };
    static Bounds MapBounds(const std::vector<Circle>& circles, float screenW, float screenH,
                            const std::vector<Engine::Rect>& cover, float minZoom, float maxZoom, float range);
};

} // namespace GameLogic
