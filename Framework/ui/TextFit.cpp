#include "Framework/ui/TextFit.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"
#include "Framework/core/Log.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"

#include <algorithm>

namespace Framework {

namespace {
constexpr float kSlack = 1.f;         // canvas units of rounding
constexpr float kMaxRimShare = 0.25f; // a border wider than this share of a side is artwork, not rim

struct Box {
    float x0, y0, x1, y1;
};

Box CanvasBox(const RectTransform& rt, const Engine::Rect& local) {
    const Engine::Vector2 a = rt.LocalToCanvasPoint({local.x, local.y});
    const Engine::Vector2 b = rt.LocalToCanvasPoint({local.XMax(), local.YMax()});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// How far the text sticks out of box on its worst side (0 when inside).
float Outside(const Box& text, const Box& box) {
    return std::max({box.x0 - text.x0, text.x1 - box.x1, box.y0 - text.y0, text.y1 - box.y1, 0.f});
}
} // namespace

bool TextFit::LeavesBacking(const Text& text, std::string* why) {
    Engine::GameObject* self = text.GetGameObject();
    RectTransform* rt = self ? RectTransform::Of(self) : nullptr;
    if (!rt || text.GetText().empty() || text.ShownText().empty()) return false;
    const Engine::Rect drawn = text.DrawnLocalRect();
    if (drawn.width <= 0.f || drawn.height <= 0.f) return false;
    const Box glyphs = CanvasBox(*rt, drawn);
    const Box own = CanvasBox(*rt, rt->LocalRect());
    for (Engine::Transform* t = self->GetTransform()->Parent(); t; t = t->Parent()) {
        Engine::GameObject* go = t->GetGameObject();
        if (!go) break;
        RectTransform* prt = RectTransform::Of(go);
        const Engine::Rect local = prt->LocalRect();
        const auto* image = go->GetComponent<Image>();
        // A clear image is a hit area, not a backing.
        if (!image || image->color.a * image->tint.a <= 0.f) continue;
        // A label laid out beside its parent (a number next to its icon) is not on it.
        if (Outside(own, CanvasBox(*prt, local)) > kSlack) continue;
        float left = 0.f, right = 0.f;
        if (image->type == Image::Type::Sliced) {
            const float k = image->pixelsPerUnitMultiplier > 0.f ? image->pixelsPerUnitMultiplier : 1.f;
            left = std::min(image->borderLeft / k, local.width * kMaxRimShare);
            right = std::min(image->borderRight / k, local.width * kMaxRimShare);
        }
        const Box box = CanvasBox(*prt, Engine::Rect{local.x + left, local.y, local.width - left - right, local.height});
        const float out = Outside(glyphs, box);
        if (out > kSlack) {
            if (why) *why = Log::Format("drawn {0:.0f} past the inner box of {1}", out, go->Name());
            return true;
        }
        return false; // the nearest backing decides; what is behind it is its own matter
    }
    return false;
}

} // namespace Framework
