/*
 * Flattens the UI tree into one ordered list of graphics, which Draw reads from first to last and
 * Hits from last to first. Rebuild starts Walk at the root with full alpha, hits allowed and no
 * clip. Walk hands these down by value, so what one branch changes does not reach its siblings.
 * Draw and Hits work on the last list built, so new skips and fades take effect at the next
 * Rebuild.
 */
#include "Framework/ui/UICanvas.h"

#include "Engine/render/Renderer.h"
#include "Engine/scene/GameObject.h"
#include "Framework/ui/CanvasGroup.h"
#include "Framework/ui/CanvasScaler.h"
#include "Framework/ui/ContentSizeFitter.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/LayoutGroup.h"
#include "Framework/ui/RectMask2D.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/UIModule.h"

#include <algorithm>

namespace Framework {

bool UIDrawContext::Ready() const { return Engine::Renderer::Instance().IsReady(); }

float UIDrawContext::CanvasScale() const {
    const CanvasScaler& s = CanvasScaler::For(UIModule::Instance().Root());
    return s.ScaleFactor();
}

// Rectangles that do not overlap give a size of zero, not a negative one: x spans 0..100 and
// 150..200 give x0 = 150, x1 = 100 and a width of max(0, -50) = 0.
static Engine::Rect Intersect(const Engine::Rect& a, const Engine::Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

static void LayoutNode(Engine::GameObject* go) {
    // The fitter sizes the object from what its group needs; then the group places
    // the children inside that size.
    if (auto* f = go->GetComponent<ContentSizeFitter>(); f && f->IsEnabled()) f->SetLayout();
    if (auto* g = go->GetComponent<LayoutGroup>(); g && g->IsEnabled()) g->SetLayout();
}

void UICanvas::LayoutSubtree(Engine::Transform* t) {
    if (!t) return;
    Engine::GameObject* go = t->GetGameObject();
    if (!go->ActiveInHierarchy()) return;
    LayoutNode(go);
    for (int i = 0; i < t->ChildCount(); ++i) LayoutSubtree(t->GetChild(i));
}

void UICanvas::Rebuild() {
    // Cleared before the root check, so a missing root leaves an empty list and not stale
    // graphics.
    m_items.clear();
    Engine::GameObject* root = UIModule::Instance().Root();
    if (!root) return;
    Walk(root->GetTransform(), 1.f, true, false, {});
}

void UICanvas::Walk(Engine::Transform* t, float alpha, bool blocks, bool clipped, Engine::Rect clip) {
    Engine::GameObject* go = t->GetGameObject();
    if (!go->ActiveInHierarchy() || go->IsDestroyed()) return;
    if (std::find(m_skip.begin(), m_skip.end(), go) != m_skip.end()) return;
    for (const RootFade& f : m_fades)
        if (f.root == go) {
            alpha *= f.alpha;
            blocks = blocks && f.hittable;
        }
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->IsEnabled()) {
        // With 0.5 from above and a group alpha of 0.8 the subtree gets 0.4, or 0.8 if the group
        // ignores its parents.
        alpha = g->ignoreParentGroups ? g->alpha : alpha * g->alpha;
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : blocks && g->blocksRaycasts;
    }
    // Must run before the mask rectangle is read and the children are visited, since both depend
    // on the sizes set here.
    LayoutNode(go);
    if (auto* gr = go->GetComponent<Graphic>(); gr && gr->IsEnabled())
        m_items.push_back({gr, clip, clipped, alpha, gr->raycastTarget && blocks});
    // Applied after the object's own graphic is listed, so a mask clips its descendants but not
    // itself.
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->IsEnabled()) {
        Engine::Rect r = RectTransform::Of(go)->ScreenRect();
        clip = clipped ? Intersect(clip, r) : r;
        clipped = true;
    }
    for (int i = 0; i < t->ChildCount(); ++i) Walk(t->GetChild(i), alpha, blocks, clipped, clip);
}

void UICanvas::Draw() {
    auto& r = Engine::Renderer::Instance();
    if (!r.IsReady()) return;
    UIDrawContext ctx;
    for (auto& item : m_items) {
        // A transparent item is not drawn but stays in the list, and Hits does not look at alpha.
        if (item.alpha <= 0.f) continue;
        if (item.clipped) {
            if (item.clip.width <= 0.f || item.clip.height <= 0.f) continue;
            r.PushClip(item.clip);
        }
        item.graphic->Draw(ctx, item.alpha);
        if (item.clipped) r.PopClip();
    }
}

std::vector<Engine::GameObject*> UICanvas::Hits(Engine::Vector2 p) const {
    std::vector<Engine::GameObject*> out;
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
        if (!it->hittable) continue;
        if (it->clipped && !it->clip.Contains(p)) continue;
        Graphic* g = it->graphic;
        // The list may be older than the latest scene changes, so the object's state is checked
        // again.
        if (g->IsDestroyed() || !g->GetGameObject()->ActiveInHierarchy()) continue;
        if (!RectTransform::Of(g->GetGameObject())->ContainsScreenPoint(p)) continue;
        out.push_back(g->GetGameObject());
    }
    return out;
}

} // namespace Framework
