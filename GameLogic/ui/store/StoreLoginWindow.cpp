/*
 * Wires the login button to a coroutine that lets one frame pass and then asks StoreSDKManager to
 * start the login.
 */
#include "GameLogic/ui/store/StoreLoginWindow.h"

#include "Framework/async/Async.h"
#include "Framework/ui/Button.h"
#include "GameLogic/services/StoreSDKManager.h"

namespace GameLogic {

void StoreLoginWindow::ScriptGenerator() { m_btnLogin = FindChildComponent<Framework::Button>("Root/m_btnLogin"); }

void StoreLoginWindow::RegisterEvent() {
    // The click's task is not awaited; it is given this window's lifetime, while the login it
    // starts is left to the manager.
    if (m_btnLogin) m_btnLogin->onClick.AddListener([this] { OnClickLogin().Forget(Lifetime()); }, this);
}

Framework::Task<> StoreLoginWindow::OnClickLogin() {
    co_await Framework::Async::NextFrame();
    // Not awaited: the login outlives this window when it succeeds.
    StoreSDKManager::Instance().RequestLogin();
}

} // namespace GameLogic
