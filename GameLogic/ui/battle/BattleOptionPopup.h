#pragma once
// BattleOptionPopup: the pause menu: go home, restart, or close and play on. Opening
// it pauses the level and closing it resumes it (not in tutorial levels, whose guide
// drives the pauses itself).
#include "Framework/ui/UIWindow.h"

namespace Framework {
class Button;
}

namespace GameLogic {

class BattleOptionPopup : public Framework::UIWindow {
public:
    // Game seconds a button waits (its press animation) before it acts.
    static constexpr float ButtonDelay = 0.5f;
    enum class Action { GoHome, Restart, Close };

protected:
    void ScriptGenerator() override;
    void OnCreate() override;
    void OnUpdate() override;  // Esc or the system back closes it, as its close button does

private:
    Framework::Task<> OnButton(Action action);

    Framework::Button* m_btnGoHome = nullptr;
    Framework::Button* m_btnRestart = nullptr;
    Framework::Button* m_btnClose = nullptr;
    bool m_Acting = false;  // one button at a time: the popup closes after the first
};

} // namespace GameLogic
