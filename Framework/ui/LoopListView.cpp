#include "Framework/ui/LoopListView.h"

#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"
#include "Engine/scene/Properties.h"
#include "Framework/core/Log.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Framework {

void LoopListView::Deserialize(const Engine::Properties& f) {
    std::string a = f.GetString("arrangeType", "");
    if (a == "BottomToTop") arrangeType = ListItemArrangeType::BottomToTop;
    else if (a == "LeftToRight") arrangeType = ListItemArrangeType::LeftToRight;
    else if (a == "RightToLeft") arrangeType = ListItemArrangeType::RightToLeft;
    else if (a == "TopToBottom") arrangeType = ListItemArrangeType::TopToBottom;
    itemPadding = f.GetFloat("itemPadding", itemPadding);
    startPadding = f.GetFloat("startPadding", startPadding);
    itemSnapEnable = f.GetBool("itemSnapEnable", itemSnapEnable);
}

std::unique_ptr<Engine::Component> LoopListView::Clone() const {
    auto c = std::make_unique<LoopListView>();
    c->arrangeType = arrangeType;
    c->itemPadding = itemPadding;
    c->startPadding = startPadding;
    c->itemSnapEnable = itemSnapEnable;
    return c;
}

LoopListView::~LoopListView() {
    if (ScrollRect* s = Scroll(); s && m_scrollListener) s->onValueChanged.RemoveListener(m_scrollListener);
}

bool LoopListView::Vertical() const {
    return arrangeType == ListItemArrangeType::TopToBottom || arrangeType == ListItemArrangeType::BottomToTop;
}

ScrollRect* LoopListView::Scroll() const { return GetGameObject() ? GetGameObject()->GetComponent<ScrollRect>() : nullptr; }

RectTransform* LoopListView::ContentRect() const {
    ScrollRect* s = Scroll();
    return s ? s->Content() : nullptr;
}

void LoopListView::InitListView(int itemTotalCount, ItemProvider provider) {
    m_provider = std::move(provider);
    m_inited = true;
    ScrollRect* s = Scroll();
    RectTransform* c = ContentRect();
    if (!s || !c) {
        Log::Error("LoopListView {0}: needs a ScrollRect with a content", GetGameObject()->GetTransform()->GetPath());
        return;
    }
    // The content grows from the side the first item is on.
    switch (arrangeType) {
    case ListItemArrangeType::TopToBottom: c->anchorMin = {0.f, 1.f}; c->anchorMax = {1.f, 1.f}; c->pivot = {0.5f, 1.f}; break;
    case ListItemArrangeType::BottomToTop: c->anchorMin = {0.f, 0.f}; c->anchorMax = {1.f, 0.f}; c->pivot = {0.5f, 0.f}; break;
    case ListItemArrangeType::LeftToRight: c->anchorMin = {0.f, 0.f}; c->anchorMax = {0.f, 1.f}; c->pivot = {0.f, 0.5f}; break;
    case ListItemArrangeType::RightToLeft: c->anchorMin = {1.f, 0.f}; c->anchorMax = {1.f, 1.f}; c->pivot = {1.f, 0.5f}; break;
    }
    if (Vertical()) {
        s->horizontal = false;
        c->sizeDelta.x = 0.f;
    } else {
        s->vertical = false;
        c->sizeDelta.y = 0.f;
    }
    c->SetAnchoredPosition({0.f, 0.f});
    // Templates that sit in the content are hidden: they are only copied.
    for (int i = 0; i < c->GetTransform()->ChildCount(); ++i) {
        Engine::GameObject* go = c->GetTransform()->GetChild(i)->GetGameObject();
        if (!go->GetComponent<LoopListViewItem>()) {
            m_templates.emplace(go->Name(), Engine::Handle<Engine::GameObject>(go));
            go->SetActive(false);
        }
    }
    if (!m_scrollListener)
        m_scrollListener = s->onValueChanged.AddListener([this](Engine::Vector2) { UpdateShownItems(); }, this);
    SetListItemCount(itemTotalCount, true);
}

void LoopListView::AddItemPrefab(const std::string& prefabName, Engine::GameObject* templateObject) {
    if (!templateObject) return;
    auto& slot = m_templates[prefabName];
    if (slot.Get() != templateObject) slot = templateObject;
    templateObject->SetActive(false);
}

Engine::GameObject* LoopListView::FindTemplate(const std::string& prefabName) {
    auto it = m_templates.find(prefabName);
    if (it != m_templates.end() && it->second.Get()) return it->second.Get();
    RectTransform* c = ContentRect();
    if (c)
        if (Engine::Transform* t = c->GetTransform()->Find(prefabName); t && !t->GetGameObject()->GetComponent<LoopListViewItem>()) {
            m_templates[prefabName] = t->GetGameObject();
            t->GetGameObject()->SetActive(false);
            return t->GetGameObject();
        }
    // A layout asset of that name, kept hidden as the template.
    if (c)
        if (Engine::GameObject* go = Engine::Prefab::Instantiate(prefabName, c->GetTransform())) {
            go->SetActive(false);
            m_templates[prefabName] = go;
            return go;
        }
    return nullptr;
}

LoopListViewItem* LoopListView::NewListViewItem(const std::string& prefabName) {
    auto& parked = m_parked[prefabName];
    while (!parked.empty()) {
        Engine::GameObject* go = parked.back().Get();
        parked.pop_back();
        if (!go) continue;
        go->SetActive(true);
        auto* item = go->GetComponent<LoopListViewItem>();
        m_fresh.push_back(item);
        return item;
    }
    Engine::GameObject* tmpl = FindTemplate(prefabName);
    RectTransform* c = ContentRect();
    if (!tmpl || !c) {
        Log::Error("LoopListView {0}: no item template named {1}", GetGameObject()->GetTransform()->GetPath(), prefabName);
        return nullptr;
    }
    Engine::GameObject* go = Engine::GameObject::Instantiate(*tmpl, c->GetTransform());
    go->SetName(prefabName);
    go->SetActive(true);
    auto* item = go->GetComponent<LoopListViewItem>();
    if (!item) item = go->AddComponent<LoopListViewItem>();
    item->m_list = this;
    item->m_itemId = m_nextItemId++;
    item->m_prefabName = prefabName;
    if (m_itemSize < 0.f) {
        Engine::Vector2 s = RectTransform::Of(go)->Size();
        m_itemSize = Vertical() ? s.y : s.x;
    }
    m_fresh.push_back(item);
    return item;
}

float LoopListView::ItemSize() const {
    if (m_itemSize >= 0.f) return m_itemSize;
    for (auto& [name, h] : m_templates)
        if (Engine::GameObject* go = h.Get()) {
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
    float len = m_count > 0 ? startPadding + m_count * step - itemPadding : 0.f;
    c->SetSizeWithCurrentAnchors(Vertical() ? 1 : 0, len);
}

void LoopListView::Recycle(LoopListViewItem* item) {
    if (!item) return;
    item->m_itemIndex = -1;
    item->GetGameObject()->SetActive(false);
    m_parked[item->m_prefabName].emplace_back(item->GetGameObject());
}

void LoopListView::PlaceItem(LoopListViewItem* item, int index) {
    RectTransform* r = RectTransform::Of(item->GetGameObject());
    float pos = startPadding + index * (ItemSize() + itemPadding);
    switch (arrangeType) {
    case ListItemArrangeType::TopToBottom:
        r->anchorMin = r->anchorMax = {0.5f, 1.f}; r->pivot = {0.5f, 1.f}; r->SetAnchoredPosition({0.f, -pos}); break;
    case ListItemArrangeType::BottomToTop:
        r->anchorMin = r->anchorMax = {0.5f, 0.f}; r->pivot = {0.5f, 0.f}; r->SetAnchoredPosition({0.f, pos}); break;
    case ListItemArrangeType::LeftToRight:
        r->anchorMin = r->anchorMax = {0.f, 0.5f}; r->pivot = {0.f, 0.5f}; r->SetAnchoredPosition({pos, 0.f}); break;
    case ListItemArrangeType::RightToLeft:
        r->anchorMin = r->anchorMax = {1.f, 0.5f}; r->pivot = {1.f, 0.5f}; r->SetAnchoredPosition({-pos, 0.f}); break;
    }
}

void LoopListView::SetListItemCount(int count, bool resetPos) {
    m_count = std::max(0, count);
    // Every shown row is asked for again: its data may have changed with the count.
    for (auto& [i, item] : m_shown) Recycle(item);
    m_shown.clear();
    UpdateContentSize();
    if (resetPos) {
        SetScrollOffset(0.f);
        if (ScrollRect* s = Scroll()) s->StopMovement();
    }
    UpdateShownItems();
}

void LoopListView::RefreshAllShownItem() {
    for (auto& [i, item] : m_shown) Recycle(item);
    m_shown.clear();
    UpdateShownItems();
}

void LoopListView::RefreshItemByItemIndex(int index) {
    auto it = m_shown.find(index);
    if (it == m_shown.end()) return;
    Recycle(it->second);
    m_shown.erase(it);
    UpdateShownItems();
}

LoopListViewItem* LoopListView::GetShownItemByIndex(int i) const {
    if (i < 0 || i >= static_cast<int>(m_shown.size())) return nullptr;
    auto it = m_shown.begin();
    std::advance(it, i);
    return it->second;
}

LoopListViewItem* LoopListView::GetShownItemByItemIndex(int itemIndex) const {
    auto it = m_shown.find(itemIndex);
    return it == m_shown.end() ? nullptr : it->second;
}

int LoopListView::FirstShownItemIndex() const { return m_shown.empty() ? -1 : m_shown.begin()->first; }

void LoopListView::UpdateShownItems() {
    if (m_updating || !m_inited || !ContentRect()) return;
    m_updating = true;
    float step = ItemSize() + itemPadding;
    float offset = ScrollOffset();
    float view = ViewportLength();
    int first = 0, last = -1;
    if (m_count > 0 && step > 0.f) {
        first = std::max(0, static_cast<int>(std::floor((offset - startPadding) / step)));
        last = std::min(m_count - 1, static_cast<int>(std::floor((offset + view - startPadding) / step)));
    }
    for (auto it = m_shown.begin(); it != m_shown.end();) {
        if (it->first < first || it->first > last) {
            Recycle(it->second);
            it = m_shown.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = first; i <= last; ++i) {
        if (m_shown.count(i)) continue;
        m_fresh.clear();
        LoopListViewItem* item = m_provider ? m_provider(*this, i) : nullptr;
        // Slots taken but not returned go back to the pool.
        for (auto* f : m_fresh)
            if (f != item) Recycle(f);
        m_fresh.clear();
        if (!item) continue;
        item->m_itemIndex = i;
        PlaceItem(item, i);
        m_shown[i] = item;
    }
    m_updating = false;
}

void LoopListView::MovePanelToItemIndex(int index, float offset) {
    float step = ItemSize() + itemPadding;
    float contentLen = m_count > 0 ? startPadding + m_count * step - itemPadding : 0.f;
    float maxOffset = std::max(0.f, contentLen - ViewportLength());
    SetScrollOffset(std::clamp(startPadding + index * step - offset, 0.f, maxOffset));
    if (ScrollRect* s = Scroll()) s->StopMovement();
    UpdateShownItems();
}

void LoopListView::SetSnapTargetItemIndex(int index) { m_snapTarget = index; }

int LoopListView::CurSnapNearestItemIndex() const {
    float step = ItemSize() + itemPadding;
    if (m_count <= 0 || step <= 0.f) return -1;
    float centre = ScrollOffset() + ViewportLength() * 0.5f - startPadding - ItemSize() * 0.5f;
    return std::clamp(static_cast<int>(std::lround(centre / step)), 0, m_count - 1);
}

void LoopListView::LateUpdate() {
    if (!m_inited) return;
    ScrollRect* s = Scroll();
    if (itemSnapEnable && s && !s->IsDragging() && m_count > 0) {
        Engine::Vector2 v = s->Velocity();
        if (std::fabs(v.x) + std::fabs(v.y) < 300.f) {
            s->StopMovement();
            int target = m_snapTarget >= 0 ? std::min(m_snapTarget, m_count - 1) : CurSnapNearestItemIndex();
            float step = ItemSize() + itemPadding;
            float want = startPadding + target * step + ItemSize() * 0.5f - ViewportLength() * 0.5f;
            float cur = ScrollOffset();
            float dt = Engine::Application::Instance().Time().unscaledDeltaTime;
            float next = std::fabs(want - cur) < 0.5f ? want : cur + (want - cur) * std::min(1.f, dt * 12.f);
            if (next != cur) SetScrollOffset(next);
            if (next == want) m_snapTarget = -1;
        }
    }
    UpdateShownItems();
}

} // namespace Framework
