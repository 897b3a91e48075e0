/*
 * Takes the four kinds of advertisement through one path: LoadAd waits for the platform to be
 * ready, disposes of the held advertisement, creates a new one, attaches the load listener for its
 * kind and starts loading. The Play methods fetch the held advertisement through PrepareShow,
 * attach an interaction listener and show it. Each kind has one slot in m_Ads; a disposed
 * advertisement moves to m_Disposed and is normally freed on the next frame.
 */
#include "GameLogic/services/StoreAdManager.h"

#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "GameLogic/services/BannerAdLoadListener.h"
#include "GameLogic/services/BannerInteractionListener.h"
#include "GameLogic/services/FormalCustomControllerWrapper.h"
#include "GameLogic/services/InterstitialAdInteractionListener.h"
#include "GameLogic/services/InterstitialAdLoadListener.h"
#include "GameLogic/services/LocalAdPlatform.h"
#include "GameLogic/services/RewardVideoAdLoadListener.h"
#include "GameLogic/services/RewardVideoInteractionListener.h"
#include "GameLogic/services/SplashAdLoadListener.h"
#include "GameLogic/services/SplashInteractionListener.h"
#include "GameLogic/services/StoreSettings.h"

namespace GameLogic {

using Framework::Log;

namespace {
// A plain pointer, not a static object: nothing is torn down during static
// destruction, after the services the advertisements reach are gone.
StoreAdManager* g_Instance = nullptr;
} // namespace

StoreAdManager& StoreAdManager::Instance() {
    if (!g_Instance) g_Instance = new StoreAdManager();
    return *g_Instance;
}

bool StoreAdManager::IsValid() { return g_Instance != nullptr; }

// The pointer is cleared before the object is destroyed at the end of the scope, so IsValid() is
// already false while the destructor runs.
void StoreAdManager::Release() {
    std::unique_ptr<StoreAdManager> dying(g_Instance);
    g_Instance = nullptr;
}

StoreAdManager::StoreAdManager() = default;

StoreAdManager::~StoreAdManager() {
    for (auto& ad : m_Ads)
        if (ad) ad->Dispose();
}

IAdPlatform& StoreAdManager::Platform() {
    if (!m_Platform) m_Platform = std::make_unique<LocalAdPlatform>();
    return *m_Platform;
}

void StoreAdManager::SetPlatform(std::unique_ptr<IAdPlatform> platform) {
    for (int k = 0; k < static_cast<int>(AdKind::Count); ++k) DisposeAd(static_cast<AdKind>(k));
    // Freed now and not a frame later, because these advertisements may refer to the platform
    // replaced below. For that reason this must not be called from an advertisement's own
    // callback.
    m_Disposed.clear();
    m_Lifetime.Reset();
    // Lets the next load initialise the new platform.
    m_InitStarted = false;
    m_Platform = std::move(platform);
}

void StoreAdManager::Init() {
    // Marks the start, not the end: loads that arrive while the platform is still initialising
    // wait for it and do not call Init again.
    m_InitStarted = true;
    if (!m_Privacy) m_Privacy = std::make_unique<FormalCustomControllerWrapper>(this);
    Platform().Init(StoreSettings::ReadAdConfig(), m_Privacy.get());
    Log::Info("广告SDK初始化完毕");
}

AdRequest StoreAdManager::BuildRequest(AdKind kind, bool horizontal) {
    AdRequest r;
    r.Kind = kind;
    r.Horizontal = horizontal;
    r.SpaceId = StoreSettings::SpaceId(kind, horizontal);
    r.UserId = "123";
    if (kind != AdKind::Banner) r.ExtraData = "{}";
    if (kind == AdKind::RewardVideo) {
        r.RewardName = StoreSettings::RewardName();
        // This amount, 9, only goes into the request; the player is paid RewardMoney, 100, by the
        // interaction listener.
        r.RewardAmount = RequestRewardAmount;
    }
    return r;
}

void StoreAdManager::DisposeAd(AdKind kind) {
    std::unique_ptr<IAdvertisement>& slot = m_Ads[static_cast<int>(kind)];
    if (!slot) return;
    slot->Dispose();
    // The caller may be one of this advertisement's own callbacks.
    m_Disposed.push_back(std::move(slot));
    // Only the first entry starts the task. If two are disposed of in one frame, the second makes
    // the size 2 and is freed by the task already waiting.
    if (m_Disposed.size() == 1) FreeDisposedNextFrame().Forget(m_Lifetime);
}

Framework::Task<> StoreAdManager::FreeDisposedNextFrame() {
    co_await Framework::Async::NextFrame();
    m_Disposed.clear();
}

Framework::Task<> StoreAdManager::LoadAd(AdKind kind, bool horizontal) {
    co_await Framework::Async::BindLifetime(m_Lifetime);
    if (!Platform().IsInitialized()) {
        if (!m_InitStarted) Init();
        // The platform may finish on a later frame; the request waits, it is not lost.
        while (!Platform().IsInitialized()) co_await Framework::Async::NextFrame();
    }
    // Comes after the wait, so the old advertisement stays usable until then. If two loads of a
    // kind waited together, the later one disposes of what the earlier one created.
    DisposeAd(kind);
    AdRequest request = BuildRequest(kind, horizontal);
    std::unique_ptr<IAdvertisement> ad = Platform().CreateAd(request);
    if (!ad) {
        Log::Error("{0}广告创建失败", AdKindName(kind));
        co_return;
    }
    IAdvertisement* held = ad.get();
    // The slot is filled before Load, because the rewarded video's listener plays whatever Held()
    // returns. The raw pointer is needed since ad is empty after the move.
    m_Ads[static_cast<int>(kind)] = std::move(ad);
    switch (kind) {
    case AdKind::RewardVideo: held->SetLoadListener(std::make_unique<RewardVideoAdLoadListener>(this)); break;
    case AdKind::Banner: held->SetLoadListener(std::make_unique<BannerAdLoadListener>()); break;
    case AdKind::Splash: held->SetLoadListener(std::make_unique<SplashAdLoadListener>()); break;
    case AdKind::Interstitial: held->SetLoadListener(std::make_unique<InterstitialAdLoadListener>()); break;
    default: break;
    }
    held->Load();
}

Framework::Task<> StoreAdManager::LoadRewardVideoAd(bool horizontal) { return LoadAd(AdKind::RewardVideo, horizontal); }
Framework::Task<> StoreAdManager::LoadBannerAd(bool isHorizontal) { return LoadAd(AdKind::Banner, isHorizontal); }
Framework::Task<> StoreAdManager::LoadSplashAd(bool isHorizontal) { return LoadAd(AdKind::Splash, isHorizontal); }
Framework::Task<> StoreAdManager::LoadInterstitialAd(bool isHorizontal) {
    return LoadAd(AdKind::Interstitial, isHorizontal);
}

IAdvertisement* StoreAdManager::PrepareShow(AdKind kind) {
    // Tests m_Platform directly, since Platform() would create one just to find nothing to show.
    if (!m_Platform || !m_Platform->IsInitialized()) return nullptr;
    IAdvertisement* ad = Held(kind);
    if (!ad) Log::Warning("{0}广告未加载，无法播放", AdKindName(kind));
    return ad;
}

void StoreAdManager::PlayRewardVideoAd() {
    if (IAdvertisement* ad = PrepareShow(AdKind::RewardVideo)) {
        ad->SetInteractionListener(std::make_unique<RewardVideoInteractionListener>());
        ad->Show();
    }
}

void StoreAdManager::PlayBannerAd(bool baseLine, int offset) {
    if (IAdvertisement* ad = PrepareShow(AdKind::Banner)) {
        ad->SetBannerPosition(baseLine, offset);
        ad->SetInteractionListener(std::make_unique<BannerInteractionListener>());
        ad->Show();
    }
}

void StoreAdManager::PlaySplashAd() {
    if (IAdvertisement* ad = PrepareShow(AdKind::Splash)) {
        // This listener needs the manager because it disposes of the advertisement when it is
        // skipped or its time is over.
        ad->SetInteractionListener(std::make_unique<SplashInteractionListener>(this));
        ad->Show();
    }
}

void StoreAdManager::PlayInterstitialAd() {
    if (IAdvertisement* ad = PrepareShow(AdKind::Interstitial)) {
        ad->SetInteractionListener(std::make_unique<InterstitialAdInteractionListener>());
        ad->Show();
    }
}

} // namespace GameLogic
