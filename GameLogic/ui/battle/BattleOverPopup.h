#pragma once
// BattleOverPopup: the result of a level: win or lose content, the reward cell, the
// player's money with a button to earn more, and go-next, restart, go-home and
// science buttons. Shown with (won, isLastLevel, reward). Owns its reward cell.
#include "Framework/ui/UIWindow.h"

#include <cstdint>
#include <string>

namespace Framework {
class Button;
class Text;
}

namespace GameLogic {

class RewardItem;

class BattleOverPopup : public Framework::UIWindow {
public:
    static constexpr float ButtonDelay = 0.5f;
    enum class Action { Restart, GoHome, GoNext };

    bool IsWin() const { return UserDataAs<bool>(0, false); }
    bool IsLast() const { return UserDataAs<bool>(1, false); }
    int32_t Reward() const { return UserDataAs<int>(2, 0); }

protected:
    void ScriptGenerator() override;
    bool OnBack() override; // Esc or back goes home, as its home button does
    void RegisterEvent() override;
    void OnCreate() override;
    void OnRefresh() override;

private:
    void RefreshMoney();
    static std::string LoseReason();
    Framework::Task<> OnLevelButton(Action action);
    Framework::Task<> ShowAfterFrame(const char* window);

    Framework::Text* m_tmpMoney = nullptr;
    Framework::Button* m_btnBuyMoney = nullptr;
    Engine::GameObject* m_goLoseContent = nullptr;
    Engine::GameObject* m_goWinContent = nullptr;
    Framework::Text* m_tmpLoseReason = nullptr;
    Framework::Text* m_tmpDifficulty = nullptr; // the difficulty, and Hard's bonus after a win
    Engine::GameObject* m_goRewardTitle = nullptr;
    Engine::Transform* m_tfRewardRoot = nullptr;
    Engine::GameObject* m_itemReward = nullptr;
    Framework::Button* m_btnGoHome = nullptr;
    Framework::Button* m_btnGoNext = nullptr;
    Framework::Button* m_btnRestart = nullptr;
    Engine::GameObject* m_goTips = nullptr;
    Framework::Button* m_btnScience = nullptr;
    RewardItem* m_RewardItem = nullptr;
    bool m_Acting = false;
};

} // namespace GameLogic
