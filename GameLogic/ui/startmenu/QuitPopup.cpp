/*
 * Ends the game or closes the popup, whichever button comes first. Both buttons and OnBack lead to
 * OnButton, a coroutine that waits ButtonDelay, closes the window and, for quit, saves the
 * settings before asking the application to end.
 */
#include "GameLogic/ui/startmenu/QuitPopup.h"

#include "Engine/app/Application.h"
#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/ui/Graphic.h" // before Button.h: Selectable needs it whole
#include "Framework/ui/Button.h"

namespace GameLogic {

void QuitPopup::ScriptGenerator() {
    m_btnQuit = FindChildComponent<Framework::Button>("Root/Popup/m_btnQuit");
    m_btnCancel = FindChildComponent<Framework::Button>("Root/Popup/m_btnCancel");
}

void QuitPopup::RegisterEvent() {
    if (m_btnQuit) m_btnQuit->onClick.AddListener([this] { OnButton(true).Forget(Lifetime()); }, this);
    if (m_btnCancel) m_btnCancel->onClick.AddListener([this] { OnButton(false).Forget(Lifetime()); }, this);
}

bool QuitPopup::OnBack() {
    OnButton(false).Forget(Lifetime());
    return true;
}

Framework::Task<> QuitPopup::OnButton(bool quit) {
    if (m_Acting) co_return;
    // Set before the wait, so a second press or a back during those 0.2 seconds returns at once.
    m_Acting = true;
    co_await Framework::Async::Delay(ButtonDelay);
    Close();
    if (!quit) co_return;
    Framework::Log::Info("玩家退出游戏");
    Framework::SettingsStore::Instance().Save();
    Engine::Application::Instance().Quit(0);
}

} // namespace GameLogic
