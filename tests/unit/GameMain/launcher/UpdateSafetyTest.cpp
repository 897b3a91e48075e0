// The launcher never leaves the player on content that is not whole: declined,
// empty or contradictory updates, rollbacks, refused manifests, a dead server and
// a full disk all end on the last content that is complete on the device.
#include "GameMain/launcher/LoadText.h"
#include "GameMain/launcher/UILoadTip.h"
#include "unit/Framework/download/LoopbackServer.h"
#include "unit/GameMain/launcher/LauncherTestSupport.h"

#include <algorithm>
#include <filesystem>

using namespace LauncherTest;
using GameMain::LoadTipLogic;
using GameMain::UILoadMgr;
using GameMain::UILoadTip;

namespace {

// Runs the real launcher flow against a loopback HTTP server and checks which content version it
// ends up playing. SetUp offers 2.0.0 as the update, and a test then changes what decides the
// outcome: the server's files, the content folder on the device, the settings, the rules or the
// free space. That preparation has to come before Launcher::Start(), after which WaitForBox,
// WaitForEntrance or RunUntil carry the flow to its next stop and Press answers the box. What
// happened is read back from the shared record rec, the server's request counts and the resource
// manager.
class UpdateSafetyTest : public LauncherFixture {
protected:
    void SetUp() override {
        LauncherFixture::SetUp();
        // The base fixture is set up first, then the mode is pointed at this test's own server.
        // Tests that want a dead server call UseMode again before Start(), which replaces this
        // address.
        UseMode(Framework::PlayMode::Host, server.Url());
        Publish("2.0.0", {{"a", "alpha"}, {"b", "bravo-20"}, {"c", "charlie"}});
    }
    // Builds the package with the same helper as Device15, so the manifest matches the bytes, and
    // puts it on the server. A second call replaces the version and the manifest but takes nothing
    // away: after a Publish without b, the old /data/b.bin is still served and only the manifest
    // has stopped listing it.
    void Publish(const std::string& version, const std::map<std::string, std::string>& files) {
        TempDir staging;
        DownloadTest::WritePackage(staging / "", version, files);
        server.Put("/package.version", version);
        server.Put("/manifest.json", staging.Read("manifest.json"));
        for (const auto& [name, bytes] : files) server.Put("/data/" + name + ".bin", bytes);
    }
    // A finished earlier update: 1.5.0 whole on the device.
    void Device15() {
        const std::string dir = data / "content";
        DownloadTest::WritePackage(dir, "1.5.0", {{"a", "alpha"}, {"b", "bravo-15"}});
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the launcher starts. The newline matters too: the first test compares this file byte for
        // byte to show that nobody rewrote it.
        std::ofstream(dir + "/package.version") << "1.5.0\n";
    }
    // With no argument the check accepts every manifest, and the rules only add the version
    // comparison. With a name, a manifest without that asset is refused.
    void UseRules(const std::string& required = {}) {
        Framework::ContentRules rules;
        // An empty string means accepted and other text is the reason for the refusal, which the
        // box later shows. The name is captured by value because the rule is called long after
        // UseRules has returned.
        rules.check = [required](const Framework::Manifest& m) {
            return required.empty() || m.Find(required) ? std::string() : "asset " + required + " is missing";
        };
        // Plain text order is enough for the single-digit version parts used here: "0.0.1" sorts
        // before "1.0.0", so the result is negative and the offer counts as older.
        rules.compareVersions = [](const std::string& a, const std::string& b) { return a.compare(b); };
        rm().SetContentRules(rules);
    }
    // Turns the update data step on in the shared settings and serves an answer with the three
    // given numbers. Tests that don't call this or set EnableUpdateData themselves leave the
    // setting as the fixture has it.
    void UpdateData(int type, int style, int notice) {
        auto& s = GameMain::LauncherSettings::Current();
        s.EnableUpdateData = true;
        s.UpdateDataUrl = server.Url() + "/update.json";
        server.Put("/update.json", "{\"UpdateType\":" + std::to_string(type) + ",\"UpdateStyle\":" +
                                       std::to_string(style) + ",\"UpdateNotice\":" + std::to_string(notice) + "}");
    }
    // The result of LoadText is dropped. The comparison with the expected text in the caller is
    // the check.
    std::string Text(const std::string& name) {
        std::string t;
        rm().LoadText(name, t);
        return t;
    }
    // As a member it exists before SetUp asks for its address, and each test gets a server with
    // fresh files and counts.
    LoopbackServer server;
};

TEST_F(UpdateSafetyTest, UpdatesNotTakenGoOnWithTheLastWholeContent) {
    struct Case {
        const char* what;
        int type, style, notice;
        bool decline; // a box whose cancel skips the update
        const char* logged;
    };
    // Only the declined update shows a box. The other three must reach the entrance without a
    // press, and each has its own log text, so a case cannot pass by being skipped for another
    // case's reason.
    const Case cases[] = {
        {"optional update declined", 1, 2, 1, true, "Playing the content on the device: 1.5.0"},
        {"update type None", 0, 0, 0, false, "announces no update"},
        {"resource update of style None", 1, 0, 1, false, "taken as no update"},
        {"unknown update type", 9, 1, 1, false, "values this app does not know"},
    };
    for (const Case& c : cases) {
        // The cases share one fixture, so each round rebuilds by hand what SetUp gives a new test.
        // The running procedures are shut down first, before the resources they use are reset and
        // the content folder is removed.
        Framework::ProcedureManager::Instance().Shutdown();
        rm().Reset();
        std::filesystem::remove_all(data / "content");
        // A fresh record keeps log lines and entrances of the previous case from satisfying this
        // one.
        rec = Record();
        UseMode(Framework::PlayMode::Host, server.Url());
        Device15();
        UpdateData(c.type, c.style, c.notice);
        ASSERT_TRUE(GameMain::Launcher::Start()) << c.what;
        if (c.decline) {
            ASSERT_TRUE(WaitForBox()) << c.what;
            UILoadTip::Press(LoadTipLogic::Button::Cancel);
        }
        ASSERT_TRUE(WaitForEntrance()) << c.what << " " << UILoadMgr::Tip().Text();
        EXPECT_TRUE(Logged(c.logged)) << c.what;
        EXPECT_FALSE(rm().IsUpdatePending()) << c.what;
        EXPECT_EQ(rm().GetManifest().Version(), "1.5.0") << c.what;
        EXPECT_EQ(rm().PackageVersion(), "1.5.0") << c.what;
        EXPECT_EQ(Text("b"), "bravo-15") << c.what;
        EXPECT_EQ(DownloadTest::ReadFile(data / "content/package.version"), "1.5.0\n") << c.what;
        // The server and its counts live through the whole loop, so zero here means that no case
        // up to this one has fetched the new file.
        EXPECT_EQ(server.Count("/data/b.bin"), 0) << c.what;
    }
}

// Device15 is not called, so the installed version is the shipped package, 1.0.0. The rules are
// needed for their compareVersions, which is what ranks 0.0.1 below it.
TEST_F(UpdateSafetyTest, OlderVersionIsRefusedWithALogLineAndThePackagePlays) {
    UseRules();
    Publish("0.0.1", {{"a", "alpha"}, {"b", "old"}});
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForEntrance()) << UILoadMgr::Tip().Text();
    EXPECT_TRUE(Logged("The content server offers version 0.0.1, older than the installed 1.0.0"));
    // The refusal rests on the version alone: the manifest is not even requested.
    EXPECT_EQ(server.Count("/manifest.json"), 0);
    EXPECT_EQ(rm().PackageVersion(), "1.0.0");
    EXPECT_EQ(Text("b"), "bravo-1");
}

TEST_F(UpdateSafetyTest, ManifestLackingARequiredAssetIsRefusedInTheBox) {
    Device15();
    UseRules("b"); // 1.5.0 has b; 2.0.0 lacks it
    Publish("2.0.0", {{"a", "alpha"}, {"c", "charlie"}});
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    const std::string& text = UILoadMgr::Tip().Text();
    // rfind with position 0 can only match at the very start, so this is a starts-with test. The
    // same form is used for the other box texts and for the status lines.
    EXPECT_EQ(text.rfind(GameMain::LoadText::Instance().Label_Content_Refused, 0), 0u) << text;
    EXPECT_NE(text.find("asset b is missing"), std::string::npos) << text;
    // Confirm does not take the refused update here; it goes on with 1.5.0.
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    ASSERT_TRUE(WaitForEntrance());
    EXPECT_EQ(rm().PackageVersion(), "1.5.0");
    EXPECT_EQ(Text("b"), "bravo-15");
}

// Many reasons: the box shows the first three and counts the rest, so the text stays
// inside the box and above its buttons.
TEST_F(UpdateSafetyTest, ManyReasonsAreCutToTheFirstFewAndACount) {
    Framework::ContentRules rules;
    rules.check = [](const Framework::Manifest& m) {
        // A manifest with b passes, so 1.5.0 on the device stays playable and only the published
        // 2.0.0 is refused.
        if (m.Find("b")) return std::string();
        std::string reasons;
        // Twelve short reasons and one of 400 letters, separated by "; ", make thirteen. Three are
        // shown, which leaves the ten that the box text counts.
        for (int i = 0; i < 12; ++i)
            reasons += (i ? "; " : "") + std::string("asset t") + std::to_string(i) + " is missing";
        return reasons + "; " + std::string(400, 'x');
    };
    rm().SetContentRules(rules);
    Device15();
    Publish("2.0.0", {{"a", "alpha"}, {"c", "charlie"}});
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    const std::string& text = UILoadMgr::Tip().Text();
    EXPECT_NE(text.find("asset t0 is missing\nasset t1 is missing\nasset t2 is missing\n……另有10条原因"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("asset t3"), std::string::npos) << text;
    // The last reason alone is 400 bytes long, so the limit fails if it gets into the text.
    EXPECT_LT(text.size(), 400u) << text;
}

TEST_F(UpdateSafetyTest, DeadServerAlsoOffersTheContentOnTheDevice) {
    // Nothing is expected to listen on port 1, so requests fail without a server that has to be
    // stopped. The device has no finished update either, which leaves the shipped 1.0.0 as the
    // content on offer.
    UseMode(Framework::PlayMode::Host, "http://127.0.0.1:1");
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    const LoadTipLogic& tip = UILoadMgr::Tip();
    EXPECT_TRUE(tip.ButtonVisible(LoadTipLogic::Button::Confirm));
    EXPECT_TRUE(tip.ButtonVisible(LoadTipLogic::Button::Cancel));
    ASSERT_TRUE(tip.ButtonVisible(LoadTipLogic::Button::Package));
    EXPECT_EQ(tip.PackageCaption(), GameMain::LoadText::Instance().Label_Btn_PlayLocal);
    UILoadTip::Press(LoadTipLogic::Button::Package);
    ASSERT_TRUE(WaitForEntrance());
    // -1 is the value when no quit was asked for; the test that does quit expects 1.
    EXPECT_EQ(rec.quitCode, -1);
    EXPECT_EQ(rm().PackageVersion(), "1.0.0");
}

// The update data cannot be fetched (the server is down): with whole content on
// the device the box offers to play it; before, only retry or quit (exit 1).
TEST_F(UpdateSafetyTest, DeadUpdateDataServerOffersTheContentOnTheDevice) {
    UseMode(Framework::PlayMode::Host, "http://127.0.0.1:1");
    Device15();
    auto& s = GameMain::LauncherSettings::Current();
    s.EnableUpdateData = true;
    s.UpdateDataUrl = "http://127.0.0.1:1/update.json";
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    const LoadTipLogic& tip = UILoadMgr::Tip();
    // This text belongs to the update data request, so it shows that the flow stopped at that step
    // and not at the version request, whose address is dead as well.
    EXPECT_EQ(tip.Text(), "请求配置数据失败！点击确认重试");
    ASSERT_TRUE(tip.ButtonVisible(LoadTipLogic::Button::Package));
    EXPECT_EQ(tip.PackageCaption(), GameMain::LoadText::Instance().Label_Btn_PlayLocal);
    UILoadTip::Press(LoadTipLogic::Button::Package);
    ASSERT_TRUE(WaitForEntrance());
    EXPECT_EQ(rec.quitCode, -1);
    EXPECT_EQ(rm().PackageVersion(), "1.5.0");
    EXPECT_EQ(Text("b"), "bravo-15");
}

// Content the game's rules refuse (the browser's launcher-only package) is nothing
// to play: the box offers only retry or quit.
TEST_F(UpdateSafetyTest, NoPlayButtonWithoutContentTheGameCanPlay) {
    UseMode(Framework::PlayMode::Host, "http://127.0.0.1:1");
    UseRules("c"); // the shipped package lacks c
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    EXPECT_FALSE(UILoadMgr::Tip().ButtonVisible(LoadTipLogic::Button::Package));
    UILoadTip::Press(LoadTipLogic::Button::Cancel);
    // The code is read straight after Press with no waiting, so the quit has to happen within that
    // call.
    EXPECT_EQ(rec.quitCode, 1);
}

TEST_F(UpdateSafetyTest, ShortOfSpaceSaysSoAndRetries) {
    // 1 << 20 bytes is the 1.0MB in the expected text. The probe captures the variable by
    // reference, so the test can free space while the launcher stands at the box. The published
    // files are only a few bytes, so the 4.0MB asked for is nearly all reserve.
    uint64_t free = 1 << 20;
    rm().SetFreeSpaceProbe([&free](const std::string&) { return free; });
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    EXPECT_EQ(UILoadMgr::Tip().Text().rfind("设备存储空间不足：更新需要4.0MB，当前可用1.0MB", 0), 0u)
        << UILoadMgr::Tip().Text();
    free = 1ull << 40;
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    // The retry must measure the space again and get as far as the prompt announcing the update.
    // The test stops there without downloading.
    ASSERT_TRUE(RunUntil([] { return UILoadMgr::Tip().Text().rfind("发现更新：", 0) == 0; }));
}

TEST_F(UpdateSafetyTest, ProgressIsLoggedAtMostOnceASecond) {
    const std::string slow(10000, 'y'); // 2.5 s at 4000 B/s, reported every 0.1 s
    Publish("2.0.0", {{"a", "alpha"}, {"b", slow}});
    // Slows only b, after Publish has put it on the server. The 2.5 s download gives roughly 25
    // progress reports, enough to tell the status line's pace from the log's.
    server.Trickle("/data/b.bin", 4000, slow.size());
    ASSERT_TRUE(GameMain::Launcher::Start());
    ASSERT_TRUE(WaitForBox());
    UILoadTip::Press(LoadTipLogic::Button::Confirm);
    ASSERT_TRUE(RunUntil([this] { return rec.entrances > 0; }, 20000));
    const auto lines = std::count_if(rec.logs.begin(), rec.logs.end(), [](const std::string& l) {
        return l.find("正在更新，已更新") != std::string::npos;
    });
    const auto statuses = std::count_if(rec.statuses.begin(), rec.statuses.end(),
                                        [](const std::string& s) { return s.rfind("正在更新，已更新", 0) == 0; });
    // The bounds are wide to allow for a slow machine: ten of about 25 statuses are enough, while
    // one log line a second plus the closing one must stay between two and five.
    EXPECT_GE(statuses, 10);
    EXPECT_GE(lines, 2);
    EXPECT_LE(lines, 5);
    // The closing line must appear even when the last one is less than a second old. The total is
    // 1 although two files are published, so a is not among the downloads.
    EXPECT_TRUE(Logged("正在更新，已更新 1/1 (100.00%)"));
}

} // namespace
