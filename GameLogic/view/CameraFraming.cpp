/*
 * Finds camera poses by splitting the screen into HUD-free rectangles and trying a group of
 * circles in each. Frame passes the result of ClearRects to FrameIn, which computes a pose per
 * usable rectangle, has AllClear judge it and keeps the best. MapBounds reuses one ClearRects
 * result for several FrameIn calls, while PlanetCircles and OpeningCircles turn level data into
 * the circles. No state is kept between calls.
 */
#include "GameLogic/view/CameraFraming.h"

#include "GameLogic/app/Player.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {

// Shared edges count as inside, so two equal rectangles lie inside each other; ClearRects needs a
// tie-break for that.
bool Inside(const Engine::Rect& inner, const Engine::Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() && inner.YMax() <= outer.YMax();
}

// The circle's screen box through a camera at (position, zoom).
Engine::Rect ScreenBox(const CameraFraming::Circle& c, Engine::Vector2 position, float zoom, float w, float h) {
    // The h pixels span 2 * zoom world units: h = 1080 and zoom = 5 give 108 pixels per unit, for
    // x as well. sy subtracts because world y points up and screen y down.
    const float ppu = h / (2.f * zoom);
    const float sx = w * 0.5f + (c.centre.x - position.x) * ppu;
    const float sy = h * 0.5f - (c.centre.y - position.y) * ppu;
    const float r = c.radius * ppu;
    return {sx - r, sy - r, 2.f * r, 2.f * r};
}

} // namespace

std::vector<Engine::Rect> CameraFraming::ClearRects(float w, float h, const std::vector<Engine::Rect>& cover) {
    // Candidate edges: the screen's and the covers'; a few covers make a few hundred candidates.
    std::vector<float> xs{0.f, w}, ys{0.f, h};
    for (const Engine::Rect& r : cover) {
        // Clamping keeps the candidate edges on screen when a cover hangs over the border.
        // Repeated values do no harm: pairs without extent are skipped and equal rectangles
        // thinned out below.
        xs.push_back(std::clamp(r.x, 0.f, w));
        xs.push_back(std::clamp(r.XMax(), 0.f, w));
        ys.push_back(std::clamp(r.y, 0.f, h));
        ys.push_back(std::clamp(r.YMax(), 0.f, h));
    }
    std::vector<Engine::Rect> empty;
    for (float x0 : xs)
        for (float x1 : xs) {
            if (x1 <= x0) continue;
            for (float y0 : ys)
                for (float y1 : ys) {
                    if (y1 <= y0) continue;
                    const Engine::Rect c{x0, y0, x1 - x0, y1 - y0};
                    bool free = true;
                    for (const Engine::Rect& r : cover)
                        if (r.width > 0.f && r.height > 0.f && c.Overlaps(r)) {
                            free = false;
                            break;
                        }
                    if (free) empty.push_back(c);
                }
        }
    std::vector<Engine::Rect> maximal;
    for (size_t i = 0; i < empty.size(); ++i) {
        bool contained = false;
        // Of equal copies only the first survives: with copies at 2 and 5, 5 is dropped because of
        // 2, but 2 ignores 5 since j > i. Without that test both would vanish.
        for (size_t j = 0; j < empty.size() && !contained; ++j)
            contained = j != i && Inside(empty[i], empty[j]) && !(empty[i] == empty[j] && j > i);
        if (!contained) maximal.push_back(empty[i]);
    }
    return maximal;
}

CameraFraming::Pose CameraFraming::Frame(const std::vector<Circle>& circles, float w, float h,
                                         const std::vector<Engine::Rect>& cover, float restZoom, float minZoom,
                                         float maxZoom, float range) {
    return FrameIn(ClearRects(w, h, cover), circles, w, h, cover, restZoom, minZoom, maxZoom, range);
}

CameraFraming::Pose CameraFraming::FrameIn(const std::vector<Engine::Rect>& clearRects,
                                           const std::vector<Circle>& circles, float w, float h,
                                           const std::vector<Engine::Rect>& cover, float restZoom, float minZoom,
                                           float maxZoom, float range) {
    Pose best;
    // This pose, with fits false, is the answer when there are no circles, no screen area, or no
    // clear rectangle larger than its margins. std::clamp requires minZoom <= maxZoom.
    best.zoom = std::clamp(restZoom, minZoom, maxZoom);
    if (circles.empty() || w <= 0.f || h <= 0.f) return best;
    float x0 = circles[0].centre.x - circles[0].radius, x1 = circles[0].centre.x + circles[0].radius;
    float y0 = circles[0].centre.y - circles[0].radius, y1 = circles[0].centre.y + circles[0].radius;
    for (const Circle& c : circles) {
        x0 = std::min(x0, c.centre.x - c.radius), x1 = std::max(x1, c.centre.x + c.radius);
        y0 = std::min(y0, c.centre.y - c.radius), y1 = std::max(y1, c.centre.y + c.radius);
    }
    const Engine::Vector2 mid{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f};
    float bestNeed = 0.f;
    bool any = false;
    for (const Engine::Rect& clear : clearRects) {
        const float cw = clear.width - 2.f * kMarginPx, ch = clear.height - 2.f * kMarginPx;
        if (cw <= 0.f || ch <= 0.f) continue;
        // Half-height in world units that puts the group's box inside the clear box.
        const float need = std::max((x1 - x0) * h / (2.f * cw), (y1 - y0) * h / (2.f * ch));
        // With h = 1080, a group 10 by 6 units and cw = ch = 1000, need is max(5.4, 3.24) = 5.4. A
        // restZoom of 7 widens the view to 7; a maxZoom of 5 caps it at 5, too close for this box,
        // so fits is left to AllClear.
        const float zoom = std::clamp(std::max(need, restZoom), minZoom, maxZoom);
        const float ppu = h / (2.f * zoom);
        const Engine::Vector2 c = clear.Center();
        // The camera moves opposite to the wanted shift on screen: at 100 pixels per unit, a clear
        // centre 200 pixels right of the screen's puts the camera 2 units left of mid.
        Engine::Vector2 pos{mid.x - (c.x - w * 0.5f) / ppu, mid.y + (c.y - h * 0.5f) / ppu};
        const float len = std::hypot(pos.x, pos.y);
        // Pulling the camera towards the origin can push the group out of the clear box, so this
        // must precede AllClear for fits to describe the final pose.
        if (range > 0.f && len > range) pos = {pos.x * range / len, pos.y * range / len};
        const Pose pose{pos, zoom, AllClear(circles, pos, zoom, w, h, cover)};
        // A pose that fits beats one that does not; then the closer view; then the roomier box.
        const bool better = !any || (pose.fits != best.fits   ? pose.fits
                                     : pose.zoom != best.zoom ? pose.zoom < best.zoom
                                                              : need < bestNeed);
        // Full ties keep the earlier rectangle. need decides only between equal zooms: needs of 3
        // and 4 both become 5 at restZoom 5, and the 3 wins.
        if (!better) continue;
        any = true;
        bestNeed = need;
        best = pose;
    }
    return best;
}

bool CameraFraming::AllClear(const std::vector<Circle>& circles, Engine::Vector2 position, float zoom, float w, float h,
                             const std::vector<Engine::Rect>& cover, std::string* why) {
    const float m = kMarginPx * 0.5f; // framing keeps a full margin; the check allows half of it
    const Engine::Rect screen{m, m, w - 2.f * m, h - 2.f * m};
    for (size_t i = 0; i < circles.size(); ++i) {
        // The bounding box is tested, so a cover reaching only into its corner counts as a hit
        // even if it misses the circle. why is written only on failure.
        const Engine::Rect box = ScreenBox(circles[i], position, zoom, w, h);
        if (!Inside(box, screen)) {
            if (why) *why = "planet " + std::to_string(i) + " is not fully on screen";
            return false;
        }
        for (const Engine::Rect& r : cover)
            if (r.width > 0.f && r.height > 0.f && box.Overlaps(r)) {
                if (why) *why = "planet " + std::to_string(i) + " is under a HUD element";
                return false;
            }
    }
    return true;
}

std::vector<CameraFraming::Circle> CameraFraming::PlanetCircles(const Level& level) {
    std::vector<Circle> out;
    for (const auto& [uid, p] : level.PlanetSet().Entries())
        out.push_back({{p->Data.Position.x, p->Data.Position.y}, kPlanetViewReach * p->Data.Size * p->Data.Radius});
    return out;
}

CameraFraming::Bounds CameraFraming::MapBounds(const std::vector<Circle>& circles, float w, float h,
                                               const std::vector<Engine::Rect>& cover, float minZoom, float maxZoom,
                                               float range) {
    Bounds b{range, maxZoom};
    if (circles.empty() || w <= 0.f || h <= 0.f) return b;
    // The whole map at the closest zoom that holds it (no bound but a sane one).
    const std::vector<Engine::Rect> clear = ClearRects(w, h, cover);
    // Passing minZoom as restZoom asks for the closest view, and range 0 lifts the position limit.
    // If the group does not fit, both bounds stay as given here.
    const Pose all = FrameIn(clear, circles, w, h, cover, minZoom, minZoom, 1000.f, 0.f);
    if (all.fits) {
        b.maxZoom = std::max(b.maxZoom, all.zoom);
        b.range = std::max(b.range, std::hypot(all.position.x, all.position.y));
    }
    // Each planet alone, seen closest: the camera's smallest step off the map's middle
    // that brings it into the free part.
    for (const Circle& c : circles) {
        // Uses b.maxZoom, which the whole-group step may have raised, so that step has to run
        // first.
        const Pose one = FrameIn(clear, {c}, w, h, cover, minZoom, minZoom, b.maxZoom, 0.f);
        if (one.fits) b.range = std::max(b.range, std::hypot(one.position.x, one.position.y));
    }
    if (b.range > range) b.range += 0.01f; // rounding must not leave the pose just outside
    return b;
}

std::vector<CameraFraming::Circle> CameraFraming::OpeningCircles(const Level& level) {
    std::vector<Circle> out;
    const Planet* home = level.GetPlayerInitPlanet();
    if (!home) return out;
    auto circleOf = [](const Planet& p) {
        return Circle{{p.Data.Position.x, p.Data.Position.y}, kPlanetViewReach * p.Data.Size * p.Data.Radius};
    };
    out.push_back(circleOf(*home));
    // The two nearest by centre distance (the first of equals wins, in level order).
    std::vector<std::pair<float, const Planet*>> others;
    for (const auto& [uid, planet] : level.PlanetSet().Entries()) {
        if (planet.get() == home) continue;
        const float dx = planet->Data.Position.x - home->Data.Position.x;
        const float dy = planet->Data.Position.y - home->Data.Position.y;
        // Squared distances sort like distances: offsets (3, 4) and (6, 0) give 25 and 36.
        others.push_back({dx * dx + dy * dy, planet.get()});
    }
    std::stable_sort(others.begin(), others.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < others.size() && i < 2; ++i) out.push_back(circleOf(*others[i].second));
    return out;
}

} // namespace GameLogic
