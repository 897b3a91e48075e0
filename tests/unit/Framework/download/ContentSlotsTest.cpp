// The content on the device across starts: which of the shipped package and the
// two slots plays, the version floor, damaged slots, clearing, manifests no game
// could use, a full disk during a download and tables checked before a switch.
#include "Framework/resource/ContentSlots.h"
#include "Framework/resource/ContentVersion.h"
#include "Framework/resource/Downloader.h"
#include "Framework/resource/PackageBuilder.h"
#include "Framework/resource/PackageCheck.h"
#include "Framework/resource/ResourceManager.h"
#include "support/SmallDisk.h"
#include "unit/Framework/download/DownloadTestSupport.h"
#include "unit/Framework/download/LoopbackServer.h"
#include "unit/Framework/resource/TempDir.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;
using DownloadTest::Pump;
using DownloadTest::ReadFile;
using DownloadTest::WritePackage;
using Framework::ResourceManager;

namespace {

class ContentSlotsTest : public ::testing::Test {
protected:
    void SetUp() override { WritePackage(shipped / "", "1.0.0", {{"a", "alpha"}, {"b", "bravo-1"}}); }
    void Publish(const std::string& version, const std::map<std::string, std::string>& files) {
        TempDir staging;
        WritePackage(staging / "", version, files);
        server.Put("/package.version", version);
        server.Put("/manifest.json", staging.Read("manifest.json"));
        for (const auto& [name, bytes] : files) server.Put("/data/" + name + ".bin", bytes);
    }
    // A start of the game on the device: the shipped package given, version order set.
    void Start(ResourceManager& rm, const std::string& shippedDir) {
        rm.Reset();
        rm.SetPlayMode(Framework::PlayMode::Host);
        rm.SetCacheDir(content());
        rm.SetHostServerURL(server.Url());
        Framework::ContentRules rules;
        rules.compareVersions = &Framework::ContentVersion::Compare;
        rules.checkFiles = checkFiles;
        rm.SetContentRules(rules);
        ASSERT_TRUE(rm.InitRemotePackage(shippedDir));
    }
    Framework::RemoteResult Update(ResourceManager& rm, const std::string& version) {
        auto t = rm.UpdatePackageManifestAsync(version, 5.f);
        EXPECT_TRUE(Pump([&] { return t.IsCompleted(); }, rm));
        return t.Result();
    }
    // Updates to version and downloads it; "" or the file that failed.
    std::string UpdateTo(ResourceManager& rm, const std::string& version, std::string* error = nullptr) {
        const auto r = Update(rm, version);
        if (!r.ok) return "manifest: " + r.error;
        Framework::Downloader* d = rm.CreateResourceDownloader(2);
        std::string failed;
        d->OnDownloadErrorCallback = [&](const std::string& f, const std::string& e) {
            failed = f;
            if (error) *error = e;
        };
        d->BeginDownload();
        EXPECT_TRUE(Pump([&] { return d->IsDone(); }, rm));
        return failed;
    }
    std::string Text(ResourceManager& rm, const std::string& name) {
        std::string t;
        rm.LoadText(name, t);
        return t;
    }
    std::string content() const { return device / "content"; }

    TempDir shipped, device;
    LoopbackServer server;
    ResourceManager rm;
    std::function<std::string(const Framework::Manifest&, const Framework::ContentRules::AssetReader&)> checkFiles;
};

TEST_F(ContentSlotsTest, UpdatesAlternateSlotsAndANewerBuildPlaysItsOwnContent) {
    Start(rm, shipped / "");
    Publish("2.0.0", {{"a", "alpha"}, {"b", "bravo-2"}});
    ASSERT_EQ(UpdateTo(rm, "2.0.0"), "");
    EXPECT_EQ(ReadFile(content() + "/current"), "a 2.0.0\n");
    Publish("3.0.0", {{"a", "alpha"}, {"b", "bravo-3"}, {"c", "charlie"}});
    ASSERT_EQ(UpdateTo(rm, "3.0.0"), "");
    EXPECT_EQ(ReadFile(content() + "/current"), "b 3.0.0\n");
    EXPECT_EQ(ReadFile(content() + "/slot-a/data/b.bin"), "bravo-2"); // the slot before stays whole
    EXPECT_EQ(rm.VersionFloor(), "3.0.0");

    // An older build on this device plays the downloaded 3.0.0.
    Start(rm, shipped / "");
    EXPECT_EQ(rm.PackageVersion(), "3.0.0");
    // A newer build that ships 5.0.0 plays its own tables, not 3.0.0's, and the floor
    // rises with it: the server's 4.0.0 is now a step back.
    TempDir newBuild;
    WritePackage(newBuild / "", "5.0.0", {{"a", "alpha"}, {"b", "bravo-5"}, {"c", "charlie-5"}});
    Start(rm, newBuild / "");
    EXPECT_EQ(rm.PackageVersion(), "5.0.0");
    EXPECT_EQ(Text(rm, "b"), "bravo-5");
    EXPECT_EQ(rm.VersionFloor(), "5.0.0");
    Publish("4.0.0", {{"a", "alpha"}, {"b", "bravo-4"}, {"c", "charlie"}});
    const auto r = Update(rm, "4.0.0");
    EXPECT_TRUE(r.refused);
    EXPECT_NE(r.error.find("older than the installed 5.0.0"), std::string::npos) << r.error;
}

TEST_F(ContentSlotsTest, TheFloorHoldsWhenTheContentInUseIsLost) {
    // 2.0.0 downloaded, then every downloaded file is lost: the shipped 1.0.0 plays,
    // but the server's 1.5.0 is still older than what this device has had.
    Start(rm, shipped / "");
    Publish("2.0.0", {{"a", "alpha"}, {"b", "bravo-2"}});
    ASSERT_EQ(UpdateTo(rm, "2.0.0"), "");
    fs::remove_all(content() + "/slot-a");
    Start(rm, shipped / "");
    EXPECT_EQ(rm.PackageVersion(), "1.0.0");
    Publish("1.5.0", {{"a", "alpha"}, {"b", "bravo-15"}});
    EXPECT_TRUE(Update(rm, "1.5.0").refused);
    // Clearing the downloaded content keeps the floor too, and the pointer is gone
    // first: slot files without it (a clear that was killed) are not played.
    Publish("2.0.0", {{"a", "alpha"}, {"b", "bravo-2"}});
    ASSERT_EQ(UpdateTo(rm, "2.0.0"), "");
    ASSERT_TRUE(rm.ClearCacheFiles());
    EXPECT_FALSE(fs::exists(content() + "/current"));
    EXPECT_FALSE(fs::exists(content() + "/slot-b"));
    EXPECT_EQ(ReadFile(content() + "/floor.version"), "2.0.0\n");
    WritePackage(content() + "/slot-b", "2.0.0", {{"a", "alpha"}, {"b", "bravo-2"}});
    Start(rm, shipped / "");
    EXPECT_EQ(rm.PackageVersion(), "1.0.0");
    EXPECT_EQ(rm.StartProblem(), "");
}

TEST_F(ContentSlotsTest, DamagedSlotFallsBackToTheOtherSlotOrTheShippedPackageAndSaysSo) {
    struct Case {
        const char* what;
        bool twoSlots; // 1.5.0 in slot a under 2.0.0 in slot b
        std::function<void(const std::string& slot)> damage;
        bool readFirst; // only a read of the file shows it
        const char* plays;
        const char* problem;
    };
    const Case cases[] = {
        {"table deleted", false, [](const std::string& s) { fs::remove(s + "/data/b.bin"); }, false, "1.0.0",
         "b: file is missing"},
        {"table cut short", false, [](const std::string& s) { fs::resize_file(s + "/data/b.bin", 3); }, false, "1.0.0",
         "b: size is 3 bytes, the manifest says"},
        {"same size, other bytes", false,
         [](const std::string& s) { std::ofstream(s + "/data/b.bin", std::ios::binary) << "BRAVO-2"; }, true, "1.0.0",
         "b: does not match its SHA-256"},
        {"manifest gone", true, [](const std::string& s) { fs::remove(s + "/manifest.json"); }, false, "1.5.0",
         "cannot open"},
        {"table deleted, other slot whole", true, [](const std::string& s) { fs::remove(s + "/data/b.bin"); }, false,
         "1.5.0", "b: file is missing"},
    };
    for (const Case& c : cases) {
        fs::remove_all(device.path);
        Start(rm, shipped / "");
        std::string slot = content() + "/slot-a";
        if (c.twoSlots) {
            Publish("1.5.0", {{"a", "alpha"}, {"b", "bravo-15"}});
            ASSERT_EQ(UpdateTo(rm, "1.5.0"), "") << c.what;
            slot = content() + "/slot-b";
        }
        Publish("2.0.0", {{"a", "alpha"}, {"b", "bravo-2"}});
        ASSERT_EQ(UpdateTo(rm, "2.0.0"), "") << c.what;
        c.damage(slot);
        Start(rm, shipped / "");
        if (c.readFirst) {
            // Sizes pass at the start; the failed read marks the slot for a full check.
            EXPECT_EQ(rm.PackageVersion(), "2.0.0") << c.what;
            EXPECT_EQ(Text(rm, "b"), "") << c.what;
            Start(rm, shipped / "");
        }
        EXPECT_EQ(rm.PackageVersion(), c.plays) << c.what;
        EXPECT_NE(rm.StartProblem().find("the downloaded content 2.0.0 is damaged"), std::string::npos) << c.what;
        EXPECT_NE(rm.StartProblem().find(c.problem), std::string::npos) << c.what << ": " << rm.StartProblem();
        EXPECT_EQ(Text(rm, "a"), "alpha") << c.what;
        // The floor stays, so the repair comes as 2.0.0 again (or newer).
        EXPECT_EQ(rm.VersionFloor(), "2.0.0") << c.what;
        EXPECT_EQ(UpdateTo(rm, "2.0.0"), "") << c.what;
        EXPECT_EQ(Text(rm, "b"), "bravo-2") << c.what;
    }
}

TEST_F(ContentSlotsTest, ManifestsNoGameCouldUseAreRefusedNamingTheAsset) {
    Start(rm, shipped / "");
    struct Case {
        const char* what;
        std::function<void(Framework::AssetInfo&)> edit;
        const char* named;
    };
    const Case cases[] = {
        {"unknown kind", [](Framework::AssetInfo& a) { a.kind = "exe"; }, "asset b (data/b.bin): kind \"exe\" is not one"},
        // 2^64-1 once wrapped the free-space sum and bypassed the byte cap.
        {"size 2^64-1", [](Framework::AssetInfo& a) { a.size = UINT64_MAX; },
         "asset b (data/b.bin): size 18446744073709551615"},
        {"size past a file's limit", [](Framework::AssetInfo& a) { a.size = (1ull << 30) + 1; }, "past the limit"},
    };
    for (const Case& c : cases) {
        TempDir staging;
        Framework::Manifest m = WritePackage(staging / "", "2.0.0", {{"a", "alpha"}, {"b", "bravo-2"}});
        Framework::AssetInfo b = *m.Find("b");
        c.edit(b);
        m.Add(b);
        server.Put("/manifest.json", m.ToJson());
        server.Put("/package.version", "2.0.0");
        const auto r = Update(rm, "2.0.0");
        EXPECT_FALSE(r.ok) << c.what;
        EXPECT_TRUE(r.refused) << c.what;
        EXPECT_NE(r.error.find(c.named), std::string::npos) << c.what << ": " << r.error;
        EXPECT_FALSE(rm.IsUpdatePending()) << c.what;
        // The publisher's check says the same.
        EXPECT_NE(Framework::JoinProblems(Framework::PackageCheck::CheckManifest(m)).find(c.named), std::string::npos)
            << c.what;
    }
}

TEST_F(ContentSlotsTest, TablesThatDoNotDecodeAreNotSwitchedTo) {
    // The game's own check of whole files (here: "b" must hold more than a few bytes).
    checkFiles = [](const Framework::Manifest& m, const Framework::ContentRules::AssetReader& read) {
        std::vector<uint8_t> bytes;
        return read(*m.Find("b"), bytes) && bytes.size() > 3 ? std::string() : std::string("b: the table has no rows");
    };
    Start(rm, shipped / "");
    Publish("2.0.0", {{"a", "alpha"}, {"b", "bra"}});
    std::string error;
    EXPECT_EQ(UpdateTo(rm, "2.0.0", &error), "b");
    EXPECT_NE(error.find("the table has no rows"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(content() + "/current"));
    rm.RevertToWholeContent();
    EXPECT_EQ(Text(rm, "b"), "bravo-1");
    Start(rm, shipped / "");
    EXPECT_EQ(rm.PackageVersion(), "1.0.0");
}

TEST_F(ContentSlotsTest, AFullDiskFailsTheFileAndLeavesNoPart) {
    // 64 KiB of disk for a 256 KiB file the manifest lists truthfully.
    SmallDisk disk(64 << 10);
    const std::string big(256 << 10, 'z');
    const std::string partPath = disk.Path() + "/content/slot-a/data/b.bin.part";
    std::printf("full disk: %s\n", disk.Mounted() ? "a tmpfs of 64 KiB" : "a .part linked to /dev/full");
    if (!disk.Mounted()) {
        // No tmpfs to be had: the .part is a link to /dev/full, which fails every write with ENOSPC.
        fs::create_directories(fs::path(partPath).parent_path());
        fs::create_symlink("/dev/full", partPath);
    }
    rm.Reset();
    rm.SetPlayMode(Framework::PlayMode::Host);
    rm.SetCacheDir(disk.Path() + "/content");
    rm.SetHostServerURL(server.Url());
    ASSERT_TRUE(rm.InitRemotePackage(shipped / ""));
    Publish("2.0.0", {{"a", "alpha"}, {"b", big}});
    std::string error;
    EXPECT_EQ(UpdateTo(rm, "2.0.0", &error), "b") << (disk.Mounted() ? "tmpfs" : "/dev/full");
    EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(fs::symlink_status(partPath))) << "the .part of a failed write stays and fills the disk";
    EXPECT_EQ(server.Count("/data/b.bin"), 1); // a full disk is not retried
    rm.RevertToWholeContent();
    EXPECT_EQ(Text(rm, "b"), "bravo-1");
}

// A client downloads 2.0.0 while 3.0.0 is published. Written over the served
// folder (how the packer published before), b's bytes change under the manifest
// the client holds and its download fails; published into a folder of its own and
// switched to (PackageBuilder::Serve), 2.0.0's files stay as they were.
TEST_F(ContentSlotsTest, AClientDownloadingWhileAVersionIsPublishedGetsWholeContent) {
    for (const bool versioned : {false, true}) {
        TempDir root;
        httplib::Server files;
        files.set_mount_point("/", root.path.string());
        const int port = files.bind_to_any_port("127.0.0.1");
        std::thread serving([&] { files.listen_after_bind(); });
        while (!files.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        auto publish = [&](const std::string& version, const std::string& b) {
            Framework::Manifest served;
            std::string error;
            if (!versioned) {
                WritePackage(root / "", version, {{"a", "alpha"}, {"b", b}});
                root.Write("package.version", version + "\n");
                return true;
            }
            WritePackage(root / version, version, {{"a", "alpha"}, {"b", b}});
            root.Write(version + "/package.version", version + "\n");
            const bool ok = Framework::PackageBuilder::Serve(root.path.string(), version, served, error, false);
            EXPECT_TRUE(ok) << error;
            return ok;
        };
        ASSERT_TRUE(publish("2.0.0", "bravo-2"));
        fs::remove_all(device.path);
        Start(rm, shipped / "");
        rm.SetHostServerURL("http://127.0.0.1:" + std::to_string(port));
        ASSERT_TRUE(Update(rm, "2.0.0").ok);
        ASSERT_TRUE(publish("3.0.0", "bravo-3")); // while the client holds 2.0.0's manifest
        Framework::Downloader* d = rm.CreateResourceDownloader(2);
        std::string failed;
        d->OnDownloadErrorCallback = [&](const std::string& f, const std::string&) { failed = f; };
        d->BeginDownload();
        EXPECT_TRUE(Pump([&] { return d->IsDone(); }, rm));
        if (!versioned) {
            EXPECT_EQ(failed, "b") << "the in-place publish no longer shows the fault this guards against";
        } else {
            EXPECT_EQ(failed, "");
            EXPECT_EQ(ReadFile(content() + "/current"), "a 2.0.0\n");
            EXPECT_EQ(Text(rm, "b"), "bravo-2");
            // The next start takes 3.0.0, and the publisher's check holds for the served root.
            Start(rm, shipped / "");
            rm.SetHostServerURL("http://127.0.0.1:" + std::to_string(port));
            EXPECT_EQ(UpdateTo(rm, "3.0.0"), "");
            EXPECT_EQ(Text(rm, "b"), "bravo-3");
            const auto problems = Framework::PackageCheck::CheckFolder(root.path.string());
            for (const auto& p : problems) EXPECT_NE(p.reason.find("required"), std::string::npos) << p.Text();
            // Never an older version over a newer one.
            Framework::Manifest served;
            std::string error;
            WritePackage(root / "2.5.0", "2.5.0", {{"a", "alpha"}});
            root.Write("2.5.0/package.version", "2.5.0\n");
            EXPECT_FALSE(Framework::PackageBuilder::Serve(root.path.string(), "2.5.0", served, error, false));
            EXPECT_NE(error.find("not newer than the served 3.0.0"), std::string::npos) << error;
        }
        files.stop();
        serving.join();
    }
}

} // namespace
