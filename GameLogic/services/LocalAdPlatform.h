#pragma once
// LocalAdPlatform: the desktop build's advertising platform. Initialisation
// finishes a few frames after Init; advertisements load after a short real-time
// delay and show in LocalAdWindow, a full-screen window of ours. How a video
// ends is the player's choice unless --ad-result picks it (complete, skip, fail)
// or makes every load fail (load-error). Keeps the configuration it was given
// (it holds secrets and is never logged) and the caller's privacy controller.
#include "GameLogic/services/AdTypes.h"
#include "GameLogic/services/IAdPlatform.h"

#include "Framework/async/LifetimeToken.h"
#include "Framework/async/Task.h"

#include <memory>
#include <string>

namespace GameLogic {

class IAdPrivacyController;
class LocalAdvertisement;

class LocalAdPlatform : public IAdPlatform {
public:
    enum class Outcome { Player, Complete, Skip, Fail, LoadError };
    // "" is Player; false for a text that names no outcome.
    static bool ParseOutcome(const std::string& text, Outcome& out);

    // Real seconds of the local advertisements.
    struct Timing {
        int InitFrames = 3;
        float LoadSeconds = 0.5f;
        float VideoSeconds = 5.f;    // length of a video (reward, interstitial, splash)
        float CloseAfter = 2.f;      // the close (skip) button appears
        float FailAt = 1.f;          // a failing video stops here
        float AutoCloseDelay = 0.5f; // a decided outcome closes itself after its end
    };
    static constexpr int LoadErrorCode = 40020;

    LocalAdPlatform(); // outcome from the launch options (--ad-result)
    explicit LocalAdPlatform(Outcome outcome);
    ~LocalAdPlatform() override;

    bool IsInitialized() const override { return m_Initialized; }
    void Init(const AdConfig& config, const IAdPrivacyController* privacy) override;
    std::unique_ptr<IAdvertisement> CreateAd(const AdRequest& request) override;

    Outcome GetOutcome() const { return m_Outcome; }
    void SetOutcome(Outcome outcome) { m_Outcome = outcome; }
    Timing& GetTiming() { return m_Timing; }
    const Timing& GetTiming() const { return m_Timing; }
    const IAdPrivacyController* Privacy() const { return m_Privacy; }
    int InitCount() const { return m_InitCount; }

private:
    Framework::Task<> FinishInit();

    Outcome m_Outcome = Outcome::Player;
    Timing m_Timing;
    AdConfig m_Config;
    const IAdPrivacyController* m_Privacy = nullptr;
    bool m_Initialized = false;
    int m_InitCount = 0;
    Framework::LifetimeToken m_Lifetime;
};

// What LocalAdWindow is shown with (by name, as its user data): the advertisement it
// reports to, watched, and how the video plays.
struct LocalAdSession {
    Framework::LifetimeWatcher Alive;
    LocalAdvertisement* Ad = nullptr;
    AdKind Kind = AdKind::RewardVideo;
    LocalAdPlatform::Outcome Outcome = LocalAdPlatform::Outcome::Player;
    LocalAdPlatform::Timing Timing;
    static constexpr const char* Window = "LocalAdWindow";
};

} // namespace GameLogic
