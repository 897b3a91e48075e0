/*
 * Draws a sprite, or a plain coloured rectangle when no sprite is named. Setting a sprite only
 * records its name; ResolveSprite loads it at the first draw or size query that finds the renderer
 * ready, and keeps the result. Draw takes the final colour from BeginDraw and the screen box from
 * Place, then follows the sliced, filled or simple path.
 */
#include "Framework/ui/Image.h"

#include "Engine/render/Renderer.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/CanvasScaler.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/UICanvas.h"

#include <algorithm>
#include <cmath>

namespace Framework {

using Engine::Vector2;

void Image::Deserialize(const Engine::Properties& f) {
    Graphic::Deserialize(f);
    if (f.Has("sprite")) SetSprite(f.GetString("sprite"));
    // "imageType": the entry's "type" names the component.
    std::string t = f.GetString("imageType", "");
    if (t == "Sliced") type = Type::Sliced;
    else if (t == "Filled") type = Type::Filled;
    else if (t == "Simple") type = Type::Simple;
    preserveAspect = f.GetBool("preserveAspect", preserveAspect);
    if (f["border"].IsArray()) {
        const auto& b = f["border"];
        // The order is left, bottom, right, top. Left must be read first, since bottom and right
        // fall back to it, and top falls back to bottom.
        borderLeft = b.At(0).AsFloat();
        borderBottom = b.At(1).AsFloat(borderLeft);
        borderRight = b.At(2).AsFloat(borderLeft);
        borderTop = b.At(3).AsFloat(borderBottom);
    } else if (f["border"].IsNumber()) {
        borderLeft = borderBottom = borderRight = borderTop = f.GetFloat("border");
    }
    pixelsPerUnitMultiplier = f.GetFloat("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier);
    fillCenter = f.GetBool("fillCenter", fillCenter);
    std::string m = f.GetString("fillMethod", "");
    if (m == "Horizontal") fillMethod = FillMethod::Horizontal;
    else if (m == "Vertical") fillMethod = FillMethod::Vertical;
    else if (m == "Radial360") fillMethod = FillMethod::Radial360;
    fillOrigin = f.GetInt("fillOrigin", fillOrigin);
    fillClockwise = f.GetBool("fillClockwise", fillClockwise);
    SetFillAmount(f.GetFloat("fillAmount", m_fillAmount));
}

void Image::SetSprite(const std::string& assetName) {
    // A failed load counts as resolved too, so setting the same name again does not retry it.
    if (assetName == m_spriteName && m_resolved) return;
    m_spriteName = assetName;
    m_resolved = false;
    m_sprite = {};
}

void Image::SetFillAmount(float amount) { m_fillAmount = std::clamp(amount, 0.f, 1.f); }

// Returns a pointer into this image, whose contents change when SetSprite names another sprite.
// Null means no name, no renderer yet or a failed load.
const Engine::Sprite* Image::ResolveSprite() {
    if (m_spriteName.empty()) return nullptr;
    if (!m_resolved) {
        // Needs a renderer for the texture; until one exists, try again next draw.
        if (!Engine::Renderer::Instance().IsReady()) return nullptr;
        m_sprite = Engine::Sprite::Load(m_spriteName);
        m_resolved = true;
    }
    return m_sprite.IsValid() ? &m_sprite : nullptr;
}

void Image::SetNativeSize() {
    // Takes one canvas unit per sprite pixel, and leaves the size alone while no sprite can be
    // resolved.
    if (const Engine::Sprite* s = ResolveSprite())
        if (RectTransform* r = Rect()) r->SetSize({s->region.width, s->region.height});
}

// The const_cast lets a size query trigger the deferred load, which fills the cached sprite.
float Image::PreferredWidth() const { return const_cast<Image*>(this)->ResolveSprite() ? m_sprite.region.width : -1.f; }

float Image::PreferredHeight() const {
    return const_cast<Image*>(this)->ResolveSprite() ? m_sprite.region.height : -1.f;
}

namespace {

// Screen placement of a rect: centre, unrotated size, clockwise screen angle, flips.
struct Placement {
    Vector2 centre;
    Vector2 size;
    float angle = 0.f;
    bool flipX = false, flipY = false;
    bool axisAligned = true;
};

// Splits the rect's canvas transform into scale, angle and flips, because the renderer takes those
// separately instead of a matrix.
Placement Place(RectTransform& rt) {
    const CanvasScaler& scaler = CanvasScaler::For(rt.GetGameObject());
    float k = scaler.ScaleFactor();
    Engine::Affine2D m = rt.LocalToCanvas();
    Engine::Rect lr = rt.LocalRect();
    Placement p;
    p.centre = scaler.CanvasToScreen(m.Apply(Engine::Vector3(lr.Center())).XY());
    float sx = std::hypot(m.a, m.b);
    float det = m.a * m.d - m.b * m.c;
    // Dividing the determinant by the width scale keeps its sign, so a mirrored rect gives a
    // negative height scale. A collapsed width gives 0, and Draw then skips the image.
    float sy = sx > 1e-9f ? det / sx : 0.f;
    float deg = std::atan2(m.b, m.a) * 180.f / 3.14159265358979f;
    if (sy < 0.f) {
        p.flipY = true;
        sy = -sy;
    }
    p.size = {lr.width * sx * k, lr.height * sy * k};
    // Canvas angles run counterclockwise with y up, and the screen's y grows down, so the sign
    // changes.
    p.angle = -deg;
    // Upright or turned half way is still axis-aligned on screen.
    float a = std::fmod(std::fabs(deg), 180.f);
    p.axisAligned = a < 0.01f || a > 179.99f;
    // A half turn equals flipping both axes, so it is turned into flips. A rect mirrored left to
    // right arrives as 180 degrees with flipY set; toggling both leaves angle 0 with only flipX.
    if (p.axisAligned && std::fabs(std::fabs(deg) - 180.f) < 0.01f) {
        p.angle = 0.f;
        p.flipX = !p.flipX;
        p.flipY = !p.flipY;
    }
    return p;
}

} // namespace

void Image::Draw(UIDrawContext& ctx, float groupAlpha) {
    RectTransform* rt = nullptr;
    Engine::Color c;
    if (!BeginDraw(ctx, groupAlpha, rt, c)) return;
    Placement p = Place(*rt);
    if (p.size.x <= 0.f || p.size.y <= 0.f) return;
    auto& r = Engine::Renderer::Instance();
    // The box before rotation; the angle is applied around a pivot when drawing.
    Engine::Rect dst{p.centre.x - p.size.x * 0.5f, p.centre.y - p.size.y * 0.5f, p.size.x, p.size.y};

    const Engine::Sprite* s = ResolveSprite();
    if (!s) {
        if (m_spriteName.empty()) r.FillRect(dst, c); // a plain panel; a missing sprite draws nothing
        return;
    }
    Engine::Rect src = s->region;

    // A sliced image whose borders are all zero falls through to the simple path.
    if (type == Type::Sliced && (borderLeft > 0.f || borderRight > 0.f || borderTop > 0.f || borderBottom > 0.f)) {
        // 9 pieces, borders at their sprite size in canvas units, shrunk when the
        // rect is smaller than both borders together.
        float k = ctx.CanvasScale() / std::max(0.0001f, pixelsPerUnitMultiplier);
        // A border of 20 at canvas scale 1.5 and multiplier 2 is 15 pixels wide on screen.
        float l = borderLeft * k, rr = borderRight * k, t = borderTop * k, b = borderBottom * k;
        // Both borders shrink by the same factor: 30 and 30 in a width of 40 become 20 and 20,
        // leaving no middle.
        float fx = (l + rr) > dst.width ? dst.width / (l + rr) : 1.f;
        float fy = (t + b) > dst.height ? dst.height / (t + b) : 1.f;
        l *= fx;
        rr *= fx;
        t *= fy;
        b *= fy;
        // The cuts in the sprite use the unscaled borders, while the cuts on screen below use the
        // scaled ones. Equal indexes in the two lists mark the same edge.
        float sxs[4] = {src.x, src.x + borderLeft, src.XMax() - borderRight, src.XMax()};
        float sys[4] = {src.y, src.y + borderTop, src.YMax() - borderBottom, src.YMax()};
        // Borders that meet in the sprite leave no middle to stretch: stretch the
        // one-pixel line where they meet instead of leaving a gap.
        if (sxs[2] - sxs[1] < 1.f) {
            // With borders of 32 and 32 in a sprite 64 wide, both cuts fall at 32 and are moved to
            // 31.5 and 32.5.
            float m = (sxs[1] + sxs[2]) * 0.5f;
            sxs[1] = m - 0.5f;
            sxs[2] = m + 0.5f;
        }
        if (sys[2] - sys[1] < 1.f) {
            float m = (sys[1] + sys[2]) * 0.5f;
            sys[1] = m - 0.5f;
            sys[2] = m + 0.5f;
        }
        float dxs[4] = {dst.x, dst.x + l, dst.XMax() - rr, dst.XMax()};
        float dys[4] = {dst.y, dst.y + t, dst.YMax() - b, dst.YMax()};
        for (int iy = 0; iy < 3; ++iy)
            for (int ix = 0; ix < 3; ++ix) {
                if (ix == 1 && iy == 1 && !fillCenter) continue;
                Engine::Rect sr{sxs[ix], sys[iy], sxs[ix + 1] - sxs[ix], sys[iy + 1] - sys[iy]};
                Engine::Rect dr{dxs[ix], dys[iy], dxs[ix + 1] - dxs[ix], dys[iy + 1] - dys[iy]};
                // Skips pieces of a side without a border, or a middle that the shrunken borders
                // have used up.
                if (sr.width <= 0.f || sr.height <= 0.f || dr.width <= 0.f || dr.height <= 0.f) continue;
                r.DrawTexture(s->texture, &sr, dr, 0.f, {}, false, false, c);
            }
        return;
    }

    if (type == Type::Filled) {
        if (m_fillAmount <= 0.f) return;
        // Radial fills are drawn as vertical fills: the renderer has no polygons.
        bool horizontal = fillMethod == FillMethod::Horizontal;
        float f = m_fillAmount;
        Engine::Rect sr = src, dr = dst;
        // Sprite and screen box are cut by the same fraction, so the visible part is cropped and
        // not squeezed. At 0.25 a box 200 wide shows 50 pixels holding a quarter of the sprite.
        if (horizontal) {
            sr.width = src.width * f;
            dr.width = dst.width * f;
            // Origin 1 fills from the right edge, and any other value from the left. Both boxes
            // must shift together to show the matching part.
            if (fillOrigin == 1) {
                sr.x = src.XMax() - sr.width;
                dr.x = dst.XMax() - dr.width;
            }
        } else {
            sr.height = src.height * f;
            dr.height = dst.height * f;
            // Origin 1 means the top for vertical fills; a radial fill starts at the bottom
            // whatever its origin.
            bool fromTop = fillMethod == FillMethod::Vertical ? fillOrigin == 1 : false;
            if (!fromTop) { // from the bottom (screen y grows down)
                sr.y = src.YMax() - sr.height;
                dr.y = dst.YMax() - dr.height;
            }
        }
        // The pivot is the centre of the full box measured from the cut one, so the image turns
        // around the same point at any fill. For a box 100 wide, a quarter filled from the right,
        // the cut starts at 75 and the pivot x is 50 - 75 = -25.
        r.DrawTexture(s->texture, &sr, dr, p.axisAligned ? 0.f : p.angle, {p.centre.x - dr.x, p.centre.y - dr.y},
                      p.flipX, p.flipY, c);
        return;
    }

    if (preserveAspect && src.width > 0.f && src.height > 0.f) {
        float aspect = src.width / src.height;
        float w = dst.width, h = dst.height;
        // Shrinks the side that is too long: a square sprite in a 200 by 100 box is drawn 100 by
        // 100, centred.
        if (w / h > aspect) w = h * aspect;
        else h = w / aspect;
        dst = {p.centre.x - w * 0.5f, p.centre.y - h * 0.5f, w, h};
    }
    r.DrawTexture(s->texture, &src, dst, p.angle, {dst.width * 0.5f, dst.height * 0.5f}, p.flipX, p.flipY, c);
}

} // namespace Framework
