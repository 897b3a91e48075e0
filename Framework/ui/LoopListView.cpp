/*
 * Lays equal-sized rows along one axis and turns the content's position into a range of visible
 * indexes. Everything rests on one step, item size plus padding: content length, row position,
 * visible range and snapping all derive from it and must stay in agreement. Positions are handled
 * as a distance scrolled from the first row, and only ScrollOffset, SetScrollOffset and PlaceItem
 * translate that into the signs of the four directions. Each frame LateUpdate first eases towards
 * a snap target, if snapping applies, and then lets the base class refresh the shown slots.
 */
#include "Framework/ui/LoopListView.h"

#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Framework {

void LoopListView::Deserialize(const Engine::Properties& f) {
    // An absent or unknown name matches no branch and leaves the current arrangement.
    std::string a = f.GetString("arrangeType", "");
    if (a == "BottomToTop") arrangeType = ListItemArrangeType::BottomToTop;
    else if (a == "LeftToRight") arrangeType = ListItemArrangeType::LeftToRight;
    else if (a == "RightToLeft") arrangeType = ListItemArrangeType::RightToLeft;
    else if (a == "TopToBottom") arrangeType = ListItemArrangeType::TopToBottom;
    itemPadding = f.GetFloat("itemPadding", itemPadding);
    startPadding = f.GetFloat("startPadding", startPadding);
    itemSnapEnable = f.GetBool("itemSnapEnable", itemSnapEnable);
}

// Copies the settings only: provider, pool, measured size and snap target start fresh, so the copy
// needs its own InitListView.
std::unique_ptr<Engine::Component> LoopListView::Clone() const {
    auto c = std::make_unique<LoopListView>();
    c->arrangeType = arrangeType;
    c->itemPadding = itemPadding;
    c->startPadding = startPadding;
    c->itemSnapEnable = itemSnapEnable;
    return c;
}

bool LoopListView::Vertical() const {
    return arrangeType == ListItemArrangeType::TopToBottom || arrangeType == ListItemArrangeType::BottomToTop;
}

void LoopListView::InitListView(int itemTotalCount, ItemProvider provider) {
    // Must be stored before InitView, which already asks for the first rows.
    m_provider = std::move(provider);
    InitView(itemTotalCount);
}

void LoopListView::ArrangeContent(ScrollRect& s, RectTransform& c) {
    // The content grows from the side the first item is on.
    switch (arrangeType) {
    case ListItemArrangeType::TopToBottom:
        c.anchorMin = {0.f, 1.f};
        c.anchorMax = {1.f, 1.f};
        c.pivot = {0.5f, 1.f};
        break;
    case ListItemArrangeType::BottomToTop:
        c.anchorMin = {0.f, 0.f};
        c.anchorMax = {1.f, 0.f};
        c.pivot = {0.5f, 0.f};
        break;
    case ListItemArrangeType::LeftToRight:
        c.anchorMin = {0.f, 0.f};
        c.anchorMax = {0.f, 1.f};
        c.pivot = {0.f, 0.5f};
        break;
    case ListItemArrangeType::RightToLeft:
        c.anchorMin = {1.f, 0.f};
        c.anchorMax = {1.f, 1.f};
        c.pivot = {1.f, 0.5f};
        break;
    }
    if (Vertical()) {
        s.horizontal = false;
        // The anchors span the parent on this axis, so a zero sizeDelta makes the content exactly
        // as wide as its parent.
        c.sizeDelta.x = 0.f;
    } else {
        s.vertical = false;
        c.sizeDelta.y = 0.f;
    }
}

void LoopListView::OnItemMade(LoopListViewItem& item, Engine::GameObject&) {
    item.m_list = this;
    // The first slot made fixes the size for all rows; later slots are not measured.
    if (m_itemSize < 0.f) {
        Engine::Vector2 s = RectTransform::Of(item.GetGameObject())->Size();
        m_itemSize = Vertical() ? s.y : s.x;
    }
}

// Uses the measured size, then that of a live template, and 100 when there is neither, so the step
// is usable before any slot exists.
float LoopListView::ItemSize() const {
    if (m_itemSize >= 0.f) return m_itemSize;
    if (Engine::GameObject* go = m_pool.AnyTemplate()) {
        Engine::Vector2 s = RectTransform::Of(go)->Size();
        return Vertical() ? s.y : s.x;
    }
    return 100.f;
}

float LoopListView::ViewportLength() const {
    ScrollRect* s = Scroll();
    if (!s || !s->Viewport()) return 0.f;
    Engine::Vector2 v = s->Viewport()->Size();
    return Vertical() ? v.y : v.x;
}

// Scrolling forward moves the content towards its start edge and beyond: up for TopToBottom (y
// grows), left for LeftToRight (x falls), hence the sign per direction. SetScrollOffset must
// mirror these signs.
float LoopListView::ScrollOffset() const {
    RectTransform* c = ContentRect();
    if (!c) return 0.f;
    Engine::Vector2 a = c->AnchoredPosition();
    switch (arrangeType) {
    case ListItemArrangeType::TopToBottom: return a.y;
    case ListItemArrangeType::BottomToTop: return -a.y;
    case ListItemArrangeType::LeftToRight: return -a.x;
    case ListItemArrangeType::RightToLeft: return a.x;
    }
    return 0.f;
}

void LoopListView::SetScrollOffset(float o) {
    RectTransform* c = ContentRect();
    if (!c) return;
    Engine::Vector2 a = c->AnchoredPosition();
    switch (arrangeType) {
    case ListItemArrangeType::TopToBottom: a.y = o; break;
    case ListItemArrangeType::BottomToTop: a.y = -o; break;
    case ListItemArrangeType::LeftToRight: a.x = -o; break;
    case ListItemArrangeType::RightToLeft: a.x = o; break;
    }
    c->SetAnchoredPosition(a);
}

void LoopListView::UpdateContentSize() {
    RectTransform* c = ContentRect();
    if (!c) return;
    float step = ItemSize() + itemPadding;
    // The last row has no padding after it: 3 rows of 100 with itemPadding 10 and startPadding 5
    // give 5 + 3 * 110 - 10 = 325.
    float len = m_count > 0 ? startPadding + m_count * step - itemPadding : 0.f;
    c->SetSizeWithCurrentAnchors(Vertical() ? 1 : 0, len);
}

void LoopListView::PlaceItem(LoopListViewItem* item, int index) {
    RectTransform* r = RectTransform::Of(item->GetGameObject());
    // With size 100, itemPadding 10 and startPadding 5, row 2 starts at 5 + 2 * 110 = 225 and ends
    // at 325.
    float pos = startPadding + index * (ItemSize() + itemPadding);
    switch (arrangeType) {
    case ListItemArrangeType::TopToBottom:
        r->anchorMin = r->anchorMax = {0.5f, 1.f};
        r->pivot = {0.5f, 1.f};
        r->SetAnchoredPosition({0.f, -pos});
        break;
    case ListItemArrangeType::BottomToTop:
        r->anchorMin = r->anchorMax = {0.5f, 0.f};
        r->pivot = {0.5f, 0.f};
        r->SetAnchoredPosition({0.f, pos});
        break;
    case ListItemArrangeType::LeftToRight:
        r->anchorMin = r->anchorMax = {0.f, 0.5f};
        r->pivot = {0.f, 0.5f};
        r->SetAnchoredPosition({pos, 0.f});
        break;
    case ListItemArrangeType::RightToLeft:
        r->anchorMin = r->anchorMax = {1.f, 0.5f};
        r->pivot = {1.f, 0.5f};
        r->SetAnchoredPosition({-pos, 0.f});
        break;
    }
}

// Here i counts shown slots, not item indexes: with items 4, 5 and 6 shown, i = 0 gives item 4.
// Rows for which the provider returned null are not counted.
LoopListViewItem* LoopListView::GetShownItemByIndex(int i) const {
    const auto& shown = m_pool.Shown();
    if (i < 0 || i >= static_cast<int>(shown.size())) return nullptr;
    auto it = shown.begin();
    std::advance(it, i);
    return it->second;
}

int LoopListView::FirstShownItemIndex() const {
    const auto& shown = m_pool.Shown();
    return shown.empty() ? -1 : shown.begin()->first;
}

void LoopListView::ShownRange(int& first, int& last) const {
    float step = ItemSize() + itemPadding;
    float offset = ScrollOffset();
    float view = ViewportLength();
    if (m_count > 0 && step > 0.f) {
        // With step 110, startPadding 5, offset 230 and a view of 300, first is floor(225 / 110) =
        // 2 and last is floor(525 / 110) = 4. With no items or no positive step, the caller's
        // values stay as they were.
        first = std::max(0, static_cast<int>(std::floor((offset - startPadding) / step)));
        last = std::min(m_count - 1, static_cast<int>(std::floor((offset + view - startPadding) / step)));
    }
}

LoopListViewItem* LoopListView::ProvideItem(int index) { return m_provider ? m_provider(*this, index) : nullptr; }

void LoopListView::MovePanelToItemIndex(int index, float offset) {
    float step = ItemSize() + itemPadding;
    float contentLen = m_count > 0 ? startPadding + m_count * step - itemPadding : 0.f;
    float maxOffset = std::max(0.f, contentLen - ViewportLength());
    // The clamp keeps the content from being scrolled past its end: with a content length of 1095
    // and a view of 300, row 9 at 995 is held at 795. Content shorter than the view stays at 0.
    SetScrollOffset(std::clamp(startPadding + index * step - offset, 0.f, maxOffset));
    if (ScrollRect* s = Scroll()) s->StopMovement();
    UpdateShownItems();
}

// Takes effect in LateUpdate while itemSnapEnable is set, and is cleared on arrival; a negative
// value means the nearest row.
void LoopListView::SetSnapTargetItemIndex(int index) { m_snapTarget = index; }

int LoopListView::CurSnapNearestItemIndex() const {
    float step = ItemSize() + itemPadding;
    if (m_count <= 0 || step <= 0.f) return -1;
    // Distance from row 0's centre to the viewport's middle: offset 230, view 300, startPadding 5
    // and size 100 give 325, and 325 / 110 rounds to row 3.
    float centre = ScrollOffset() + ViewportLength() * 0.5f - startPadding - ItemSize() * 0.5f;
    return std::clamp(static_cast<int>(std::lround(centre / step)), 0, m_count - 1);
}

void LoopListView::LateUpdate() {
    if (!IsInited()) return;
    ScrollRect* s = Scroll();
    if (itemSnapEnable && s && !s->IsDragging() && m_count > 0) {
        Engine::Vector2 v = s->Velocity();
        // Snapping waits until the drag has ended and the remaining speed is low, so it does not
        // cut a fling short.
        if (std::fabs(v.x) + std::fabs(v.y) < 300.f) {
            s->StopMovement();
            int target = m_snapTarget >= 0 ? std::min(m_snapTarget, m_count - 1) : CurSnapNearestItemIndex();
            float step = ItemSize() + itemPadding;
            // The offset that puts the target's centre in the middle of the viewport: row 3 above
            // gives 5 + 330 + 50 - 150 = 235.
            float want = startPadding + target * step + ItemSize() * 0.5f - ViewportLength() * 0.5f;
            float cur = ScrollOffset();
            float dt = Engine::Application::Instance().Time().unscaledDeltaTime;
            // Covers a share of the remaining way each frame, 0.2 of it at 60 frames per second;
            // the cap of 1 prevents overshoot on a long frame. Within half a unit it lands
            // exactly, which lets the comparison with want below succeed.
            float next = std::fabs(want - cur) < 0.5f ? want : cur + (want - cur) * std::min(1.f, dt * 12.f);
            if (next != cur) SetScrollOffset(next);
            if (next == want) m_snapTarget = -1;
        }
    }
    // This override replaces the base LateUpdate, so it refreshes the slots itself, after the snap
    // has moved the content.
    UpdateShownItems();
}

} // namespace Framework
