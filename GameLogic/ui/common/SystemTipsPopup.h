#pragma once
// SystemTipsPopup: a blocking system message (compliance failures) whose only
// button ends the app. Its panel pops in on real time, whatever the game speed.
#include "Engine/anim/Tween.h"
#include "Framework/async/Task.h"
#include "Framework/ui/UIWindow.h"

namespace Framework {
class Button;
class Text;
}

namespace GameLogic {

class SystemTipsPopup : public Framework::UIWindow {
public:
    static constexpr float PopTime = 0.3f;
    static constexpr float ConfirmDelay = 0.5f;

protected:
    void ScriptGenerator() override;
    bool OnBack() override; // Esc or back confirms, as its only button does
    void RegisterEvent() override;
    void OnCreate() override;
    void OnRefresh() override;
    void OnDestroy() override;

private:
    Framework::Task<> OnClickConfirm();

    Engine::Transform* m_tfPopup = nullptr;
    Framework::Text* m_tmpContent = nullptr;
    Framework::Button* m_btnConfirm = nullptr;
    Engine::Tween m_PopTween;
    bool m_Confirming = false;
};

} // namespace GameLogic
