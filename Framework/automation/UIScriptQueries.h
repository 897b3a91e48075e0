#pragma once
// UIScriptQueries: the script window queries answered by the UI toolkit's window
// manager. The runner falls back to one of these when nobody registered another.
#include "Framework/automation/IScriptUIQueries.h"

namespace Framework {

class UIScriptQueries : public IScriptUIQueries {
public:
    bool IsWindowOpen(const std::string& windowClass) override;
    bool FindElement(const std::string& windowClass, const std::string& path, ScriptElement& out,
                     std::string& error) override;
    std::vector<ScriptTextProblem> OverflowingTexts() override;
    std::vector<ScriptTextProblem> UntranslatedTexts() override;
};

} // namespace Framework
