#pragma once
// Localization: the current language of the game's texts. The launcher reads the
// stored choice at start-up and hands the result here; the texts themselves are
// Chinese today, so only the language value is kept.
#include <string>

namespace GameMain {

enum class Language {
    ChineseSimplified, ChineseTraditional, English, Japanese, Korean, French, German, Spanish, Russian, Portuguese,
    Italian, Thai, Vietnamese, Indonesian, Arabic, Turkish
};

class Localization {
public:
    static Localization& Instance();
    Language CurrentLanguage() const { return m_language; }
    void SetLanguage(Language language) { m_language = language; }

    static const char* Name(Language language);
    static bool Parse(const std::string& name, Language& out);
    static bool IsSupported(Language language);  // the three the game ships

private:
    Language m_language = Language::ChineseSimplified;
};

} // namespace GameMain
