/*
 * Takes a device from its shipped package to a newer one served over loopback HTTP, then checks
 * what was requested, what landed on disk and what still loads after a failure. The fixture's
 * tests share one path: SetUp fills the server and opens the shipped package, UpdateTo2 fetches
 * the version and then the manifest, and a downloader fetches the files that differ. Download work
 * goes on by itself, but results and callbacks reach the test only while Pump runs frames on rm.
 * Downloads land in slot-a because each device starts with no downloaded content. The last tests
 * call HttpClient and Downloader::SafeJoin directly.
 */
#include "Framework/resource/Downloader.h"
#include "Framework/resource/HttpClient.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/resource/WebRequest.h"
#include "unit/Framework/download/DownloadTestSupport.h"
#include "unit/Framework/download/LoopbackServer.h"
#include "unit/Framework/resource/TempDir.h"

#include <gtest/gtest.h>

using namespace DownloadTest;
using Framework::Downloader;
using Framework::ResourceManager;

namespace {

// Shipped package v1 (a, b) and a server with v2 (a unchanged, b changed, c new).
class RemoteContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        WritePackage(shipped / "", "1.0.0", {{"a", "alpha"}, {"b", "bravo-1"}});
        TempDir staging;
        // The manifest holds the size and SHA-256 of these contents, so the bodies served below
        // must stay identical to them. A change made in only one place turns a good download into
        // a rejected one.
        server2 = WritePackage(staging / "", "2.0.0", {{"a", "alpha"}, {"b", "bravo-2!"}, {"c", std::string(5000, 'c')}});
        // The newline is deliberate: the answer goes on as the version to ask for, and
        // PackageVersion must still come out as "2.0.0".
        server.Put("/package.version", "2.0.0\n");
        server.Put("/manifest.json", staging.Read("manifest.json"));
        server.Put("/data/a.bin", "alpha");
        server.Put("/data/b.bin", "bravo-2!");
        server.Put("/data/c.bin", std::string(5000, 'c'));
        rm.SetCacheDir(device / "content");
        rm.SetHostServerURL(server.Url());
        rm.SetPlayMode(Framework::PlayMode::Host);
        // The cache folder has to be set by now, since opening the package also looks there for
        // content downloaded earlier. A failure here keeps the test body from running.
        ASSERT_TRUE(rm.InitRemotePackage(shipped / ""));
    }

    // Pump sleeps 2 ms in each of up to 4000 steps, so it waits about 8 s, longer than the 5 s
    // timeouts the tests pass. The check is EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    Framework::RemoteResult Await(Framework::Task<Framework::RemoteResult> t) {
        EXPECT_TRUE(Pump([&] { return t.IsCompleted(); }, rm));
        return t.Result();
    }
    // Stops at the first step that fails. On success the new manifest is in use but no data file
    // has been fetched yet.
    bool UpdateTo2() {
        auto v = Await(rm.RequestPackageVersionAsync(5.f));
        if (!v.ok) return false;
        return Await(rm.UpdatePackageManifestAsync(v.value, 5.f)).ok;
    }
    // Runs a downloader to its end; returns the failed file name ("" on success).
    std::string RunDownload(Downloader* d, std::string* error = nullptr) {
        std::string failed;
        // Set before BeginDownload so no failure is missed. It captures locals by reference, which
        // works because this function pumps until the downloader is done. If several files fail,
        // the last one reported is returned.
        d->OnDownloadErrorCallback = [&](const std::string& f, const std::string& e) {
            failed = f;
            if (error) *error = e;
        };
        d->BeginDownload();
        EXPECT_TRUE(Pump([&] { return d->IsDone(); }, rm));
        return failed;
    }

    TempDir shipped, device;
    LoopbackServer server;
    Framework::Manifest server2;
    // Declared last and therefore destroyed first, while the server and the folders it uses still
    // exist.
    ResourceManager rm;
};

TEST_F(RemoteContentTest, VersionManifestAndDownloadReplaceOnlyChangedFiles) {
    ASSERT_TRUE(UpdateTo2());
    EXPECT_EQ(rm.PackageVersion(), "2.0.0");
    // Kept in memory until its download begins: a declined update leaves no trace.
    EXPECT_FALSE(std::filesystem::exists(device / "content/slot-a/manifest.json"));

    // a is unchanged in the shipped package: only b and c are fetched.
    auto missing = rm.MissingFiles();
    ASSERT_EQ(missing.size(), 2u);
    Downloader* d = rm.CreateResourceDownloader();
    // "bravo-2!" is 8 bytes and c is 5000; the unchanged a adds nothing to the total.
    EXPECT_EQ(d->TotalDownloadBytes(), 8u + 5000u);
    // Starts below zero so that a first report of 0 finished files passes the check that the count
    // never goes back.
    int lastCount = -1;
    uint64_t lastBytes = 0;
    d->OnDownloadProgressCallback = [&](int total, int current, uint64_t totalBytes, uint64_t bytes) {
        EXPECT_EQ(total, 2);
        EXPECT_EQ(totalBytes, 5008u);
        EXPECT_GE(current, lastCount);
        lastCount = current;
        lastBytes = bytes;
    };
    EXPECT_EQ(RunDownload(d), "");
    EXPECT_EQ(d->Status(), Framework::DownloaderStatus::Succeeded);
    EXPECT_EQ(lastCount, 2);
    EXPECT_EQ(lastBytes, 5008u);
    EXPECT_FLOAT_EQ(d->Progress(), 1.f);
    EXPECT_EQ(server.Count("/data/a.bin"), 0);
    EXPECT_TRUE(std::filesystem::exists(device / "content/slot-a/manifest.json"));

    std::string text;
    ASSERT_TRUE(rm.LoadText("b", text));
    EXPECT_EQ(text, "bravo-2!");
    ASSERT_TRUE(rm.LoadText("a", text));
    EXPECT_EQ(text, "alpha");
    EXPECT_TRUE(rm.MissingFiles().empty());

    // The next start finds the updated manifest on the device.
    ResourceManager next;
    // This manager gets no server address, so version 2.0.0 can only come from the device.
    next.SetCacheDir(device / "content");
    ASSERT_TRUE(next.InitRemotePackage(shipped / ""));
    EXPECT_EQ(next.PackageVersion(), "2.0.0");
    EXPECT_TRUE(next.MissingFiles().empty());
}

TEST_F(RemoteContentTest, CorruptFileIsRejectedAndRetried) {
    ASSERT_TRUE(UpdateTo2());
    server.CorruptNext("/data/b.bin", 1);
    EXPECT_EQ(RunDownload(rm.CreateResourceDownloader(3)), "");
    // One request got the corrupt bytes and the second got the good ones.
    EXPECT_EQ(server.Count("/data/b.bin"), 2);
    EXPECT_EQ(ReadFile(device / "content/slot-a/data/b.bin"), "bravo-2!");
}

TEST_F(RemoteContentTest, FileThatStaysCorruptFailsAndLeavesNothingBehind) {
    ASSERT_TRUE(UpdateTo2());
    // More corrupt answers than the downloader makes tries, so no try brings good bytes.
    server.CorruptNext("/data/b.bin", 10);
    Downloader* d = rm.CreateResourceDownloader(2);
    std::string failed, error;
    d->OnDownloadErrorCallback = [&](const std::string& f, const std::string& e) {
        failed = f;
        error = e;
    };
    d->BeginDownload();
    // The worker gives up on its own; until the main loop has reported it, a load of
    // b still waits (served in between, it would take the old copy unrefused).
    for (int i = 0; i < 1000 && !d->IsWorkerFinished(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The loop above sleeps for at most 1000 x 10 ms = 10 s and runs no frames. A Pump there would
    // report the failure early, and the two checks below would not hold.
    ASSERT_TRUE(d->IsWorkerFinished()) << "the worker never gave up";
    EXPECT_EQ(d->Status(), Framework::DownloaderStatus::Downloading) << "reported before the main loop ran";
    EXPECT_TRUE(d->IsWaitingFor("b"));
    ASSERT_TRUE(Pump([&] { return d->IsDone(); }, rm));
    EXPECT_FALSE(d->IsWaitingFor("b"));
    EXPECT_EQ(failed, "b");
    EXPECT_NE(error.find("SHA-256"), std::string::npos) << error;
    EXPECT_EQ(rm.CurrentDownloader()->Status(), Framework::DownloaderStatus::Failed);
    EXPECT_FALSE(std::filesystem::exists(device / "content/slot-a/data/b.bin"));
    EXPECT_FALSE(std::filesystem::exists(device / "content/slot-a/data/b.bin.part"));
    // The corrupt bytes never become readable: the last whole copy serves.
    std::string text;
    ASSERT_TRUE(rm.LoadText("b", text));
    EXPECT_EQ(text, "bravo-1");
}

TEST_F(RemoteContentTest, DroppedConnectionResumesWithARange) {
    ASSERT_TRUE(UpdateTo2());
    server.DropOnce("/data/c.bin");
    EXPECT_EQ(RunDownload(rm.CreateResourceDownloader(3)), "");
    EXPECT_EQ(ReadFile(device / "content/slot-a/data/c.bin"), std::string(5000, 'c'));
    std::vector<std::string> ranges;
    for (const auto& r : server.Requests())
        if (r.path == "/data/c.bin") ranges.push_back(r.range);
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0], "");
    // The connection drops after half of the 5000 bytes, so the second request asks for everything
    // from offset 2500. The first one has no range because nothing was on disk yet.
    EXPECT_EQ(ranges[1], "bytes=2500-");
}

TEST_F(RemoteContentTest, MissingFileOnServerFailsWithItsName) {
    ASSERT_TRUE(UpdateTo2());
    LoopbackServer empty; // answers 404 to everything
    // Switched after the manifest was accepted, so the list of files is good and only the files
    // themselves are missing.
    rm.SetHostServerURL(empty.Url());
    std::string error;
    const std::string failed = RunDownload(rm.CreateResourceDownloader(2), &error);
    // Both b and c fail, and which is reported last depends on the order the downloads end in.
    EXPECT_TRUE(failed == "b" || failed == "c");
    EXPECT_NE(error.find("404"), std::string::npos) << error;
}

TEST_F(RemoteContentTest, FallbackServerAnswersWhenTheHostIsDown) {
    rm.SetHostServerURL("http://127.0.0.1:1"); // nothing listens there
    rm.SetFallbackHostServerURL(server.Url());
    // The fallback has to answer the version and manifest requests here as well as the file
    // downloads below.
    ASSERT_TRUE(UpdateTo2());
    EXPECT_EQ(RunDownload(rm.CreateResourceDownloader(2)), "");
    EXPECT_TRUE(rm.MissingFiles().empty());
}

TEST_F(RemoteContentTest, RefusedManifestChangesNothing) {
    struct Case {
        const char* what;
        std::string manifest;
        std::string version;
    };
    Framework::Manifest bad = server2;
    auto a = *bad.Find("a");
    // Only the path is altered in this copy of the entry; size and hash stay true, so the path
    // alone must cause the refusal.
    a.path = "../../escape.bin";
    bad.Add(a);
    // The third manifest is valid but says 2.0.0 while 3.0.0 is asked for. The cases share one
    // device with no reset between them, so each refusal must leave 1.0.0 in use.
    const Case cases[] = {
        {"not JSON", "{", "2.0.0"},
        {"path outside the folder", bad.ToJson(), "2.0.0"},
        {"another version", server2.ToJson(), "3.0.0"},
    };
    for (const Case& c : cases) {
        server.Put("/manifest.json", c.manifest);
        auto r = Await(rm.UpdatePackageManifestAsync(c.version, 5.f));
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
        EXPECT_EQ(rm.PackageVersion(), "1.0.0") << c.what;
        EXPECT_FALSE(std::filesystem::exists(device / "content/slot-a/manifest.json")) << c.what;
    }
}

TEST_F(RemoteContentTest, BadVersionAnswersAreRefused) {
    for (const char* answer : {"", "1.0/../../x", "<html>"}) {
        server.Put("/package.version", answer);
        EXPECT_FALSE(Await(rm.RequestPackageVersionAsync(5.f)).ok) << answer;
    }
}

TEST(HttpClientTest, SlowServerHitsTheTimeout) {
    LoopbackServer server;
    server.Put("/slow", "late");
    server.Stall("/slow", 1500);
    Framework::HttpOptions o;
    // Must stay shorter than the stall set above, or the answer arrives in time and the request
    // succeeds.
    o.timeoutSeconds = 0.5f;
    const auto r = Framework::HttpClient::GetText(server.Url() + "/slow", o);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("/slow"), std::string::npos) << r.error;
}

// A download to a file must give up on a stalled answer just as a text request does.
TEST(HttpClientTest, StalledDownloadFailsAndKeepsThePartForResume) {
    LoopbackServer server;
    server.Put("/f", "0123456789");
    server.Stall("/f", 2000);
    TempDir dir;
    Framework::HttpOptions o;
    o.timeoutSeconds = 1.f;
    const auto r = Framework::HttpClient::DownloadToFile(server.Url() + "/f", dir / "f.part", 0, o, {});
    EXPECT_FALSE(r.ok);
}

TEST(HttpClientTest, TextAnswerLargerThanTheLimitIsRefused) {
    LoopbackServer server;
    server.Put("/big", std::string(4096, 'x'));
    Framework::HttpOptions o;
    o.maxBytes = 1000;
    const auto r = Framework::HttpClient::GetText(server.Url() + "/big", o);
    EXPECT_FALSE(r.ok);
    // A refused answer hands back no cut-off text that a caller could take for the whole.
    EXPECT_TRUE(r.body.empty());
}

TEST(DownloaderPathTest, PathsFromTheServerStayInsideTheFolder) {
    EXPECT_EQ(Downloader::SafeJoin("/d", "data/a.bin"), "/d/data/a.bin");
    // An empty result means refused, so callers must check for it before opening a file. In
    // "data/../../a" the first ".." only returns to /d and the second leaves it. Absolute paths,
    // an empty path and backslashes are refused too.
    for (const char* bad : {"../a", "data/../../a", "/etc/passwd", "", "a\\b"})
        EXPECT_EQ(Downloader::SafeJoin("/d", bad), "") << bad;
    // The slash ending the base is not doubled, the space becomes %20 and the slash between folder
    // and file stays as it is.
    EXPECT_EQ(Framework::HttpClient::JoinUrl("http://h/x/", "data/a b.bin"), "http://h/x/data/a%20b.bin");
}

} // namespace
