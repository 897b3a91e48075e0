#pragma once
// IAdPlatform: the advertising service as the game uses it. A mobile port wraps
// the store's advertising SDK; the desktop build uses LocalAdPlatform.
// Initialisation may finish on a later frame: callers poll IsInitialized.
#include "GameLogic/services/AdTypes.h"

#include <memory>

namespace GameLogic {

class IAdvertisement;
class IAdPrivacyController;

class IAdPlatform {
public:
    virtual ~IAdPlatform() = default;
    virtual bool IsInitialized() const = 0;
    // The controller stays owned by the caller and must outlive the platform's use of it.
    virtual void Init(const AdConfig& config, const IAdPrivacyController* privacy) = 0;
    virtual std::unique_ptr<IAdvertisement> CreateAd(const AdRequest& request) = 0;
};

} // namespace GameLogic
