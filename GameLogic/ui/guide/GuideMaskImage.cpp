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
// Rows of the rim are drawn in bands of this many pixels.
constexpr float kBand = 2.f;

void Fill(Engine::Renderer& r, const Engine::Rect& clip, float x0, float x1, float y0, float y1, Engine::Color c) {
    x0 = std::max(x0, clip.x);
    x1 = std::min(x1, clip.XMax());
    y0 = std::max(y0, clip.y);
    y1 = std::min(y1, clip.YMax());
    if (x1 <= x0 || y1 <= y0) return;
    r.FillRect(Engine::Rect{x0, y0, x1 - x0, y1 - y0}, c);
}
} // namespace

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
    Framework::RectTransform* rt = Rect();
    if (!rt || !ctx.Ready()) return;
    Engine::Color c = color * tint;
    c.a *= groupAlpha;
    if (c.a <= 0.f) return;
    auto& r = Engine::Renderer::Instance();
    const Engine::Rect own = rt->ScreenRect();
    Framework::RectTransform* holeRect = HoleRect();
    if (!holeRect) {
        Fill(r, own, own.x, own.XMax(), own.y, own.YMax(), c);
        return;
    }
    const Engine::Rect h = holeRect->ScreenRect();
    const float cx = h.x + h.width * 0.5f, cy = h.y + h.height * 0.5f;
    const float rx = h.width * 0.5f, ry = h.height * 0.5f;
    const float ox = rx * (1.f + rim), oy = ry * (1.f + rim);
    if (ox <= 0.f || oy <= 0.f) {
        Fill(r, own, own.x, own.XMax(), own.y, own.YMax(), c);
        return;
    }
    Engine::Color soft = c;
    soft.a *= 0.5f;
    // Above and below the rim: whole rows.
    Fill(r, own, own.x, own.XMax(), own.y, cy - oy, c);
    Fill(r, own, own.x, own.XMax(), cy + oy, own.YMax(), c);
    // Rows through the ellipse: dark outside the rim, half dark on the rim.
    const float top = std::max(cy - oy, own.y), bottom = std::min(cy + oy, own.YMax());
    for (float y = top; y < bottom; y += kBand) {
        const float y1 = std::min(y + kBand, bottom);
        const float dy = (y + y1) * 0.5f - cy;
        const float outer = ox * std::sqrt(std::max(0.f, 1.f - (dy * dy) / (oy * oy)));
        const float inner = std::fabs(dy) < ry ? rx * std::sqrt(std::max(0.f, 1.f - (dy * dy) / (ry * ry))) : 0.f;
        Fill(r, own, own.x, cx - outer, y, y1, c);
        Fill(r, own, cx + outer, own.XMax(), y, y1, c);
        if (inner > 0.f) {
            Fill(r, own, cx - outer, cx - inner, y, y1, soft);
            Fill(r, own, cx + inner, cx + outer, y, y1, soft);
        } else {
            Fill(r, own, cx - outer, cx + outer, y, y1, soft);
        }
    }
}

} // namespace GameLogic
