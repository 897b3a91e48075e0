#pragma once
// TextLabel: world-space text at its transform in the default (CJK) font.
// Prefab fields: text, fontSize (pixels at pixelsPerUnit), color, alignment
// ("left" | "center" | "right"), pixelsPerUnit (default 100), sorting fields,
// minScreenShare (the line is never drawn lower than this share of the screen's
// shorter side, however far the camera is out) and outline (a colour drawn around
// the glyphs, so the text reads on any background; transparent: none). Held at its
// floor, a label also stands further out from its parent's origin, in step.
#include "Engine/math/Color.h"
#include "Engine/render/RenderComponent.h"
#include "Engine/render/Renderer.h"

#include <string>

namespace Engine {

class TextLabel : public RenderComponent {
public:
    std::string TypeName() const override { return "TextLabel"; }
    void Deserialize(const Properties& fields) override;
    std::unique_ptr<Component> Clone() const override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    int FontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size < 1 ? 1 : size; }
    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    TextAlign Alignment() const { return m_align; }
    void SetAlignment(TextAlign a) { m_align = a; }
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    float MinScreenShare() const { return m_minScreenShare; }
    void SetMinScreenShare(float share) { m_minScreenShare = share < 0.f ? 0.f : share; }
    Color Outline() const { return m_outline; }
    void SetOutline(Color c) { m_outline = c; }
    // The height on screen (pixels) one line is drawn at through this view.
    float ScreenLinePixels(const CameraView& view) const;

    bool Draw(Renderer& renderer, const CameraView& view) override;
    bool KeepsSharp() const override { return true; }

private:
    std::string m_text;
    int m_fontSize = 32;
    Color m_color = Color::White();
    TextAlign m_align = TextAlign::Center;
    float m_pixelsPerUnit = 100.f;
    float m_minScreenShare = 0.f;
    Color m_outline{0.f, 0.f, 0.f, 0.f};
};

} // namespace Engine
