#include "Engine/render/TextLabel.h"

#include "Engine/render/TextRenderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Properties.h"
#include "Engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
// Rendered pixel sizes: zooming picks the nearest step so the string cache is not
// refilled every frame of a smooth zoom.
int QuantiseSize(float px) {
    static const int steps[] = {6,  8,  10, 12, 14, 16, 18, 20,  24,  28,  32, 36,
                                40, 48, 56, 64, 72, 80, 96, 112, 128, 160, 192};
    int best = steps[0];
    for (int s : steps)
        if (std::fabs(float(s) - px) < std::fabs(float(best) - px)) best = s;
    return best;
}
} // namespace

void TextLabel::Deserialize(const Properties& fields) {
    Component::Deserialize(fields);
    DeserializeSorting(fields);
    m_text = fields.GetString("text", m_text);
    SetFontSize(fields.GetInt("fontSize", m_fontSize));
    m_color = fields.GetColor("color", m_color);
    std::string a = fields.GetString("alignment", "center");
    m_align = a == "left" ? TextAlign::Left : a == "right" ? TextAlign::Right : TextAlign::Center;
    m_pixelsPerUnit = fields.GetFloat("pixelsPerUnit", m_pixelsPerUnit);
    if (m_pixelsPerUnit <= 0.f) m_pixelsPerUnit = 100.f;
    SetMinScreenShare(fields.GetFloat("minScreenShare", m_minScreenShare));
    m_outline = fields.GetColor("outline", m_outline);
}

float TextLabel::ScreenLinePixels(const CameraView& view) const {
    const Transform* t = GetTransform();
    const float scaled = float(m_fontSize) / m_pixelsPerUnit * std::fabs(t->LossyScale().y) * view.pixelsPerUnit;
    const float floor = m_minScreenShare * float(std::min(view.screenWidth, view.screenHeight));
    return std::max(scaled, floor);
}

std::unique_ptr<Component> TextLabel::Clone() const { return std::make_unique<TextLabel>(*this); }

bool TextLabel::Draw(Renderer& renderer, const CameraView& view) {
    if (m_text.empty() || m_color.a <= 0.f) return false;
    Transform* t = GetTransform();
    Vector3 scale = t->LossyScale();
    // Height on screen of one line at this font size (never under the floor).
    float screenPx = ScreenLinePixels(view);
    if (screenPx < 1.f) return false;
    int renderSize = QuantiseSize(screenPx);
    Texture* tex = TextRenderer::Instance().Render(m_text, renderSize);
    if (!tex) return false;
    float k = screenPx / float(renderSize);
    float pw = float(tex->Width()) * k * std::fabs(scale.x) / std::fabs(scale.y == 0.f ? 1.f : scale.y);
    float ph = float(tex->Height()) * k;
    Vector3 p = t->Position();
    // Held at its floor, the label also stands further from its parent's origin, in
    // step with its size, so labels placed apart (a count over a count) stay apart.
    const float natural = float(m_fontSize) / m_pixelsPerUnit * std::fabs(scale.y) * view.pixelsPerUnit;
    if (const Transform* parent = t->Parent(); parent && natural > 0.f && screenPx > natural) {
        const Vector3 o = parent->Position();
        const float f = screenPx / natural;
        p = {o.x + (p.x - o.x) * f, o.y + (p.y - o.y) * f, p.z};
    }
    float cx = view.ToScreenX(p.x), cy = view.ToScreenY(p.y);
    // Anchor: the transform's origin is the vertical centre and the aligned edge.
    float x0 = m_align == TextAlign::Left ? cx : m_align == TextAlign::Center ? cx - pw * 0.5f : cx - pw;
    Rect dst(x0, cy - ph * 0.5f, pw, ph);
    if (dst.XMax() < 0.f || dst.YMax() < 0.f || dst.x > float(view.screenWidth) || dst.y > float(view.screenHeight))
        return false;
    if (m_outline.a > 0.f) {
        // Eight copies around the glyphs in the outline colour, a sixteenth of the line out.
        const float o = std::max(1.f, std::round(ph / 16.f));
        const Color c{m_outline.r, m_outline.g, m_outline.b, m_outline.a * m_color.a};
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                if (!dx && !dy) continue;
                Rect r(dst.x + dx * o, dst.y + dy * o, dst.width, dst.height);
                renderer.DrawTexture(tex, nullptr, r, -t->Rotation(), {cx - x0, ph * 0.5f}, scale.x < 0.f,
                                     scale.y < 0.f, c);
            }
    }
    renderer.DrawTexture(tex, nullptr, dst, -t->Rotation(), {cx - x0, ph * 0.5f}, scale.x < 0.f, scale.y < 0.f, m_color);
    ++renderer.Stats().textsDrawn;
    return true;
}

} // namespace Engine
