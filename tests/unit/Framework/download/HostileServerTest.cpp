// What the device accepts from a content server that lies or dawdles: transfers
// held to the manifest's size, a deadline and a minimum rate; updates kept in
// memory until their download begins, so declining one leaves the last whole
// content; manifests refused by the game's rules; assets asked for while their
// download is in flight.
#include "Framework/resource/DownloadGuard.h"
#include "Framework/resource/Downloader.h"
#include "Framework/resource/ResourceManager.h"
#include "unit/Framework/download/DownloadTestSupport.h"
#include "unit/Framework/download/LoopbackServer.h"
#include "unit/Framework/resource/TempDir.h"

#include <gtest/gtest.h>

using namespace DownloadTest;
using Framework::DownloadGuard;
using Framework::DownloadLimits;
using Framework::Downloader;
using Framework::ResourceManager;
namespace fs = std::filesystem;

namespace {

// Drives one ResourceManager through offers from in-process HTTP servers and checks both what it
// reports and what ends up in the device folder. The first test needs no network: it feeds
// DownloadGuard made-up byte counts and times. The others share a fixture that ships 1.0.0, then
// publish a version, fetch its manifest with Update, and run the transfer with RunDownload. That
// order matters, since the downloader is made from the manifest accepted just before. Work
// advances only while Pump runs, so a test can look at the state between two steps.
TEST(DownloadGuardTest, SizeDeadlineAndRate) {
    DownloadLimits limits;
    limits.minBytesPerSecond = 1000;
    limits.rateWindowSeconds = 10;
    limits.deadlineGraceSeconds = 5;
    const auto t0 = DownloadGuard::Clock::now();
    // Turns seconds into a time point after t0, so the guard sees 25.5 s pass without the test
    // waiting.
    auto at = [t0](double s) { return t0 + std::chrono::milliseconds(int64_t(s * 1000)); };
    // bytes is the running total and includes resumed bytes: the case resumed at 95000 reports
    // 100000 when its last 5000 arrive.
    struct Step {
        double second;
        uint64_t bytes;
        bool trips;
    };
    struct Case {
        const char* what;
        uint64_t size, resumed;
        std::vector<Step> steps;
        bool oversized;
        // Seconds per rate window. The deadline case sets 0 to switch the rate check off;
        // otherwise its 9000 new bytes in 10 s, under 1000/s, would trip first.
        double window = 10;
    };
    // The boundaries are exact: 10000 bytes in a 10 s window is just 1000/s and passes, while 5000
    // trips. At 5 s the trickle has only 400/s but passes, because its window is not over yet.
    const Case cases[] = {
        {"one byte past the size", 5000, 0, {{0.1, 5000, false}, {0.2, 5001, true}}, true},
        {"steady at the minimum rate", 100000, 0, {{10, 10000, false}, {20, 20000, false}, {30, 30000, false}}, false},
        {"a trickle under the minimum rate", 100000, 0, {{5, 2000, false}, {10, 5000, true}}, false},
        // 5000 bytes left: a window that brings them all is not slow.
        {"the last bytes of a file", 100000, 95000, {{10, 100000, false}}, false},
        // 5 s grace + 20000 bytes at 1000/s = 25 s (no rate windows here).
        {"the deadline", 30000, 10000, {{10, 19000, false}, {25.5, 29000, true}}, false, 0},
    };
    for (const Case& c : cases) {
        DownloadGuard g;
        // limits is shared by all cases, so the window is set again for each one, or the 0 of one
        // case would carry over to the next.
        limits.rateWindowSeconds = c.window;
        g.Start(c.size, c.resumed, limits, t0);
        for (const Step& s : c.steps)
            EXPECT_EQ(!g.Check(s.bytes, at(s.second)).empty(), s.trips) << c.what << " @" << s.second;
        // Tells the size trip from the rate and deadline trips, which also make Check return a
        // message.
        EXPECT_EQ(g.Oversized(), c.oversized) << c.what;
    }
}

class HostileServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assets that keep these bytes in a later version need no download. That is why the tests
        // leave a as "alpha" when only b or c should travel.
        WritePackage(shipped / "", "1.0.0", {{"a", "alpha"}, {"b", "bravo-1"}});
        rm.SetCacheDir(device / "content");
        rm.SetPlayMode(Framework::PlayMode::Host);
        ASSERT_TRUE(rm.InitRemotePackage(shipped / ""));
        DownloadLimits fast; // a second's window instead of half a minute
        fast.minBytesPerSecond = 2000;
        fast.rateWindowSeconds = 1;
        fast.deadlineGraceSeconds = 3;
        rm.SetDownloadLimits(fast);
    }
    // Builds the package in a temporary folder to get a manifest that matches the bytes, then
    // copies it all into the server's memory. Files of an earlier version stay on the server
    // unless the new one replaces them.
    void Publish(LoopbackServer& s, const std::string& version, const std::map<std::string, std::string>& files) {
        TempDir staging;
        WritePackage(staging / "", version, files);
        s.Put("/package.version", version);
        s.Put("/manifest.json", staging.Read("manifest.json"));
        for (const auto& [name, bytes] : files) s.Put("/data/" + name + ".bin", bytes);
    }
    Framework::RemoteResult Update(const std::string& version) {
        auto t = rm.UpdatePackageManifestAsync(version, 5.f);
        EXPECT_TRUE(Pump([&] { return t.IsCompleted(); }, rm));
        return t.Result();
    }
    // Returns the name of the file that failed, or "" when no error was reported. With several
    // failures the last one wins.
    std::string RunDownload(std::string* error = nullptr) {
        Downloader* d = rm.CreateResourceDownloader(2);
        std::string failed;
        d->OnDownloadErrorCallback = [&](const std::string& f, const std::string& e) {
            failed = f;
            if (error) *error = e;
        };
        d->BeginDownload();
        EXPECT_TRUE(Pump([&] { return d->IsDone(); }, rm, 6000));
        return failed;
    }
    // Ignores the result of the load, so a failure shows up as text that differs from what the
    // test expects.
    std::string Text(const std::string& name) {
        std::string t;
        rm.LoadText(name, t);
        return t;
    }

    TempDir shipped, device;
    LoopbackServer host, fallback;
    // Declared last and so destroyed first, while the servers and folders it uses still exist.
    ResourceManager rm;
};

TEST_F(HostileServerTest, EndlessAnswerStopsAtTheManifestSizeAndLeavesNoPart) {
    Publish(host, "2.0.0", {{"a", "alpha"}, {"b", std::string(5000, 'b')}});
    host.Endless("/data/b.bin");
    rm.SetHostServerURL(host.Url());
    ASSERT_TRUE(Update("2.0.0").ok);
    std::string error;
    EXPECT_EQ(RunDownload(&error), "b");
    // The message must contain the manifest's size, which ties the failure to the size check and
    // not to the rate or the deadline.
    EXPECT_NE(error.find("5000"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(device / "content/slot-a/data/b.bin.part"));
    EXPECT_FALSE(fs::exists(device / "content/slot-a/data/b.bin"));
}

TEST_F(HostileServerTest, TrickleUnderAHugeLengthTripsThenTheFallbackServes) {
    const std::string b(40000, 'b');
    Publish(host, "2.0.0", {{"a", "alpha"}, {"b", b}});
    Publish(fallback, "2.0.0", {{"a", "alpha"}, {"b", b}});
    // About 500 bytes arrive in the first one-second window, where 2000 are required.
    host.Trickle("/data/b.bin", 500, size_t(1) << 30); // 500 B/s "of 1 GB"
    rm.SetHostServerURL(host.Url());
    rm.SetFallbackHostServerURL(fallback.Url());
    ASSERT_TRUE(Update("2.0.0").ok);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunDownload(), "");
    // The deadline for 40000 bytes is 3 s + 40000 / 2000 = 23 s, so finishing within 20 s shows
    // that the rate check ended the slow transfer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(host.Count("/data/b.bin"), 1);
    EXPECT_GE(fallback.Count("/data/b.bin"), 1);
    EXPECT_EQ(Text("b"), b);
}

TEST_F(HostileServerTest, DeclinedUpdateGoesBackToThePreviousVerifiedDownload) {
    // 1.5.0 downloaded and recorded; then 2.0.0 is offered and declined.
    Publish(host, "1.5.0", {{"a", "alpha"}, {"b", "bravo-15"}});
    rm.SetHostServerURL(host.Url());
    ASSERT_TRUE(Update("1.5.0").ok);
    ASSERT_EQ(RunDownload(), "");
    ASSERT_FALSE(rm.IsUpdatePending());
    Publish(host, "2.0.0", {{"a", "alpha"}, {"b", "bravo-20"}, {"c", "charlie"}});
    ASSERT_TRUE(Update("2.0.0").ok);
    EXPECT_TRUE(rm.IsUpdatePending());
    EXPECT_EQ(rm.InstalledVersion(), "1.5.0");
    // Nothing of 2.0.0 is on the device before its download begins.
    EXPECT_EQ(ReadFile(device / "content/current"), "a 1.5.0\n");
    EXPECT_FALSE(fs::exists(device / "content/slot-b"));
    rm.RevertToWholeContent();
    EXPECT_FALSE(rm.IsUpdatePending());
    EXPECT_EQ(rm.GetManifest().Version(), "1.5.0");
    // The server now holds "bravo-20" for b, so this text can only come from the device.
    EXPECT_EQ(Text("b"), "bravo-15");
    // A second manager shares no memory with rm and has no server set, so it must find 1.5.0 from
    // the files alone.
    ResourceManager next;
    next.SetCacheDir(device / "content");
    ASSERT_TRUE(next.InitRemotePackage(shipped / ""));
    EXPECT_EQ(next.PackageVersion(), "1.5.0");
}

TEST_F(HostileServerTest, RefusedFileAfterTheDownloadBeganGoesBackToTheSlotInUse) {
    // 1.5.0 downloaded and switched to; the download of 2.0.0 fills the other slot and
    // c never arrives whole. The slot in use is never written to, so 1.5.0 plays on,
    // whether 2.0.0 changes b or keeps it, now and at the next start.
    for (const std::string b2 : {"bravo-15", "bravo-20"}) {
        // Each pass starts from a fresh device, so the setup of the fixture is repeated here after
        // the folder is wiped.
        rm.Reset();
        fs::remove_all(device.path);
        rm.SetCacheDir(device / "content");
        rm.SetPlayMode(Framework::PlayMode::Host);
        ASSERT_TRUE(rm.InitRemotePackage(shipped / ""));
        rm.SetHostServerURL(host.Url());
        Publish(host, "1.5.0", {{"a", "alpha"}, {"b", "bravo-15"}});
        ASSERT_TRUE(Update("1.5.0").ok);
        ASSERT_EQ(RunDownload(), "");
        Publish(host, "2.0.0", {{"a", "alpha"}, {"b", b2}, {"c", "charlie"}});
        // The corrupt answers have the right length, so only a check of the content can refuse
        // them. Ten of them keep retries from getting a good copy.
        host.CorruptNext("/data/c.bin", 10);
        ASSERT_TRUE(Update("2.0.0").ok);
        EXPECT_EQ(RunDownload(), "c") << b2;
        EXPECT_TRUE(fs::exists(device / "content/slot-b/manifest.json")) << b2; // the download began
        EXPECT_EQ(ReadFile(device / "content/current"), "a 1.5.0\n") << b2;
        EXPECT_EQ(ReadFile(device / "content/slot-a/data/b.bin"), "bravo-15") << b2;
        rm.RevertToWholeContent();
        EXPECT_EQ(Text("b"), "bravo-15") << b2;
        ResourceManager next;
        next.SetCacheDir(device / "content");
        ASSERT_TRUE(next.InitRemotePackage(shipped / ""));
        EXPECT_EQ(next.PackageVersion(), "1.5.0") << b2;
        EXPECT_EQ(next.StartProblem(), "") << b2;
    }
}

TEST_F(HostileServerTest, RulesRefuseIncompleteManifestsAndRollbacks) {
    Framework::ContentRules rules;
    // An empty string accepts the manifest; other text refuses it and must turn up in the update's
    // error.
    rules.check = [](const Framework::Manifest& m) {
        return m.Find("c") ? std::string() : std::string("asset c is missing");
    };
    // Plain text order is enough for these versions; it would put "10.0.0" before "2.0.0".
    rules.compareVersions = [](const std::string& a, const std::string& b) { return a.compare(b); };
    rm.SetContentRules(rules);
    rm.SetHostServerURL(host.Url());
    Publish(host, "2.0.0", {{"a", "alpha"}, {"b", "bravo-2"}});
    auto r = Update("2.0.0");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.refused);
    EXPECT_NE(r.error.find("asset c is missing"), std::string::npos) << r.error;
    // This version has c and so passes the check above, which leaves its age as the only ground
    // for refusal.
    Publish(host, "0.0.1", {{"a", "alpha"}, {"c", "charlie"}});
    EXPECT_TRUE(rm.IsOlderThanInstalled("0.0.1"));
    r = Update("0.0.1");
    EXPECT_TRUE(r.refused);
    EXPECT_NE(r.error.find("older"), std::string::npos) << r.error;
    EXPECT_EQ(rm.GetManifest().Version(), "1.0.0");
    EXPECT_FALSE(fs::exists(device / "content/manifest.json"));
}

TEST_F(HostileServerTest, AsyncLoadWaitsForTheFileInFlight) {
    const std::string b(30000, 'n');
    Publish(host, "2.0.0", {{"a", "alpha"}, {"b", b}, {"c", "charlie"}});
    // Holds b back for half a second, so the load below is asked for before the file can be there.
    host.Stall("/data/b.bin", 500);
    rm.SetHostServerURL(host.Url());
    ASSERT_TRUE(Update("2.0.0").ok);
    rm.CreateResourceDownloader(2)->BeginDownload();
    bool done = false;
    Framework::LoadResult got;
    rm.LoadAsync("b", [&](const Framework::LoadResult& r) {
        // The text is compared inside the callback and the copied pointer is cleared, so nothing
        // here depends on the bytes outliving the call.
        got = r;
        got.bytes = nullptr;
        // Falling back to the shipped "bravo-1" would give ok but leave done false.
        done = r.ok && r.Text() == b;
        got.ok = r.ok;
    });
    ASSERT_TRUE(Pump([&] { return got.ok || !got.error.empty(); }, rm));
    EXPECT_TRUE(done) << got.error;
    // A sync read of a file not there yet uses the previous whole copy.
    host.Stall("/data/a.bin", 800);
    Publish(host, "3.0.0", {{"a", "alpha-3"}, {"b", b}, {"c", "charlie"}});
    // The download of 2.0.0 may still be running at this point and has to end before the next
    // update starts. Publishing 3.0.0 early does not disturb it: only a differs, and 2.0.0 takes a
    // from the shipped package.
    ASSERT_TRUE(Pump([&] { return rm.CurrentDownloader()->IsDone(); }, rm));
    ASSERT_TRUE(Update("3.0.0").ok);
    rm.CreateResourceDownloader(2)->BeginDownload();
    // No Pump runs in between and the server holds a back for 800 ms, so "alpha-3" cannot have
    // arrived.
    EXPECT_EQ(Text("a"), "alpha");
    // Lets the transfer finish, so none is in flight when the fixture is torn down.
    ASSERT_TRUE(Pump([&] { return rm.CurrentDownloader()->IsDone(); }, rm));
}

} // namespace
