#include "GameLogic/services/RewardVideoAdLoadListener.h"

#include "Framework/core/Log.h"
#include "GameLogic/services/IAdvertisement.h"
#include "GameLogic/services/StoreAdManager.h"

namespace GameLogic {

void RewardVideoAdLoadListener::OnError(int code, const std::string& message) {
    Framework::Log::Error("加载激励视频错误! 错误 code: {0} message: {1}", code, message.empty() ? "NULL" : message);
}

void RewardVideoAdLoadListener::OnAdCached(IAdvertisement& ad) {
    // Callbacks arrive on the main thread, with the advertisement.
    Framework::Log::Info("{0}素材 Cached 完毕! ad != null: {1} Thread On MainThread: {2}", AdKindName(ad.Kind()), true,
                         true);
}

void RewardVideoAdLoadListener::OnAdLoaded(IAdvertisement& ad) {
    Framework::Log::Info("{0}素材 Load 完毕! ad != null: {1} Thread On MainThread: {2}", AdKindName(ad.Kind()), true,
                         true);
    if (m_Manager) m_Manager->PlayRewardVideoAd();
}

} // namespace GameLogic
