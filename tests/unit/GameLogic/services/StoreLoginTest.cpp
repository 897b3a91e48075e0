// The login and compliance gate on the local store platform: returning player,
// sign-in through the windows, cancel, every compliance code, unreadable accounts.
#include "StoreFixture.h"

#include "Framework/settings/SettingsJson.h"
#include "GameLogic/services/LocalStorePlatform.h"

using namespace GameLogic;
using Engine::LogLevel;

namespace {

class StoreLoginTest : public StoreFixture {
protected:
    // The manager takes ownership; the reference lets a test change or answer the platform, and
    // holds only while the manager keeps it.
    LocalStorePlatform& UsePlatform(const std::string& account, int code) {
        auto p = std::make_unique<LocalStorePlatform>(account, code);
        LocalStorePlatform* raw = p.get();
        StoreSDKManager::Instance().SetPlatform(std::move(p));
        return *raw;
    }
    // Gives "none" when the stored record is not a JSON object and "?" when the object has no
    // Current entry, so the two cases stay distinct in a failed comparison.
    static std::string CurrentId() {
        auto v = Framework::SettingsJson::Get(Framework::SettingsStore::Instance(), LocalStorePlatform::RecordKey);
        return v.is_object() ? v.value("Current", std::string("?")) : std::string("none");
    }
    // The launch is started without awaiting it; the rest of its work happens in the frames run by
    // Play.
    void Launch() { StoreSDKManager::Instance().GameLaunch().Forget(); }
};

// With an account already current and code 500, launches goes from 0 to 1 without a click. The
// checks before Play show that the gate is still shut right after the call.
TEST_F(StoreLoginTest, ReturningPlayerSkipsTheWindowButStillPassesCompliance) {
    UsePlatform("tester", 500);
    Launch();
    // Compliance answers a frame later: the game has not started yet.
    EXPECT_EQ(launches, 0);
    EXPECT_FALSE(StoreSDKManager::HasCheckedCompliance);
    ASSERT_EQ(Play("wait-frames 5\nexpect-window StoreLoginWindow closed\n"), 0);
    EXPECT_TRUE(StoreSDKManager::HasCheckedCompliance);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(CurrentId(), LocalStorePlatform::UnionIdFor("tester"));
}

// Takes one launch through two rounds, a cancel and then a confirm, to show that a cancel neither
// starts the game nor stores an account.
TEST_F(StoreLoginTest, SignsInThroughTheWindowAfterACancel) {
    UsePlatform("", 500);
    LogCapture log;
    Launch();
    // The half second after the cancel gives a late reaction time to show before the login window
    // is checked to be still open.
    ASSERT_EQ(Play("wait-window StoreLoginWindow 2\n"
                   "click StoreLoginWindow Root/m_btnLogin\n"
                   "wait-window LocalLoginWindow 2\n"
                   "screenshot local-login.png\n"
                   "click LocalLoginWindow Root/Panel/m_btnCancel\n"
                   "wait-log \"用户取消登录\" 2\n"
                   "wait-closed LocalLoginWindow 1\n"
                   "wait 0.5\n"
                   "expect-window StoreLoginWindow open\n"),
              0);
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(CurrentId(), "none");

    // The button still works; a double press asks once.
    ASSERT_EQ(Play("click StoreLoginWindow Root/m_btnLogin\n"
                   "wait-window LocalLoginWindow 2\n"),
              0);
    // Stands for the second press while the first request is still waiting. One confirm must
    // settle both: a second login would show up as a log count or launch count of 2, or as a
    // LocalLoginWindow left open.
    StoreSDKManager::Instance().RequestLogin();
    ASSERT_EQ(Play("click LocalLoginWindow Root/Panel/m_btnConfirm\n"
                   "wait-closed StoreLoginWindow 2\n"),
              0);
    // The script types nothing, so the confirmed name is the one the window offers.
    const std::string id = LocalStorePlatform::UnionIdFor("玩家");
    EXPECT_EQ(log.Count(LogLevel::Info, "登录成功，当前用户 ID：" + id), 1);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(CurrentId(), id);
    EXPECT_FALSE(Open("LocalLoginWindow"));
    // Saved in the data folder: the next run starts as a returning player.
    ASSERT_TRUE(Framework::SettingsStore::Instance().Load(data.string()));
    // A new platform object has none of the first one's members, so the name has to come from the
    // record just reloaded.
    EXPECT_EQ(LocalStorePlatform("", 500).ReadCurrent().Account->Name, "玩家");
}

// Answers go straight to the platform while its window is open, so each name is judged without
// typing it.
TEST_F(StoreLoginTest, UnusableNamesAreRefusedInTheWindow) {
    LocalStorePlatform& p = UsePlatform("", 500);
    StoreSDKManager::Instance().RequestLogin();
    ASSERT_EQ(Play("wait-window LocalLoginWindow 2\n"), 0);
    std::string error;
    // Covers blank names, a line break inside a name, and one of 60 characters.
    for (const std::string& bad : std::vector<std::string>{"", "   ", "a\nb", std::string(60, 'x')}) {
        EXPECT_FALSE(p.AnswerLogin(bad, &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // A refusal does not use up the request: the same pending login accepts the next good name,
    // and "  Ada  " is stored without its outer spaces.
    EXPECT_TRUE(p.IsLoginPending());
    EXPECT_TRUE(p.AnswerLogin("  Ada  "));
    ASSERT_EQ(Play("wait-frames 3\n"), 0);
    EXPECT_EQ(p.ReadCurrent().Account->Name, "Ada");
}

// One row of the outcome table. A null popup means that SystemTipsPopup must stay closed, while a
// null log only skips the log check.
struct CodeCase {
    int code;
    bool loggedOut;
    const char* popup; // SystemTipsPopup text, or null
    const char* log;   // info line, or null
};

// None of these codes may start the game. 1000, 1001 and 9002 log the player out, 1100 and 1200
// keep the account and show a popup, and 4242 just leaves an info line.
TEST_F(StoreLoginTest, EachComplianceCodeHasItsOutcome) {
    const CodeCase cases[] = {
        {1000, true, nullptr, nullptr},
        {1001, true, nullptr, nullptr},
        {9002, true, nullptr, nullptr},
        {1100, false, "当前用户因触发应用设置的年龄限制无法进入游戏", nullptr},
        {1200, false, "数据请求失败，应用信息错误或网络连接异常", nullptr},
        {4242, false, nullptr, "其他可选回调"},
    };
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.code);
        // Windows left by the row before would distort the Open checks below.
        Framework::UIModule::Instance().CloseAll();
        // Also makes "tester" current again, so the logout under 9002 does not carry over into the
        // 1100 row.
        UsePlatform("tester", c.code);
        LogCapture log;
        Launch();
        // The frames let the compliance answer arrive; the half second lets the resulting window
        // open.
        ASSERT_EQ(Play("wait-frames 5\nwait 0.5\n"), 0);
        EXPECT_EQ(launches, 0);
        EXPECT_FALSE(StoreSDKManager::HasCheckedCompliance);
        EXPECT_EQ(CurrentId() == "", c.loggedOut);
        // Logged out with nothing open: the login window comes back for a new sign-in.
        EXPECT_EQ(Open("StoreLoginWindow"), c.loggedOut);
        EXPECT_EQ(Open("SystemTipsPopup"), c.popup != nullptr);
        if (c.popup) {
            EXPECT_EQ(
                Play(std::string("expect-text SystemTipsPopup Root/m_tfPopup/m_tmpContent \"") + c.popup + "\"\n"), 0);
        }
        if (c.log) { EXPECT_EQ(log.Count(LogLevel::Info, c.log), 1); }
    }
}

// The sign-in itself succeeds both times; only the compliance result differs. 1001 undoes the
// first one, and 500 lets the second one launch.
TEST_F(StoreLoginTest, SwitchingAccountsWaitsForALaterSuccess) {
    LocalStorePlatform& p = UsePlatform("", 1001);
    Launch();
    ASSERT_EQ(Play("wait-window StoreLoginWindow 2\n"
                   "click StoreLoginWindow Root/m_btnLogin\n"
                   "wait-window LocalLoginWindow 2\n"
                   "click LocalLoginWindow Root/Panel/m_btnConfirm\n"
                   "wait 0.5\n"
                   "expect-window StoreLoginWindow open\n"),
              0);
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(CurrentId(), ""); // logged out again
    // Changes the platform already in use, so the retry goes through the same launch and the same
    // login window.
    p.SetComplianceResult(500);
    ASSERT_EQ(Play("click StoreLoginWindow Root/m_btnLogin\n"
                   "wait-window LocalLoginWindow 2\n"
                   "click LocalLoginWindow Root/Panel/m_btnConfirm\n"
                   "wait-closed StoreLoginWindow 2\n"),
              0);
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(StoreSDKManager::HasCheckedCompliance);
}

TEST_F(StoreLoginTest, AnUnreadableAccountRecordIsNotLoggedInAndIsKept) {
    auto& store = Framework::SettingsStore::Instance();
    // Valid JSON, but an array where the record should be an object. It must be in place before
    // the launch reads the account.
    ASSERT_TRUE(store.SetJson(LocalStorePlatform::RecordKey, "[1, 2]"));
    UsePlatform("", 500);
    LogCapture log;
    Launch();
    ASSERT_EQ(Play("wait-window StoreLoginWindow 2\n"), 0);
    EXPECT_EQ(log.Count(LogLevel::Debug, "获取用户信息失败 本地账号记录无法读取"), 1);
    ASSERT_EQ(Play("click StoreLoginWindow Root/m_btnLogin\n"
                   "wait-window LocalLoginWindow 2\n"
                   "click LocalLoginWindow Root/Panel/m_btnConfirm\n"
                   "wait-closed StoreLoginWindow 2\n"),
              0);
    EXPECT_EQ(launches, 1);
    // The store returns compact JSON, hence no space after the comma. The old value survives under
    // its own key although the sign-in has since written a new record.
    EXPECT_EQ(store.GetJson(LocalStorePlatform::BrokenRecordKey), "[1,2]");
}

// No launch runs here, so the SDK is initialized by hand. The platform is set to 500, the code
// that starts the game elsewhere, yet an id nobody signed in with must end in the popup.
TEST_F(StoreLoginTest, ComplianceForAnUnknownUserIsADataRequestFailure) {
    UsePlatform("", 500);
    StoreSDKManager::Instance().InitStoreSDK();
    StoreSDKManager::Instance().StartCheckCompliance("local-0000000000000000");
    ASSERT_EQ(Play("wait-window SystemTipsPopup 2\n"), 0);
    EXPECT_EQ(launches, 0);
}

} // namespace
