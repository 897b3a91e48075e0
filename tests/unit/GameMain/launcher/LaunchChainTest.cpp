/*
 * Runs the launch from Launcher::Start towards the game's entrance and checks the order of
 * procedures, the texts shown and the files left on disk. The host tests put a loopback HTTP
 * server with version 2.0.0 next to a shipped 1.0.0 package; the others use offline and editor
 * mode with no server URL. A test picks a play mode, starts the launcher, runs frames until a box
 * or the entrance appears, and presses a button to move on. The results are then read from the
 * fixture's record and the box's state.
 */
#include "Framework/resource/Downloader.h"
#include "Framework/resource/WebRequest.h"
#include "GameMain/launcher/LoadText.h"
#include "GameMain/launcher/UILoadTip.h"
#include "unit/Framework/download/LoopbackServer.h"
#include "unit/GameMain/launcher/LauncherTestSupport.h"

#include <filesystem>

using namespace LauncherTest;
using GameMain::LoadTipLogic;
using GameMain::UILoadMgr;
using GameMain::UILoadTip;

namespace {

// Compared with the shipped 1.0.0 package, a is unchanged, b has new bytes and c is new. A full
// update therefore fetches two files, 8 + 7 = 15 bytes.
class HostChainTest : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        // The staging folder only has to live until manifest.json has been read from it. The file
        // bodies are given to the server separately and must equal the bytes passed to
        // WritePackage, or they would not match the manifest's hashes.
        TempDir staging;
        DownloadTest::WritePackage(staging / "", "2.0.0", {{"a", "alpha"}, {"b", "bravo-2!"}, {"c", "charlie"}});
        server.Put("/package.version", "2.0.0");
        server.Put("/manifest.json", staging.Read("manifest.json"));
        server.Put("/data/a.bin", "alpha");
        server.Put("/data/b.bin", "bravo-2!");
        server.Put("/data/c.bin", "charlie");
        UseMode(Framework::PlayMode::Host, server.Url());
    }
    LoopbackServer server;
};

TEST_F(HostChainTest, UpdatesDownloadsWithProgressAndHandsOver) {
    server.CorruptNext("/data/b.bin", 1); // rejected by its SHA-256, fetched again
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    // Two files of 15 bytes: the size is announced as at least 0.1 MB.
    EXPECT_EQ(UILoadMgr::Tip().Text(), "发现更新：共0.1MB，文件数2。点击确认开始下载");
    EXPECT_TRUE(UILoadMgr::Tip().ButtonVisible(LoadTipLogic::Button::Cancel));
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    ASSERT_TRUE(WaitForEntrance());
    // The condition never holds, so this runs exactly three more frames. They are needed because
    // the box closes a frame after the hand-over, and the checks below look at the settled state.
    RunUntil([] { return false; }, 3);

    const std::vector<std::string> expected{
        "ProcedureLaunch",         "ProcedureSplash",           "ProcedureInitPackage",  "ProcedureUpdateVersion",
        "ProcedureUpdateManifest", "ProcedureCreateDownloader", "ProcedureDownloadFile", "ProcedureDownloadOver",
        "ProcedureLoadAssembly",   "ProcedureStartGame"};
    // The list is what Note saw between the steps of each frame, with consecutive repeats merged,
    // so the whole vector can be compared.
    EXPECT_EQ(rec.procedures, expected);
    // FakeApp stores the name as the manager gives it, without the shortening done in Note, so
    // this searches instead of comparing.
    EXPECT_NE(rec.procedureAtEntrance.find("ProcedureStartGame"), std::string::npos);
    EXPECT_EQ(rec.modulesHandedOver, 1u);

    EXPECT_TRUE(StatusSeen("更新静态版本文件...") || StatusSeen(GameMain::LoadText::Instance().Label_RequestVersionIng));
    EXPECT_TRUE(StatusSeen("更新清单文件..."));
    // Three lines in the status, the same joined by spaces in the log; the last
    // report shows the whole download.
    EXPECT_TRUE(StatusSeen("正在更新，已更新 0/2 (0.00%)\n已更新大小 0.0MB/0.0MB\n当前网速 0 B/s，剩余时间 00:00"))
        << Statuses();
    // The expected text stops before the speed, which changes from run to run.
    EXPECT_TRUE(Logged("正在更新，已更新 2/2 (100.00%) 已更新大小 0.0MB/0.0MB 当前网速 "));
    EXPECT_TRUE(StatusSeen("下载完成..."));
    EXPECT_TRUE(Logged("下载完成!!!"));
    EXPECT_TRUE(Logged("Found total 2 files that need download ！"));
    EXPECT_TRUE(Logged("Updated package Version : from 1.0.0 to 2.0.0"));
    EXPECT_EQ(server.Count("/data/b.bin"), 2);
    EXPECT_EQ(server.Count("/data/a.bin"), 0); // unchanged in the shipped package

    std::string text;
    ASSERT_TRUE(rm().LoadText("b", text));
    EXPECT_EQ(text, "bravo-2!");
    EXPECT_EQ(rm().PackageVersion(), "2.0.0");
    // The file holds the active slot and its version; the files of slot a lie under
    // content/slot-a.
    EXPECT_EQ(DownloadTest::ReadFile(data / "content/current"), "a 2.0.0\n");
    EXPECT_FALSE(UILoadMgr::Tip().IsOpen()); // closed one frame after the hand-over
    // Record starts with -1, so this value means QuitApp was not called.
    EXPECT_EQ(rec.quitCode, -1);
}

TEST_F(HostChainTest, FailedFileOffersRetryThroughTheDownloaderStep) {
    // The count is high enough to outlast the downloader's own attempts, so the file fails for
    // good and the box appears.
    server.CorruptNext("/data/c.bin", 100);
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    ASSERT_TRUE(RunUntil([] { return UILoadMgr::Tip().IsOpen(); }));
    // rfind with position 0 can only match at the start, which makes this a prefix test; the error
    // detail after it is left open.
    EXPECT_EQ(UILoadMgr::Tip().Text().rfind("文件 c 下载失败！点击确认重试\n\n<color=#FF0000>详情：", 0), 0u)
        << UILoadMgr::Tip().Text();
    // Rejected bytes must not be found under the final name, or a later start could take them for
    // the real file.
    EXPECT_FALSE(std::filesystem::exists(data / "content/slot-a/data/c.bin"));

    // The player retries after the server is fixed: the downloader is made again
    // and only the file still missing is fetched.
    server.CorruptNext("/data/c.bin", 0);
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    ASSERT_TRUE(WaitForBox());
    // b was stored in the first round, so only c with its 7 bytes remains, and that size is still
    // announced as 0.1 MB.
    EXPECT_EQ(UILoadMgr::Tip().Text(), "发现更新：共0.1MB，文件数1。点击确认开始下载");
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    ASSERT_TRUE(WaitForEntrance());
    EXPECT_EQ(DownloadTest::ReadFile(data / "content/slot-a/data/c.bin"), "charlie");
    EXPECT_EQ(rec.quitCode, -1);
}

TEST_F(HostChainTest, NothingToDownloadGoesStraightToTheGame) {
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    ASSERT_TRUE(WaitForEntrance());
    // Second start against the same device folder: everything is there.
    Framework::ProcedureManager::Instance().Shutdown();
    // The old record has entrances at 1, which would end WaitForEntrance after one frame.
    // Assigning to rec keeps its address, so g_record stays valid.
    rec = Record();
    UseMode(Framework::PlayMode::Host, server.Url());
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForEntrance());
    EXPECT_TRUE(Logged("Not found any download files !"));
    const std::vector<std::string> tail{"ProcedureCreateDownloader", "ProcedureDownloadOver", "ProcedureLoadAssembly",
                                        "ProcedureStartGame"};
    // Without this check the iterator arithmetic below could step in front of begin() when the
    // list is short.
    ASSERT_GE(rec.procedures.size(), tail.size());
    // Only the last four names are compared: ProcedureCreateDownloader goes directly to
    // ProcedureDownloadOver, with no ProcedureDownloadFile between them.
    EXPECT_TRUE(std::equal(tail.begin(), tail.end(), rec.procedures.end() - long(tail.size())));
}

TEST_F(HostChainTest, UnreachableServerShowsRetryAndCancelQuits) {
    // Replaces the server set in SetUp. Port 1 on the loopback address normally has no listener,
    // so the request fails.
    UseMode(Framework::PlayMode::Host, "http://127.0.0.1:1");
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(UILoadMgr::Tip().Text().rfind("用户尝试更新静态版本失败！点击确认重试\n\n<color=#FF0000>详情：", 0), 0u);
    UILoadTip::Press(LoadTipLogic::Button::Confirm); // retry re-enters the version check
    ASSERT_TRUE(WaitForBox());
    UILoadTip::Press(LoadTipLogic::Button::Cancel);
    // No frame runs between the press and this check, so the cancel action has to call QuitApp
    // within Press itself.
    EXPECT_EQ(rec.quitCode, 1);
    EXPECT_EQ(rec.entrances, 0);
}

TEST_F(HostChainTest, NoNetworkCanContinueWithTheShippedContent) {
    GameMain::LauncherSettings::Current().IsNetworkReachable = [] { return false; };
    // The counter is compared with its earlier value because requests of other tests in the same
    // process may already be in it.
    const uint64_t before = Framework::WebRequest::StartedCount();
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(UILoadMgr::Tip().Text(), GameMain::LoadText::Instance().Label_Net_UnReachable);
    UILoadTip::Press(LoadTipLogic::Button::Cancel);
    ASSERT_TRUE(WaitForEntrance());
    EXPECT_EQ(Framework::WebRequest::StartedCount(), before);
    // Continuing without a network takes the path through ProcedureInitResources, which the update
    // path does not visit.
    EXPECT_NE(std::find(rec.procedures.begin(), rec.procedures.end(), "ProcedureInitResources"), rec.procedures.end());
}

TEST_F(LauncherFixture, OfflineRunsStraightThroughWithoutNetwork) {
    UseMode(Framework::PlayMode::Offline);
    const uint64_t before = Framework::WebRequest::StartedCount();
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForEntrance());
    RunUntil([] { return false; }, 2);
    const std::vector<std::string> expected{"ProcedureLaunch",        "ProcedureSplash",  "ProcedureInitPackage",
                                            "ProcedureInitResources", "ProcedurePreload", "ProcedureLoadAssembly",
                                            "ProcedureStartGame"};
    EXPECT_EQ(rec.procedures, expected);
    EXPECT_EQ(Framework::WebRequest::StartedCount(), before);
    EXPECT_TRUE(StatusSeen("初始化资源中..."));
    EXPECT_TRUE(StatusSeen("正在载入...0.0%")); // no PRELOAD asset
    EXPECT_TRUE(Logged("Package resource mode detected."));
    EXPECT_FALSE(UILoadMgr::Tip().IsOpen());
}

TEST_F(LauncherFixture, MissingPackageShowsRetryBoxWithTheReason) {
    UseMode(Framework::PlayMode::Offline);
    // Set before Start, so the first attempt to open the package finds nothing at this path.
    GameMain::LauncherSettings::Current().BuiltinContentDir = data / "nothing-here";
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(UILoadMgr::Tip().Text().rfind("资源初始化失败！点击确认重试\n\n<color=#FF0000>详情：", 0), 0u);
    EXPECT_EQ(UILoadMgr::Status(), "资源初始化失败！");
    // The package appears; the retry succeeds.
    GameMain::LauncherSettings::Current().BuiltinContentDir = shipped / "";
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    ASSERT_TRUE(WaitForEntrance());
    // StatusSeen tests prefixes, so this text cannot be confused with the first attempt's status,
    // which lacks the two leading characters.
    EXPECT_TRUE(StatusSeen("重新初始化资源中..."));
}

TEST_F(LauncherFixture, MissingMainModuleIsFatalAndStopsOnStartGame) {
    // Removes the FakeApp module registered in SetUp, which leaves the launcher with no entrance
    // to call.
    GameBase::ModuleRegistry::Instance().Clear();
    UseMode(Framework::PlayMode::Editor);
    ASSERT_TRUE(GameMain::Launcher::Start());
    RunUntil([this] { return Logged("Main logic assembly missing."); });
    EXPECT_TRUE(Logged("Editor resource mode detected."));
    // The last name noted shows that the chain stays on this step.
    EXPECT_EQ(rec.procedures.back(), "ProcedureStartGame");
    EXPECT_EQ(rec.entrances, 0);
}

} // namespace
