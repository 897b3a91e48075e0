#pragma once
// SplashAdLoadListener: logs the splash advertisement's load result (error or loaded).
#include "GameLogic/services/IAdLoadListener.h"

namespace GameLogic {

class SplashAdLoadListener : public IAdLoadListener {
public:
    void OnError(int code, const std::string& message) override;
    void OnAdLoaded(IAdvertisement& ad) override;
};

} // namespace GameLogic
