#pragma once
// SplashInteractionListener: disposes of the splash advertisement once it is
// skipped or its time is over. Holds the manager, which owns the advertisement.
#include "GameLogic/services/IAdInteractionListener.h"

namespace GameLogic {

class StoreAdManager;

class SplashInteractionListener : public IAdInteractionListener {
public:
    explicit SplashInteractionListener(StoreAdManager* manager) : m_Manager(manager) {}
    void OnAdSkip(IAdvertisement& ad) override;
    void OnAdTimeOver(IAdvertisement& ad) override;

private:
    StoreAdManager* m_Manager;
};

} // namespace GameLogic
