/*
 * Picks between two canvas scales, one with the scaler's floor applied and one without, whenever
 * the screen size or the list of drawn windows changes. Check builds the canvas at both scales
 * where they differ, and Inside lists the labels and controls each build puts on the screen. The
 * two lists are compared by pointer: a graphic shown without the floor but lost with it turns the
 * floor off. Check leaves the canvas built at the chosen scale and keeps the floor's value itself,
 * because the scaler's own field may be 0 between checks.
 */
#include "Framework/ui/ScreenFit.h"

#include "Engine/app/Logger.h"
#include "Engine/app/Platform.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"
#include "Framework/ui/CanvasScaler.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UICanvas.h"

#include <algorithm>
#include <cmath>

namespace Framework {

namespace {

// Stops before the topmost transform, so the root's name is left out: Play under Menu under the
// root gives "Menu/Play".
std::string PathOf(const Engine::GameObject* go) {
    std::string path = go->Name();
    for (Engine::Transform* t = go->GetTransform()->Parent(); t && t->Parent(); t = t->Parent())
        path = t->GetGameObject()->Name() + "/" + path;
    return path;
}

} // namespace

// Sorted by address so that Check can use binary_search. With no label inside, smallestPx receives
// 0 and smallestPath is not written.
std::vector<const Graphic*> ScreenFit::Inside(const UICanvas& canvas, Engine::Rect screen, float* smallestPx,
                                              std::string* smallestPath) {
    constexpr float kSlack = 2.f; // pixels: rounding at the edges
    std::vector<const Graphic*> inside;
    float smallest = 0.f;
    const float scale = UIDrawContext().CanvasScale();
    for (const UICanvas::Item& item : canvas.Items()) {
        Graphic* g = item.graphic;
        // The two alphas multiply: 0.1 and 0.1 give 0.01, which counts as invisible.
        if (!g || item.alpha * g->Alpha() < 0.02f) continue;
        auto* text = dynamic_cast<Text*>(g);
        if (text && text->PlainText().empty()) continue;
        Engine::Rect r = g->Rect()->ScreenRect();
        if (text) {
            // The glyphs, which may stick out of the label's rectangle.
            const Engine::Rect d = text->DrawnLocalRect();
            const CanvasScaler& sc = CanvasScaler::For(g->GetGameObject());
            const RectTransform* rt = g->Rect();
            const Engine::Vector2 a = sc.CanvasToScreen(rt->LocalToCanvasPoint({d.x, d.y}));
            const Engine::Vector2 b = sc.CanvasToScreen(rt->LocalToCanvasPoint({d.x + d.width, d.y + d.height}));
            // Canvas y runs up and screen y runs down, so the lower corner maps to the larger y;
            // min and abs put the rectangle in order again.
            r = Engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
        } else if (!item.hittable || r.width >= screen.width || r.height >= screen.height) {
            continue; // decoration, or a backdrop the size of the screen
        }
        // Only the visible part is judged: a label from x 0 to 100 under a clip starting at 40
        // counts as 40 to 100.
        if (item.clipped) {
            const float x0 = std::max(r.x, item.clip.x), y0 = std::max(r.y, item.clip.y);
            const float x1 = std::min(r.x + r.width, item.clip.x + item.clip.width);
            const float y1 = std::min(r.y + r.height, item.clip.y + item.clip.height);
            if (x1 <= x0 || y1 <= y0) continue; // scrolled out of its view
            r = Engine::Rect{x0, y0, x1 - x0, y1 - y0};
        }
        const bool in = r.x >= screen.x - kSlack && r.y >= screen.y - kSlack &&
                        r.x + r.width <= screen.x + screen.width + kSlack &&
                        r.y + r.height <= screen.y + screen.height + kSlack;
        if (!in) continue;
        inside.push_back(g);
        if (text) {
            // Font units times canvas scale gives pixels. A smallest of 0 means no label has been
            // measured yet.
            const float size = float(text->EffectiveFontSize()) * scale;
            if (smallest <= 0.f || size < smallest) {
                smallest = size;
                if (smallestPath) *smallestPath = PathOf(g->GetGameObject());
            }
        }
    }
    if (smallestPx) *smallestPx = smallest;
    std::sort(inside.begin(), inside.end());
    return inside;
}

void ScreenFit::Check(UICanvas& canvas, CanvasScaler& scaler, const std::vector<const Engine::GameObject*>& drawn) {
    const int w = Engine::Screen::Width(), h = Engine::Screen::Height();
    // The pointers are compared in order, so the same windows in another order also cause a new
    // check.
    if (w == m_width && h == m_height && drawn == m_drawn) return;
    m_width = w;
    m_height = h;
    m_drawn = drawn;
    // Taken once, while the scaler still holds it; after a failed fit the scaler's field is 0 and
    // the floor could not be read back.
    if (m_floor <= 0.f) m_floor = scaler.minPointsPerUnit;
    if (m_floor <= 0.f) return;
    const Engine::Rect screen{0.f, 0.f, float(w), float(h)};
    const float ratio = Engine::Screen::PixelRatio() > 0.f ? Engine::Screen::PixelRatio() : 1.f;
    // A copy, so the scale without the floor can be worked out with the real scaler left as it is.
    CanvasScaler plain = scaler;
    plain.minPointsPerUnit = 0.f;
    scaler.minPointsPerUnit = m_floor;
    float smallest = 0.f;
    bool fits = true;
    m_offender.clear();
    // The floor only ever makes a canvas shorter; where it acts, every label and control
    // the plain layout shows on the screen must stay on it (what runs off the screen at
    // the plain scale, as the start menu's planet does, is the layout's own look).
    if (scaler.ScaleFor(float(w), float(h), ratio) > plain.ScaleFor(float(w), float(h), ratio) * 1.001f) {
        // The plain layout goes first, so that when everything fits the canvas is already built
        // with the floor and no third build is needed. The pointers in shown are read after the
        // second Rebuild, so the graphics have to outlive it.
        scaler.minPointsPerUnit = 0.f;
        canvas.Rebuild();
        const std::vector<const Graphic*> shown = Inside(canvas, screen, nullptr);
        scaler.minPointsPerUnit = m_floor;
        canvas.Rebuild();
        const std::vector<const Graphic*> kept = Inside(canvas, screen, &smallest, &m_smallestPath);
        for (const Graphic* g : shown)
            if (!std::binary_search(kept.begin(), kept.end(), g)) {
                fits = false;
                m_offender = PathOf(g->GetGameObject());
                break;
            }
        if (!fits) {
            // Measured again, since the sizes just stored belong to the rejected layout.
            scaler.minPointsPerUnit = 0.f;
            canvas.Rebuild();
            Inside(canvas, screen, &smallest, &m_smallestPath);
        }
    } else {
        canvas.Rebuild();
        Inside(canvas, screen, &smallest, &m_smallestPath);
    }
    // Pixels to points: 24 pixels at a ratio of 2 are 12 points.
    m_smallestPoints = smallest / ratio;
    Engine::Logger::Write(Engine::LogLevel::Debug, "Layout " + std::to_string(w) + "x" + std::to_string(h) +
                                                       ": smallest label " + std::to_string(m_smallestPoints) +
                                                       " points (" + m_smallestPath + ")");
    // Only a changed verdict reaches the platform; m_fits starts true, so a first layout that fits
    // stays silent.
    if (fits != m_fits) {
        m_fits = fits;
        Engine::Logger::Write(Engine::LogLevel::Info, fits ? std::string("Layout fits the screen again")
                                                           : "Layout does not fit a " + std::to_string(w) + "x" +
                                                                 std::to_string(h) + " screen at a readable size (" +
                                                                 m_offender + " runs off it)");
        Engine::Platform::AskUpright(!fits);
    }
}

} // namespace Framework
