#pragma once
// BannerAdLoadListener: logs the banner advertisement's load result (error or loaded).
#include "GameLogic/services/IAdLoadListener.h"

namespace GameLogic {

class BannerAdLoadListener : public IAdLoadListener {
public:
    void OnError(int code, const std::string& message) override;
    void OnAdLoaded(IAdvertisement& ad) override;
};

} // namespace GameLogic
