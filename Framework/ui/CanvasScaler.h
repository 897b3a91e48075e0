#pragma once
// CanvasScaler: sits on the UI root and maps canvas units to screen pixels. The
// canvas keeps the reference resolution on the axis it matches: scale =
// (w/refW)^(1-m) * (h/refH)^m with m = matchWidthOrHeight (0 width, 1 height), the
// canvas size is the screen size / scale, centred on the screen.
#include "Engine/math/Vector.h"
#include "Engine/scene/Component.h"

namespace Framework {

class CanvasScaler : public Engine::Component {
public:
    std::string TypeName() const override { return "CanvasScaler"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<CanvasScaler>(*this); }

    Engine::Vector2 referenceResolution{1080.f, 1920.f};
    float matchWidthOrHeight = 0.f;
    // Expand: the whole reference canvas always fits on the screen (a taller screen
    // matches width, a wider one height); matchWidthOrHeight is then not used.
    bool expand = false;
    // Readable floor (0: none): at least this many window points (CSS px in a browser)
    // per canvas unit, as long as the reference width still fits. A short wide screen (a
    // phone held sideways) then gets a shorter canvas instead of labels too small to read;
    // a tall one never changes (its scale is already the width's).
    float minPointsPerUnit = 0.f;

    // Screen pixels per canvas unit for a screen of w x h pixels at pixelRatio pixels
    // per point.
    float ScaleFor(float screenW, float screenH, float pixelRatio = 1.f) const;
    float ScaleFactor() const;          // for the current Engine::Screen
    Engine::Vector2 CanvasSize() const; // canvas units covering the screen
    Engine::Vector2 CanvasToScreen(Engine::Vector2 canvas) const;
    Engine::Vector2 ScreenToCanvas(Engine::Vector2 screen) const;

    // The scaler above go, else the UI root's, else a default one (reference
    // resolution, match width).
    static const CanvasScaler& For(const Engine::GameObject* go);
};

} // namespace Framework
