#pragma once
// QuitPopup: "Quit the game?" asked on the start menu by Esc or the system back,
// where the platform lets the game end itself (not in a browser tab). Quit ends the
// application; cancel, Esc or back again closes the popup. Owns nothing beyond its
// bindings.
#include "Framework/async/Task.h"
#include "Framework/ui/UIWindow.h"

namespace Framework {
class Button;
}

namespace GameLogic {

class QuitPopup : public Framework::UIWindow {
public:
    // Game seconds a button waits (its press animation) before it acts.
    static constexpr float ButtonDelay = 0.2f;

protected:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    bool OnBack() override;

private:
    Framework::Task<> OnButton(bool quit);

    Framework::Button* m_btnQuit = nullptr;
    Framework::Button* m_btnCancel = nullptr;
    bool m_Acting = false;
};

} // namespace GameLogic
