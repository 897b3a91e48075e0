/*
 * Answers what is on the screen right now, by window name and object path. Query and VisibleLabels
 * first rebuild the canvas so that positions are current, then both rely on IsVisible, which
 * weighs activity, alpha, size and enclosing masks without a rebuild of its own. For Query, a
 * window that is loading or hidden counts as not open. The labels hold raw Text pointers, good
 * only while those objects live.
 */
#include "Framework/ui/UIQuery.h"

#include "Engine/scene/GameObject.h"
#include "Framework/ui/CanvasGroup.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/InputField.h"
#include "Framework/ui/RectMask2D.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UICanvas.h"
#include "Framework/ui/UIModule.h"

namespace Framework {

UIWindow* UIQuery::FindWindow(const std::string& windowName) { return UIModule::Instance().GetWindow(windowName); }

Engine::GameObject* UIQuery::FindElement(const std::string& windowName, const std::string& path) {
    UIWindow* w = FindWindow(windowName);
    if (!w || !w->transform()) return nullptr;
    Engine::Transform* t = w->transform()->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

// Null for an object outside the managed windows; IsVisible then leaves out the window test.
static UIWindow* WindowOf(const Engine::GameObject* go) {
    for (UIWindow* w : UIModule::Instance().Windows())
        if (w->gameObject() && go->GetTransform()->IsChildOf(w->transform())) return w;
    return nullptr;
}

bool UIQuery::IsVisible(const Engine::GameObject* go) {
    if (!go || go->IsDestroyed() || !go->ActiveInHierarchy()) return false;
    UIWindow* w = WindowOf(go);
    if (w && !w->IsShowing()) return false;
    // A graphic drawn at next to no alpha (a red dot switched off is 0.01) shows nothing;
    // a clear one that takes pointer hits is a hit area and counts as there.
    float alpha = CanvasGroup::EffectiveAlpha(go);
    // Tested before the graphic, so even a hit area counts as gone when its group alpha is zero.
    if (alpha <= 0.f) return false;
    // A group alpha of 0.5, colour 0.8 and tint 0.5 multiply to 0.2, which is then held against
    // kMinVisibleAlpha.
    if (const auto* g = go->GetComponent<Graphic>(); g && !g->raycastTarget) alpha *= g->color.a * g->tint.a;
    if (alpha < kMinVisibleAlpha) return false;
    RectTransform* rt = RectTransform::Of(const_cast<Engine::GameObject*>(go));
    Engine::Vector2 c = rt->ScreenCenter();
    Engine::Vector2 size = rt->Size();
    // Both sides must be empty to fail: a 0 x 40 element passes.
    if (size.x <= 0.f && size.y <= 0.f) return false;
    // Scrolled out of a viewport is not visible.
    for (const Engine::Transform* t = go->GetTransform()->Parent(); t; t = t->Parent()) {
        auto* mask = t->GetGameObject()->GetComponent<RectMask2D>();
        if (mask && mask->IsEnabled()) {
            Engine::Rect r = RectTransform::Of(t->GetGameObject())->ScreenRect();
            // The centre decides, edges included: in a viewport from y 0 to 600 a row centred at
            // 590 counts and one at 610 does not, however much of it shows. The enabled masks
            // among the ancestors must all agree, and a centre that is not a number fails.
            if (!(c.x >= r.x && c.x <= r.XMax() && c.y >= r.y && c.y <= r.YMax())) return false;
        }
    }
    return true;
}

UIElementInfo UIQuery::Query(const std::string& windowName, const std::string& path) {
    UIElementInfo info;
    // Layout groups place their children when the UI is laid out: do it now so the
    // answer matches what the next frame shows.
    UIModule::Instance().Canvas().Rebuild();
    UIWindow* w = FindWindow(windowName);
    info.windowOpen = w != nullptr;
    if (!w) {
        info.error = "window " + windowName + " is not open";
        return info;
    }
    Engine::GameObject* go = FindElement(windowName, path);
    if (!go) {
        info.error = "window " + windowName + " has no object at \"" + path + "\"";
        return info;
    }
    // Found and visible are separate answers: an object that exists but cannot be seen leaves the
    // error unset.
    info.found = true;
    info.visible = IsVisible(go);
    info.screenCenter = RectTransform::Of(go)->ScreenCenter();
    info.screenRect = RectTransform::Of(go)->ScreenRect();
    if (auto* t = go->GetComponent<Text>()) {
        info.hasText = true;
        info.text = t->PlainText();
        info.sourceText = t->SourcePlainText();
    } else if (auto* f = go->GetComponent<InputField>()) {
        info.hasText = true;
        info.text = f->GetText();
        info.sourceText = info.text;
    }
    return info;
}

namespace {
// An inactive object ends its branch, but one that merely fails IsVisible does not: its children
// are still tested on their own. Paths leave out the window's root, so a label on the root has an
// empty path and Title under Panel is Panel/Title.
void CollectLabels(const std::string& window, Engine::Transform* t, const std::string& path,
                   std::vector<UIQuery::Label>& out) {
    Engine::GameObject* go = t->GetGameObject();
    if (!go || go->IsDestroyed() || !go->ActiveInHierarchy()) return;
    if (auto* text = go->GetComponent<Text>();
        text && text->IsEnabled() && !text->GetText().empty() && UIQuery::IsVisible(go))
        out.push_back({window, path, text});
    for (int i = 0; i < t->ChildCount(); ++i) {
        Engine::Transform* c = t->GetChild(i);
        const std::string name = c->GetGameObject() ? c->GetGameObject()->Name() : std::string();
        CollectLabels(window, c, path.empty() ? name : path + "/" + name, out);
    }
}
} // namespace

std::vector<UIQuery::Label> UIQuery::VisibleLabels() {
    UIModule::Instance().Canvas().Rebuild();
    std::vector<Label> out;
    // Windows come bottom to top, so the labels do too.
    for (UIWindow* w : UIModule::Instance().Windows())
        if (w->gameObject() && w->IsShowing()) CollectLabels(w->WindowName(), w->transform(), "", out);
    return out;
}

} // namespace Framework
