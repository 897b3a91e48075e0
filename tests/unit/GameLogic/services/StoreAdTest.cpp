// Rewarded advertisements through the local platform: waiting for the platform,
// the request, watching to the end, skipping, failing, load errors, a second load
// disposing of the first, the battle's time held while the video shows.
#include "StoreFixture.h"

#include "GameLogic/services/FormalCustomControllerWrapper.h"
#include "GameLogic/services/LocalAdPlatform.h"
#include "GameLogic/ui/store/LocalAdWindow.h"
#include "GameLogic/services/LocalAdvertisement.h"
#include "GameLogic/services/RewardVideoInteractionListener.h"
#include "GameLogic/services/StoreSettings.h"
#include "GameLogic/ui/common/CommonUISeams.h"

using namespace GameLogic;
using Engine::LogLevel;
using Outcome = LocalAdPlatform::Outcome;

namespace {

class StoreAdTest : public StoreFixture {
protected:
    // A new profile makes the balance start at 0, so the money checks below can use absolute
    // amounts. The tips window has to be up before a test begins.
    void SetUp() override {
        StoreFixture::SetUp();
        GamePlayManager::Instance().SetPlayer(std::make_unique<Player>());
        UITipsHelper::Init();
        ASSERT_EQ(Play("wait-window UITipsWindow 2\n"), 0);
    }
    // Installs a platform with a fixed outcome. The manager takes ownership, so the pointer is
    // read before the move, and the reference returned is good until the manager gets another
    // platform.
    LocalAdPlatform& UsePlatform(Outcome outcome) {
        auto p = std::make_unique<LocalAdPlatform>(outcome);
        LocalAdPlatform* raw = p.get();
        StoreAdManager::Instance().SetPlatform(std::move(p));
        return *raw;
    }
    static int Money() { return GamePlayManager::Instance().GetPlayer()->GetMoney(); }
    // Null while no video is on screen.
    static LocalAdWindow* Window() { return Framework::UIModule::Instance().GetWindow<LocalAdWindow>(); }
};

TEST_F(StoreAdTest, WatchedToTheEndGrantsOneHundredWithTheBattleHeld) {
    LocalAdPlatform& platform = UsePlatform(Outcome::Player);
    // Not the default of 1, so that the check after the close can tell restoring the old speed
    // from simply setting 1.
    Engine::Application::Instance().SetTimeScale(2.f); // the battle's speed-up
    LogCapture log;
    // The ad offer's watch button; the platform is not initialised yet.
    CommonUISeams::CallLoadRewardVideoAd(false);
    // Initialisation takes some frames, and none have run since the call; the request has to wait
    // for it.
    EXPECT_FALSE(platform.IsInitialized());
    EXPECT_EQ(log.Count(LogLevel::Info, "广告SDK初始化完毕"), 1);
    ASSERT_EQ(Play("wait-window LocalAdWindow 3\n"), 0);
    // Loading and showing the video took a single initialisation.
    EXPECT_EQ(platform.InitCount(), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "RewardVideo素材 Load 完毕! ad != null: true Thread On MainThread: true"), 1);
    EXPECT_EQ(log.Count(LogLevel::Info, "RewardVideo素材 Cached 完毕! ad != null: true Thread On MainThread: true"), 1);

    const AdRequest& r = StoreAdManager::Instance().rewardAd()->Request();
    // The last argument of BuildRequest chooses between two space ids. The watch button passed
    // false, so the request has to carry the id built with false and not the other.
    EXPECT_EQ(r.SpaceId, StoreAdManager::BuildRequest(AdKind::RewardVideo, false).SpaceId);
    EXPECT_NE(r.SpaceId, StoreAdManager::BuildRequest(AdKind::RewardVideo, true).SpaceId);
    EXPECT_EQ(r.UserId, "123");
    EXPECT_EQ(r.ExtraData, "{}");
    // The amount sent to the platform. What the player receives is 100, as checked below, and does
    // not follow from this number.
    EXPECT_EQ(r.RewardAmount, 9);
    EXPECT_EQ(StoreAdManager::BuildRequest(AdKind::Banner, false).ExtraData, "");

    // The battle stands still while the video shows. The scripts below still advance, so the video
    // does not run on the scaled time.
    EXPECT_EQ(Engine::Application::Instance().TimeScale(), 0.f);
    // The close button goes through three stages: hidden at first, then shown as a skip button
    // after 2.2, and a plain close button once the video has ended, by 5.2 in all.
    ASSERT_EQ(Play("expect-visible LocalAdWindow Root/m_btnClose false\n"
                   "wait 2.2\n"
                   "expect-visible LocalAdWindow Root/m_btnClose true\n"
                   "expect-text LocalAdWindow Root/m_btnClose/m_tmpClose \"跳过\"\n"
                   "wait 3\n"
                   "screenshot reward-video-ended.png\n"
                   "expect-text LocalAdWindow Root/m_btnClose/m_tmpClose \"关闭\"\n"),
              0);
    EXPECT_EQ(Money(), 100); // verified at the end, before the close
    ASSERT_EQ(Play("click LocalAdWindow Root/m_btnClose\nwait-closed LocalAdWindow 1\n"), 0);
    // The speed from before the video, not 1.
    EXPECT_EQ(Engine::Application::Instance().TimeScale(), 2.f);
    // Closing after the reward must not pay a second time.
    EXPECT_EQ(Money(), 100);
    // The held advertisement plays again without a new load.
    StoreAdManager::Instance().PlayRewardVideoAd();
    ASSERT_EQ(Play("wait-window LocalAdWindow 1\n"), 0);
    // One showing after the load and one from the replay, counted on the same advertisement
    // object.
    EXPECT_EQ(static_cast<LocalAdvertisement*>(StoreAdManager::Instance().rewardAd())->ShowCount(), 2);
}

TEST_F(StoreAdTest, SkippingBeforeTheEndGrantsNothing) {
    UsePlatform(Outcome::Player);
    // Forget() lets the task run on its own; the frames stepped by the script below carry it
    // forward.
    StoreAdManager::Instance().LoadRewardVideoAd(false).Forget();
    // The click comes at 2.2, when the button still means skip. The wait of 5 afterwards runs past
    // the point where the video would have ended, so a reward arriving late would be noticed.
    ASSERT_EQ(Play("wait-window LocalAdWindow 3\n"
                   "wait 2.2\n"
                   "click LocalAdWindow Root/m_btnClose\n"
                   "wait-closed LocalAdWindow 1\n"
                   "wait 5\n"),
              0);
    EXPECT_EQ(Money(), 0);
    EXPECT_EQ(Engine::Application::Instance().TimeScale(), 1.f);
}

// What a run with the given outcome must leave behind: the balance, and whether the video window
// was ever on screen.
struct OutcomeCase {
    Outcome outcome;
    int money;
    bool windowShown;
};

TEST_F(StoreAdTest, DecidedOutcomesEndTheVideoByThemselves) {
    const OutcomeCase cases[] = {
        {Outcome::Complete, 100, true},
        {Outcome::Skip, 0, true},
        {Outcome::Fail, 0, true},
        {Outcome::LoadError, 0, false},
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.outcome));
        Framework::SettingsStore::Instance().DeleteAll(); // the profile saved by the last case
        // Must follow the clearing of the store, or the new profile would read back the 100 of the
        // Complete case.
        GamePlayManager::Instance().SetPlayer(std::make_unique<Player>());
        UsePlatform(c.outcome);
        LogCapture log;
        bool seen = false, failedText = false;
        StoreAdManager::Instance().LoadRewardVideoAd(false).Forget();
        // 600 frames without a click. The window is looked for after each one because it closes
        // itself, so both its presence and its Failed state could be missed by a single look at
        // the end.
        for (int i = 0; i < 60 * 10; ++i) {
            Engine::Application::Instance().Step();
            if (LocalAdWindow* w = Window()) {
                seen = true;
                failedText = failedText || w->GetState() == LocalAdWindow::State::Failed;
            }
        }
        EXPECT_EQ(seen, c.windowShown);
        // No outcome may leave the window behind or, as checked below, the battle's time changed.
        EXPECT_EQ(Window(), nullptr);
        EXPECT_EQ(Money(), c.money);
        // A skipped video ends without the Failed state; that one belongs to Fail alone.
        EXPECT_EQ(failedText, c.outcome == Outcome::Fail);
        EXPECT_EQ(Engine::Application::Instance().TimeScale(), 1.f);
        // Here no window opens, so the log line is the sign that the load was refused, and it must
        // come once.
        if (c.outcome == Outcome::LoadError) {
            EXPECT_EQ(
                log.Count(LogLevel::Error, "加载激励视频错误! 错误 code: 40020 message: 本地广告平台: 没有可用的广告"),
                1);
        }
    }
}

TEST_F(StoreAdTest, ASecondRequestWhileLoadingDisposesOfTheFirst) {
    UsePlatform(Outcome::Complete);
    StoreAdManager::Instance().LoadRewardVideoAd(false).Forget();
    ASSERT_EQ(Play("wait-frames 10\n"), 0); // initialised, first video loading
    IAdvertisement* first = StoreAdManager::Instance().rewardAd();
    ASSERT_NE(first, nullptr);
    // Taken while the first advertisement still exists. After the second load the plain pointer
    // may no longer be followed, but this handle can still be asked.
    auto firstAlive = static_cast<LocalAdvertisement*>(first)->Watch();
    StoreAdManager::Instance().LoadRewardVideoAd(false).Forget();
    EXPECT_FALSE(firstAlive.IsAlive());
    EXPECT_NE(StoreAdManager::Instance().rewardAd(), first);
    // Outcome Complete ends the video without a click. The wait after it gives a second video or
    // reward the time to appear.
    ASSERT_EQ(Play("wait-window LocalAdWindow 3\nwait-closed LocalAdWindow 10\nwait 1\n"), 0);
    EXPECT_EQ(Money(), 100); // one video, one reward
}

TEST_F(StoreAdTest, ANewLoadWhileTheVideoShowsClosesItWithoutReward) {
    UsePlatform(Outcome::Player);
    StoreAdManager::Instance().LoadRewardVideoAd(false).Forget();
    ASSERT_EQ(Play("wait-window LocalAdWindow 3\nwait 1\n"), 0);
    StoreAdManager::Instance().LoadSplashAd(false).Forget(); // another kind leaves it alone
    ASSERT_EQ(Play("wait-frames 2\nexpect-window LocalAdWindow open\n"), 0);
    StoreAdManager::Instance().LoadRewardVideoAd(false).Forget();
    // Two frames are enough for the running video to go, well before the new one has loaded.
    ASSERT_EQ(Play("wait-frames 2\nexpect-window LocalAdWindow closed\n"), 0);
    // Between the two videos the battle runs again: the closed one has given its hold on the time
    // back.
    EXPECT_EQ(Engine::Application::Instance().TimeScale(), 1.f);
    ASSERT_EQ(Play("wait-window LocalAdWindow 3\n"), 0); // the new one shows
    // The first video was cut off and the second has just begun, so neither has earned anything.
    EXPECT_EQ(Money(), 0);
}

TEST_F(StoreAdTest, OnlyAVerifiedRewardPays) {
    UsePlatform(Outcome::Player);
    RewardVideoInteractionListener listener;
    LocalAdPlatform& platform = UsePlatform(Outcome::Player);
    platform.Init(StoreSettings::ReadAdConfig(), nullptr);
    // Lets the initialisation finish before an advertisement is created.
    ASSERT_EQ(Play("wait-frames 5\n"), 0);
    // Made straight from the platform and never shown: the listener is called by hand, so its
    // decision is tested without a video.
    auto ad = platform.CreateAd(StoreAdManager::BuildRequest(AdKind::RewardVideo, false));
    // The second argument says whether the reward was verified. With false nothing is paid,
    // whatever amount comes with it.
    listener.OnRewardVerified(*ad, false, 9, "能量水晶", 0, "");
    EXPECT_EQ(Money(), 0);
    listener.OnRewardVerified(*ad, true, 9, "能量水晶", 0, ""); // the amount reported does not matter
    EXPECT_EQ(Money(), 100);
}

TEST_F(StoreAdTest, PlayingWithoutAnAdvertisementOnlyWarns) {
    LocalAdPlatform& platform = UsePlatform(Outcome::Complete);
    LogCapture log;
    // Before initialisation the call returns without even the warning expected further down.
    StoreAdManager::Instance().PlayRewardVideoAd(); // not initialised: nothing at all
    EXPECT_TRUE(log.lines.empty());
    // Same platform, now initialised but still without a loaded advertisement, which is the case
    // that warns.
    platform.Init(StoreSettings::ReadAdConfig(), nullptr);
    ASSERT_EQ(Play("wait-frames 5\n"), 0);
    StoreAdManager::Instance().PlayRewardVideoAd();
    EXPECT_EQ(log.Count(LogLevel::Warning, "RewardVideo广告未加载，无法播放"), 1);
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(StoreAdTest, ThePrivacyControllerRefusesEveryQuestion) {
    UsePlatform(Outcome::Player);
    // The privacy controller is there right after Init(), with no frames stepped.
    StoreAdManager::Instance().Init();
    const FormalCustomControllerWrapper* c = StoreAdManager::Instance().PrivacyController();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Manager(), &StoreAdManager::Instance());
    // Joined with "or", so a single yes to any of these questions fails the check.
    EXPECT_FALSE(c->CanUseLocation() || c->CanUsePhoneState() || c->CanUseWifiState() || c->CanUseWriteExternal() ||
                 c->CanReadAppList() || c->CanUseAndroidId());
    EXPECT_FALSE(c->GetLocation() || c->GetDevOaid() || c->GetUserPrivacyConfig());
    // The device id is answered with an empty text rather than refused with a false.
    EXPECT_EQ(c->GetDevImei(), "");
}

} // namespace
