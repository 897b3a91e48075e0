// The small windows on the real window manager, layouts and content package,
// driven by automation scripts in-process (the same commands the integration
// scripts use). Screenshots go to ./ui_small_shots for a look.
#include "Engine/app/Application.h"
#include "Framework/Framework.h"
#include "Framework/automation/ScriptRunner.h"
#include "Framework/event/EventBus.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/ui/UIModule.h"
#include "Framework/ui/UIWidget.h"
#include "GameLogic/GameLogicWiring.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/events/ILoadingLogic_Event.h"
#include "GameLogic/ui/UITypes.h"
#include "GameLogic/ui/battle/BattleUITypes.h"
#include "GameLogic/ui/common/CommonUISeams.h"
#include "GameLogic/ui/common/GMWindow.h"
#include "GameLogic/ui/common/LoadingWindow.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameLogic/ui/common/UITipsWindow.h"
#include "support/CommonUISender.h"
#include "support/HeadlessUI.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>

using namespace GameLogic;
using Framework::ScriptRunner;
using Framework::UIModule;

namespace {

// The tests here share one running UI, and the tips window stays open between them. What changes
// per test is the settings store, the player and the two seams. Each test therefore has to finish
// or close what it opens, because a leftover tip or window would upset the counts and waits of the
// next one. Script text goes through Play, which also moves time on, while direct calls between
// two scripts are checked before another frame runs.
class SmallWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // No tear-down matches this set-up, so the flag keeps a second call, as under
        // --gtest_repeat, from starting the UI and registering the types again.
        static bool once = false;
        if (once) return;
        once = true;
        // A fatal failure inside the helper makes this macro return, so the registration below is
        // skipped when the UI did not start.
        ASSERT_NO_FATAL_FAILURE(TestSupport::StartUIFromPackage()); // 1080 x 1920
        RegisterCommonUITypes();
        WireCommonUI();
        std::filesystem::create_directories(Shots());
    }
    void SetUp() override {
        // The store comes first and is named after the test, so no saved value carries over. The
        // developer window test depends on it: after a grant of 250 it expects exactly 250.
        data = TestSupport::UseFreshSettingsStore("smallwin-" + TestSupport::CurrentTestName());
        GamePlayManager::Instance().SetPlayer(std::make_unique<Player>());
        TestSupport::EnsureCommonUISender();
        UITipsHelper::Init();
        // Waits up to two seconds for the tips window. A failure here is fatal in SetUp, so
        // GoogleTest skips the test body, which would otherwise dereference a missing window.
        ASSERT_EQ(Play("wait-window UITipsWindow 2\n"), 0);
    }
    void TearDown() override {
        // Tests fill these seams with lambdas that capture their locals by reference. Those locals
        // are gone once the body returns, so a seam left set would write to dead objects.
        CommonUISeams::LoadLevel = nullptr;
        CommonUISeams::LoadRewardVideoAd = nullptr;
        std::filesystem::remove_all(data);
    }
    static std::string Shots() { return (std::filesystem::current_path() / "ui_small_shots").string(); }
    // Plays script text; 0 when every line held (the messages say why not).
    int Play(const std::string& text) {
        ScriptRunner runner;
        // The application must outlive each script, since one test plays several and the next test
        // uses the same UI.
        runner.SetQuitWhenDone(false);
        runner.SetOutputDir(Shots());
        std::string error;
        // EXPECT rather than ASSERT, because GoogleTest's fatal macros need a function returning
        // void. Callers check the returned code with their own ASSERT_EQ.
        EXPECT_TRUE(runner.LoadText(text, "smallwin.qs", error)) << error;
        return runner.Run();
    }

    std::filesystem::path data;
};

TEST_F(SmallWindowsTest, TipsRiseFadeAndGoBackToThePool) {
    // Tips before the window is open are dropped with the error (checked elsewhere:
    // the window opens once in SetUp and stays).
    auto* window = UIModule::Instance().GetWindow<UITipsWindow>();
    ASSERT_NE(window, nullptr);
    UITipsHelper::ShowTips("能量水晶不足", "#DC2525", 46);
    UITipsHelper::ShowRewardTips("Icon_Ore_small", 120, "#37EF8C", 46);
    // No frame has run yet, so both tips must be counted by the show calls themselves.
    EXPECT_EQ(window->RunningTipCount(), 2);
    // Both start at the centre and stay there for the show time, fully opaque.
    ASSERT_EQ(Play("wait 0.3\n"
                   "expect-text UITipsWindow m_tfRoot/UITipsWidget/m_canvasGroupTextTips/m_tmpTips \"能量水晶不足\"\n"
                   "screenshot tips-two.png\n"
                   "wait 1.2\n"
                   "screenshot tips-rising.png\n"),
              0);
    // These pointers are good only while the tips hang under m_tfRoot, so they are read before the
    // wait that sends the tips back.
    std::vector<Engine::Transform*> tips;
    Engine::Transform* root = window->transform()->Find("m_tfRoot");
    ASSERT_NE(root, nullptr);
    for (int i = 0; i < root->ChildCount(); ++i) tips.push_back(root->GetChild(i));
    ASSERT_EQ(tips.size(), 2u);
    for (Engine::Transform* t : tips) {
        // 1.5 s in: 1 s of the 2 s rise done, half faded.
        EXPECT_NEAR(t->LocalPosition().y, 100.f, 3.f);
        // The rise is straight up: x must not drift while y changes.
        EXPECT_NEAR(t->LocalPosition().x, 0.f, 1e-3f);
    }
    // A tip lives 2.5 s, 0.5 s standing and 2 s rising. With 1.5 s already played, another 1.1 s
    // ends just past that.
    ASSERT_EQ(Play("wait 1.1\n"), 0);
    EXPECT_EQ(root->ChildCount(), 0); // back in the pool
    EXPECT_EQ(window->RunningTipCount(), 0);
    // The pooled object comes back for the next tip, from the centre again.
    UITipsHelper::ShowTips("再来一次", "#ffffff", 46);
    // Fatal because GetChild(0) follows. No frame runs after ShowTips, so the next check sees the
    // start position and would catch a reused object still at its old height.
    ASSERT_EQ(root->ChildCount(), 1);
    EXPECT_NEAR(root->GetChild(0)->LocalPosition().y, 0.f, 1e-3f);
    // Lets the last tip run out, since the window is shared and the next test expects a count of
    // exactly two.
    ASSERT_EQ(Play("wait 2.6\n"), 0);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(SmallWindowsTest, ClearingEndsEveryTipAtOnce) {
    auto* window = UIModule::Instance().GetWindow<UITipsWindow>();
    ASSERT_NE(window, nullptr);
    UITipsHelper::ShowTips("科技升级成功", "#37EF8C", 68);
    UITipsHelper::ShowRewardTips("Icon_Ore_small", 5, "#ffffff", 46);
    ASSERT_EQ(Play("wait 0.3\n"), 0);
    // At 0.3 s both tips are still in their 0.5 s show time, so the zero below can come only from
    // ClearTips and not from tips that ended by themselves.
    ASSERT_EQ(window->RunningTipCount(), 2);
    UITipsHelper::ClearTips();
    // Read straight after the call with no frame between: clearing must take effect at once, not
    // on the next update.
    EXPECT_EQ(window->RunningTipCount(), 0);
    EXPECT_EQ(window->transform()->Find("m_tfRoot")->ChildCount(), 0) << "back in the pool, off the screen";
    // The pooled objects serve the next tips as usual.
    UITipsHelper::ShowTips("再来一次", "#ffffff", 46);
    EXPECT_EQ(window->RunningTipCount(), 1);
    ASSERT_EQ(Play("wait 2.6\n"), 0);
    EXPECT_EQ(window->RunningTipCount(), 0);
}

TEST_F(SmallWindowsTest, TheResultHeadsItsRewardRowOnlyWhenThereIsAReward) {
    // SetUpTestSuite registers only the common types, and ShowUI below finds the popup by its
    // name.
    RegisterBattleWindows();
    struct Case {
        bool won;
        int reward;
        const char* title;
    };
    // A loss pays 0 and must hide the title, a win pays 30 and must show it. The third field is
    // the word that expect-visible takes.
    const Case cases[] = {{false, 0, "false"}, {true, 30, "true"}};
    for (const Case& c : cases) {
        // std::any keeps the exact type and any_cast does not convert, so the arguments must stay
        // bool, bool and int in this order.
        UIModule::Instance().ShowUI("BattleOverPopup", {std::any(c.won), std::any(false), std::any(c.reward)});
        ASSERT_EQ(Play(std::string("wait-window BattleOverPopup 2\nwait-frames 2\n") +
                       "expect-visible BattleOverPopup Root/RewardTitle " + c.title + "\n"),
                  0)
            << "reward " << c.reward;
        // The popup must be gone before the next case, or the second round could look at the
        // window of the first.
        UIModule::Instance().CloseUI("BattleOverPopup");
        ASSERT_EQ(Play("wait-closed BattleOverPopup 2\n"), 0);
    }
}

TEST_F(SmallWindowsTest, LoadingCurtainStaysAtLeastOneAndAHalfSeconds) {
    UIModule::Instance().ShowUI<LoadingWindow>();
    ASSERT_EQ(Play("wait-window LoadingWindow 2\n"), 0);
    // A load that ends at once.
    Framework::EventBus::Instance().Send(ILoadingLogic_Event::LoadingComplete);
    // The two waits add up to 1.4 s, just short of the 1.5 s minimum, although the load has
    // already ended.
    ASSERT_EQ(Play("wait 0.4\nscreenshot curtain.png\nwait 1.0\nexpect-window LoadingWindow open\n"), 0);
    auto* w = UIModule::Instance().GetWindow<LoadingWindow>();
    ASSERT_NE(w, nullptr);
    // expect-window also passes while the curtain is leaving, as the check at 1.6 s below shows.
    // Only IsClosing proves that the exit has not begun at 1.4 s.
    EXPECT_FALSE(w->IsClosing());
    // Leaves one second after the exit starts at 1.5 s.
    ASSERT_EQ(Play("wait 0.2\nexpect-window LoadingWindow open\nwait-closed LoadingWindow 1.0\n"), 0);

    // A slow load: the curtain waits for it, then leaves a second later.
    UIModule::Instance().ShowUI<LoadingWindow>();
    // Three seconds is twice the minimum, so a curtain that is still open is waiting for the event
    // and not for its own clock.
    ASSERT_EQ(Play("wait-window LoadingWindow 2\nwait 3\nexpect-window LoadingWindow open\n"), 0);
    Framework::EventBus::Instance().Send(ILoadingLogic_Event::LoadingComplete);
    // The minimum is long past, so the exit starts with the event: open at 0.9 s and closed by 1.2
    // s brackets the one-second exit.
    ASSERT_EQ(Play("wait 0.9\nexpect-window LoadingWindow open\nwait-closed LoadingWindow 0.3\n"), 0);
}

// The result popup fades out as the curtain comes: the curtain ends the fade, so its
// "Loading..." never lies across the popup's buttons.
TEST_F(SmallWindowsTest, TheCurtainEndsAPopupStillFadingOut) {
    RegisterBattleWindows();
    UIModule& ui = UIModule::Instance();
    // The setting belongs to the shared UI module, so it is remembered here and put back at the
    // end.
    const bool before = ui.TransitionsEnabled();
    ui.SetTransitionsEnabled(true);
    ui.ShowUI("BattleOverPopup", {std::any(true), std::any(false), std::any(30)});
    ASSERT_EQ(Play("wait-window BattleOverPopup 2\nwait 0.5\n"), 0);
    ui.CloseUI("BattleOverPopup");
    // No frame has run since CloseUI, so the popup is still fading. Without this check the zero
    // further down would also pass if no fade had ever started.
    ASSERT_EQ(ui.Transitions().ClosingCount(), 1u);
    ui.ShowUI<LoadingWindow>();
    ASSERT_EQ(Play("wait-window LoadingWindow 2\n"), 0);
    EXPECT_EQ(ui.Transitions().ClosingCount(), 0u);
    Framework::EventBus::Instance().Send(ILoadingLogic_Event::LoadingComplete);
    // Four seconds leaves room for the 1.5 s minimum and the one-second exit.
    ASSERT_EQ(Play("wait-closed LoadingWindow 4\n"), 0);
    ui.SetTransitionsEnabled(before);
}

TEST_F(SmallWindowsTest, DeveloperWindowGrantsMoneyAndLoadsALevelById) {
    std::vector<int32_t> loaded;
    // Records the id in place of loading a level, so the test can compare the exact list of
    // requests at the end.
    CommonUISeams::LoadLevel = [&](int32_t id) { loaded.push_back(id); };
    UIModule::Instance().ShowUI<GMWindow>();
    // Both prefixes end in a slash, so a widget name can be appended directly to form the path.
    const std::string money = "GMWindow Root/m_goWindow/Content/GetMoney/";
    const std::string level = "GMWindow Root/m_goWindow/Content/SetLevel/";
    // The typed keys are 2, 5, A, 0 and the field must read 250, so the letter is refused. The
    // grant then has to reach the saved player data and empty the field.
    ASSERT_EQ(Play("wait-window GMWindow 2\n"
                   "expect-visible GMWindow Root/m_goWindow false\n"
                   "click GMWindow Root/m_btnGM\nwait-frames 2\n"
                   "expect-visible GMWindow Root/m_goWindow true\nexpect-visible GMWindow Root/m_btnGM false\n"
                   "click " +
                   money +
                   "m_tfInputGetMoney\nkey 2\nkey 5\nkey A\nkey 0\nkey Return\n"
                   "expect-text " +
                   money +
                   "m_tfInputGetMoney/Text \"250\"\n"
                   "click " +
                   money +
                   "m_btnGetMoney\nwait-frames 2\n"
                   "expect-setting Player /Money 250\n"
                   "expect-text " +
                   money +
                   "m_tfInputGetMoney/Text \"\"\n"
                   "wait 0.3\nscreenshot gm-panel.png\n"),
              0);
    // The grant shows one tip, which still runs 0.3 s later because a tip lasts 2.5 s.
    EXPECT_EQ(UIModule::Instance().GetWindow<UITipsWindow>()->RunningTipCount(), 1);

    // 0 and a number that names no level do nothing; a level id loads.
    ASSERT_EQ(Play("click " + level +
                   "m_tfInputSetLevel\nkey 0\nkey Return\n"
                   "click " +
                   level +
                   "m_btnSetLevel\nwait-frames 2\n"
                   "click " +
                   level +
                   "m_tfInputSetLevel\nkey Backspace\nkey 5\nkey Return\n"
                   "click " +
                   level +
                   "m_btnSetLevel\nwait-frames 2\n"
                   "expect-text " +
                   level +
                   "m_tfInputSetLevel/Text \"5\"\n"
                   "click " +
                   level +
                   "m_tfInputSetLevel\nkey Backspace\nkey 1\nkey 0\nkey 0\nkey 2\nkey Return\n"
                   "click " +
                   level +
                   "m_btnSetLevel\nwait-frames 2\n"
                   "expect-text " +
                   level +
                   "m_tfInputSetLevel/Text \"\"\n"
                   "click GMWindow Root/m_goWindow/Content/m_btnClose\nwait-frames 2\n"
                   "expect-visible GMWindow Root/m_goWindow false\nexpect-visible GMWindow Root/m_btnGM true\n"),
              0);
    // The load button was clicked with 0, 5 and 1002, and only the last got through. A refused
    // number stays in the field, which is why the script presses Backspace before typing the next
    // one.
    EXPECT_EQ(loaded, (std::vector<int32_t>{1002}));
    // The number does not fit in 32 bits. It becomes 0, which the window treats as nothing to do,
    // rather than a wrapped value that might name a level.
    EXPECT_EQ(GMWindow::ParseNumber("99999999999"), 0);
    UIModule::Instance().CloseUI<GMWindow>();
}

TEST_F(SmallWindowsTest, AdOfferAsksForOneVideoAndCloses) {
    int requests = 0;
    CommonUISeams::LoadRewardVideoAd = [&](bool retry) {
        EXPECT_FALSE(retry);
        ++requests;
    };
    UIModule::Instance().ShowUI("TVADWindow");
    // Closing the offer by its mask must not ask for a video, so the count stays at zero after
    // this first opening.
    ASSERT_EQ(Play("wait-window TVADWindow 2\nwait 0.2\nscreenshot ad-offer.png\n"
                   "click TVADWindow Root/Mask/m_btnAnyClose\nwait-closed TVADWindow 0.1\n"),
              0);
    EXPECT_EQ(requests, 0);
    UIModule::Instance().ShowUI("TVADWindow");
    ASSERT_EQ(Play("wait-window TVADWindow 2\nclick TVADWindow Root/Content/m_btnWatchAD\n"
                   "wait-closed TVADWindow 0.1\n"),
              0);
    // The counter runs over both openings, so one means that only the watch button asked, and
    // asked once.
    EXPECT_EQ(requests, 1);
}

// Last: its confirm ends the app.
TEST_F(SmallWindowsTest, SystemPopupConfirmEndsTheGameHalfASecondLater) {
    // The text is wrapped as std::string on purpose: a bare literal would be stored as const
    // char*, which any_cast<std::string> does not accept.
    UIModule::Instance().ShowUI("SystemTipsPopup", {std::any(std::string("未成年人每日游戏时长已用完，请注意休息。"))});
    ASSERT_EQ(Play("wait-window SystemTipsPopup 2\nwait 0.4\n"
                   "expect-text SystemTipsPopup Root/m_tfPopup/m_tmpContent \"未成年人每日游戏时长已用完，请注意休息。\"\n"
                   "screenshot system-popup.png\n"
                   "click SystemTipsPopup Root/m_tfPopup/m_btnConfirm\nwait 0.3\n"
                   "expect-window SystemTipsPopup open\n"),
              0);
    // Only 0.3 s have passed since the click. The wait below runs to 0.8 s, which takes in the
    // half-second delay.
    EXPECT_FALSE(Engine::Application::Instance().IsQuitting());
    ASSERT_EQ(Play("wait-quit 0.5\n"), 0);
}

} // namespace
