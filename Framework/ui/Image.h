#pragma once
// Image: a sprite by asset name drawn in the object's rectangle: simple (stretched,
// or aspect kept), sliced (9-slice with fixed borders in sprite pixels) or filled
// (a horizontal, vertical or radial part given by fillAmount). Without a sprite it
// draws a plain rectangle in its colour. A missing sprite draws nothing (the
// texture cache logs it once).
#include "Engine/math/Rect.h"
#include "Engine/render/Sprite.h"
#include "Framework/ui/Graphic.h"

#include <string>

namespace Framework {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string TypeName() const override { return "Image"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Image>(*this); }

    void SetSprite(const std::string& assetName);
    const std::string& SpriteName() const { return m_spriteName; }
    bool HasSprite() const { return !m_spriteName.empty(); }
    // Resizes the rectangle to the sprite's pixel size.
    void SetNativeSize();

    Type type = Type::Simple;
    bool preserveAspect = false;
    // 9-slice borders in sprite pixels: left, bottom, right, top.
    float borderLeft = 0.f, borderBottom = 0.f, borderRight = 0.f, borderTop = 0.f;
    // Sprite pixels per canvas unit for the slice borders (1: borders drawn at the
    // sprite's own size in canvas units).
    float pixelsPerUnitMultiplier = 1.f;
    bool fillCenter = true;

    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0; // horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: 0 top
    bool fillClockwise = true;
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount); // clamped to 0..1
    float fillAmount() const { return m_fillAmount; }

    void Draw(UIDrawContext& ctx, float groupAlpha) override;
    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    const Engine::Sprite* ResolveSprite();
    std::string m_spriteName;
    Engine::Sprite m_sprite;
    bool m_resolved = false;
    float m_fillAmount = 1.f;
};

} // namespace Framework
