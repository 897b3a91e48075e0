#pragma once
// IAdvertisement: one advertisement made from a request. It owns the listeners
// attached to it; Dispose stops it (no callback follows) and the owner then
// deletes it.
#include "GameLogic/services/AdTypes.h"

#include <memory>

namespace GameLogic {

class IAdLoadListener;
class IAdInteractionListener;

class IAdvertisement {
public:
    virtual ~IAdvertisement() = default;
    virtual AdKind Kind() const = 0;
    virtual const AdRequest& Request() const = 0;
    virtual void SetLoadListener(std::unique_ptr<IAdLoadListener> listener) = 0;
    virtual void SetInteractionListener(std::unique_ptr<IAdInteractionListener> listener) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Dispose() = 0;
    // Banners only, before Show.
    virtual void SetBannerPosition(bool /*baseLine*/, int /*offset*/) {}
};

} // namespace GameLogic
