#include "GameLogic/ui/battle/BattleOptionPopup.h"

#include "Engine/input/Input.h"
#include "Framework/async/Async.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/core/Log.h"
#include "Framework/ui/Graphic.h" // before Button.h: Selectable needs it whole
#include "Framework/ui/Button.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/ICommonLogic.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/flow/LevelManager.h"

namespace GameLogic {

void BattleOptionPopup::ScriptGenerator() {
    m_btnGoHome = FindChildComponent<Framework::Button>("Root/Popup/m_btnGoHome");
    m_btnRestart = FindChildComponent<Framework::Button>("Root/Popup/m_btnRestart");
    m_btnClose = FindChildComponent<Framework::Button>("Root/Popup/m_btnClose");
    // A child missing from the prefab leaves its button null and simply unwired.
    if (m_btnGoHome) m_btnGoHome->onClick.AddListener([this] { OnButton(Action::GoHome).Forget(Lifetime()); });
    if (m_btnRestart) m_btnRestart->onClick.AddListener([this] { OnButton(Action::Restart).Forget(Lifetime()); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnButton(Action::Close).Forget(Lifetime()); });
}

void BattleOptionPopup::OnCreate() {
    Level* level = Level::Current();
    if (!level) return;
    Framework::Log::Debug("关卡暂停");
    m_PausedSerial = level->Serial();
    level->AddPauseReason(PauseReason::OptionsPopup);
}

// Every way out (a button, Esc, a tutorial lesson closing it) ends its pause; the
// serial keeps a restart's new level from being touched.
void BattleOptionPopup::OnDestroy() {
    Level* level = Level::Current();
    if (level && m_PausedSerial != 0 && level->Serial() == m_PausedSerial)
        level->RemovePauseReason(PauseReason::OptionsPopup);
    m_PausedSerial = 0;
}

bool BattleOptionPopup::OnBack() {
    OnButton(Action::Close).Forget(Lifetime());
    return true;
}

Framework::Task<> BattleOptionPopup::OnButton(Action action) {
    if (m_Acting) co_return;
    m_Acting = true;
    co_await Framework::Async::Delay(ButtonDelay);
    // The popup is gone after Close(): only the action, kept in this frame, is used.
    Close();
    switch (action) {
    case Action::GoHome: LevelManager::Instance().QuitLevel(); break;
    case Action::Restart: LevelManager::Instance().ResetLevel(); break;
    case Action::Close: break; // closing ended the pause
    }
}

} // namespace GameLogic
