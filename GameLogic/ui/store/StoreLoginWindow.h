#pragma once
// StoreLoginWindow: the full-screen gate shown when nobody is signed in. Its one
// button starts the store login; it stays open after a failed or cancelled login
// and is closed by StoreSDKManager when the game starts.
#include "Framework/async/Task.h"
#include "Framework/ui/UIWindow.h"

namespace Framework {
class Button;
}

namespace GameLogic {

class StoreLoginWindow : public Framework::UIWindow {
protected:
    void ScriptGenerator() override;
    void RegisterEvent() override;

private:
    Framework::Task<> OnClickLogin();

    Framework::Button* m_btnLogin = nullptr;
};

} // namespace GameLogic
