#pragma once
// Graphic: what the UI draws for one object (an Image or a Text) and what pointer
// hits land on. Colour and alpha multiply with the CanvasGroups above it. Drawn in
// hierarchy order (parents before children, siblings in order) inside each layer.
#include "Engine/anim/Animator.h"
#include "Engine/math/Color.h"
#include "Engine/scene/Component.h"

namespace Framework {

class RectTransform;
class UIDrawContext;

class Graphic : public Engine::Component, public Engine::IAnimColorTarget {
public:
    void Deserialize(const Engine::Properties& fields) override;

    Engine::Color color = Engine::Color::White();
    bool raycastTarget = true; // pointer hits stop here

    Engine::Color GetColor() const { return color; }
    void SetColor(Engine::Color c) { color = c; }
    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
    // A tint on top of color, set by a Selectable's colour transition.
    Engine::Color tint = Engine::Color::White();

    Engine::Color AnimColor() const override { return color; }
    void SetAnimColor(const Engine::Color& c) override { color = c; }

    RectTransform* Rect() const;
    // Draws into the context (screen space, clipping already set); alpha is the
    // product of the CanvasGroups above.
    virtual void Draw(UIDrawContext& ctx, float groupAlpha) = 0;
    // Content size the layout groups and size fitters ask for (canvas units);
    // negative: no preference (use the rect).
    virtual float PreferredWidth() const { return -1.f; }
    virtual float PreferredHeight() const { return -1.f; }

protected:
    // What every Draw checks first: the rect, the context and the colour under the
    // CanvasGroups' alpha. False (nothing to draw) without a rect, before the context
    // is ready or when fully transparent.
    bool BeginDraw(UIDrawContext& ctx, float groupAlpha, RectTransform*& rt, Engine::Color& c) const;
};

} // namespace Framework
