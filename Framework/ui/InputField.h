#pragma once
// InputField: one line of text typed while the field has focus (a click focuses it,
// a click elsewhere, Return or Escape ends the edit). contentType DigitsOnly and
// IntegerNumber accept digits only (IntegerNumber also one leading '-'). Shows its
// text in textComponent and the placeholder while empty, and while
// focused a blinking text cursor after the text (its child "Caret", an InputFieldCaret).
#include "Engine/scene/Object.h"
#include "Framework/ui/Selectable.h"
#include "Framework/ui/UIEvent.h"

#include <string>

namespace Framework {

class Text;

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DigitsOnly };

    std::string TypeName() const override { return "InputField"; }
    void Deserialize(const Engine::Properties& fields) override;
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<InputField>(*this); }
    void Awake() override;
    void Update() override;

    ContentType contentType = ContentType::Standard;
    int characterLimit = 0; // 0: none; counts characters, not bytes

    const std::string& GetText() const { return m_text; }
    void SetText(const std::string& text); // filtered; notifies on change
    void SetTextWithoutNotify(const std::string& text);
    const std::string& text() const { return m_text; }

    // Typing, as the keyboard does: appends the characters the content type
    // accepts, raising onValueChanged; Backspace is RemoveLast.
    void Append(const std::string& typed);
    void RemoveLast();
    bool IsFocused() const { return m_focused; }
    // Real time of the last focus (the cursor's blink starts lit there).
    double FocusTime() const { return m_focusTime; }
    void ActivateInputField();
    void DeactivateInputField(); // ends the edit: onEndEdit

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onEndEdit;

    Text* TextComponent() const;
    void SetTextComponent(Text* t);

    void OnPointerClick(PointerEventData& e) override;

protected:
    void OnDisable() override;

private:
    // The system's own text entry over the field (a phone's keyboard in the browser).
    void OpenSystemEntry();
    void TypeKeys(); // the key presses of this frame
    std::string Filter(const std::string& in) const;
    void Refresh();
    std::string m_text;
    std::string m_textPath, m_placeholderPath;
    Engine::Handle<Text> m_textComponent;
    Engine::Handle<Engine::GameObject> m_placeholder;
    bool m_focused = false;
    bool m_focusedThisFrame = false;
    double m_focusTime = 0.0;
};

} // namespace Framework
