#pragma once
// StoreAdManager: the game's single access point to the advertising platform. It
// initialises the platform on first use, holds at most one advertisement of each
// kind (a new load disposes of the old one), shows a rewarded video as soon as it
// has loaded and grants the reward when the platform verifies it. Owns the
// platform (LocalAdPlatform unless one was installed), the privacy controller
// and the four advertisements.
#include "Framework/async/LifetimeToken.h"
#include "Framework/async/Task.h"
#include "GameLogic/services/AdTypes.h"
#include "GameLogic/services/IAdPlatform.h"
#include "GameLogic/services/IAdvertisement.h"

#include <memory>
#include <vector>

namespace GameLogic {

class FormalCustomControllerWrapper;

// Not a GameBase::Singleton: that base's creation hook is also named Init, and the
// platform must be initialised by the first load, not by the first access.
class StoreAdManager {
public:
    static StoreAdManager& Instance();
    static bool IsValid();
    // Deletes the instance (tests; the end of the run); the next Instance() makes a new one.
    static void Release();

    static constexpr int RewardMoney = 100;
    static constexpr int RequestRewardAmount = 9;

    void Init();
    Framework::Task<> LoadRewardVideoAd(bool horizontal);
    void PlayRewardVideoAd();
    Framework::Task<> LoadBannerAd(bool isHorizontal);
    void PlayBannerAd(bool baseLine, int offset);
    Framework::Task<> LoadSplashAd(bool isHorizontal);
    void PlaySplashAd();
    Framework::Task<> LoadInterstitialAd(bool isHorizontal);
    void PlayInterstitialAd();

    // The advertisement held for a kind, null when none.
    IAdvertisement* rewardAd() const { return Held(AdKind::RewardVideo); }
    IAdvertisement* bannerAd() const { return Held(AdKind::Banner); }
    IAdvertisement* splashAd() const { return Held(AdKind::Splash); }
    IAdvertisement* interstitialAd() const { return Held(AdKind::Interstitial); }
    IAdvertisement* Held(AdKind kind) const { return m_Ads[static_cast<int>(kind)].get(); }
    // Disposes of and forgets the advertisement of a kind.
    void DisposeAd(AdKind kind);

    // The request a load of this kind sends (space id by kind and orientation).
    static AdRequest BuildRequest(AdKind kind, bool horizontal);

    IAdPlatform& Platform();
    void SetPlatform(std::unique_ptr<IAdPlatform> platform);
    const FormalCustomControllerWrapper* PrivacyController() const { return m_Privacy.get(); }

    StoreAdManager();
    ~StoreAdManager();
    StoreAdManager(const StoreAdManager&) = delete;
    StoreAdManager& operator=(const StoreAdManager&) = delete;

private:

    Framework::Task<> LoadAd(AdKind kind, bool horizontal);
    IAdvertisement* PrepareShow(AdKind kind);
    Framework::Task<> FreeDisposedNextFrame();

    std::unique_ptr<IAdPlatform> m_Platform;
    std::unique_ptr<FormalCustomControllerWrapper> m_Privacy;
    std::unique_ptr<IAdvertisement> m_Ads[static_cast<int>(AdKind::Count)];
    // Disposed inside one of their own callbacks: freed a frame later.
    std::vector<std::unique_ptr<IAdvertisement>> m_Disposed;
    Framework::LifetimeToken m_Lifetime;
    bool m_InitStarted = false;
};

} // namespace GameLogic
