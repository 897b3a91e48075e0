#pragma once
// IAdLoadListener: what an advertisement reports while it loads. Cached is sent
// by rewarded videos only.
#include <string>

namespace GameLogic {

class IAdvertisement;

class IAdLoadListener {
public:
    virtual ~IAdLoadListener() = default;
    virtual void OnError(int code, const std::string& message) = 0;
    virtual void OnAdLoaded(IAdvertisement& ad) = 0;
    virtual void OnAdCached(IAdvertisement& /*ad*/) {}
};

} // namespace GameLogic
