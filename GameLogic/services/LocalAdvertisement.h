#pragma once
// LocalAdvertisement: one advertisement of the local platform. Loading ends after
// a short real-time delay (or with the load error); showing opens LocalAdWindow,
// which reports back what the player (or the chosen outcome) did. Owns its
// listeners; a listener replaced while it may be running is kept until the next
// show. Refers to its platform, which outlives it.
#include "Framework/async/LifetimeToken.h"
#include "Framework/async/Task.h"
#include "GameLogic/services/IAdvertisement.h"

#include <memory>
#include <vector>

namespace GameLogic {

class LocalAdPlatform;

class LocalAdvertisement : public IAdvertisement {
public:
    LocalAdvertisement(LocalAdPlatform& platform, AdRequest request);
    ~LocalAdvertisement() override;

    AdKind Kind() const override { return m_Request.Kind; }
    const AdRequest& Request() const override { return m_Request; }
    void SetLoadListener(std::unique_ptr<IAdLoadListener> listener) override;
    void SetInteractionListener(std::unique_ptr<IAdInteractionListener> listener) override;
    void Load() override;
    void Show() override;
    void Dispose() override;
    void SetBannerPosition(bool baseLine, int offset) override;

    bool IsLoaded() const { return m_Loaded; }
    bool IsDisposed() const { return m_Disposed; }
    int ShowCount() const { return m_ShowCount; }
    // Alive until disposed or deleted: the window checks it before each report.
    Framework::LifetimeWatcher Watch() const { return m_Lifetime.Watch(); }
    LocalAdPlatform& Platform() const { return m_Platform; }

    // What the window saw; each goes to the interaction listener.
    void ReportShow();
    void ReportValidShow();
    void ReportClick();
    void ReportVideoComplete();
    void ReportVideoError();
    void ReportRewardVerified();
    void ReportSkip();
    void ReportTimeOver();
    void ReportClose();

private:
    Framework::Task<> LoadAfterDelay();
    template <class F>
    void Report(F&& call);

    LocalAdPlatform& m_Platform;
    AdRequest m_Request;
    std::unique_ptr<IAdLoadListener> m_LoadListener;
    std::unique_ptr<IAdInteractionListener> m_Interaction;
    std::vector<std::unique_ptr<IAdInteractionListener>> m_Replaced;
    Framework::LifetimeToken m_Lifetime;
    bool m_Loaded = false;
    bool m_Disposed = false;
    bool m_BaseLine = false;
    int m_Offset = 0;
    int m_ShowCount = 0;
};

} // namespace GameLogic
