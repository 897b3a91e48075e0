/*
 * Drives the recycling cycle that the derived views fill in with geometry. InitView prepares the
 * content and hooks the scroll event; from then on scrolling, LateUpdate and count changes all end
 * in UpdateShownItems. That method gets the visible range, parks slots outside it and asks the
 * provider for each index not yet shown. The provider is expected to take its slot from
 * NewListViewItem, which reuses a parked one before copying a template.
 */
#include "Framework/ui/LoopScrollView.h"

#include "Engine/scene/GameObject.h"
#include "Framework/core/Log.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/ScrollRect.h"

#include <algorithm>

namespace Framework {

LoopScrollView::~LoopScrollView() {
    // The listener captures this, so it must not stay registered after the view is gone.
    if (ScrollRect* s = Scroll(); s && m_scrollListener) s->onValueChanged.RemoveListener(m_scrollListener);
}

ScrollRect* LoopScrollView::Scroll() const {
    return GetGameObject() ? GetGameObject()->GetComponent<ScrollRect>() : nullptr;
}

RectTransform* LoopScrollView::ContentRect() const {
    ScrollRect* s = Scroll();
    return s ? s->Content() : nullptr;
}

void LoopScrollView::InitView(int itemTotalCount) {
    // Set first because UpdateShownItems, reached through SetListItemCount below, does nothing
    // until it is true.
    m_inited = true;
    ScrollRect* s = Scroll();
    RectTransform* c = ContentRect();
    if (!s || !c) {
        Log::Error("{0} {1}: needs a ScrollRect with a content", TypeName(), GetGameObject()->GetTransform()->GetPath());
        return;
    }
    ArrangeContent(*s, *c);
    c->SetAnchoredPosition({0.f, 0.f});
    m_pool.AdoptTemplates(*c);
    // A repeated init keeps the existing listener instead of adding a second.
    if (!m_scrollListener)
        m_scrollListener = s->onValueChanged.AddListener([this](Engine::Vector2) { UpdateShownItems(); }, this);
    SetListItemCount(itemTotalCount, true);
}

void LoopScrollView::AddItemPrefab(const std::string& prefabName, Engine::GameObject* templateObject) {
    m_pool.AddTemplate(prefabName, templateObject);
}

LoopListViewItem* LoopScrollView::NewListViewItem(const std::string& prefabName) {
    if (LoopListViewItem* parked = m_pool.Unpark(prefabName)) return parked;
    RectTransform* c = ContentRect();
    Engine::GameObject* tmpl = m_pool.FindTemplate(prefabName, c);
    if (!tmpl || !c) {
        Log::Error("{0} {1}: no item template named {2}", TypeName(), GetGameObject()->GetTransform()->GetPath(),
                   prefabName);
        return nullptr;
    }
    LoopListViewItem* item = m_pool.Make(*tmpl, prefabName, *c);
    // Runs for new copies only; a reused slot keeps what was set when it was made.
    OnItemMade(*item, *tmpl);
    return item;
}

void LoopScrollView::SetListItemCount(int count, bool resetPos) {
    m_count = std::max(0, count);
    // Every shown item is asked for again: its data may have changed with the count.
    m_pool.ParkAllShown();
    UpdateContentSize();
    if (resetPos) {
        SetScrollOffset(0.f);
        if (ScrollRect* s = Scroll()) s->StopMovement();
    }
    UpdateShownItems();
}

void LoopScrollView::RefreshAllShownItem() {
    m_pool.ParkAllShown();
    UpdateShownItems();
}

void LoopScrollView::RefreshItemByItemIndex(int index) {
    // Parking leaves a gap in the shown range, which the update fills by asking the provider
    // again. An index that is not shown needs nothing.
    if (m_pool.ParkShown(index)) UpdateShownItems();
}

void LoopScrollView::UpdateShownItems() {
    // A provider may call back into the view, for example through SetListItemCount; the m_updating
    // check stops a nested pass from clearing the pool's record of slots handed out in the current
    // one.
    if (m_updating || !m_inited || !ContentRect()) return;
    m_updating = true;
    int first = 0, last = -1;
    ShownRange(first, last);
    m_pool.ParkShownOutside(first, last);
    for (int i = first; i <= last; ++i) {
        if (m_pool.IsShown(i)) continue;
        m_pool.BeginProvide();
        LoopListViewItem* item = ProvideItem(i);
        m_pool.EndProvide(item); // slots taken but not returned go back
        // A null index is not recorded as shown, so the provider is asked for it again on every
        // update while it is in view.
        if (!item) continue;
        m_pool.Show(i, item);
        PlaceItem(item, i);
    }
    m_updating = false;
}

void LoopScrollView::LateUpdate() {
    if (m_inited) UpdateShownItems();
}

} // namespace Framework
