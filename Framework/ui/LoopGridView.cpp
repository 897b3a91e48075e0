/*
 * Places a large set of equal cells in a scrolling grid and works out which of them are in view.
 * Cells are grouped into lines of fixedCount, which are rows when scrolling vertically and columns
 * otherwise. ShownRange turns the scroll offset into an index range, ProvideItem asks the caller's
 * provider for an item and PlaceItem positions it. All of them rely on the same cell size and
 * padding, so content length, positions and range must be computed alike.
 */
#include "Framework/ui/LoopGridView.h"

#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace Framework {

void LoopGridView::Deserialize(const Engine::Properties& f) {
    std::string t = f.GetString("fixedType", "");
    if (t == "RowCountFixed") fixedType = GridFixedType::RowCountFixed;
    else if (t == "ColumnCountFixed") fixedType = GridFixedType::ColumnCountFixed;
    fixedCount = std::max(1, f.GetInt("fixedCount", fixedCount));
    cellPadding = f.GetVector2("cellPadding", cellPadding);
    itemSize = f.GetVector2("itemSize", itemSize);
}

// Copies the settings only. The provider, item count and measured template size are not carried
// over, so a copy needs its own InitGridView call.
std::unique_ptr<Engine::Component> LoopGridView::Clone() const {
    auto c = std::make_unique<LoopGridView>();
    c->fixedType = fixedType;
    c->fixedCount = fixedCount;
    c->cellPadding = cellPadding;
    c->itemSize = itemSize;
    return c;
}

void LoopGridView::InitGridView(int itemTotalCount, ItemProvider provider) {
    // Stored before InitView, so that any item requested during the setup finds the provider.
    m_provider = std::move(provider);
    InitView(itemTotalCount);
}

void LoopGridView::ArrangeContent(ScrollRect& s, RectTransform& c) {
    // Content grows from the top-left corner.
    c.pivot = {0.f, 1.f};
    // The content stretches with its parent across the scroll direction, and scrolling on that
    // axis is turned off; its length along the other axis is set by UpdateContentSize.
    if (Vertical()) {
        c.anchorMin = {0.f, 1.f};
        c.anchorMax = {1.f, 1.f};
        c.sizeDelta.x = 0.f;
        s.horizontal = false;
    } else {
        c.anchorMin = {0.f, 0.f};
        c.anchorMax = {0.f, 1.f};
        c.sizeDelta.y = 0.f;
        s.vertical = false;
    }
}

void LoopGridView::OnItemMade(LoopListViewItem& item, Engine::GameObject& templateObject) {
    // Measured from the first template only; a negative x marks the size as not yet taken.
    if (m_templateSize.x < 0.f) m_templateSize = RectTransform::Of(&templateObject)->Size();
    item.m_grid = this;
}

// An explicit itemSize wins, but only if both sides are positive. Next come the measured template,
// any template in the pool, and at last 100 x 100, so callers get a size before any item exists.
Engine::Vector2 LoopGridView::CellSize() const {
    if (itemSize.x > 0.f && itemSize.y > 0.f) return itemSize;
    if (m_templateSize.x > 0.f) return m_templateSize;
    if (Engine::GameObject* go = m_pool.AnyTemplate()) return RectTransform::Of(go)->Size();
    return {100.f, 100.f};
}

int LoopGridView::RowCount() const {
    int k = std::max(1, fixedCount);
    // Rounds up so a partly filled line counts: 10 items in lines of 3 make 4. When scrolling
    // horizontally this is the number of columns.
    return (m_count + k - 1) / k;
}

float LoopGridView::ScrollOffset() const {
    RectTransform* c = ContentRect();
    if (!c) return 0.f;
    // Content moves up (y grows) when scrolled down but left (x falls) when scrolled right; the
    // sign flip makes the offset grow from 0 either way. SetScrollOffset mirrors this.
    return Vertical() ? c->AnchoredPosition().y : -c->AnchoredPosition().x;
}

void LoopGridView::SetScrollOffset(float o) {
    RectTransform* c = ContentRect();
    if (!c) return;
    Engine::Vector2 a = c->AnchoredPosition();
    if (Vertical()) a.y = o;
    else a.x = -o;
    c->SetAnchoredPosition(a);
}

void LoopGridView::UpdateContentSize() {
    RectTransform* c = ContentRect();
    if (!c) return;
    Engine::Vector2 cell = CellSize();
    int lines = RowCount();
    float step = Vertical() ? cell.y + cellPadding.y : cell.x + cellPadding.x;
    // No padding follows the last line: 4 lines of 100 with a padding of 10 give 4 * 110 - 10 =
    // 430.
    float len = lines > 0 ? lines * step - (Vertical() ? cellPadding.y : cellPadding.x) : 0.f;
    c->SetSizeWithCurrentAnchors(Vertical() ? 1 : 0, len);
}

void LoopGridView::PlaceItem(LoopListViewItem* item, int index) {
    int k = std::max(1, fixedCount);
    // Items fill one line before starting the next. Vertically with 3 per line, index 7 is row 2,
    // column 1; with cells of 100 and a padding of 10 it lands at (110, -220).
    int row = Vertical() ? index / k : index % k;
    int col = Vertical() ? index % k : index / k;
    item->m_row = row;
    item->m_column = col;
    Engine::Vector2 cell = CellSize();
    RectTransform* r = RectTransform::Of(item->GetGameObject());
    r->anchorMin = r->anchorMax = {0.f, 1.f};
    r->pivot = {0.f, 1.f};
    r->SetAnchoredPosition({col * (cell.x + cellPadding.x), -row * (cell.y + cellPadding.y)});
}

std::vector<LoopGridViewItem*> LoopGridView::ShownItems() const {
    std::vector<LoopGridViewItem*> out;
    for (auto& [i, item] : m_pool.Shown()) out.push_back(item);
    return out;
}

// Gives an inclusive index range of whole lines; last below first means nothing is shown, as with
// no items (0 and -1). For 10 items, 3 per line, a step of 110, offset 150 and view 300, the lines
// are 1 to 3 and the range is 3 to 9, since last is capped at the final item.
void LoopGridView::ShownRange(int& first, int& last) const {
    ScrollRect* s = Scroll();
    Engine::Vector2 cell = CellSize();
    float step = Vertical() ? cell.y + cellPadding.y : cell.x + cellPadding.x;
    Engine::Vector2 vs = s && s->Viewport() ? s->Viewport()->Size() : Engine::Vector2{};
    float view = Vertical() ? vs.y : vs.x;
    float offset = ScrollOffset();
    int k = std::max(1, fixedCount);
    int firstLine = 0, lastLine = -1;
    if (m_count > 0 && step > 0.f) {
        firstLine = std::max(0, static_cast<int>(std::floor(offset / step)));
        lastLine = std::min(RowCount() - 1, static_cast<int>(std::floor((offset + view) / step)));
    }
    first = firstLine * k;
    last = std::min(m_count - 1, (lastLine + 1) * k - 1);
}

LoopListViewItem* LoopGridView::ProvideItem(int i) {
    int k = std::max(1, fixedCount);
    int row = Vertical() ? i / k : i % k;
    int col = Vertical() ? i % k : i / k;
    return m_provider ? m_provider(*this, i, row, col) : nullptr;
}

void LoopGridView::MovePanelToItemIndex(int index) {
    Engine::Vector2 cell = CellSize();
    int k = std::max(1, fixedCount);
    float step = Vertical() ? cell.y + cellPadding.y : cell.x + cellPadding.x;
    int line = std::max(0, index) / k;
    ScrollRect* s = Scroll();
    Engine::Vector2 vs = s && s->Viewport() ? s->Viewport()->Size() : Engine::Vector2{};
    float view = Vertical() ? vs.y : vs.x;
    float contentLen = RowCount() * step - (Vertical() ? cellPadding.y : cellPadding.x);
    SetScrollOffset(std::clamp(line * step, 0.f, std::max(0.f, contentLen - view)));
    if (s) s->StopMovement();
    // Refreshes the items at once, so those at the new position are requested within this call.
    UpdateShownItems();
}

} // namespace Framework
