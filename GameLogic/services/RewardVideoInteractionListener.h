#pragma once
// RewardVideoInteractionListener: grants the reward when the platform verifies a
// watched rewarded video; everything else the video reports is ignored.
#include "GameLogic/services/IAdInteractionListener.h"

namespace GameLogic {

class RewardVideoInteractionListener : public IAdInteractionListener {
public:
    void OnRewardVerified(IAdvertisement& ad, bool verified, int amount, const std::string& rewardName, int code,
                          const std::string& message) override;
    void OnAdClick(IAdvertisement& ad) override;
};

} // namespace GameLogic
