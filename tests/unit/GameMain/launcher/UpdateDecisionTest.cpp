// The update data's decision in host mode: download at once, ask first, force,
// a new app, and the network box after repeated failures.
#include "GameMain/launcher/LoadText.h"
#include "GameMain/launcher/UILoadTip.h"
#include "GameMain/procedure/ProcedureCreateDownloader.h"
#include "Framework/core/Log.h"
#include "unit/Framework/download/LoopbackServer.h"
#include "unit/GameMain/launcher/LauncherTestSupport.h"

#include <algorithm>

using namespace LauncherTest;
using GameMain::LoadTipLogic;
using GameMain::UILoadMgr;
using GameMain::UILoadTip;

namespace {

// The server sends the update data as well as the content, and each test chooses the three numbers
// in it. Only b differs from the shipped package, so a download is one file of 8 bytes, shown as
// 0.1MB.
class UpdateDecisionTest : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        TempDir staging;
        DownloadTest::WritePackage(staging / "", "2.0.0", {{"a", "alpha"}, {"b", "bravo-2!"}});
        server.Put("/package.version", "2.0.0");
        server.Put("/manifest.json", staging.Read("manifest.json"));
        server.Put("/data/b.bin", "bravo-2!");
        // The configured server is dead; the update data names the live one.
        UseMode(Framework::PlayMode::Host, "http://127.0.0.1:1");
        auto& s = GameMain::LauncherSettings::Current();
        // These settings must follow LauncherFixture::SetUp, which replaces the whole settings
        // object.
        s.EnableUpdateData = true;
        s.UpdateDataUrl = server.Url() + "/update.json";
    }
    // Sets the answer for /update.json and can be called again to replace it. As the tests use
    // them, type 1 is a content update and 2 a new app, style 1 is forced and 2 optional, and
    // notice 1 asks first while 2 does not.
    void UpdateData(int type, int style, int notice) {
        server.Put("/update.json", "{\"UpdateType\":" + std::to_string(type) + ",\"UpdateStyle\":" +
                                       std::to_string(style) + ",\"UpdateNotice\":" + std::to_string(notice) +
                                       ",\"HostServerURL\":\"" + server.Url() + "\",\"FallbackHostServerURL\":\"\"}");
    }
    // Looks through all noted procedures, not just the current one.
    bool Passed(const std::string& procedure) const {
        return std::find(rec.procedures.begin(), rec.procedures.end(), procedure) != rec.procedures.end();
    }
    LoopbackServer server;
};

TEST_F(UpdateDecisionTest, NoNoticeDownloadsWithoutAsking) {
    // Without a notice, forced and optional updates have to behave alike.
    for (int style : {1, 2}) {
        Framework::ProcedureManager::Instance().Shutdown();
        // Removes what the previous round downloaded. Otherwise b would already be there and
        // ProcedureDownloadFile would be skipped.
        std::filesystem::remove_all(data / "content");
        rec = Record();
        UseMode(Framework::PlayMode::Host, "http://127.0.0.1:1");
        UpdateData(1, style, 2);
        ASSERT_TRUE(GameMain::Launcher::Start());
        // Stopping on a box as well makes an unwanted question fail at once with its text, instead
        // of using up all 3000 frames.
        ASSERT_TRUE(RunUntil([this] { return rec.entrances > 0 || UILoadMgr::Tip().IsOpen(); })) << style;
        EXPECT_EQ(rec.entrances, 1) << UILoadMgr::Tip().Text();
        EXPECT_TRUE(Passed("ProcedureDownloadFile")) << style;
        EXPECT_TRUE(StatusSeen("检测更新设置1...")) << Statuses();
    }
}

TEST_F(UpdateDecisionTest, OptionalUpdateWithNoticeCanBeSkipped) {
    UpdateData(1, 2, 1);
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(UILoadMgr::Tip().Text(), Framework::Log::Format(GameMain::LoadText::Instance().Label_Load_Notice, "0.1MB"));
    // Cancel on an optional update goes on to the game with the content already present; on a
    // forced update it quits.
    UILoadTip::Press(LoadTipLogic::Button::Cancel);
    ASSERT_TRUE(WaitForEntrance());
    EXPECT_FALSE(Passed("ProcedureDownloadFile"));
    EXPECT_EQ(rec.quitCode, -1);
}

TEST_F(UpdateDecisionTest, ForcedUpdateWithNoticeNamesTheNetworkAndCancelQuits) {
    // Both rounds can use the same device folder, because cancelling means nothing is downloaded.
    for (bool mobile : {false, true}) {
        Framework::ProcedureManager::Instance().Shutdown();
        rec = Record();
        UseMode(Framework::PlayMode::Host, "http://127.0.0.1:1");
        // Captured by value because the settings keep the callback after the loop variable is
        // gone.
        GameMain::LauncherSettings::Current().IsMobileData = [mobile] { return mobile; };
        UpdateData(1, 1, 1);
        ASSERT_TRUE(GameMain::Launcher::Start());
        ASSERT_TRUE(WaitForBox());
        const auto& t = GameMain::LoadText::Instance();
        EXPECT_EQ(UILoadMgr::Tip().Text(),
                  Framework::Log::Format(mobile ? t.Label_Load_Force_NO_WIFI : t.Label_Load_Force_WIFI, "0.1MB"));
        UILoadTip::Press(LoadTipLogic::Button::Cancel);
        // The cancel action calls QuitApp within Press, so no further frame is needed.
        EXPECT_EQ(rec.quitCode, 1);
    }
}

TEST_F(UpdateDecisionTest, NewAppNeededOffersOnlyQuit) {
    UpdateData(2, 0, 0);
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(UILoadMgr::Tip().Text(), GameMain::LoadText::Instance().Label_Load_Package);
    // Confirm is the only way on, since the current app cannot use the new content.
    EXPECT_FALSE(UILoadMgr::Tip().ButtonVisible(LoadTipLogic::Button::Cancel));
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    EXPECT_TRUE(Logged("自定义下载APK"));
    EXPECT_EQ(rec.quitCode, 1);
}

TEST_F(UpdateDecisionTest, FourthDownloaderEntryShowsTheNetworkBox) {
    // Notice 2 suppresses the question before the download, so the boxes seen here come from
    // failures only.
    UpdateData(1, 1, 2);
    server.Put("/data/b.bin", "corrupt!"); // same length, wrong bytes, every time
    ASSERT_TRUE(GameMain::Launcher::Start());
    // Entries 1 to 3 each download, fail and offer a retry that enters the step again. On the
    // fourth entry the count reaches 4 and the network box comes up in place of another download.
    for (int entry = 1; entry <= 3; ++entry) {
        ASSERT_TRUE(WaitForBox()) << entry;
        ASSERT_EQ(UILoadMgr::Tip().Text().rfind("文件 b 下载失败！", 0), 0u) << entry << UILoadMgr::Tip().Text();
        UILoadTip::Press(LoadTipLogic::Button::Confirm); // back to the downloader step
    }
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(UILoadMgr::Tip().Text(), GameMain::LoadText::Instance().Label_Net_Error);
    auto* step = Framework::ProcedureManager::Instance().GetProcedure<GameMain::ProcedureCreateDownloader>();
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->CurTryCount(), 4);
    // Retry resets the count; the server is fixed now.
    server.Put("/data/b.bin", "bravo-2!");
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    ASSERT_TRUE(WaitForEntrance());
    // The count is cleared by the retry and raised again by the entry that follows, so it ends at
    // 1 and not at 0. The procedure object is the same one, which is why step can still be read.
    EXPECT_EQ(step->CurTryCount(), 1);
}

} // namespace
