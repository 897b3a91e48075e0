/*
 * Shows one message and ends the app once it is confirmed. OnCreate starts the pop-in, OnRefresh
 * takes the text from the window's user data, and the button and the back key both run
 * OnClickConfirm.
 */
#include "GameLogic/ui/common/SystemTipsPopup.h"

#include "Engine/anim/Tweens.h"
#include "Framework/async/Async.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UIWidget.h"
#include "GameLogic/app/GameApp.h"

namespace GameLogic {

void SystemTipsPopup::ScriptGenerator() {
    m_tfPopup = FindChild("Root/m_tfPopup");
    m_tmpContent = FindChildComponent<Framework::Text>("Root/m_tfPopup/m_tmpContent");
    m_btnConfirm = FindChildComponent<Framework::Button>("Root/m_tfPopup/m_btnConfirm");
}

void SystemTipsPopup::RegisterEvent() {
    if (m_btnConfirm) m_btnConfirm->onClick.AddListener([this] { OnClickConfirm().Forget(Lifetime()); }, this);
}

void SystemTipsPopup::OnCreate() {
    if (!m_tfPopup) return;
    // Starts at zero size so the tween has something to grow from; OutBack overshoots full size
    // slightly before settling.
    m_tfPopup->SetLocalScale(0.f);
    m_PopTween = Engine::Tweens::Scale(m_tfPopup, 1.f, PopTime).SetEase(Engine::Ease::OutBack).SetUnscaled();
}

void SystemTipsPopup::OnRefresh() {
    if (!m_tmpContent) return;
    const std::any& data = UserData();
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. Data of
    // another type leaves the text unchanged, and a null C string shows as empty.
    if (const auto* text = std::any_cast<std::string>(&data)) m_tmpContent->SetText(*text);
    else if (const auto* ctext = std::any_cast<const char*>(&data)) m_tmpContent->SetText(*ctext ? *ctext : "");
}

void SystemTipsPopup::OnDestroy() { m_PopTween.Kill(); }

Framework::Task<> SystemTipsPopup::OnClickConfirm() {
    if (m_Confirming) co_return; // a second press while waiting changes nothing
    m_Confirming = true;
    co_await Framework::Async::Delay(ConfirmDelay, true);
    Close();
    GameApp::Shutdown();
}

bool SystemTipsPopup::OnBack() {
    OnClickConfirm().Forget(Lifetime());
    return true;
}

} // namespace GameLogic
