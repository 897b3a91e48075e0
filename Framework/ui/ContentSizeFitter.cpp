/*
 * Resizes the object's own rect to the size LayoutPreferredSize reports, on each axis set to
 * PreferredSize; an Unconstrained axis is left alone.
 */
#include "Framework/ui/ContentSizeFitter.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/LayoutGroup.h"
#include "Framework/ui/RectTransform.h"

namespace Framework {

void ContentSizeFitter::Deserialize(const Engine::Properties& f) {
    auto mode = [](const std::string& s, FitMode def) {
        if (s == "PreferredSize") return FitMode::PreferredSize;
        if (s == "Unconstrained") return FitMode::Unconstrained;
        // Unrecognised text keeps the field's current mode.
        return def;
    };
    horizontalFit = mode(f.GetString("horizontalFit", ""), horizontalFit);
    verticalFit = mode(f.GetString("verticalFit", ""), verticalFit);
}

void ContentSizeFitter::SetLayout() {
    RectTransform* rt = RectTransform::Of(GetGameObject());
    // Both axes are measured before either is set, so a height that depends on width still
    // reflects the old width in this call.
    Engine::Vector2 pref = LayoutPreferredSize(rt);
    if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(0, pref.x);
    if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(1, pref.y);
}

} // namespace Framework
