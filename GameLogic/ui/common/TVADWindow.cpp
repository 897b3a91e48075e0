/*
 * Offers a rewarded video and closes whichever way the player answers. Watching, declining and the
 * back key all pass through m_Closing, so the first answer wins and later presses do nothing.
 */
#include "GameLogic/ui/common/TVADWindow.h"

#include "Framework/async/Async.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/UIWidget.h"
#include "GameLogic/ui/common/CommonUISeams.h"

namespace GameLogic {

void TVADWindow::ScriptGenerator() {
    m_btnAnyClose = FindChildComponent<Framework::Button>("Root/Mask/m_btnAnyClose");
    m_btnWatchAD = FindChildComponent<Framework::Button>("Root/Content/m_btnWatchAD");
    m_btnClose = FindChildComponent<Framework::Button>("Root/Content/m_btnClose");
}

void TVADWindow::RegisterEvent() {
    if (m_btnWatchAD) m_btnWatchAD->onClick.AddListener([this] { OnClickWatchAD().Forget(Lifetime()); }, this);
    if (m_btnAnyClose) m_btnAnyClose->onClick.AddListener([this] { OnClickClose().Forget(Lifetime()); }, this);
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickClose().Forget(Lifetime()); }, this);
}

Framework::Task<> TVADWindow::OnClickWatchAD() {
    // One request per window: a double tap must not ask for two videos.
    if (m_Closing) co_return;
    // Set before the request and the wait, because further clicks can arrive while this coroutine
    // is suspended. OnClickClose tests the same flag, so a close pressed after watching doesn't
    // close the window twice.
    m_Closing = true;
    CommonUISeams::CallLoadRewardVideoAd(false);
    co_await Framework::Async::NextFrame();
    Close();
}

Framework::Task<> TVADWindow::OnClickClose() {
    if (m_Closing) co_return;
    m_Closing = true;
    co_await Framework::Async::NextFrame();
    Close();
}

// Reports the key as handled even when a close is already under way.
bool TVADWindow::OnBack() {
    OnClickClose().Forget(Lifetime());
    return true;
}

} // namespace GameLogic
