#include "GameLogic/services/InterstitialAdLoadListener.h"

#include "Framework/core/Log.h"
#include "GameLogic/services/IAdvertisement.h"

namespace GameLogic {

void InterstitialAdLoadListener::OnError(int code, const std::string& message) {
    // An empty message is logged as NULL, so the line does not end in a blank.
    Framework::Log::Error("加载{0}广告错误! 错误 code: {1} message: {2}", AdKindName(AdKind::Interstitial), code,
                          message.empty() ? "NULL" : message);
}

void InterstitialAdLoadListener::OnAdLoaded(IAdvertisement& ad) {
    Framework::Log::Info("{0}广告 Load 完毕!", AdKindName(ad.Kind()));
}

} // namespace GameLogic
