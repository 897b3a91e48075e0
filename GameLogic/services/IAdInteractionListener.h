#pragma once
// IAdInteractionListener: what a shown advertisement reports. Every callback is
// empty here; each kind's listener overrides the ones it acts on.
#include <string>

namespace GameLogic {

class IAdvertisement;

class IAdInteractionListener {
public:
    virtual ~IAdInteractionListener() = default;
    virtual void OnAdShow(IAdvertisement& /*ad*/) {}
    virtual void OnAdValidShow(IAdvertisement& /*ad*/) {}
    virtual void OnAdClick(IAdvertisement& /*ad*/) {}
    virtual void OnAdClose(IAdvertisement& /*ad*/) {}
    virtual void OnVideoComplete(IAdvertisement& /*ad*/) {}
    virtual void OnVideoError(IAdvertisement& /*ad*/) {}
    virtual void OnRewardVerified(IAdvertisement& /*ad*/, bool /*verified*/, int /*amount*/,
                                  const std::string& /*rewardName*/, int /*code*/, const std::string& /*message*/) {}
    virtual void OnAdSkip(IAdvertisement& /*ad*/) {}
    virtual void OnAdTimeOver(IAdvertisement& /*ad*/) {} // splash: its time ran out
};

} // namespace GameLogic
