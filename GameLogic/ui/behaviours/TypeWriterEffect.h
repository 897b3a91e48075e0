#pragma once
// TypeWriterEffect: types a text into the label of its object one UTF-16 unit per
// step behind a "_" cursor, then shows the whole text and calls back. Stepped by
// the object's frames; disabling the object stops it (no callback then). Keeps
// the source text and translates it at each step, so a change of language while
// typing carries on in the new language.
#include "Engine/scene/Behaviour.h"

#include <functional>
#include <string>

namespace Framework {
class Text;
}

namespace GameLogic {

class TypeWriterEffect : public Engine::Behaviour {
public:
    std::string TypeName() const override { return "TypeWriterEffect"; }
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<TypeWriterEffect>(); }

    void PlayTypeWriterEffect(const std::string& content, float typingSpeed, std::function<void()> callback);
    bool IsTyping() const { return m_Typing; }
    // The first n UTF-16 units of text, never splitting a character (a surrogate
    // pair shows whole once both of its units are typed).
    static std::string Utf16Prefix(const std::string& text, size_t units);
    static size_t Utf16Length(const std::string& text);

    std::string m_Source;   // as given (the catalogue key)
    std::string m_FullText; // in the current language, as of the last step shown
    std::string m_CurrentText;
    std::function<void()> FinishCallback;

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowStep();
    void Finish();

    Framework::Text* m_Label = nullptr;
    bool m_Typing = false;
    size_t m_Step = 0;       // units shown
    size_t m_Length = 0;     // units of the source text (the steps)
    size_t m_FullLength = 0; // units of m_FullText
    float m_Wait = 0.f;      // seconds left before the next step
    float m_TypingSpeed = 0.f;
};

} // namespace GameLogic
