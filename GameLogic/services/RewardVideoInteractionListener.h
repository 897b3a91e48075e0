#pragma once
// RewardVideoInteractionListener: grants the reward when the platform verifies a
// watched rewarded video, and holds the battle (PauseReason::Advertisement) from the
// video's showing to its close or failure; the rest is ignored.
#include "GameLogic/services/IAdInteractionListener.h"

#include <functional>
#include <string>

namespace GameLogic {

class RewardVideoInteractionListener : public IAdInteractionListener {
public:
    void OnRewardVerified(IAdvertisement& ad, bool verified, int amount, const std::string& rewardName, int code,
                          const std::string& message) override;
    void OnAdClick(IAdvertisement& ad) override;
    void OnAdShow(IAdvertisement& ad) override;
    void OnAdClose(IAdvertisement& ad) override;
    void OnVideoError(IAdvertisement& ad) override;
    ~RewardVideoInteractionListener() override;

    // The reward's floating tip (UITipsHelper.ShowRewardTips), wired by GameLogicModule.
    static inline std::function<void(const std::string& icon, int num, const std::string& color, int fontSize)> ShowRewardTips;

private:
    bool m_Holding = false;
};

} // namespace GameLogic
