#include "Framework/automation/UIScriptQueries.h"

#include "Framework/ui/UIWidget.h"  // UIBase holds unique_ptr<UIWidget>: complete it first
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIQuery.h"
#include "Framework/i18n/Localization.h"
#include "Framework/ui/Text.h"

namespace Framework {

bool UIScriptQueries::IsWindowOpen(const std::string& windowClass) {
    return UIModule::Instance().GetWindow(windowClass) != nullptr;
}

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
        if (label.text->Overflows(&why)) out.push_back({label.window, label.path, label.text->PlainText(), why});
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

std::vector<ScriptTextProblem> UIScriptQueries::UntranslatedTexts() {
    std::vector<ScriptTextProblem> out;
    const auto& loc = Localization::Instance();
    if (loc.CurrentLanguage() == Language::ChineseSimplified) return out;
    for (const auto& label : UIQuery::VisibleLabels()) {
        if (!label.text->translate) continue;
        auto missing = [&](const std::string& source) { return HasHan(source) && !loc.HasEntry(source); };
        std::string what;
        if (missing(label.text->GetText())) what = "no catalogue entry";
        for (const auto& arg : label.text->GetArgs())
            if (what.empty() && missing(arg)) what = "no catalogue entry for its value \"" + arg + "\"";
        if (!what.empty()) out.push_back({label.window, label.path, label.text->SourcePlainText(), what});
    }
    return out;
}

} // namespace Framework
