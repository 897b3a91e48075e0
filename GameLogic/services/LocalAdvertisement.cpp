#include "GameLogic/services/LocalAdvertisement.h"

#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/services/IAdInteractionListener.h"
#include "GameLogic/services/IAdLoadListener.h"
#include "GameLogic/services/LocalAdPlatform.h"

namespace GameLogic {

using Framework::Log;

LocalAdvertisement::LocalAdvertisement(LocalAdPlatform& platform, AdRequest request)
    : m_Platform(platform), m_Request(std::move(request)) {}

LocalAdvertisement::~LocalAdvertisement() { Dispose(); }

void LocalAdvertisement::SetLoadListener(std::unique_ptr<IAdLoadListener> listener) {
    m_LoadListener = std::move(listener);
}

void LocalAdvertisement::SetInteractionListener(std::unique_ptr<IAdInteractionListener> listener) {
    // The old listener may be the one whose callback is making this call, so it is kept alive here
    // and freed by a later Show.
    if (m_Interaction) m_Replaced.push_back(std::move(m_Interaction));
    m_Interaction = std::move(listener);
}

void LocalAdvertisement::SetBannerPosition(bool baseLine, int offset) {
    m_BaseLine = baseLine;
    m_Offset = offset;
}

void LocalAdvertisement::Load() {
    if (m_Disposed) return;
    LoadAfterDelay().Forget(m_Lifetime);
}

Framework::Task<> LocalAdvertisement::LoadAfterDelay() {
    // The wait runs on real time, so loading goes on while an open advertisement window holds the
    // game's time scale at zero.
    co_await Framework::Async::Delay(m_Platform.GetTiming().LoadSeconds, true);
    // Held as a local, so the check after OnAdLoaded does not have to read this object, which the
    // callback may have deleted.
    const Framework::LifetimeWatcher alive = m_Lifetime.Watch();
    // Read after the delay, so an outcome set during the load still counts.
    if (m_Platform.GetOutcome() == LocalAdPlatform::Outcome::LoadError) {
        if (m_LoadListener) m_LoadListener->OnError(LocalAdPlatform::LoadErrorCode, "本地广告平台: 没有可用的广告");
        co_return;
    }
    // Set before the callback, so a listener can call Show from within OnAdLoaded.
    m_Loaded = true;
    if (m_LoadListener) m_LoadListener->OnAdLoaded(*this);
    // The listener may have disposed of this advertisement (a new load).
    if (alive.IsAlive() && m_LoadListener && m_Request.Kind == AdKind::RewardVideo) m_LoadListener->OnAdCached(*this);
}

void LocalAdvertisement::Show() {
    if (m_Disposed) return;
    if (!m_Loaded) {
        Log::Warning("本地广告平台: {0}广告尚未加载完成", AdKindName(Kind()));
        return;
    }
    ++m_ShowCount;
    if (m_ShowCount > 1) m_Replaced.clear(); // no callback of the last show is running now
    LocalAdSession s;
    s.Alive = m_Lifetime.Watch();
    s.Ad = this;
    s.Kind = Kind();
    s.Outcome = m_Platform.GetOutcome();
    s.Timing = m_Platform.GetTiming();
    Framework::UIModule::Instance().ShowUI(LocalAdSession::Window, {std::any(s)});
}

void LocalAdvertisement::Dispose() {
    if (m_Disposed) return;
    // Set before the reset, so a call that comes back during it returns at once.
    m_Disposed = true;
    // Ends the load; an open window sees the advertisement gone and closes itself.
    m_Lifetime.Reset();
}

// The single gate for reports: after Dispose, or with no listener attached, nothing is called. The
// callback may dispose of this advertisement, so no member is touched after it.
template <class F>
void LocalAdvertisement::Report(F&& call) {
    if (m_Disposed || !m_Interaction) return;
    call(*m_Interaction);
}

void LocalAdvertisement::ReportShow() {
    Report([this](IAdInteractionListener& l) { l.OnAdShow(*this); });
}
void LocalAdvertisement::ReportValidShow() {
    Report([this](IAdInteractionListener& l) { l.OnAdValidShow(*this); });
}
void LocalAdvertisement::ReportClick() {
    Report([this](IAdInteractionListener& l) { l.OnAdClick(*this); });
}
void LocalAdvertisement::ReportVideoComplete() {
    Report([this](IAdInteractionListener& l) { l.OnVideoComplete(*this); });
}
void LocalAdvertisement::ReportVideoError() {
    Report([this](IAdInteractionListener& l) { l.OnVideoError(*this); });
}
void LocalAdvertisement::ReportRewardVerified() {
    Report([this](IAdInteractionListener& l) {
        l.OnRewardVerified(*this, true, m_Request.RewardAmount, m_Request.RewardName, 0, "");
    });
}
void LocalAdvertisement::ReportSkip() {
    Report([this](IAdInteractionListener& l) { l.OnAdSkip(*this); });
}
void LocalAdvertisement::ReportTimeOver() {
    Report([this](IAdInteractionListener& l) { l.OnAdTimeOver(*this); });
}
void LocalAdvertisement::ReportClose() {
    Report([this](IAdInteractionListener& l) { l.OnAdClose(*this); });
}

} // namespace GameLogic
