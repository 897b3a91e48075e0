#include "GameLogic/ui/guide/GuideMaskImage.h"

#include "Engine/render/Renderer.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/UICanvas.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {
// The rim fades from clear to the full dimming in this many rings: each ring is one
// small step of alpha, so no edge is ever hard and the circle reads smooth.
constexpr int kRimSteps = 12;

void Fill(Engine::Renderer& r, const Engine::Rect& clip, float x0, float x1, float y0, float y1, Engine::Color c) {
    // Whole pixels: neighbouring rings share an edge exactly, with no gap or overlap.
    x0 = std::round(x0);
    x1 = std::round(x1);
    x0 = std::max(x0, clip.x);
    x1 = std::min(x1, clip.XMax());
    y0 = std::max(y0, clip.y);
    y1 = std::min(y1, clip.YMax());
    if (x1 <= x0 || y1 <= y0) return;
    r.FillRect(Engine::Rect{x0, y0, x1 - x0, y1 - y0}, c);
}

float HalfChord(float radius, float dy) { return std::fabs(dy) < radius ? std::sqrt(radius * radius - dy * dy) : 0.f; }

float Smooth(float t) { return t * t * (3.f - 2.f * t); }
} // namespace

GuideMaskImage::Spot GuideMaskImage::SpotFor(const Engine::Rect& hole, float rim) {
    // A circle over the spotlight's rectangle, whatever its sides: a planet is round.
    Spot s;
    s.cx = hole.x + hole.width * 0.5f;
    s.cy = hole.y + hole.height * 0.5f;
    s.radius = std::max(hole.width, hole.height) * 0.5f;
    s.outer = s.radius * (1.f + std::max(0.f, rim));
    return s;
}

float GuideMaskImage::DimmingAt(const Spot& s, float x, float y) {
    const float d = std::hypot(x - s.cx, y - s.cy);
    if (d <= s.radius) return 0.f;
    if (d >= s.outer || s.outer <= s.radius) return 1.f;
    return Smooth((d - s.radius) / (s.outer - s.radius));
}

void GuideMaskImage::Deserialize(const Engine::Properties& fields) {
    Image::Deserialize(fields);
    hole = fields.GetString("hole", hole);
    rim = fields.GetFloat("rim", rim);
}

Framework::RectTransform* GuideMaskImage::HoleRect() const {
    Engine::Transform* parent = GetGameObject() ? GetGameObject()->GetTransform()->Parent() : nullptr;
    Engine::Transform* t = parent ? parent->Find(hole) : nullptr;
    if (!t || !t->GetGameObject()->ActiveInHierarchy()) return nullptr;
    return t->GetGameObject()->GetComponent<Framework::RectTransform>();
}

void GuideMaskImage::Draw(Framework::UIDrawContext& ctx, float groupAlpha) {
    Framework::RectTransform* rt = nullptr;
    Engine::Color c;
    if (!BeginDraw(ctx, groupAlpha, rt, c)) return;
    auto& r = Engine::Renderer::Instance();
    const Engine::Rect own = rt->ScreenRect();
    Framework::RectTransform* holeRect = HoleRect();
    if (!holeRect) {
        Fill(r, own, own.x, own.XMax(), own.y, own.YMax(), c);
        return;
    }
    const Spot spot = SpotFor(holeRect->ScreenRect(), rim);
    if (spot.outer <= 0.f) {
        Fill(r, own, own.x, own.XMax(), own.y, own.YMax(), c);
        return;
    }
    const float cx = spot.cx, cy = spot.cy;
    // Above and below the spotlight: whole rows.
    Fill(r, own, own.x, own.XMax(), own.y, cy - spot.outer, c);
    Fill(r, own, own.x, own.XMax(), cy + spot.outer, own.YMax(), c);
    // Rows of one pixel through it: dark outside, then the rim's rings inwards.
    const float top = std::max(cy - spot.outer, own.y), bottom = std::min(cy + spot.outer, own.YMax());
    for (float y = top; y < bottom; y += 1.f) {
        const float y1 = std::min(y + 1.f, bottom);
        const float dy = (y + y1) * 0.5f - cy;
        const float outer = HalfChord(spot.outer, dy);
        Fill(r, own, own.x, cx - outer, y, y1, c);
        Fill(r, own, cx + outer, own.XMax(), y, y1, c);
        for (int k = 0; k < kRimSteps; ++k) {
            const float r0 = spot.radius + (spot.outer - spot.radius) * static_cast<float>(k) / kRimSteps;
            const float r1 = spot.radius + (spot.outer - spot.radius) * static_cast<float>(k + 1) / kRimSteps;
            const float x1 = HalfChord(r1, dy);
            if (x1 <= 0.f) continue;
            const float x0 = HalfChord(r0, dy);
            Engine::Color ring = c;
            ring.a *= Smooth((static_cast<float>(k) + 0.5f) / kRimSteps);
            if (x0 > 0.f) {
                Fill(r, own, cx - x1, cx - x0, y, y1, ring);
                Fill(r, own, cx + x0, cx + x1, y, y1, ring);
            } else {
                Fill(r, own, cx - x1, cx + x1, y, y1, ring);
            }
        }
    }
}

} // namespace GameLogic
