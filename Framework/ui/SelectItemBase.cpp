/*
 * Hooks a click listener to the item's button, adding the button when absent, and forwards clicks
 * with the item's index to the parent list.
 */
#include "Framework/ui/SelectItemBase.h"

namespace Framework {

SelectItemBase::~SelectItemBase() {
    if (Button* b = m_selectButton.Get()) b->onClick.RemoveListeners(&m_selectButton);
}

void SelectItemBase::SetSelected(bool v) {
    if (v == m_isSelected) return;
    m_isSelected = v;
    UpdateSelect();
}

void SelectItemBase::AddSelectEvt() {
    // The handle doubles as the registered mark: while its button lives, a repeated call adds no
    // second listener.
    if (!dynamic_cast<IUISelectList*>(Parent()) || m_selectButton.Get()) return;
    Engine::GameObject* go = gameObject();
    if (!go) return;
    auto* b = go->GetComponent<Button>();
    if (!b) b = go->AddComponent<Button>();
    // Its own listener, so the item's own click binding stays free.
    b->onClick.AddListener([this] { OnSelectClick(); }, &m_selectButton);
    m_selectButton = b;
}

void SelectItemBase::OnSelectClick() {
    if (auto* list = dynamic_cast<IUISelectList*>(Parent())) list->OnItemClick(this, m_itemIndex);
}

} // namespace Framework
