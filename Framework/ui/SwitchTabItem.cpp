/*
 * Finds a tab's decorations by child name in OnBindBase and afterwards shows, hides and resizes
 * them. The other methods work on the pointers stored there and test them for null, so a tab with
 * few decorations, or one not bound yet, simply skips what it lacks. SetState swaps the two looks
 * and may move the red dot with them.
 */
#include "Framework/ui/SwitchTabItem.h"

#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"

namespace Framework {

SwitchTabItem::RedNoteFactoryFn SwitchTabItem::RedNoteFactory;

Engine::GameObject* SwitchTabItem::Optional(Engine::Transform* from, const char* path) const {
    // Tabs differ in which decorations they have: a missing one is not an error.
    if (!from) return nullptr;
    Engine::Transform* t = from->Find(path);
    return t ? t->GetGameObject() : nullptr;
}

void SwitchTabItem::OnBindBase() {
    Engine::Transform* t = transform();
    m_selectNode = Optional(t, "SelectNode");
    m_noSelectNode = Optional(t, "NoSelectNode");
    // A missing node gives a null parent, which Optional accepts, so the lookups below it yield
    // null as well.
    Engine::Transform* sel = m_selectNode ? m_selectNode->GetTransform() : nullptr;
    Engine::Transform* nos = m_noSelectNode ? m_noSelectNode->GetTransform() : nullptr;
    if (auto* go = Optional(sel, "SelectText")) m_selectText = go->GetComponent<Text>();
    m_selectImage = Optional(sel, "SelectImage");
    m_selectIcon = Optional(sel, "SelectIcon");
    if (auto* go = Optional(nos, "NoSelectText")) m_noSelectText = go->GetComponent<Text>();
    m_noSelectImage = Optional(nos, "NoSelectImage");
    m_noSelectIcon = Optional(nos, "NoSelectIcon");
    m_goRedNote = Optional(t, "m_goRedNote");
    if (m_goRedNote) {
        // The widget is made first; the dot object is then centred on its anchors and hidden until
        // a SetRedNote call shows it.
        if (RedNoteFactory) m_redNote = RedNoteFactory(*this, m_goRedNote);
        RectTransform::Of(m_goRedNote)->SetAnchoredPosition({0.f, 0.f});
        m_goRedNote->SetActive(false);
    }
}

void SwitchTabItem::UpdateTabName(const std::string& tabName) {
    for (Text* text : {m_selectText, m_noSelectText}) {
        if (!text) continue;
        text->SetText(tabName);
        // Has to follow SetText, since the width is measured from the new name.
        text->Rect()->SetSizeWithCurrentAnchors(0, text->PreferredWidth());
    }
}

void SwitchTabItem::SetState(bool select) {
    m_isSelect = select;
    if (m_selectNode) m_selectNode->SetActive(select);
    if (m_noSelectNode) m_noSelectNode->SetActive(!select);
    Engine::Vector2 pos = select ? SelectRedPointPos() : NoSelectRedPointPos();
    // (0, 0), which the base virtuals return, means no position of its own: the dot stays where it
    // is.
    if (m_goRedNote && (pos.x != 0.f || pos.y != 0.f)) RectTransform::Of(m_goRedNote)->SetAnchoredPosition(pos);
}

void SwitchTabItem::SetRedNote(bool show) {
    if (m_goRedNote) m_goRedNote->SetActive(show);
}

void SwitchTabItem::SetRedNoteType(int type, const std::vector<uint32_t>& params) {
    // Giving a type also shows the dot, whether or not a widget exists.
    if (m_redNote) m_redNote->SetNotifyType(type, params);
    SetRedNote(true);
}

void SwitchTabItem::SetRedNoteState(bool state) {
    if (m_redNote) m_redNote->SetRedNoteState(state);
    SetRedNote(state);
}

void SwitchTabItem::SetITabTextFontSize(int fontSize) {
    if (m_selectText) m_selectText->SetFontSize(fontSize);
    if (m_noSelectText) m_noSelectText->SetFontSize(fontSize);
}

std::string SwitchTabItem::GetUiFlag() const { return m_uiFlag.empty() ? std::to_string(uiID) : m_uiFlag; }

} // namespace Framework
