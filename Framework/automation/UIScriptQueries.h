#pragma once
// UIScriptQueries: the script window queries answered by the UI toolkit's window
// manager. The runner falls back to one of these when nobody registered another.
#include "Framework/automation/IScriptUIQueries.h"

#include <string>

namespace Framework {

class UIScriptQueries : public IScriptUIQueries {
public:
    bool IsWindowOpen(const std::string& windowClass) override;
    bool FindElement(const std::string& windowClass, const std::string& path, ScriptElement& out,
                     std::string& error) override;
    std::vector<ScriptTextProblem> OverflowingTexts() override;
    std::vector<ScriptTextProblem> UntranslatedTexts() override;
    // Why a label's text reads in the wrong language ("" when it does not): on a
    // Chinese screen an English sentence whose source is no catalogue text, on an
    // English one any Chinese but a language's own name.
    static std::string WrongLanguage(const std::string& source, const std::string& shown, bool chinese);
};

} // namespace Framework
