#pragma once
// RewardVideoAdLoadListener: logs the rewarded video's load results and plays it
// as soon as it has loaded. Holds the manager (which outlives its advertisements).
#include "GameLogic/services/IAdLoadListener.h"

namespace GameLogic {

class StoreAdManager;

class RewardVideoAdLoadListener : public IAdLoadListener {
public:
    explicit RewardVideoAdLoadListener(StoreAdManager* manager) : m_Manager(manager) {}
    void OnError(int code, const std::string& message) override;
    void OnAdLoaded(IAdvertisement& ad) override;
    void OnAdCached(IAdvertisement& ad) override;

private:
    StoreAdManager* m_Manager;
};

} // namespace GameLogic
