/*
 * Turns a transform, a sprite and a camera view into one textured quad. Deserialize and SetSprite
 * by name only record the asset name; Resolve looks the texture up when Draw, GetSprite or
 * LocalSize first needs it. Draw then computes the pixel size and centre, returns false when
 * nothing would show, and otherwise passes the quad to the Renderer.
 */
#include "Engine/render/SpriteRenderer.h"

#include "Engine/render/Renderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Properties.h"
#include "Engine/scene/Transform.h"

#include <cmath>

namespace Engine {

void SpriteRenderer::Deserialize(const Properties& fields) {
    Component::Deserialize(fields);
    DeserializeSorting(fields);
    m_pixelsPerUnit = fields.GetFloat("pixelsPerUnit", m_pixelsPerUnit);
    if (m_pixelsPerUnit <= 0.f) m_pixelsPerUnit = 100.f;
    m_color = fields.GetColor("color", m_color);
    if (fields.Has("alpha")) m_color.a = fields.GetFloat("alpha", m_color.a);
    m_flipX = fields.GetBool("flipX", m_flipX);
    m_flipY = fields.GetBool("flipY", m_flipY);
    m_size = fields.GetVector2("size", m_size);
    // Comes last because SetSprite copies m_pixelsPerUnit into the new sprite.
    SetSprite(fields.GetString("sprite"));
}

std::unique_ptr<Component> SpriteRenderer::Clone() const { return std::make_unique<SpriteRenderer>(*this); }

void SpriteRenderer::SetSprite(const std::string& assetName) {
    m_sprite = Sprite{};
    m_sprite.name = assetName;
    m_sprite.pixelsPerUnit = m_pixelsPerUnit;
    m_pending = !assetName.empty();
}

void SpriteRenderer::Resolve() const {
    if (!m_pending) return;
    // Cleared before the load, so a failed lookup is not repeated here; Draw does its own retry.
    m_pending = false;
    m_sprite = Sprite::Load(m_sprite.name, m_pixelsPerUnit);
}

const Sprite& SpriteRenderer::GetSprite() const {
    Resolve();
    return m_sprite;
}

void SpriteRenderer::SetPixelsPerUnit(float ppu) {
    m_pixelsPerUnit = ppu > 0.f ? ppu : 100.f;
    m_sprite.pixelsPerUnit = m_pixelsPerUnit;
}

Vector2 SpriteRenderer::LocalSize() const {
    Resolve();
    // Both sides must be positive to override the native size. Without an override, a 200x100
    // pixel image at 100 pixels per unit measures 2x1.
    if (m_size.x > 0.f && m_size.y > 0.f) return m_size;
    return m_sprite.texture ? m_sprite.WorldSize() : Vector2{};
}

bool SpriteRenderer::Draw(Renderer& renderer, const CameraView& view) {
    Resolve();
    if (!m_sprite.texture) {
        // Made before the device existed: resolve now (a known-missing name stays missing).
        if (m_sprite.name.empty() || TextureCache::Instance().IsMissing(m_sprite.name)) return false;
        m_sprite = Sprite::Load(m_sprite.name, m_pixelsPerUnit);
        if (!m_sprite.texture) return false;
    }
    if (m_color.a <= 0.f) return false;
    Transform* t = GetTransform();
    Vector2 size = LocalSize();
    Vector3 scale = t->LossyScale();
    // The sign of the scale is dropped here and returns as a flip below: size 2, scale -1.5 and 50
    // pixels per unit give 150 pixels.
    float pw = std::fabs(size.x * scale.x) * view.pixelsPerUnit;
    float ph = std::fabs(size.y * scale.y) * view.pixelsPerUnit;
    if (pw < 0.01f || ph < 0.01f) return false;
    // Centre of the quad: the pivot sits at the transform's origin.
    Vector3 localCentre{(0.5f - m_sprite.pivot.x) * size.x, (0.5f - m_sprite.pivot.y) * size.y, 0.f};
    Vector3 wc = t->TransformPoint(localCentre);
    float cx = view.ToScreenX(wc.x), cy = view.ToScreenY(wc.y);
    // Half the diagonal is the radius of a circle holding the quad at any angle, so the culling
    // test can ignore rotation; 30x40 pixels give 25.
    float r = 0.5f * std::sqrt(pw * pw + ph * ph);
    if (cx + r < 0.f || cy + r < 0.f || cx - r > float(view.screenWidth) || cy - r > float(view.screenHeight))
        return false;
    // A mirrored scale and a flip flag cancel each other out.
    bool fx = m_flipX != (scale.x < 0.f), fy = m_flipY != (scale.y < 0.f);
    // World rotation is counter-clockwise with y up; on screen (y down) that is clockwise negative.
    renderer.DrawSprite(m_sprite, Rect(cx - pw * 0.5f, cy - ph * 0.5f, pw, ph), -t->Rotation(), m_color, fx, fy);
    return true;
}

} // namespace Engine
