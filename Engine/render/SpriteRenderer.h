#pragma once
// SpriteRenderer: draws one sprite at its transform. Prefab fields:
//   sprite (asset name), color ("#RRGGBB[AA]" or [r,g,b,a]), alpha, flipX, flipY,
//   sortingLayer (name or int), sortingOrder, pixelsPerUnit (default 100),
//   size ([w, h] world units; 0 = the sprite's own size).
// A missing sprite draws nothing (the texture cache logs it once).
#include "Engine/math/Color.h"
#include "Engine/render/RenderComponent.h"
#include "Engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer : public RenderComponent {
public:
    std::string TypeName() const override { return "SpriteRenderer"; }
    void Deserialize(const Properties& fields) override;
    std::unique_ptr<Component> Clone() const override;

    const std::string& SpriteName() const { return m_sprite.name; }
    // "" clears. The texture loads when first needed (drawn, or asked for here), so a
    // headless run never decodes images.
    void SetSprite(const std::string& assetName);
    void SetSprite(const Sprite& sprite) {
        m_sprite = sprite;
        m_pending = false;
    }
    const Sprite& GetSprite() const;

    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool f) { m_flipX = f; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool f) { m_flipY = f; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu);
    Vector2 Size() const { return m_size; } // 0: native
    void SetSize(Vector2 worldSize) { m_size = worldSize; }
    // World size before the transform's scale.
    Vector2 LocalSize() const;

    bool Draw(Renderer& renderer, const CameraView& view) override;

private:
    void Resolve() const;

    mutable Sprite m_sprite;
    mutable bool m_pending = false; // m_sprite.name set, texture not looked up yet
    Color m_color = Color::White();
    bool m_flipX = false, m_flipY = false;
    float m_pixelsPerUnit = 100.f;
    Vector2 m_size{};
};

} // namespace Engine
