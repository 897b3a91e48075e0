/*
 * Lets one drag move a nested scroll view and the scroll views around it. Awake turns the ancestor
 * names read by Deserialize into handles. Each drag event then runs the view's own handling, its
 * listeners and the resolved parents, in that order, with the same event object.
 */
#include "GameLogic/ui/behaviours/TScrollRect.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"

#include <algorithm>

namespace GameLogic {

void TScrollRect::Deserialize(const Engine::Properties& fields) {
    Framework::ScrollRect::Deserialize(fields);
    parentScrollRectList = fields.GetStringList("parentScrollRectList");
    // This view passes every event on itself; the toolkit's own routing would send
    // the parents a second copy.
    routeNestedDrags = false;
}

std::unique_ptr<Engine::Component> TScrollRect::Clone() const { return std::make_unique<TScrollRect>(*this); }

void TScrollRect::Awake() {
    Framework::ScrollRect::Awake();
    // Set again here because a view that did not go through Deserialize would otherwise keep the
    // toolkit's routing.
    routeNestedDrags = false;
    // Each named ancestor with a scroll view, once, in list order.
    for (const std::string& name : parentScrollRectList) {
        // The search starts at the parent and stops at the nearest object of that name. If that
        // object has no scroll view, the name adds nothing, even if a higher ancestor shares it.
        for (Engine::Transform* t = GetTransform() ? GetTransform()->Parent() : nullptr; t; t = t->Parent()) {
            if (t->GetGameObject()->Name() != name) continue;
            auto* view = t->GetGameObject()->GetComponent<Framework::ScrollRect>();
            if (!view || view == this) break;
            Engine::Handle<Framework::ScrollRect> h(view);
            if (std::find(m_listParentScrollRect.begin(), m_listParentScrollRect.end(), h) == m_listParentScrollRect.end())
                m_listParentScrollRect.push_back(h);
            break;
        }
    }
}

void TScrollRect::OnBeginDrag(Framework::PointerEventData& e) {
    Framework::ScrollRect::OnBeginDrag(e);
    ActionBeginDrag.Invoke();
    // A handle that yields null is skipped. The call is virtual, so a parent that is itself a
    // TScrollRect also notifies its listeners and parents.
    for (auto& h : m_listParentScrollRect)
        if (Framework::ScrollRect* p = h.Get()) p->OnBeginDrag(e);
}

void TScrollRect::OnDrag(Framework::PointerEventData& e) {
    Framework::ScrollRect::OnDrag(e);
    ActionOnDrag.Invoke();
    for (auto& h : m_listParentScrollRect)
        if (Framework::ScrollRect* p = h.Get()) p->OnDrag(e);
}

void TScrollRect::OnEndDrag(Framework::PointerEventData& e) {
    Framework::ScrollRect::OnEndDrag(e);
    ActionEndDrag.Invoke();
    for (auto& h : m_listParentScrollRect)
        if (Framework::ScrollRect* p = h.Get()) p->OnEndDrag(e);
}

} // namespace GameLogic
