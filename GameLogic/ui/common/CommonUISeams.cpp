/*
 * Holds the two installable callbacks and forwards each call to its own. The test before each call
 * matters because invoking an empty std::function throws std::bad_function_call.
 */
#include "GameLogic/ui/common/CommonUISeams.h"

#include "Framework/core/Log.h"

namespace GameLogic {

std::function<void(bool)> CommonUISeams::LoadRewardVideoAd;
std::function<void(int32_t)> CommonUISeams::LoadLevel;

void CommonUISeams::CallLoadRewardVideoAd(bool isRetry) {
    if (LoadRewardVideoAd) LoadRewardVideoAd(isRetry);
    else Framework::Log::Warning("Rewarded video requested but no advertisement service is installed");
}

void CommonUISeams::CallLoadLevel(int32_t levelID) {
    if (LoadLevel) LoadLevel(levelID);
    else Framework::Log::Warning("Level {0} requested but no level manager is installed", levelID);
}

} // namespace GameLogic
