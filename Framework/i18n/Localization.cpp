/*
 * Turns source texts into the current language by looking them up in one loaded catalogue, which
 * each language change or reload clears and refills. SetLanguage and Reload both go through
 * LoadCurrent, which derives an asset name from the language, fetches its text through the
 * replaceable reader and hands it to LoadCatalogue. Translate and Format then read the stored
 * entries, plural forms and rule without changing them. Whatever fails on the way, from a missing
 * asset to a bad pattern, ends in a text to show and not in an error for the caller. The static
 * helpers map enum values, names and desktop locales onto each other.
 */
#include "Framework/i18n/Localization.h"

#include "Engine/app/BuiltinAssets.h"
#include "Framework/core/Log.h"
#include "Framework/core/Utility.h"
#include "Framework/i18n/CatalogueReader.h"
#include "Framework/resource/ResourceManager.h"

#include <fmt/args.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace Framework {

namespace {
// Indexed by the enum value, so the order must follow Language exactly. The names also build asset
// names such as "i18n_English", so renaming one changes which catalogue is looked up.
constexpr const char* kNames[] = {
    "ChineseSimplified", "ChineseTraditional", "English", "Japanese", "Korean",     "French",     "German", "Spanish",
    "Russian",           "Portuguese",         "Italian", "Thai",     "Vietnamese", "Indonesian", "Arabic", "Turkish"};
constexpr int kCount = int(sizeof(kNames) / sizeof(kNames[0]));
// Must stay the same character that NC_ puts between context and text, or marked texts no longer
// match their keys.
constexpr char kContextSeparator = '\004';

std::string Lower(std::string s) {
    // tolower is undefined for negative values, which a plain char can hold for UTF-8 bytes, hence
    // the cast.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The content package's catalogue (an update may bring a newer one), else the copy
// built into the executable, so the launcher speaks the language with no package.
bool ReadFromPackage(const std::string& asset, std::string& text, std::string& error) {
    // An asset that is absent or fails to load falls through to the built-in copy, whose assign
    // replaces anything a failed load left in text.
    auto& resources = ResourceManager::Instance();
    if (resources.IsInitialised() && resources.GetAssetInfo(asset) && resources.LoadText(asset, text, &error))
        return true;
    Engine::BuiltinAssets::Data d;
    if (Engine::BuiltinAssets::Find("Launcher/" + asset, d)) {
        text.assign(reinterpret_cast<const char*>(d.bytes), d.size);
        return true;
    }
    // A reason already given by LoadText is more exact and is kept.
    if (error.empty()) error = resources.IsInitialised() ? "not in the content package" : "no content package";
    return false;
}
} // namespace

Localization& Localization::Instance() {
    static Localization instance;
    return instance;
}

// Picks the language but loads no catalogue: source texts show until SetLanguage, Reload or
// LoadCatalogue is called.
Localization::Localization() : m_language(SystemLanguage()), m_reader(ReadFromPackage) {}

// Loads even when the language stays the same, but raises the event on a real change only. The
// event comes last so that listeners asking for texts already get the new ones.
void Localization::SetLanguage(Language language) {
    const bool changed = language != m_language;
    m_language = language;
    LoadCurrent();
    if (changed) OnLanguageChanged.Invoke(language);
}

void Localization::Reload() { LoadCurrent(); }

void Localization::LoadCurrent() {
    // Cleared before anything can fail, so texts of the previous language cannot linger under the
    // new one.
    ClearCatalogue();
    const std::string asset = CatalogueAsset(m_language);
    // Languages without a catalogue asset stop here without a log line and show source texts.
    if (asset.empty() || !m_reader) return;
    std::string text, error;
    if (m_reader(asset, text, error) && LoadCatalogue(text, &error)) return;
    // The source language reads fine without its few display mends.
    if (m_language == Language::ChineseSimplified)
        Log::Warning("Language catalogue {0} cannot be read, source texts show as written: {1}", asset, error);
    else Log::Error("Language catalogue {0} cannot be read, texts stay in the source language: {1}", asset, error);
}

bool Localization::LoadCatalogue(const std::string& json, std::string* error) {
    CatalogueContent c = CatalogueReader::Read(json);
    // Entry by entry: what is wrong shows its source text, the rest is translated.
    const size_t shown = std::min<size_t>(c.issues.size(), 20);
    // Caps the log: with 50 issues, 20 are written out and the next line reports 30 more.
    for (size_t i = 0; i < shown; ++i)
        Log::Error("Language catalogue {0}: {1}; shown in the source language", Name(m_language), c.issues[i].Text());
    if (c.issues.size() > shown)
        Log::Error("Language catalogue {0}: {1} more problems", Name(m_language), c.issues.size() - shown);
    // Leaves before the members are touched, so an unreadable text does not replace the catalogue
    // already loaded.
    if (!c.readable) {
        if (error) *error = c.issues.empty() ? "not a catalogue" : c.issues.front().Text();
        return false;
    }
    m_entries = std::move(c.entries);
    m_plurals = std::move(c.plurals);
    // Starts from a fresh rule, so a catalogue that brings none does not inherit the last one's.
    m_rule = PluralRule();
    if (!c.pluralForms.empty() && !m_rule.Parse(c.pluralForms))
        Log::Error("Language catalogue {0}: plural rule \"{1}\" cannot be read; the first form shows", Name(m_language),
                   c.pluralForms);
    return true;
}

std::string Localization::Translate(const std::string& source) const {
    if (source.empty()) return source;
    if (!m_entries.empty()) {
        // The key includes the context. When "menu\004Open" has no entry the result is "Open" as
        // written, even if plain "Open" has a translation of its own.
        auto it = m_entries.find(source);
        if (it != m_entries.end()) return it->second;
    }
    const size_t sep = source.find(kContextSeparator);
    return sep == std::string::npos ? source : source.substr(sep + 1);
}

std::string Localization::Translate(const std::string& context, const std::string& source) const {
    // An empty context adds no separator, since keys without a context are stored without one.
    return Translate(context.empty() ? source : context + kContextSeparator + source);
}

std::string Localization::Format(const std::string& source, const std::vector<std::string>& args) const {
    std::string pattern = Translate(source);
    // The cast makes a negative count huge, so it fails the bounds test just like an index past
    // the arguments, and the ordinary translation stays.
    if (auto p = m_plurals.find(source); p != m_plurals.end() && size_t(p->second.count) < args.size()) {
        // A count like "2" or "2.0" picks its form; one that is no whole number takes the last.
        const std::string& v = args[size_t(p->second.count)];
        char* end = nullptr;
        const double n = std::strtod(v.c_str(), &end);
        // The whole argument must parse as a number. Under "nplurals=2; plural=(n != 1);" the
        // count "1" gives form 0 and "2.0" gives form 1, while "2.5" or "many" skips the rule and
        // takes the last form.
        const int form = end != v.c_str() && *end == '\0' && n == double((long long)n) ? m_rule.FormFor((long long)n)
                                                                                       : int(p->second.forms.size()) - 1;
        // The rule's form count and the entry's list come from separate parts of the catalogue, so
        // the index is clamped to the forms really there.
        pattern = p->second.forms[size_t(std::clamp(form, 0, int(p->second.forms.size()) - 1))];
    }
    // Without arguments the pattern skips fmt, so braces in it show as written.
    if (args.empty()) return pattern;
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    // An argument without an entry passes through minus any context, so "menu\004Open" fills in as
    // "Open".
    for (const auto& a : args) store.push_back(Translate(a));
    try {
        return fmt::vformat(pattern, store);
    } catch (const std::exception& e) {
        // A broken translation shows its text as written rather than nothing.
        Log::Error("Text \"{0}\" cannot be formatted: {1}", pattern, e.what());
        return pattern;
    }
}

const char* Localization::Name(Language language) {
    const int i = int(language);
    return i >= 0 && i < kCount ? kNames[i] : "Unknown";
}

bool Localization::Parse(const std::string& name, Language& out) {
    // Matches case exactly and leaves out untouched when nothing fits.
    for (int i = 0; i < kCount; ++i)
        if (name == kNames[i]) {
            out = Language(i);
            return true;
        }
    return false;
}

bool Localization::IsSupported(Language l) {
    return l == Language::ChineseSimplified || l == Language::ChineseTraditional || l == Language::English;
}

const std::vector<Language>& Localization::Supported() {
    // Keep in step with IsSupported, which repeats this list and decides whether a language gets a
    // catalogue asset.
    static const std::vector<Language> all = {Language::ChineseSimplified, Language::ChineseTraditional,
                                              Language::English};
    return all;
}

const char* Localization::NativeName(Language language) {
    switch (language) {
    case Language::ChineseSimplified: return "简体中文";
    case Language::ChineseTraditional: return "繁體中文";
    case Language::English: return "English";
    default: return Name(language);
    }
}

std::string Localization::CatalogueAsset(Language language) {
    if (!IsSupported(language)) return "";
    return std::string("i18n_") + Name(language);
}

Language Localization::FromLocale(const std::string& locale) {
    // "zh_TW.UTF-8", "zh-HK", "zh_CN@euro": language and region before any '.' or '@'.
    std::string s = locale.substr(0, locale.find_first_of(".@"));
    std::replace(s.begin(), s.end(), '-', '_');
    s = Lower(s);
    // rfind with position 0 tests for a prefix. "zh-Hant-HK" has become "zh_hant_hk" by now and
    // matches "zh_hant" below, while "fr_FR" leaves here as English.
    if (s.rfind("zh", 0) != 0) return Language::English;
    if (s == "zh_tw" || s == "zh_hk" || s == "zh_mo" || s.rfind("zh_hant", 0) == 0) return Language::ChineseTraditional;
    if (s == "zh_cn" || s == "zh_sg" || s == "zh" || s.rfind("zh_hans", 0) == 0) return Language::ChineseSimplified;
    return Language::English;
}

Language Localization::SystemLanguage() {
    // LANGUAGE is a colon-separated priority list; its first entry counts.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Utility::GetEnv(var);
        // "zh_TW:en" is cut to "zh_TW". The first variable with a non-empty entry decides, even if
        // a later one names Chinese.
        v = v.substr(0, v.find(':'));
        if (!v.empty()) return FromLocale(v);
    }
    return Language::English;
}

// Tries the exact name, then any case, then locale forms. Success does not mean the language
// ships: "french" yields French, which IsSupported rejects.
bool Localization::ParseLoose(const std::string& name, Language& out) {
    if (Parse(name, out)) return true;
    const std::string l = Lower(name);
    for (int i = 0; i < kCount; ++i)
        if (l == Lower(kNames[i])) {
            out = Language(i);
            return true;
        }
    if (l == "en" || l.rfind("en_", 0) == 0 || l.rfind("en-", 0) == 0) {
        out = Language::English;
        return true;
    }
    if (l.rfind("zh", 0) == 0) {
        out = FromLocale(name);
        return true;
    }
    return false;
}

void Localization::SplitKey(const std::string& key, std::string& context, std::string& text) {
    // Splits at the first separator; a later one stays in the text.
    const size_t sep = key.find(kContextSeparator);
    if (sep == std::string::npos) {
        context.clear();
        text = key;
    } else {
        context = key.substr(0, sep);
        text = key.substr(sep + 1);
    }
}

} // namespace Framework
