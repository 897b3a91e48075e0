// The client id and the media key reach the platform and nothing else: a whole
// sign-in and rewarded video at debug level writes neither of them to the log.
#include "StoreFixture.h"

#include "GameLogic/services/LocalAdPlatform.h"
#include "GameLogic/services/LocalStorePlatform.h"
#include "GameLogic/services/StoreSettings.h"

using namespace GameLogic;

namespace {

class StoreSecretsTest : public StoreFixture {};

// Plays the same flow with the default values and with values from the settings. Both are first
// read back through ReadAdConfig, since searching the log for a value not in use would prove
// nothing.
TEST_F(StoreSecretsTest, SecretsNeverReachTheLog) {
    struct Values {
        std::string clientId, mediaKey;
    };
    const Values runs[] = {
        {StoreSettings::DefaultClientId, StoreSettings::DefaultMediaKey},                           // the build's
        {"zq9x8c7v6b5n4m3l2k", "QWERTYUIOPasdfghjklZXCVBNM0123456789qwertyuiopASDFGHJKLzxcvbnm98"}, // a config's
    };
    const Engine::LogLevel level = Engine::Logger::Level();
    Engine::Logger::SetLevel(Engine::LogLevel::Debug);
    for (const Values& v : runs) {
        auto& store = Framework::SettingsStore::Instance();
        // Removes the last round's account as well as its keys, so the login window appears again.
        store.DeleteAll();
        // The defaults are not stored, so the first round depends on ReadAdConfig falling back to
        // them.
        if (v.clientId != StoreSettings::DefaultClientId) {
            store.SetString(StoreSettings::ClientIdKey, v.clientId);
            store.SetString(StoreSettings::MediaKeyKey, v.mediaKey);
        }
        ASSERT_EQ(StoreSettings::ReadAdConfig().StoreClientId.Reveal(), v.clientId);
        ASSERT_EQ(StoreSettings::ReadAdConfig().MediaKey.Reveal(), v.mediaKey);
        GamePlayManager::Instance().SetPlayer(std::make_unique<Player>());
        StoreSDKManager::Instance().SetPlatform(std::make_unique<LocalStorePlatform>("", 500));
        StoreAdManager::Instance().SetPlatform(std::make_unique<LocalAdPlatform>(LocalAdPlatform::Outcome::Complete));

        // Created per round, so each search covers only that round's lines.
        LogCapture log;
        StoreSDKManager::Instance().GameLaunch().Forget();
        ASSERT_EQ(Play("wait-window StoreLoginWindow 2\n"
                       "click StoreLoginWindow Root/m_btnLogin\n"
                       "wait-window LocalLoginWindow 2\n"
                       "click LocalLoginWindow Root/Panel/m_btnConfirm\n"
                       "wait-closed StoreLoginWindow 2\n"),
                  0);
        StoreAdManager::Instance().LoadRewardVideoAd(false).Forget();
        ASSERT_EQ(Play("wait-window LocalAdWindow 3\nwait-closed LocalAdWindow 10\n"), 0);
        // The reward shows that the video path ran to its end. Settings and player are new each
        // round, so the second also ends at 100, not 200.
        EXPECT_EQ(GamePlayManager::Instance().GetPlayer()->GetMoney(), 100);
        // An empty capture would pass the loop below without checking a line.
        EXPECT_GT(log.lines.size(), 5u);
        for (const auto& line : log.lines) {
            EXPECT_EQ(line.text.find(v.clientId), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(v.mediaKey), std::string::npos) << line.text;
        }
        StoreSDKManager::Instance().Release();
        // Installed again after Release, as SetUp did for the first round.
        StoreSDKManager::Instance().SetGameLauncher([this] { ++launches; });
        StoreAdManager::Release();
    }
    // The level belongs to the whole process, so later tests get back the one they had.
    Engine::Logger::SetLevel(level);
}

} // namespace
