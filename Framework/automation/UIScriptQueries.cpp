#include "Framework/automation/UIScriptQueries.h"

#include "Framework/ui/UIWidget.h"  // UIBase holds unique_ptr<UIWidget>: complete it first
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIQuery.h"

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
    out.hasText = info.hasText;
    out.text = info.text;
    return true;
}

} // namespace Framework
