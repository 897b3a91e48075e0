#pragma once
// LocalLoginWindow: the local store platform's own sign-in screen (the part a
// store's SDK shows on a phone): a name field, sign in and cancel. It answers the
// pending login of the platform that opened it; it owns nothing of the platform.
#include "Framework/async/LifetimeToken.h"
#include "Framework/ui/UIWindow.h"
#include "GameLogic/services/LocalStorePlatform.h"

namespace Framework {
class Button;
class InputField;
class Text;
}

namespace GameLogic {

class LocalLoginWindow : public Framework::UIWindow {
public:
    // The user data it is shown with.
    using Request = LocalStorePlatform::LoginRequest;

protected:
    void ScriptGenerator() override;
    bool OnBack() override; // Esc or back cancels, as its cancel button does
    void RegisterEvent() override;
    void OnRefresh() override;
    void OnUpdate() override;

private:
    LocalStorePlatform* Target() const;
    void OnClickConfirm();
    void OnClickCancel();

    Framework::InputField* m_inputName = nullptr;
    Framework::Button* m_btnConfirm = nullptr;
    Framework::Button* m_btnCancel = nullptr;
    Framework::Text* m_tmpError = nullptr;
};

} // namespace GameLogic
