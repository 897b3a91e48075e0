/*
 * Shows how a level ended and leads on to what comes next. The window's user data says whether it
 * was won, whether it was the last level and what it pays; OnCreate turns these into shown and
 * hidden parts, while the money line is read from the player on refresh and on each money event.
 * Buttons run as tasks that wait first: two of them open another window a frame later, while the
 * level buttons wait half a second, close the popup and then call LevelManager.
 */
#include "GameLogic/ui/battle/BattleOverPopup.h"
#include "GameLogic/ui/battle/BattleCaption.h"

#include "Framework/i18n/Localization.h"

#include "Framework/async/Async.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/ui/Graphic.h" // before Button.h: Selectable needs it whole
#include "Framework/ui/Button.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/app/GameConst.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/app/Player.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/flow/LevelManager.h"
#include "GameLogic/ui/battle/RewardItem.h"
#include "GameLogic/ui/common/UITipsHelper.h"

#include <string>

namespace GameLogic {

namespace {
Engine::GameObject* ObjectAt(const Framework::UIBase& ui, std::string_view path) {
    Engine::Transform* t = ui.FindChild(path);
    return t ? t->GetGameObject() : nullptr;
}
void SetShown(Engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void SetShown(Framework::Button* b, bool shown) {
    if (b) b->GetGameObject()->SetActive(shown);
}
} // namespace

void BattleOverPopup::ScriptGenerator() {
    m_tmpMoney = FindChildComponent<Framework::Text>("Root/TopColumn/Frame/Money/Icon/m_tmpMoney");
    m_btnBuyMoney = FindChildComponent<Framework::Button>("Root/TopColumn/Frame/Money/m_btnBuyMoney");
    m_goLoseContent = ObjectAt(*this, "Root/m_goLoseContent");
    m_goWinContent = ObjectAt(*this, "Root/m_goWinContent");
    m_tmpLoseReason = FindChildComponent<Framework::Text>("Root/m_goLoseContent/Sub");
    m_tmpDifficulty = FindChildComponent<Framework::Text>("Root/m_tmpDifficulty");
    m_goRewardTitle = ObjectAt(*this, "Root/RewardTitle");
    m_tfRewardRoot = FindChild("Root/m_tfRewardRoot");
    m_itemReward = ObjectAt(*this, "Root/m_tfRewardRoot/m_itemReward");
    m_btnGoHome = FindChildComponent<Framework::Button>("Root/m_btnGoHome");
    m_btnGoNext = FindChildComponent<Framework::Button>("Root/m_btnGoNext");
    m_btnRestart = FindChildComponent<Framework::Button>("Root/m_btnRestart");
    m_goTips = ObjectAt(*this, "Root/Science/m_goTips");
    m_btnScience = FindChildComponent<Framework::Button>("Root/Science/m_btnScience");

    if (m_btnBuyMoney) m_btnBuyMoney->onClick.AddListener([this] { ShowAfterFrame("TVADWindow").Forget(Lifetime()); });
    if (m_btnScience) m_btnScience->onClick.AddListener([this] { ShowAfterFrame("ScienceWindow").Forget(Lifetime()); });
    if (m_btnRestart) m_btnRestart->onClick.AddListener([this] { OnLevelButton(Action::Restart).Forget(Lifetime()); });
    if (m_btnGoHome) m_btnGoHome->onClick.AddListener([this] { OnLevelButton(Action::GoHome).Forget(Lifetime()); });
    if (m_btnGoNext) m_btnGoNext->onClick.AddListener([this] { OnLevelButton(Action::GoNext).Forget(Lifetime()); });
}

void BattleOverPopup::RegisterEvent() {
    // The event's two values are ignored: RefreshMoney reads the player again, so this path and
    // OnRefresh take the sum from the same place.
    AddUIEvent<int, int>(ICommonLogic_Event::MoneyChanged, [this](int, int) { RefreshMoney(); });
}

void BattleOverPopup::OnCreate() {
    const bool won = IsWin();
    const bool last = IsLast();
    const int32_t reward = Reward();
    SetShown(m_goWinContent, won);
    SetShown(m_goLoseContent, !won);
    SetShown(m_btnRestart, !won);
    SetShown(m_goTips, !won);
    SetShown(m_btnScience, !won);
    // After the last level there is nothing to go on to, so a win there leaves only the home
    // button among the level buttons: restart is for losses.
    SetShown(m_btnGoNext, won && !last);
    SetShown(m_btnGoHome, true);
    SetShown(m_goRewardTitle, reward != 0); // no heading over an empty row
    if (!won && m_tmpLoseReason) m_tmpLoseReason->SetText(LoseReason());
    BattleCaption::Show(m_tmpDifficulty, Level::Current(), won);

    if (m_itemReward) m_itemReward->SetActive(false); // the template itself is never shown
    // A zero reward makes neither cell nor tip, in step with the hidden heading.
    if (reward != 0) {
        if (m_itemReward) {
            // The template was switched off above, so the copy is switched on explicitly before it
            // is filled.
            m_RewardItem = CreateWidgetByPrefab<RewardItem>(m_itemReward, m_tfRewardRoot, true);
            if (m_RewardItem) {
                // Its own name, so a path finds the shown cell and not the hidden template.
                m_RewardItem->gameObject()->SetName("m_itemReward(0)");
                m_RewardItem->gameObject()->SetActive(true);
                m_RewardItem->Show("Icon_Ore", reward);
            }
        }
        UITipsHelper::ShowRewardTips("Icon_Ore_small", reward, GameConst::TipsDefaultColor,
                                     GameConst::TipsDefaultFontSize);
    }
}

void BattleOverPopup::OnRefresh() { RefreshMoney(); }

// Counts what is left of the player's race: one being or more gives the "last one" text, while an
// empty list, no such race or no current level gives the "wiped out" text.
std::string BattleOverPopup::LoseReason() {
    // The level is lost at one being or none: say which, so the text agrees with the HUD.
    const Level* level = Level::Current();
    const Race* race = level ? level->FindRace(Player::GetPlayerRaceCfgID()) : nullptr;
    const size_t left = race ? race->BeingList.size() : 0;
    return left >= 1 ? N_("你的种族只剩最后一个了") : N_("你的种族已被消灭");
}

void BattleOverPopup::RefreshMoney() {
    const Player* player = GamePlayManager::Instance().GetPlayer();
    if (m_tmpMoney) m_tmpMoney->SetText(std::to_string(player ? player->GetMoney() : 0));
}

// The window name is kept as a bare pointer across the wait, so it must outlive that frame; both
// listeners pass string literals, which do.
Framework::Task<> BattleOverPopup::ShowAfterFrame(const char* window) {
    co_await Framework::Async::NextFrame();
    Framework::UIModule::Instance().ShowUI(window);
}

Framework::Task<> BattleOverPopup::OnLevelButton(Action action) {
    // The flag is set before the wait, so a second press, or Back, during the half second is
    // dropped instead of changing level twice. It is never cleared, as the popup closes after the
    // first action.
    if (m_Acting) co_return;
    m_Acting = true;
    co_await Framework::Async::Delay(ButtonDelay);
    Close(); // the popup is gone from here on; only the action is used
    LevelManager& manager = LevelManager::Instance();
    switch (action) {
    case Action::Restart: manager.ResetLevel(); break;
    case Action::GoHome: manager.QuitLevel(); break;
    case Action::GoNext: manager.LoadNextLevel(); break;
    }
}

bool BattleOverPopup::OnBack() {
    // Back counts as home only while that button is active; either way it is reported as used, so
    // it does not go on to the battle window beneath.
    if (m_btnGoHome && m_btnGoHome->GetGameObject()->ActiveInHierarchy())
        OnLevelButton(Action::GoHome).Forget(Lifetime());
    return true;
}

} // namespace GameLogic
