#pragma once
// UITipsWindow: the layer of floating tips, open for the whole game. Each
// ICommonUI_Event.ShowSingleTips takes a tip object from the pool under m_tfRoot
// and lets its UITipsWidget run; several tips float independently. Owns the tip
// widgets (one per pooled object, kept for the object's next use).
#include "Framework/ui/UIWindow.h"

#include <string>

namespace GameLogic {

class UITipsWidget;

class UITipsWindow : public Framework::UIWindow {
public:
    static constexpr const char* TipAssetName = "UITipsWidget";

    void OnShowTextTips(const std::string& info, const std::string& color, int fontsize);
    void OnShowItemTips(const std::string& icon, int num, const std::string& color, int fontsize);
    // Tips on screen now (for tests and scripts).
    int RunningTipCount() const;
    void ClearTips();

protected:
    void ScriptGenerator() override;
    void RegisterEvent() override;

private:
    UITipsWidget* TakeTip();

    Engine::Transform* m_tfRoot = nullptr;
};

} // namespace GameLogic
