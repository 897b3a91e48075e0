// Kill safety of the content update: a child process runs the launcher's update
// path (version request, manifest update, version save, downloader) against a
// loopback content server and is killed with SIGKILL at a random moment, many
// times over. After every kill:
//  (a) a start with the server gone initialises on a manifest whose every asset
//      loads with the content of that one version (the old one or the new one,
//      never a manifest naming a missing or mismatched file);
//  (b) a start with the server up completes the update, resuming what the kill
//      left, and a start after that finds the new version fully verified.
// The device folder starts either empty (only the shipped 1.0.0) or holding a
// complete download of 2.0.0 whose files 3.0.0 overwrites, plus a stale .part;
// a kill before the download of 3.0.0 began must still start on that 2.0.0.
// QUARVEL_DOWNLOAD_KILLS sets the number of kills (default 100; 1000 for the long run).
#include "Framework/async/TaskScheduler.h"
#include "Framework/resource/Downloader.h"
#include "Framework/resource/ResourceManager.h"
#include "unit/Framework/download/DownloadTestSupport.h"
#include "unit/Framework/download_fault/RangeServer.h"
#include "unit/Framework/resource/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using Framework::ResourceManager;
using Clock = std::chrono::steady_clock;

namespace {

using Contents = std::map<std::string, std::string>;  // asset name -> bytes

// Bytes that differ per asset and version, so a file of the wrong version shows
// even where the size is the same.
std::string Bytes(const std::string& name, const std::string& version, size_t size) {
    uint32_t seed = 2166136261u;
    for (char ch : name + "@" + version) seed = (seed ^ uint8_t(ch)) * 16777619u;
    std::mt19937 gen(seed);
    std::string s(size, '\0');
    for (char& ch : s) ch = char(gen());
    return s;
}

// 1.0.0 ships; 2.0.0 is what an earlier update may have left on the device; the
// server has 3.0.0. Same-size changes (c, f) are only caught by the hash; f and
// b are device files of 2.0.0 that 3.0.0 overwrites; i is a 2.0.0 device file
// that 3.0.0 keeps; d is dropped in 3.0.0.
const Contents kV1 = {{"a", "alpha"},
                      {"b", Bytes("b", "1", 300)},
                      {"c", Bytes("c", "1", 128 << 10)},
                      {"d", Bytes("d", "1", 200)},
                      {"e", Bytes("e", "1", 256 << 10)}};
const Contents kV2 = {{"a", "alpha"},
                      {"b", Bytes("b", "2", 300)},
                      {"c", Bytes("c", "2", 128 << 10)},
                      {"d", Bytes("d", "1", 200)},
                      {"e", Bytes("e", "1", 256 << 10)},
                      {"f", Bytes("f", "2", 192 << 10)},
                      {"i", Bytes("i", "2", 2048)}};
const Contents kV3 = {{"a", "alpha"},
                      {"b", Bytes("b", "3", 300)},
                      {"c", Bytes("c", "3", 128 << 10)},
                      {"e", Bytes("e", "3", 384 << 10)},
                      {"f", Bytes("f", "3", 192 << 10)},
                      {"g", Bytes("g", "3", 4096)},
                      {"h", Bytes("h", "3", 512 << 10)},
                      {"i", Bytes("i", "2", 2048)}};
const std::map<std::string, const Contents*> kVersions = {{"1.0.0", &kV1}, {"2.0.0", &kV2}, {"3.0.0", &kV3}};

// A .part of h from an older, interrupted download of another version.
const std::string kStalePart = Bytes("h", "2.5", 150 << 10);

std::string PathOf(const std::string& name) { return "data/" + name + ".bin"; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Serve(RangeServer& server, const std::string& version, const Contents& files) {
    TempDir staging;
    DownloadTest::WritePackage(staging / "", version, files);
    server.Put("/package.version", version + "\n");
    server.Put("/manifest.json", staging.Read("manifest.json"));
    for (const auto& [name, bytes] : files) server.Put("/" + PathOf(name), bytes);
}

// What the child tells the parent, in order, from its main loop.
enum Stage : int32_t { Ready, VersionKnown, ManifestUpdated, VersionSaved, DownloaderMade, Progress, Over, Done };
struct Event {
    int32_t stage = Ready;
    int32_t files = 0;    // DownloaderMade: files to fetch; Progress: files finished
    uint64_t bytes = 0;   // DownloaderMade: bytes to fetch; Progress: bytes so far
};

struct Reporter {
    int fd = -1;
    void operator()(Stage s, int32_t files = 0, uint64_t bytes = 0) const {
        if (fd < 0) return;
        const Event e{s, files, bytes};
        if (::write(fd, &e, sizeof e) != static_cast<ssize_t>(sizeof e)) _exit(9);
    }
};

struct Device {
    std::string shipped, content, server;
};

// One frame of the main loop, kept short so progress is reported finely.
void Frame(ResourceManager& rm) {
    Framework::TaskScheduler::Instance().Update(1.f / 60.f, 1.f / 60.f);
    rm.Update(1.f / 60.f);
    std::this_thread::sleep_for(std::chrono::microseconds(100));
}

Framework::RemoteResult Await(Framework::Task<Framework::RemoteResult> t, ResourceManager& rm) {
    for (int i = 0; i < 200000 && !t.IsCompleted(); ++i) Frame(rm);
    if (!t.IsCompleted()) return {false, {}, "the request did not finish"};
    return t.Result();
}

// The launcher's host-mode chain, step for step: initialise the package, request
// the version, update the manifest, save the version, make the downloader, run it.
bool RunUpdate(const Device& dev, const Reporter& report, std::string& error) {
    ResourceManager rm;
    rm.SetPlayMode(Framework::PlayMode::Host);
    rm.SetCacheDir(dev.content);
    rm.SetHostServerURL(dev.server);
    if (!rm.InitRemotePackage(dev.shipped, &error)) return false;
    report(Ready);
    Framework::RemoteResult v = Await(rm.RequestPackageVersionAsync(5.f), rm);
    if (!v.ok) { error = v.error; return false; }
    rm.SetPackageVersion(v.value);
    report(VersionKnown);
    Framework::RemoteResult m = Await(rm.UpdatePackageManifestAsync(rm.PackageVersion(), 5.f), rm);
    if (!m.ok) { error = m.error; return false; }
    report(ManifestUpdated);
    if (!rm.SavePackageVersion(&error)) return false;
    report(VersionSaved);
    Framework::Downloader* d = rm.CreateResourceDownloader(3, 5.f);
    report(DownloaderMade, d->TotalDownloadCount(), d->TotalDownloadBytes());
    if (d->TotalDownloadCount() > 0) {
        d->OnDownloadErrorCallback = [&error](const std::string& file, const std::string& e) { error = file + ": " + e; };
        d->BeginDownload();
        int files = -1;
        uint64_t bytes = UINT64_MAX;
        for (int i = 0; i < 400000 && !d->IsDone(); ++i) {
            Frame(rm);
            if (d->CurrentDownloadCount() != files || d->CurrentDownloadBytes() != bytes) {
                files = d->CurrentDownloadCount();
                bytes = d->CurrentDownloadBytes();
                report(Progress, files, bytes);
            }
        }
        if (d->Status() != Framework::DownloaderStatus::Succeeded) {
            if (error.empty()) error = "the download did not finish";
            return false;
        }
    }
    report(Over);
    Frame(rm);  // whatever the manager does on the frame after the end
    report(Done);
    return true;
}

// (a): every asset of the manifest in use loads with the bytes of its version.
// Returns the version in use ("" with a gtest failure otherwise).
std::string CheckPlayable(const Device& dev, const std::set<std::string>& allowed, int kill) {
    ResourceManager rm;
    rm.SetPlayMode(Framework::PlayMode::Host);
    rm.SetCacheDir(dev.content);
    rm.SetHostServerURL("http://127.0.0.1:1");  // nothing listens there
    rm.SetVerifyOnLoad(true);
    std::string error;
    EXPECT_TRUE(rm.InitRemotePackage(dev.shipped, &error)) << "kill " << kill << ": " << error;
    EXPECT_FALSE(Await(rm.RequestPackageVersionAsync(2.f), rm).ok) << "kill " << kill << ": the server is not gone";
    const std::string version = rm.PackageVersion();
    auto it = kVersions.find(version);
    if (it == kVersions.end() || !allowed.count(version)) {
        ADD_FAILURE() << "kill " << kill << ": started on version \"" << version << "\"";
        return {};
    }
    const Contents& expected = *it->second;
    std::set<std::string> names;
    for (const Framework::AssetInfo& a : rm.GetManifest().Assets()) names.insert(a.name);
    bool ok = names.size() == expected.size();
    for (const auto& [name, bytes] : expected) {
        std::string loadError;
        const std::vector<uint8_t>* got = names.count(name) ? rm.Load(name, &loadError) : nullptr;
        if (!got || got->size() != bytes.size() || std::memcmp(got->data(), bytes.data(), bytes.size()) != 0) {
            ADD_FAILURE() << "kill " << kill << ": version " << version << " cannot play asset " << name << ": "
                          << (got ? "wrong bytes" : loadError.empty() ? "not in the manifest" : loadError);
            ok = false;
        }
    }
    EXPECT_TRUE(ok) << "kill " << kill << ": the manifest of " << version << " does not match its content";
    return ok ? version : std::string();
}

int KillCount() {
    const char* v = std::getenv("QUARVEL_DOWNLOAD_KILLS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 100;
}

// Moments the parent aims at, each followed by a random delay; inside a file
// counts twice, as most of an update's time is spent there.
enum Target { AtVersionRequest, AtManifest, AtDownloaderMade, MidDownload, BetweenFiles, AtBookkeeping, AfterDone, InsideFile, kTargets };

struct Summary {
    int kills = 0, fromV2 = 0, keptV2 = 0;
    int beforeManifest = 0, beforeDownload = 0, downloading = 0, bookkeeping = 0, done = 0;
    int midFile = 0, overStale = 0, beforeRename = 0, resumed = 0, unrecorded = 0, offlineOld = 0, offlineNew = 0;
};

// Every file of the new version that is not read from the shipped package is in
// place with its new bytes.
bool AllNewFilesInPlace(const std::string& content) {
    for (const auto& [name, bytes] : kV3) {
        auto shipped = kV1.find(name);
        if (shipped != kV1.end() && shipped->second == bytes) continue;
        if (ReadFile(content + "/" + PathOf(name)) != bytes) return false;
    }
    return true;
}

// The .part files a kill left, by asset name: what they hold decides what the
// next download must do with them.
struct Parts {
    std::map<std::string, size_t> prefix;  // a true prefix of the new bytes: resume
    std::set<std::string> whole;           // all the new bytes, not renamed yet: only check
    int other = 0;                         // grown from a stale .part: thrown away by the check
};
Parts PartsLeft(const std::string& content, const std::string& stale) {
    Parts p;
    for (const auto& [name, bytes] : kV3) {
        const std::string part = ReadFile(content + "/" + PathOf(name) + ".part");
        if (part.empty() || part == stale) continue;
        if (part == bytes) p.whole.insert(name);
        else if (part.size() < bytes.size() && bytes.compare(0, part.size(), part) == 0) p.prefix[name] = part.size();
        else ++p.other;
    }
    return p;
}

} // namespace

TEST(DownloadKill, EveryStartFindsPlayableContentAndTheUpdateCompletes) {
    TempDir root;
    Device dev{root / "shipped", root / "data/content", {}};
    DownloadTest::WritePackage(dev.shipped, "1.0.0", kV1);
    // Paced so a large file spans several of the child's frames: kills land inside files.
    RangeServer server(std::chrono::microseconds(500));
    ASSERT_TRUE(server.Running());
    dev.server = server.Url();

    // A device that completed the update to 2.0.0 earlier, and kept a .part of
    // another version's h from an older interrupted download.
    const std::string v2Device = root / "v2-device";
    Serve(server, "2.0.0", kV2);
    {
        Device prep = dev;
        prep.content = v2Device;
        std::string error;
        ASSERT_TRUE(RunUpdate(prep, Reporter{}, error)) << error;
        ASSERT_EQ(CheckPlayable(prep, {"2.0.0"}, -1), "2.0.0");
        std::ofstream(v2Device + "/" + PathOf("h") + ".part", std::ios::binary) << kStalePart;
    }
    Serve(server, "3.0.0", kV3);

    std::mt19937_64 rng(20261224);
    std::uniform_int_distribution<int> pickTarget(0, kTargets - 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Observed length of each stage (seconds), so delays spread over it.
    double stageSeconds[Done + 1];
    std::fill(std::begin(stageSeconds), std::end(stageSeconds), 2e-3);
    double bookkeepingSeconds = 1e-3;  // from the last file in place to the end

    Summary sum;
    const int kills = KillCount();
    for (int k = 0; k < kills; ++k) {
        std::error_code ec;
        fs::remove_all(root / "data", ec);
        const bool fromV2 = unit(rng) < 0.5;
        fs::create_directories(root / "data");
        if (fromV2) fs::copy(v2Device, dev.content, fs::copy_options::recursive);
        sum.fromV2 += fromV2;

        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            std::string error;
            if (!RunUpdate(dev, Reporter{fds[1]}, error)) {
                std::fprintf(stderr, "updating child: %s\n", error.c_str());
                _exit(3);
            }
            for (;;) ::pause();  // killed by the parent
        }
        ::close(fds[1]);

        const Target target = static_cast<Target>(pickTarget(rng));
        const double draw = unit(rng);
        Event e, last;
        uint64_t totalBytes = 0;
        int totalFiles = 0;
        auto stageAt = Clock::now(), lastFileAt = stageAt;
        bool fire = false;
        double delay = 0.0;
        while (!fire) {
            ASSERT_EQ(::read(fds[0], &e, sizeof e), static_cast<ssize_t>(sizeof e))
                << "kill " << k << ": the updating child died before its kill";
            const auto now = Clock::now();
            auto learn = [](double& avg, Clock::duration d) {
                avg = 0.8 * avg + 0.2 * std::chrono::duration<double>(d).count();
            };
            if (e.stage != last.stage) {
                learn(stageSeconds[last.stage], now - stageAt);
                stageAt = now;
            }
            if (e.stage == Progress && e.files == totalFiles && last.files != totalFiles) lastFileAt = now;
            if (e.stage == Over && last.stage == Progress) learn(bookkeepingSeconds, now - lastFileAt);
            last = e;
            if (e.stage == DownloaderMade) {
                totalFiles = e.files;
                totalBytes = e.bytes;
            }
            switch (target) {
            case AtVersionRequest:
                fire = e.stage == Ready;
                delay = draw * stageSeconds[Ready];
                break;
            case AtManifest:
                fire = e.stage == VersionKnown;
                delay = draw * stageSeconds[VersionKnown];
                break;
            case AtDownloaderMade:
                fire = e.stage == ManifestUpdated;
                delay = draw * (stageSeconds[ManifestUpdated] + stageSeconds[VersionSaved]);
                break;
            case MidDownload:
            case InsideFile:  // at a byte offset spread over the whole download
                fire = e.stage == Progress && e.bytes >= uint64_t(draw * double(totalBytes));
                break;
            case BetweenFiles:  // right after a file was renamed into place
                fire = e.stage == Progress && e.files >= 1 + int(draw * totalFiles);
                break;
            case AtBookkeeping:
                fire = e.stage == Progress && e.files == totalFiles;
                delay = draw * bookkeepingSeconds;
                break;
            case AfterDone:
            case kTargets:
                break;
            }
            fire = fire || e.stage == Done;
        }
        if (delay > 0) std::this_thread::sleep_for(std::chrono::duration<double>(delay));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << k << ": the updating child failed, status " << status;
        while (::read(fds[0], &e, sizeof e) == static_cast<ssize_t>(sizeof e)) last = e;
        ::close(fds[0]);
        ++sum.kills;
        if (last.stage < ManifestUpdated) ++sum.beforeManifest;
        else if (last.stage < Progress) ++sum.beforeDownload;
        else if (last.stage == Progress && last.files < totalFiles) ++sum.downloading;
        else if (last.stage < Done) ++sum.bookkeeping;
        else ++sum.done;
        const Parts parts = PartsLeft(dev.content, kStalePart);
        sum.midFile += !parts.prefix.empty() || parts.other > 0;
        sum.overStale += parts.other > 0;
        sum.beforeRename += !parts.whole.empty();

        // (a) The server is gone: what is on the device must play as one version.
        const std::string old = fromV2 ? "2.0.0" : "1.0.0";
        const std::string offline = CheckPlayable(dev, {"1.0.0", old, "3.0.0"}, k);
        if (offline.empty()) FAIL() << "kill " << k << " after stage " << last.stage << " (target " << target << ")";
        (offline == "3.0.0" ? sum.offlineNew : sum.offlineOld)++;
        sum.unrecorded += offline != "3.0.0" && AllNewFilesInPlace(dev.content);
        if (last.stage == Done) {
            EXPECT_EQ(offline, "3.0.0") << "kill " << k << ": a finished update was lost";
        }
        // Until its download begins an update lives in memory only: the earlier
        // download stays whole and in use, not only the shipped package.
        if (fromV2 && last.stage < DownloaderMade) {
            EXPECT_EQ(offline, "2.0.0") << "kill " << k << ": an update that never began lost the downloaded 2.0.0";
            ++sum.keptV2;
        }

        // (b) The server is back: the update completes from where the kill left it.
        const size_t before = server.Requests().size();
        std::string error;
        ASSERT_TRUE(RunUpdate(dev, Reporter{}, error)) << "kill " << k << ": " << error;
        const auto requests = server.Requests();
        // What the kill left half-fetched is resumed, not fetched again from the
        // start; a whole .part is only checked and renamed.
        auto asked = [&](const std::string& name, const std::string& range) {
            int n = 0;
            for (size_t r = before; r < requests.size(); ++r)
                n += requests[r].path == "/" + PathOf(name) && (range == "*" || requests[r].range == range);
            return n;
        };
        for (const auto& [name, size] : parts.prefix) {
            const bool resumed = asked(name, "bytes=" + std::to_string(size) + "-") > 0;
            EXPECT_TRUE(resumed) << "kill " << k << ": the partial " << name << " was not resumed";
            sum.resumed += resumed;
        }
        for (const std::string& name : parts.whole)
            EXPECT_EQ(asked(name, "*"), 0) << "kill " << k << ": the whole " << name << ".part was fetched again";
        ASSERT_EQ(CheckPlayable(dev, {"3.0.0"}, k), "3.0.0") << "kill " << k;
        EXPECT_EQ(ReadFile(dev.content + "/package.version"), "3.0.0\n") << "kill " << k;
        for (const auto& [name, bytes] : kV3) {
            EXPECT_FALSE(fs::exists(dev.content + "/" + PathOf(name) + ".part")) << "kill " << k << ": " << name;
        }
        if (::testing::Test::HasFailure())
            FAIL() << "kill " << k << " after stage " << last.stage << " (target " << target << ")";
    }
    std::printf("download-kill: %d kills (%d over a downloaded 2.0.0); last report before the kill: %d version or "
                "manifest, %d before the download, %d downloading, %d last file and bookkeeping, %d done; %d kills "
                "mid-file (%d .part resumed with a range request, %d grown from a stale .part), %d before a rename, "
                "%d with every new file but no record yet; offline starts: %d on the old version, %d on the new; %d kept "
                "2.0.0 from an update not begun\n",
                sum.kills, sum.fromV2, sum.beforeManifest, sum.beforeDownload, sum.downloading, sum.bookkeeping,
                sum.done, sum.midFile, sum.resumed, sum.overStale, sum.beforeRename, sum.unrecorded, sum.offlineOld,
                sum.offlineNew, sum.keptV2);
    // The loop must have landed inside downloads, not only around them.
    EXPECT_GT(sum.midFile, 0);
    EXPECT_GT(sum.offlineOld, 0);
    EXPECT_GT(sum.offlineNew, 0);
}
