/*
 * Holds the text of an editable field and keeps its label and placeholder in step with it. Typed
 * keys, the system's text entry and outside callers replace the text through Filter, while
 * RemoveLast only shortens it; Refresh then pushes the result to the label. Focus starts in
 * ActivateInputField and ends in DeactivateInputField, or silently in OnDisable. While focused,
 * Update first looks for a press elsewhere, then takes the system entry's text, then this frame's
 * key presses.
 */
#include "Framework/ui/InputField.h"

#include "Engine/app/Application.h"
#include "Engine/input/Input.h"
#include "Engine/input/TextInput.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Properties.h"
#include "Framework/ui/InputFieldCaret.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Utf8.h"
#include "Framework/ui/Text.h"

namespace Framework {

void InputField::Deserialize(const Engine::Properties& f) {
    Selectable::Deserialize(f);
    std::string t = f.GetString("contentType", "");
    if (t == "DigitsOnly") contentType = ContentType::DigitsOnly;
    else if (t == "IntegerNumber") contentType = ContentType::IntegerNumber;
    else if (t == "Standard") contentType = ContentType::Standard;
    characterLimit = f.GetInt("characterLimit", characterLimit);
    m_textPath = f.GetString("textComponent", m_textPath);
    m_placeholderPath = f.GetString("placeholder", m_placeholderPath);
    // Read last because Filter depends on the contentType and characterLimit set above. An absent
    // key keeps the current text, an empty one clears it.
    if (f.Has("text")) m_text = Filter(f.GetString("text"));
}

void InputField::Awake() {
    Engine::Transform* t = GetTransform();
    // A label that is already set is kept; the path, or the default child name, is only looked up
    // without one. Finding neither child is allowed, since Refresh skips what is missing.
    if (!m_textComponent) {
        Engine::Transform* c = t->Find(m_textPath.empty() ? "Text" : m_textPath);
        if (c) m_textComponent = c->GetGameObject()->GetComponent<Text>();
    }
    if (!m_placeholder) {
        Engine::Transform* c = t->Find(m_placeholderPath.empty() ? "Placeholder" : m_placeholderPath);
        if (c) m_placeholder = c->GetGameObject();
    }
    // The text cursor, drawn last over the text (a copy of the field brings its own).
    if (!t->Find("Caret")) {
        Engine::GameObject* caret = Engine::GameObject::Create("Caret", t);
        RectTransform::Of(caret)->Stretch();
        caret->AddComponent<InputFieldCaret>();
    }
    Refresh();
}

Text* InputField::TextComponent() const { return m_textComponent.Get(); }
void InputField::SetTextComponent(Text* t) {
    m_textComponent = t;
    Refresh();
}

// Walks the input one UTF-8 sequence at a time and keeps what the content type accepts. Only kept
// characters count towards the limit: with DigitsOnly and a limit of 3, "1a234" gives "123". A '-'
// passes for IntegerNumber only while nothing has been kept yet, so "-1-2" gives "-12".
std::string InputField::Filter(const std::string& in) const {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < in.size();) {
        size_t n = Utf8SequenceLength(static_cast<unsigned char>(in[i]));
        std::string ch = in.substr(i, n);
        i += n;
        if (characterLimit > 0 && count >= characterLimit) break;
        bool ok = true;
        if (contentType == ContentType::DigitsOnly) ok = ch.size() == 1 && ch[0] >= '0' && ch[0] <= '9';
        else if (contentType == ContentType::IntegerNumber)
            ok = ch.size() == 1 && ((ch[0] >= '0' && ch[0] <= '9') || (ch[0] == '-' && out.empty()));
        else ok = ch != "\n" && ch != "\r";
        if (!ok) continue;
        out += ch;
        ++count;
    }
    return out;
}

void InputField::SetText(const std::string& text) {
    std::string f = Filter(text);
    // Compared after filtering, so input that is rejected entirely raises no event. The text and
    // label are updated before the event, so listeners already see the new value.
    if (f == m_text) return;
    m_text = f;
    Refresh();
    onValueChanged.Invoke(m_text);
}

void InputField::SetTextWithoutNotify(const std::string& text) {
    m_text = Filter(text);
    Refresh();
}

void InputField::Append(const std::string& typed) {
    if (!IsInteractable()) return;
    // The whole text is filtered again, not just the new part, because the limit and the leading
    // '-' depend on what is already there.
    SetText(m_text + typed);
}

void InputField::RemoveLast() {
    if (m_text.empty() || !IsInteractable()) return;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the start of the last character, so
    // no half character is left. For the bytes 61 C3 A9, i goes from 2 to 1 and the erase leaves
    // 61.
    size_t i = m_text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(m_text[i]) & 0xC0) == 0x80) --i;
    m_text.erase(i);
    Refresh();
    onValueChanged.Invoke(m_text);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    m_focused = true;
    // Lets the next Update skip its outside-press test, so the press that gave focus can't end the
    // edit at once.
    m_focusedThisFrame = true;
    m_focusTime = Engine::Application::Instance().Time().unscaledTime;
    OpenSystemEntry();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a listener that calls this again returns early and onEndEdit is
    // raised once per edit.
    m_focused = false;
    Engine::TextInput::End();
    onEndEdit.Invoke(m_text);
}

// Drops the focus and closes the system entry without raising onEndEdit, unlike
// DeactivateInputField.
void InputField::OnDisable() {
    Selectable::OnDisable();
    if (m_focused) Engine::TextInput::End();
    m_focused = false;
}

void InputField::OpenSystemEntry() {
    auto* rect = GetGameObject() ? GetGameObject()->GetComponent<RectTransform>() : nullptr;
    // Without a rectangle no system entry opens, but the field stays focused and TypeKeys still
    // works.
    if (!rect) return;
    const Engine::TextInput::Kind kind = contentType == ContentType::Standard ? Engine::TextInput::Kind::Text
                                                                              : Engine::TextInput::Kind::Number;
    Engine::TextInput::Begin(rect->ScreenRect(), m_text, kind, characterLimit);
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::Refresh() {
    if (Text* t = m_textComponent.Get()) t->SetText(m_text);
    if (Engine::GameObject* p = m_placeholder.Get()) p->SetActive(m_text.empty());
}

void InputField::Update() {
    Selectable::Update();
    if (!m_focused) return;
    using Engine::Input;
    bool justFocused = m_focusedThisFrame;
    m_focusedThisFrame = false;
    // A press anywhere else ends the edit.
    if (!justFocused && Input::GetMouseButtonDown(0) && !m_pressed) {
        DeactivateInputField();
        return;
    }
    const bool entryOpen = Engine::TextInput::IsActive();
    // Taken before the poll, so a change that came from the entry also counts below, and the entry
    // gets the text as Filter left it.
    const std::string before = m_text;
    if (entryOpen) {
        // The system's entry types (a phone's keyboard composes there): its text is
        // the field's, filtered as typed text is. Key presses the game gets besides
        // (a script's) type below, and the entry is told.
        std::string entry;
        bool ended = false;
        // The text is taken before the end is handled, so onEndEdit carries the last text the
        // entry reported.
        if (Engine::TextInput::Poll(entry, ended) && IsInteractable() && entry != m_text) SetText(entry);
        if (ended) {
            DeactivateInputField();
            return;
        }
    }
    TypeKeys();
    if (entryOpen && m_text != before) Engine::TextInput::SetText(m_text);
}

void InputField::TypeKeys() {
    using Engine::Input;
    // Ending the edit comes first; other keys pressed in the same frame are not typed.
    if (Input::GetKeyDown("Return") || Input::GetKeyDown("Escape") || Input::GetKeyDown("Keypad Enter")) {
        DeactivateInputField();
        return;
    }
    // Runs before the typed characters are added, so a Backspace in the same frame removes the old
    // last character, not a new one.
    if (Input::GetKeyDown("Backspace")) RemoveLast();
    // Keys by name: the engine reports keys, not composed text, so the field types
    // digits, letters and the space bar.
    std::string typed;
    for (char c = '0'; c <= '9'; ++c) {
        char name[2] = {c, 0};
        std::string keypad = std::string("Keypad ") + c;
        // One digit pressed on both the main row and the keypad in a frame is typed once.
        if (Input::GetKeyDown(name) || Input::GetKeyDown(keypad)) typed += c;
    }
    if (Input::GetKeyDown("-") || Input::GetKeyDown("Keypad -")) typed += '-';
    if (contentType == ContentType::Standard) {
        bool shift = Input::GetKey("Left Shift") || Input::GetKey("Right Shift");
        for (char c = 'A'; c <= 'Z'; ++c) {
            char name[2] = {c, 0};
            if (Input::GetKeyDown(name)) typed += shift ? c : static_cast<char>(c - 'A' + 'a');
        }
        if (Input::GetKeyDown("Space")) typed += ' ';
    }
    // Everything pressed this frame goes in as one string, in the order of the tests above rather
    // than of the presses, so it raises onValueChanged at most once.
    if (!typed.empty()) Append(typed);
}

} // namespace Framework
