#pragma once
// Localization: the language the player reads and the catalogues that turn a source
// text (Simplified Chinese, as written in layouts, tables and code) into it.
// Owns the loaded catalogue of the current language (English and Traditional
// Chinese come compiled in the content package as "i18n_<Language>"; Simplified
// Chinese is the source and needs none). A text with a context is written
// "context\004text", as gettext keys it; without a catalogue entry the source
// text is shown. Placeholders like {0} are kept by the translations.
#include "Framework/event/Notification.h"
#include "Framework/i18n/CatalogueReader.h"
#include "Framework/i18n/PluralRule.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Framework {

enum class Language {
    ChineseSimplified,
    ChineseTraditional,
    English,
    Japanese,
    Korean,
    French,
    German,
    Spanish,
    Russian,
    Portuguese,
    Italian,
    Thai,
    Vietnamese,
    Indonesian,
    Arabic,
    Turkish
};

class Localization {
public:
    static Localization& Instance();

    Language CurrentLanguage() const { return m_language; }
    // Loads that language's catalogue (through the catalogue reader) and raises
    // OnLanguageChanged when the language changed.
    void SetLanguage(Language language);
    // Reads the current language's catalogue again (after a content update).
    void Reload();

    // The text in the current language; source (context removed) when it has no entry.
    std::string Translate(const std::string& source) const;
    std::string Translate(const std::string& context, const std::string& source) const;
    // Translate, then fill {0}, {1}, ... with the args (each translated as well).
    // A text with plural forms takes the form its catalogue's rule picks for the
    // value of its counting placeholder.
    std::string Format(const std::string& source, const std::vector<std::string>& args) const;
    bool HasEntry(const std::string& key) const { return m_entries.count(key) != 0; }
    size_t EntryCount() const { return m_entries.size(); }

    // Replaces the current catalogue with the compiled JSON text ({"entries":{key:text}}).
    bool LoadCatalogue(const std::string& json, std::string* error = nullptr);
    void ClearCatalogue() {
        m_entries.clear();
        m_plurals.clear();
        m_rule = PluralRule();
    }
    // How a catalogue asset is read (default: the resource manager's package).
    using Reader = std::function<bool(const std::string& asset, std::string& text, std::string& error)>;
    void SetReader(Reader reader) { m_reader = std::move(reader); }

    Notification<Language> OnLanguageChanged;

    static const char* Name(Language language);
    static bool Parse(const std::string& name, Language& out);
    static bool IsSupported(Language language); // the three the game ships
    static const std::vector<Language>& Supported();
    // The language named in its own words ("English", "简体中文", "繁體中文").
    static const char* NativeName(Language language);
    // "i18n_<Language>"; the source language's holds only display mends of source texts.
    static std::string CatalogueAsset(Language language);
    // The desktop's language from LANGUAGE, LC_ALL, LC_MESSAGES, LANG (first set one):
    // zh_CN/zh_SG -> Simplified, zh_TW/zh_HK/zh_MO -> Traditional, anything else English.
    static Language FromLocale(const std::string& locale);
    static Language SystemLanguage();
    // Also accepts locale names ("zh_TW", "en") and any case, for the command line.
    static bool ParseLoose(const std::string& name, Language& out);

    // Splits "context\004text" (context empty when there is none).
    static void SplitKey(const std::string& key, std::string& context, std::string& text);

private:
    Localization();
    void LoadCurrent();

    Language m_language;
    std::unordered_map<std::string, std::string> m_entries;
    std::unordered_map<std::string, PluralEntry> m_plurals;
    PluralRule m_rule;
    Reader m_reader;
};

// The text in the current language, for code that composes a shown text itself
// (Log::Format(Tr(pattern), values...)); labels translate what they are given.
inline std::string Tr(const std::string& source) { return Localization::Instance().Translate(source); }

} // namespace Framework

// Marks a shown text in code so the catalogue tool finds it; the value is the source
// text itself (the label translates it when it draws). NC_ adds a context for a text
// with two meanings.
#define N_(text) (text)
#define NC_(context, text) (context "\004" text)
