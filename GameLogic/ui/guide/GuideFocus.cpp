/*
 * Works out the screen rectangle a tutorial popup should point at. A planet is projected through
 * the main camera, while a HUD element is looked up by name and measured from its active children
 * or itself. Nothing is cached, so callers must ask again when the camera or layout moves.
 */
#include "GameLogic/ui/guide/GuideFocus.h"

#include "Engine/render/Camera.h"
#include "Engine/render/Screen.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/UIQuery.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"

#include <algorithm>

namespace GameLogic {

namespace {

bool PlanetRect(const Planet* planet, Engine::Rect& out) {
    Engine::Camera* camera = Engine::Camera::Main();
    // A zero orthographic size would divide by zero below.
    if (!planet || !camera || camera->OrthographicSize() <= 0.f) return false;
    const Vec3 p = planet->Data.Position;
    const Engine::Vector3 c = camera->WorldToScreenPoint({p.x, p.y, 0.f});
    // A planet with no positive radius is measured as if its radius were 1, leaving Size alone to
    // set the extent.
    const float world = planet->Data.Size * (planet->Data.Radius > 0.f ? planet->Data.Radius : 1.f);
    // An orthographic view is twice its size high in world units. With a world radius of 2, a
    // 1080-pixel screen and a size of 10, r is 2 * 1080 / 20 = 108 pixels.
    const float r = world * static_cast<float>(Engine::Screen::Height()) / (2.f * camera->OrthographicSize());
    out = Engine::Rect{c.x - r, c.y - r, 2.f * r, 2.f * r};
    return true;
}

// The first rectangle replaces whatever the caller's held, so a stale value can't stretch the
// union. After that (0, 0, 10, 10) and (20, 5, 10, 10) give (0, 0, 30, 15).
void Grow(Engine::Rect& into, const Engine::Rect& r, bool& any) {
    if (!any) {
        into = r;
        any = true;
        return;
    }
    const float x0 = std::min(into.x, r.x), y0 = std::min(into.y, r.y);
    const float x1 = std::max(into.XMax(), r.XMax()), y1 = std::max(into.YMax(), r.YMax());
    into = Engine::Rect{x0, y0, x1 - x0, y1 - y0};
}

bool WidgetRect(const std::string& spec, Engine::Rect& out) {
    // Only the first colon splits, so a path may contain more of them; a spec without one is
    // rejected.
    const size_t colon = spec.find(':');
    if (colon == std::string::npos) return false;
    Engine::GameObject* go = Framework::UIQuery::FindElement(spec.substr(0, colon), spec.substr(colon + 1));
    if (!go || !go->ActiveInHierarchy()) return false;
    bool any = false;
    Engine::Transform* t = go->GetTransform();
    for (int i = 0; i < t->ChildCount(); ++i) {
        Engine::GameObject* c = t->GetChild(i) ? t->GetChild(i)->GetGameObject() : nullptr;
        if (c && c->ActiveInHierarchy()) Grow(out, Framework::RectTransform::Of(c)->ScreenRect(), any);
    }
    // With no active child the element's own rectangle is used.
    if (!any) out = Framework::RectTransform::Of(go)->ScreenRect();
    return true;
}

} // namespace

bool GuideFocus::ScreenRect(const GuidePopupParam& param, Engine::Rect& out) {
    // A planet takes precedence: if it can't be found the answer is false, even when a widget is
    // named too.
    if (param.FocusPlanetUID >= 0) {
        const Level* level = Level::Current();
        return level && PlanetRect(level->GetPlanet(param.FocusPlanetUID), out);
    }
    if (!param.FocusWidget.empty()) return WidgetRect(param.FocusWidget, out);
    return false;
}

bool GuideFocus::HomeScreenRect(Engine::Rect& out) {
    const Level* level = Level::Current();
    return level && PlanetRect(level->GetPlayerInitPlanet(), out);
}

} // namespace GameLogic
