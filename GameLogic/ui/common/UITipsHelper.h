#pragma once
// UITipsHelper: the one way the game shows a floating tip: a text, or an item
// icon with an amount. Raises ICommonUI_Event.ShowSingleTips for UITipsWindow,
// which stays open for the whole game once Init has shown it.
#include <string>

namespace GameLogic {

class UITipsHelper {
public:
    static void Init();
    // color: hexadecimal text such as "#ffffff".
    static void ShowTips(const std::string& info, const std::string& color, int fontsize);
    static void ShowRewardTips(const std::string& rewardName, int num, const std::string& color, int fontsize);
    // The same for a tip raised while the game is still starting: shown as soon as
    // the tips window has loaded (given up, logged, after 10 s of real time).
    static void ShowTipsWhenReady(const std::string& info, const std::string& color, int fontsize);
    // Ends every floating tip at once: a window that closes takes its tips with it
    // instead of leaving them over whatever opens next.
    static void ClearTips();
};

} // namespace GameLogic
