/*
 * Loads the fields graphics share and works out the final colour they draw with.
 */
#include "Framework/ui/Graphic.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/UICanvas.h"

namespace Framework {

void Graphic::Deserialize(const Engine::Properties& f) {
    color = f.GetColor("color", color);
    // Read after color, so a separate alpha overrides the one inside it.
    if (f.Has("alpha")) color.a = f.GetFloat("alpha", color.a);
    raycastTarget = f.GetBool("raycastTarget", raycastTarget);
}

RectTransform* Graphic::Rect() const { return RectTransform::Of(GetGameObject()); }

// The outputs rt and c are meant for use only when this returns true; c is not written if the
// first check fails.
bool Graphic::BeginDraw(UIDrawContext& ctx, float groupAlpha, RectTransform*& rt, Engine::Color& c) const {
    rt = Rect();
    if (!rt || !ctx.Ready()) return false;
    c = color * tint;
    c.a *= groupAlpha;
    return c.a > 0.f;
}

} // namespace Framework
