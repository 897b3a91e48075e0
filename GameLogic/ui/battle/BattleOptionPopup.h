#pragma once
// BattleOptionPopup: the pause menu: go home, restart, or close and play on. While it
// is open it holds the level's PauseReason::OptionsPopup, in tutorial levels too
// (the tutorial's own pause is a reason of its own).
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
    void OnDestroy() override;
    bool OnBack() override; // Esc or the system back closes it, as its close button does

private:
    Framework::Task<> OnButton(Action action);

    Framework::Button* m_btnGoHome = nullptr;
    Framework::Button* m_btnRestart = nullptr;
    Framework::Button* m_btnClose = nullptr;
    uint64_t m_PausedSerial = 0; // the level whose pause this popup holds
    bool m_Acting = false;       // one button at a time: the popup closes after the first
};

} // namespace GameLogic
