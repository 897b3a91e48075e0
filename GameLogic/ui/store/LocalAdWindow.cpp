/*
 * Runs an advertisement on a timer: OnRefresh takes the session, Start resets the run, and
 * OnUpdate feeds frame time to Advance, which ends it, fails it or lets it be skipped. Each step
 * is reported through Ad(), asked afresh for every report so that an advertisement gone in between
 * is not touched. m_Closing is set before each Close(), so a run is closed only once whether the
 * button, the back key or the timer asks for it.
 */
#include "GameLogic/ui/store/LocalAdWindow.h"
#include "Framework/i18n/Localization.h"

#include "Engine/app/Application.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/Text.h"
#include "GameLogic/services/LocalAdvertisement.h"

#include <cmath>
#include <string>

namespace GameLogic {

namespace {
const char* Title(AdKind kind) {
    switch (kind) {
    case AdKind::RewardVideo: return N_("激励视频广告");
    case AdKind::Banner: return N_("横幅广告");
    case AdKind::Splash: return N_("开屏广告");
    case AdKind::Interstitial: return N_("插屏广告");
    default: return N_("广告");
    }
}
} // namespace

void LocalAdWindow::ScriptGenerator() {
    m_tmpTitle = FindChildComponent<Framework::Text>("Root/m_tmpTitle");
    m_btnVideo = FindChildComponent<Framework::Button>("Root/m_btnVideo");
    m_tmpCountdown = FindChildComponent<Framework::Text>("Root/m_btnVideo/m_tmpCountdown");
    m_tmpStatus = FindChildComponent<Framework::Text>("Root/m_tmpStatus");
    m_btnClose = FindChildComponent<Framework::Button>("Root/m_btnClose");
    m_tmpClose = FindChildComponent<Framework::Text>("Root/m_btnClose/m_tmpClose");
}

void LocalAdWindow::RegisterEvent() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickClose(); }, this);
    if (m_btnVideo) m_btnVideo->onClick.AddListener([this] { OnClickVideo(); }, this);
}

void LocalAdWindow::OnCreate() {
    // The battle must not run on behind the video.
    auto& app = Engine::Application::Instance();
    // Read before the scale is zeroed, because OnDestroy puts this value back.
    m_SavedTimeScale = app.TimeScale();
    app.SetTimeScale(0.f);
    m_HoldsTime = true;
}

void LocalAdWindow::OnDestroy() {
    // Leave a time scale someone set meanwhile alone.
    auto& app = Engine::Application::Instance();
    // Only a scale still at 0 is taken as this window's own. A game that already stood at 0 when
    // the window opened gets 0 back.
    if (m_HoldsTime && app.TimeScale() == 0.f) app.SetTimeScale(m_SavedTimeScale);
    m_HoldsTime = false;
}

void LocalAdWindow::OnRefresh() {
    // The pointer form of any_cast gives null for missing or differently typed user data instead
    // of throwing.
    const auto* s = std::any_cast<Session>(&UserData());
    if (!s) return;
    // Shown again (the same advertisement played once more): a new run of the video.
    if (m_Started && s->Alive.Id() == m_Session.Alive.Id() && s->Ad == m_Session.Ad && !m_Closing &&
        m_State == State::Playing)
        return;
    // Reached for a first session, for another advertisement, or for a repeat after the run ended,
    // failed or began closing. A refresh in the middle of the same run has returned above, so its
    // clock is not reset.
    m_Session = *s;
    Start();
}

// A watcher that is unbound counts as gone, just like a dead one. Callers then get null and skip
// their report, and the raw pointer in the session is not followed.
LocalAdvertisement* LocalAdWindow::Ad() const {
    return m_Session.Alive.IsBound() && m_Session.Alive.IsAlive() ? m_Session.Ad : nullptr;
}

void LocalAdWindow::Start() {
    m_Started = true;
    m_Closing = false;
    m_State = State::Playing;
    m_Elapsed = 0.f;
    m_CloseShown = false;
    if (m_btnClose) m_btnClose->GetGameObject()->SetActive(false);
    if (m_tmpTitle) m_tmpTitle->SetText(Title(m_Session.Kind));
    if (m_tmpStatus) m_tmpStatus->SetText("");
    // Needs the state and elapsed time reset above: with VideoSeconds at 15 the countdown then
    // opens at 15, not where the last run stopped.
    RefreshTexts();
    if (LocalAdvertisement* ad = Ad()) ad->ReportShow();
    if (LocalAdvertisement* ad = Ad()) ad->ReportValidShow();
    // Banners and splashes may be left at once.
    if (m_Session.Kind == AdKind::Splash) ShowClose(N_("跳过"));
    if (m_Session.Kind == AdKind::Banner) ShowClose(N_("关闭"));
}

void LocalAdWindow::OnUpdate() {
    if (m_Closing) return;
    if (!m_Started) return;
    if (!Ad()) { // disposed of (a new load) or gone with its platform
        m_Closing = true;
        Close();
        return;
    }
    // Unscaled time is needed because OnCreate set the time scale to 0; scaled time would never
    // reach the end.
    Advance(Engine::Application::Instance().Time().unscaledDeltaTime);
}

// At most one timed change happens per frame, and the order decides ties: a decided failure wins
// over the end, and the end over the skip button. With CloseAfter 5 and VideoSeconds 15 the skip
// label comes at 5 and the end at 15; one long frame past both goes straight to the end.
void LocalAdWindow::Advance(float dt) {
    const LocalAdPlatform::Timing& t = m_Session.Timing;
    m_Elapsed += dt;
    if (m_State == State::Playing) {
        if (m_Session.Outcome == LocalAdPlatform::Outcome::Fail && m_Elapsed >= t.FailAt) {
            FailVideo();
        } else if (HasEnd() && m_Elapsed >= t.VideoSeconds) {
            EndVideo();
        } else if (!m_CloseShown && m_Elapsed >= t.CloseAfter) {
            ShowClose(N_("跳过"));
        }
        // EndVideo closes a splash itself, so nothing more may be done with this run.
        if (m_Closing) return;
        // A decided skip presses the button in the frame it is available. For a splash that is the
        // first update, as Start already showed its button.
        if (m_State == State::Playing && m_CloseShown && m_Session.Outcome == LocalAdPlatform::Outcome::Skip &&
            m_Session.Kind != AdKind::Banner) {
            OnClickClose();
            return;
        }
    } else if (Decided() && m_Elapsed - m_EndedAt >= t.AutoCloseDelay) {
        // Both times are on the same clock: ended at 15 with a delay of 2, it closes at 17. With
        // the outcome left to the player this branch is not taken and the window waits for a
        // click.
        OnClickClose();
        return;
    }
    RefreshTexts();
}

void LocalAdWindow::ShowClose(const char* label) {
    // This flag, not the button, is what OnClickClose checks, so closing by timer works even when
    // the button was not found.
    m_CloseShown = true;
    if (m_btnClose) m_btnClose->GetGameObject()->SetActive(true);
    if (m_tmpClose) m_tmpClose->SetText(label);
}

void LocalAdWindow::EndVideo() {
    // Set before the reports: OnClickClose reports a skip only while Playing, so a close from here
    // on is not counted as one.
    m_State = State::Ended;
    m_EndedAt = m_Elapsed;
    if (m_tmpStatus) m_tmpStatus->SetText(m_Session.Kind == AdKind::RewardVideo ? N_("奖励已发放") : "");
    ShowClose(N_("关闭"));
    if (m_Session.Kind == AdKind::Splash) {
        // A splash ends with its time; it does not wait for the player.
        if (LocalAdvertisement* ad = Ad()) ad->ReportTimeOver();
        if (LocalAdvertisement* ad = Ad()) ad->ReportClose();
        m_Closing = true;
        Close();
        return;
    }
    // Completion is reported before the reward, and only a rewarded video goes on to verify one.
    if (LocalAdvertisement* ad = Ad()) ad->ReportVideoComplete();
    if (m_Session.Kind == AdKind::RewardVideo)
        if (LocalAdvertisement* ad = Ad()) ad->ReportRewardVerified();
}

// Ends the run with an error report alone: neither completion nor reward is reported. The end time
// is kept so that a decided failure can close by itself later.
void LocalAdWindow::FailVideo() {
    m_State = State::Failed;
    m_EndedAt = m_Elapsed;
    if (m_tmpStatus) m_tmpStatus->SetText(N_("视频播放失败"));
    ShowClose(N_("关闭"));
    if (LocalAdvertisement* ad = Ad()) ad->ReportVideoError();
}

// Shared by the button, the back key and the timer. A skip is reported before the close, and only
// for a run cut short; a banner has no end, so leaving it is a plain close.
void LocalAdWindow::OnClickClose() {
    if (m_Closing || !m_CloseShown) return;
    m_Closing = true;
    if (m_State == State::Playing && HasEnd())
        if (LocalAdvertisement* ad = Ad()) ad->ReportSkip();
    if (LocalAdvertisement* ad = Ad()) ad->ReportClose();
    Close();
}

void LocalAdWindow::OnClickVideo() {
    if (LocalAdvertisement* ad = Ad()) ad->ReportClick();
}

void LocalAdWindow::RefreshTexts() {
    if (!m_tmpCountdown) return;
    // A failed run shows no number; a finished one and a banner show 0.
    if (!HasEnd() || m_State != State::Playing) {
        m_tmpCountdown->SetText(m_State == State::Failed ? "" : "0");
        return;
    }
    // Rounded up, so 4.2 seconds left reads 5 and 1 stays until the end. The clamp keeps an
    // overshoot from showing a negative number.
    const float left = m_Session.Timing.VideoSeconds - m_Elapsed;
    m_tmpCountdown->SetText(std::to_string(static_cast<int>(std::ceil(left > 0.f ? left : 0.f))));
}

bool LocalAdWindow::OnBack() {
    // Before the close shows the video cannot be left, as on a phone's ad screen.
    if (m_btnClose && m_btnClose->GetGameObject()->ActiveSelf()) OnClickClose();
    return true;
}

} // namespace GameLogic
