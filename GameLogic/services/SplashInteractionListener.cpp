#include "GameLogic/services/SplashInteractionListener.h"

#include "GameLogic/services/StoreAdManager.h"

namespace GameLogic {

// Disposing deletes the advertisement and this listener: nothing may follow the call.
void SplashInteractionListener::OnAdSkip(IAdvertisement&) {
    if (m_Manager) m_Manager->DisposeAd(AdKind::Splash);
}

void SplashInteractionListener::OnAdTimeOver(IAdvertisement&) {
    if (m_Manager) m_Manager->DisposeAd(AdKind::Splash);
}

} // namespace GameLogic
