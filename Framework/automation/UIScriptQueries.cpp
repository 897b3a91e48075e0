/*
 * Answers a script's questions about the UI from live state: whether a window is open, what an
 * element shows and where it is, and which visible labels fit badly or read in the wrong language.
 * Element lookups go through UIQuery::Query, while the two text checks walk UIQuery::VisibleLabels
 * and return one entry per offending label, so an empty list means no problem was found. Nothing
 * is cached here; each call queries again.
 */
#include "Framework/automation/UIScriptQueries.h"

#include <cctype>

#include "Framework/ui/UIWidget.h" // UIBase holds unique_ptr<UIWidget>: complete it first
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIQuery.h"
#include "Framework/i18n/Localization.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/TextFit.h"

namespace Framework {

bool UIScriptQueries::IsWindowOpen(const std::string& windowClass) {
    return UIModule::Instance().GetWindow(windowClass) != nullptr;
}

// On failure only error is written and out keeps its old contents; on success error is left alone.
// A hidden element still counts as found, so callers must read out.visible.
bool UIScriptQueries::FindElement(const std::string& windowClass, const std::string& path, ScriptElement& out,
                                  std::string& error) {
    UIElementInfo info = UIQuery::Query(windowClass, path);
    if (!info.windowOpen) {
        error = "window " + windowClass + " is not open";
        return false;
    }
    if (!info.found) {
        error = info.error.empty() ? "no object " + path + " in " + windowClass : info.error;
        return false;
    }
    out.visible = info.visible;
    out.screenCentre = info.screenCenter;
    out.screenRect = info.screenRect;
    out.hasText = info.hasText;
    out.text = info.text;
    out.sourceText = info.sourceText;
    return true;
}

std::vector<ScriptTextProblem> UIScriptQueries::OverflowingTexts() {
    std::vector<ScriptTextProblem> out;
    for (const auto& label : UIQuery::VisibleLabels()) {
        std::string why;
        // The second test runs only when the first is false, so a label that fails both is listed
        // once, with the overflow reason.
        if (label.text->Overflows(&why) || TextFit::LeavesBacking(*label.text, &why))
            out.push_back({label.window, label.path, label.text->PlainText(), why});
    }
    return out;
}

namespace {
bool HasHan(const std::string& s) {
    // Any three-byte UTF-8 sequence in U+3400..U+9FFF (CJK ideographs).
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0xE3 && c <= 0xE9) return true;
    }
    return false;
}
} // namespace

// Two Latin words of two letters or more in a row ("Total count"): a sentence
// in English, where single words (a name, "MB", "Wi-Fi") are not.
static bool HasLatinWords(const std::string& s) {
    int words = 0;
    size_t letters = 0;
    // Runs one step past the end so that the '\0' closes a word that ends the string.
    for (size_t i = 0; i <= s.size(); ++i) {
        const char c = i < s.size() ? s[i] : '\0';
        if (std::isalpha(static_cast<unsigned char>(c))) {
            ++letters;
            continue;
        }
        if (letters >= 2) {
            if (++words >= 2) return true;
            // Only a space keeps the run going: "Total count" reaches 2, while the hyphen in
            // "Wi-Fi" resets the count to 0 before "Fi" makes it 1.
            if (c != ' ') words = 0;
        } else if (c != ' ' || letters > 0) {
            words = 0;
        }
        letters = 0;
    }
    return false;
}

static bool IsLanguageName(const std::string& s) {
    for (Language l : Localization::Supported())
        if (s == Localization::NativeName(l)) return true;
    return false;
}

std::string UIScriptQueries::WrongLanguage(const std::string& source, const std::string& shown, bool chinese) {
    // A language's own name is exempt on either kind of screen, but only when it is the whole
    // text.
    if (IsLanguageName(shown)) return "";
    if (chinese)
        return !HasHan(source) && HasLatinWords(shown) ? "English on a Chinese screen (no catalogue entry)" : "";
    return HasHan(shown) ? "Chinese on an English screen" : "";
}

std::vector<ScriptTextProblem> UIScriptQueries::UntranslatedTexts() {
    std::vector<ScriptTextProblem> out;
    const auto& loc = Localization::Instance();
    const bool chinese = loc.CurrentLanguage() == Language::ChineseSimplified ||
                         loc.CurrentLanguage() == Language::ChineseTraditional;
    for (const auto& label : UIQuery::VisibleLabels()) {
        const std::string shown = label.text->PlainText();
        // Both ways: a text of no catalogue entry reads in the wrong language.
        std::string what = WrongLanguage(label.text->GetText(), shown, chinese);
        // Looks for gaps the shown text did not reveal. The first finding wins, so arguments are
        // examined only while what is still empty.
        if (what.empty() && !chinese && label.text->translate) {
            auto missing = [&](const std::string& source) { return HasHan(source) && !loc.HasEntry(source); };
            if (missing(label.text->GetText())) what = "no catalogue entry";
            for (const auto& arg : label.text->GetArgs())
                if (what.empty() && missing(arg)) what = "no catalogue entry for its value \"" + arg + "\"";
        }
        if (!what.empty()) out.push_back({label.window, label.path, label.text->SourcePlainText(), what});
    }
    return out;
}

} // namespace Framework
