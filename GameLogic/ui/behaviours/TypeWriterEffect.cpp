#include "GameLogic/ui/behaviours/TypeWriterEffect.h"

#include "Framework/i18n/Localization.h"

#include "Engine/app/Application.h"
#include "Engine/scene/GameObject.h"
#include "Framework/ui/Text.h"

namespace GameLogic {

namespace {

// Bytes of the UTF-8 sequence starting with lead, and its UTF-16 units.
void SequenceSize(unsigned char lead, size_t& bytes, size_t& units) {
    if (lead < 0x80) bytes = 1, units = 1;
    else if ((lead >> 5) == 0x6) bytes = 2, units = 1;
    else if ((lead >> 4) == 0xE) bytes = 3, units = 1;
    else if ((lead >> 3) == 0x1E) bytes = 4, units = 2;
    else bytes = 1, units = 1; // a stray byte counts as one character
}

} // namespace

size_t TypeWriterEffect::Utf16Length(const std::string& text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
        size_t bytes, units;
        SequenceSize(static_cast<unsigned char>(text[i]), bytes, units);
        i += bytes;
        n += units;
    }
    return n;
}

std::string TypeWriterEffect::Utf16Prefix(const std::string& text, size_t units) {
    size_t i = 0, n = 0;
    while (i < text.size()) {
        size_t bytes, u;
        SequenceSize(static_cast<unsigned char>(text[i]), bytes, u);
        if (n + u > units) break;
        i += bytes;
        n += u;
    }
    return text.substr(0, std::min(i, text.size()));
}

void TypeWriterEffect::Awake() { m_Label = GetGameObject()->GetComponent<Framework::Text>(); }

void TypeWriterEffect::OnDisable() {
    m_Typing = false;
    if (m_Label) m_Label->translate = true;
}

void TypeWriterEffect::PlayTypeWriterEffect(const std::string& content, float typingSpeed,
                                            std::function<void()> callback) {
    if (!m_Label) m_Label = GetGameObject() ? GetGameObject()->GetComponent<Framework::Text>() : nullptr;
    if (!m_Label) return;
    // Typed in the current language, at the pace of the source text: a longer
    // translation types more units per step and ends at the same time.
    m_Source = content;
    m_Label->SetText("");
    FinishCallback = std::move(callback);
    m_TypingSpeed = typingSpeed;
    m_Length = Utf16Length(content);
    m_Step = 0;
    m_Typing = true;
    ShowStep();
}

void TypeWriterEffect::ShowStep() {
    m_FullText = Framework::Tr(m_Source);
    m_FullLength = Utf16Length(m_FullText);
    const size_t units = m_Length == 0 ? m_FullLength : (m_Step * m_FullLength + m_Length - 1) / m_Length;
    m_CurrentText = Utf16Prefix(m_FullText, units);
    m_Label->translate = false; // already in the current language
    m_Label->SetText(m_CurrentText + "_");
    m_Wait = m_TypingSpeed;
}

void TypeWriterEffect::Update() {
    if (!m_Typing || !m_Label) return;
    m_Wait -= Engine::Application::Instance().Time().deltaTime;
    if (m_Wait > 0.f) {
        // The language changed since the last step: the same step, in the new one.
        if (Framework::Tr(m_Source) != m_FullText) {
            const float wait = m_Wait;
            ShowStep();
            m_Wait = wait;
        }
        return;
    }
    if (m_Step >= m_Length) {
        Finish();
        return;
    }
    ++m_Step;
    ShowStep();
}

void TypeWriterEffect::Finish() {
    m_Typing = false;
    // The finished label holds the source text, so a change of language reaches it.
    if (m_Label->GetText().size() > m_FullText.size() || m_Label->GetText() == m_FullText) m_Label->SetText(m_Source);
    m_Label->translate = true;
    if (FinishCallback) FinishCallback();
}

} // namespace GameLogic
