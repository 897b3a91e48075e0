#pragma once
// InterstitialAdLoadListener: logs the interstitial advertisement's load result (error or loaded).
#include "GameLogic/services/IAdLoadListener.h"

namespace GameLogic {

class InterstitialAdLoadListener : public IAdLoadListener {
public:
    void OnError(int code, const std::string& message) override;
    void OnAdLoaded(IAdvertisement& ad) override;
};

} // namespace GameLogic
