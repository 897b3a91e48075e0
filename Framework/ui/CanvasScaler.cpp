/*
 * Converts between screen pixels, measured from the top left with y down, and canvas units,
 * measured from the centre with y up. ScaleFor does the arithmetic for a given size, and the other
 * methods feed it the current screen, so both directions share one factor.
 */
#include "Framework/ui/CanvasScaler.h"

#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/UIModule.h"

#include <algorithm>
#include <cmath>

namespace Framework {

void CanvasScaler::Deserialize(const Engine::Properties& f) {
    referenceResolution = f.GetVector2("referenceResolution", referenceResolution);
    matchWidthOrHeight = f.GetFloat("matchWidthOrHeight", matchWidthOrHeight);
    expand = f.GetBool("expand", expand);
    minPointsPerUnit = f.GetFloat("minPointsPerUnit", minPointsPerUnit);
}

float CanvasScaler::ScaleFor(float w, float h, float pixelRatio) const {
    // Returning 1 for an empty size keeps the logarithms and the callers' divisions by the scale
    // defined.
    if (w <= 0.f || h <= 0.f || referenceResolution.x <= 0.f || referenceResolution.y <= 0.f) return 1.f;
    float k;
    if (expand) {
        k = std::min(w / referenceResolution.x, h / referenceResolution.y);
    } else {
        // Logarithmic blend, so matching halfway between a wide and a tall screen
        // scales both axes by the same factor.
        float m = matchWidthOrHeight < 0.f ? 0.f : (matchWidthOrHeight > 1.f ? 1.f : matchWidthOrHeight);
        float lw = std::log2(w / referenceResolution.x);
        float lh = std::log2(h / referenceResolution.y);
        // With width ratio 2, height ratio 0.5 and m 0.5 the logs 1 and -1 blend to 0, so k is 1;
        // a plain average would give 1.25.
        k = std::pow(2.f, lw + (lh - lw) * m);
    }
    // The floor can only raise k, and the width ratio caps it so the reference width still fits.
    if (minPointsPerUnit > 0.f && pixelRatio > 0.f)
        k = std::max(k, std::min(minPointsPerUnit * pixelRatio, w / referenceResolution.x));
    return k;
}

static Engine::Vector2 ScreenSize() {
    float w = static_cast<float>(Engine::Screen::Width());
    float h = static_cast<float>(Engine::Screen::Height());
    // Without a usable screen size, the reference size stands in.
    if (w <= 0.f || h <= 0.f) return {UIReference::Width, UIReference::Height};
    return {w, h};
}

float CanvasScaler::ScaleFactor() const {
    Engine::Vector2 s = ScreenSize();
    return ScaleFor(s.x, s.y, Engine::Screen::PixelRatio());
}

Engine::Vector2 CanvasScaler::CanvasSize() const {
    Engine::Vector2 s = ScreenSize();
    float k = ScaleFor(s.x, s.y, Engine::Screen::PixelRatio());
    return {s.x / k, s.y / k};
}

Engine::Vector2 CanvasScaler::CanvasToScreen(Engine::Vector2 c) const {
    Engine::Vector2 s = ScreenSize();
    float k = ScaleFor(s.x, s.y, Engine::Screen::PixelRatio());
    // The y term is subtracted because the two y axes point opposite ways.
    return {s.x * 0.5f + c.x * k, s.y * 0.5f - c.y * k};
}

Engine::Vector2 CanvasScaler::ScreenToCanvas(Engine::Vector2 p) const {
    Engine::Vector2 s = ScreenSize();
    float k = ScaleFor(s.x, s.y, Engine::Screen::PixelRatio());
    return {(p.x - s.x * 0.5f) / k, (s.y * 0.5f - p.y) / k};
}

const CanvasScaler& CanvasScaler::For(const Engine::GameObject* go) {
    if (go)
        if (auto* s = go->GetComponentInParent<CanvasScaler>()) return *s;
    if (auto* s = UIModule::Instance().Scaler()) return *s;
    // Static, so the returned reference stays valid after the call.
    static CanvasScaler fallback;
    return fallback;
}

} // namespace Framework
