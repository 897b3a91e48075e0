#pragma once
// CommonUISeams: where the small windows reach services built elsewhere: the
// rewarded advertisement (the store's ad manager) and the level manager's level
// load. GameLogicModule wires them at start-up; an empty seam logs a warning and
// does nothing, and a test stands in for the store or the level load here.
#include <cstdint>
#include <functional>

namespace GameLogic {

class CommonUISeams {
public:
    // StoreAdManager.LoadRewardVideoAd(isRetry).
    static std::function<void(bool isRetry)> LoadRewardVideoAd;
    // LevelManager.LoadLevel(levelID).
    static std::function<void(int32_t levelID)> LoadLevel;

    static void CallLoadRewardVideoAd(bool isRetry);
    static void CallLoadLevel(int32_t levelID);
};

} // namespace GameLogic
