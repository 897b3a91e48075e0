/*
 * Draws one frame of a looping finger animation from the unscaled clock alone, so nothing is
 * stored between frames. Draw turns the clock into a loop phase from 0 to 1, picks the pan or drag
 * timeline by mode, and hands positions to Finger. A mode other than "pan" plays the drag.
 */
#include "GameLogic/ui/guide/GuideHintGraphic.h"

#include "Engine/app/Application.h"
#include "Engine/render/Renderer.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/UICanvas.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {
using Engine::Vector2;

// Eases in and out. The clamp lets Draw pass phases outside a stage: before it starts the result
// holds at 0, after it ends at 1.
float Smooth(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}
Vector2 Lerp(Vector2 a, Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A fingertip: a filled dot in a ring; pressed shrinks the ring.
void Finger(Engine::Renderer& r, Vector2 at, float unit, bool pressed, Engine::Color c) {
    Engine::Color ring = c;
    ring.a *= 0.6f;
    r.FillCircle(at, unit * 0.45f, c);
    const float rr = unit * (pressed ? 0.8f : 1.1f);
    r.DrawCircle(at, rr, ring);
    r.DrawCircle(at, rr + 1.f, ring);
}
} // namespace

void GuideHintGraphic::Deserialize(const Engine::Properties& fields) {
    Graphic::Deserialize(fields);
    mode = fields.GetString("mode", mode);
    // The lower bound keeps a zero or negative value in the fields out of Draw's division.
    period = std::max(0.2f, fields.GetFloat("period", period));
}

void GuideHintGraphic::Draw(Framework::UIDrawContext& ctx, float groupAlpha) {
    Framework::RectTransform* rt = nullptr;
    Engine::Color c;
    if (!BeginDraw(ctx, groupAlpha, rt, c)) return;
    auto& r = Engine::Renderer::Instance();
    const Engine::Rect box = rt->ScreenRect();
    const Vector2 centre{box.x + box.width * 0.5f, box.y + box.height * 0.5f};
    const float unit = 40.f * ctx.CanvasScale();
    // The remainder is taken in double, so a long-running clock keeps its precision. With period
    // 1.6, second 10 leaves 0.4, a phase of 0.25.
    const float t = static_cast<float>(std::fmod(Engine::Application::Instance().Time().unscaledTime, double(period))) /
                    period;

    if (mode == "pan") {
        if (t < 0.5f) {
            // Slide side to side: a pan.
            const float s = std::sin(t * 2.f * 6.2831853f);
            const Vector2 at{centre.x + s * box.width * 0.3f, centre.y};
            Engine::Color trail = c;
            trail.a *= 0.35f;
            r.DrawLine({centre.x - box.width * 0.3f, centre.y}, {centre.x + box.width * 0.3f, centre.y}, trail);
            Finger(r, at, unit, true, c);
        } else {
            // Two fingers spread apart: a zoom.
            const float k = Smooth((t - 0.5f) * 2.f);
            const Vector2 d{box.width * (0.08f + 0.22f * k), -box.height * (0.08f + 0.22f * k)};
            Finger(r, {centre.x - d.x, centre.y - d.y}, unit, true, c);
            Finger(r, {centre.x + d.x, centre.y + d.y}, unit, true, c);
        }
        return;
    }

    // "drag": press at the centre, pull out toward the lower right, let go, fade.
    const Vector2 from = centre;
    const Vector2 to{centre.x + box.width * 0.35f, centre.y + box.height * 0.3f};
    // The pull runs from phase 0.15 to 0.70; at 0.425 it is exactly halfway.
    const float pull = Smooth((t - 0.15f) / 0.55f);
    const Vector2 at = Lerp(from, to, pull);
    Engine::Color faded = c;
    if (t > 0.8f) faded.a *= std::max(0.f, 1.f - (t - 0.8f) / 0.2f);
    Engine::Color trail = faded;
    trail.a *= 0.4f;
    const int dots = 8;
    for (int i = 0; i < dots; ++i) {
        const float f = static_cast<float>(i) / dots;
        // Dots appear only up to the finger: at pull 0.5, those at 0 to 0.5, five of eight.
        if (f > pull) break;
        r.FillCircle(Lerp(from, to, f), unit * 0.12f, trail);
    }
    // The press starts before the pull and ends after it, so the finger never moves unpressed.
    Finger(r, at, unit, t > 0.1f && t < 0.75f, faded);
}

} // namespace GameLogic
