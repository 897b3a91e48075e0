#pragma once
// The battle's windows by class name ("BattleWindow", "BattleOptionPopup",
// "BattleOverPopup") in the UI window manager, and the seams they reach other
// windows through.
#include <functional>
#include <string>

namespace GameLogic {

void RegisterBattleWindows();

class BattleUIHooks {
public:
    // UITipsHelper.ShowRewardTips(rewardName, num, colour, font size).
    static inline std::function<void(const std::string& icon, int num, const std::string& color, int fontSize)>
        ShowRewardTips;
};

} // namespace GameLogic
