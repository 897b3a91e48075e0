// Kill safety of the content update: a child process runs the launcher's update
// path (version request, manifest update, version save, downloader) against a
// loopback content server and is killed with SIGKILL, many times over, along the
// life of a device: shipped 1.0.0 -> first update 2.0.0 (slot a) -> second update
// 3.0.0 (slot b) -> third update 4.0.0 (slot a again, over 2.0.0's files). Each
// update is killed once at every step boundary (the child stops after each report
// until the parent lets it go on), then at moments drawn from a seed (printed;
// QUARVEL_KILL_SEED replays it). After every kill:
//  (a) a start with the server gone plays the version in use before the update or
//      the new one, never an older one, every asset with that version's bytes; the
//      version floor is not below the version before the update;
//  (b) a start with the server up completes the update, resuming what the kill
//      left, and the pointer then names the new version's slot.
// QUARVEL_DOWNLOAD_KILLS sets the number of random kills (default 100).
#include "Framework/resource/ContentVersion.h"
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

using Contents = std::map<std::string, std::string>; // asset name -> bytes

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

// 1.0.0 ships. Same-size changes (c, f) are only caught by the hash; i is a 2.0.0
// file that 3.0.0 keeps (linked across slots); d is dropped in 3.0.0; 4.0.0 goes
// back into slot a, where 2.0.0's files lie, and keeps f of 3.0.0.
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
const Contents kV4 = {{"a", "alpha"},
                      {"b", Bytes("b", "4", 300)},
                      {"c", Bytes("c", "2", 128 << 10)},
                      {"f", Bytes("f", "3", 192 << 10)},
                      {"h", Bytes("h", "4", 320 << 10)},
                      {"j", Bytes("j", "4", 64 << 10)}};
const std::map<std::string, const Contents*> kVersions = {
    {"1.0.0", &kV1}, {"2.0.0", &kV2}, {"3.0.0", &kV3}, {"4.0.0", &kV4}};

// One update of the device's life: from the version in use to the new one, into a slot.
struct Phase {
    std::string from, to, slot;
};
const Phase kPhases[] = {{"1.0.0", "2.0.0", "a"}, {"2.0.0", "3.0.0", "b"}, {"3.0.0", "4.0.0", "a"}};

// A .part of h from an older, interrupted download of another version.
const std::string kStalePart = Bytes("h", "2.5", 150 << 10);

std::string PathOf(const std::string& name) { return "data/" + name + ".bin"; }

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Serve(RangeServer& server, const std::string& version) {
    const Contents& files = *kVersions.at(version);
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
    int32_t files = 0;  // DownloaderMade: files to fetch; Progress: files finished
    uint64_t bytes = 0; // DownloaderMade: bytes to fetch; Progress: bytes so far
};

// With an ack pipe the child stops after each report until the parent answers,
// so a kill can land exactly on a step boundary.
struct Reporter {
    int fd = -1, ack = -1;
    void operator()(Stage s, int32_t files = 0, uint64_t bytes = 0) const {
        if (fd < 0) return;
        const Event e{s, files, bytes};
        if (::write(fd, &e, sizeof e) != static_cast<ssize_t>(sizeof e)) _exit(9);
        char go = 0;
        if (ack >= 0 && ::read(ack, &go, 1) != 1) _exit(9);
    }
};

struct Device {
    std::string shipped, content, server;
};

Framework::ContentRules Rules() {
    Framework::ContentRules rules;
    rules.compareVersions = &Framework::ContentVersion::Compare;
    return rules;
}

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
    rm.SetContentRules(Rules());
    if (!rm.InitRemotePackage(dev.shipped, &error)) return false;
    report(Ready);
    Framework::RemoteResult v = Await(rm.RequestPackageVersionAsync(5.f), rm);
    if (!v.ok) {
        error = v.error;
        return false;
    }
    rm.SetPackageVersion(v.value);
    report(VersionKnown);
    Framework::RemoteResult m = Await(rm.UpdatePackageManifestAsync(rm.PackageVersion(), 5.f), rm);
    if (!m.ok) {
        error = m.error;
        return false;
    }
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
    Frame(rm); // whatever the manager does on the frame after the end
    report(Done);
    return true;
}

// (a): every asset of the manifest in use loads with the bytes of its version, and
// the floor is at least `floor`. Returns the version in use ("" with a gtest failure otherwise).
std::string CheckPlayable(const Device& dev, const std::set<std::string>& allowed, const std::string& floor,
                          const std::string& kill) {
    ResourceManager rm;
    rm.SetPlayMode(Framework::PlayMode::Host);
    rm.SetCacheDir(dev.content);
    rm.SetHostServerURL("http://127.0.0.1:1"); // nothing listens there
    rm.SetVerifyOnLoad(true);
    rm.SetContentRules(Rules());
    std::string error;
    EXPECT_TRUE(rm.InitRemotePackage(dev.shipped, &error)) << kill << ": " << error;
    EXPECT_FALSE(Await(rm.RequestPackageVersionAsync(2.f), rm).ok) << kill << ": the server is not gone";
    EXPECT_GE(Framework::ContentVersion::Compare(rm.VersionFloor(), floor), 0)
        << kill << ": the version floor fell to \"" << rm.VersionFloor() << "\"";
    // Nothing older than the content before the update gets in, whatever the kill left.
    if (floor != "1.0.0") { EXPECT_TRUE(rm.IsOlderThanInstalled("1.5.0")) << kill << ": 1.5.0 would be taken"; }
    const std::string version = rm.PackageVersion();
    auto it = kVersions.find(version);
    if (it == kVersions.end() || !allowed.count(version)) {
        ADD_FAILURE() << kill << ": started on version \"" << version << "\"";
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
            ADD_FAILURE() << kill << ": version " << version << " cannot play asset " << name << ": "
                          << (got                 ? "wrong bytes"
                              : loadError.empty() ? "not in the manifest"
                                                  : loadError);
            ok = false;
        }
    }
    EXPECT_TRUE(ok) << kill << ": the manifest of " << version << " does not match its content";
    return ok ? version : std::string();
}

int KillCount() {
    const char* v = std::getenv("QUARVEL_DOWNLOAD_KILLS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 100;
}

uint64_t Seed() {
    const char* v = std::getenv("QUARVEL_KILL_SEED");
    return v && *v ? std::strtoull(v, nullptr, 10) : 20261224;
}

// Moments the parent aims at, each followed by a random delay; inside a file
// counts twice, as most of an update's time is spent there.
enum Target {
    AtVersionRequest,
    AtManifest,
    AtDownloaderMade,
    MidDownload,
    BetweenFiles,
    AtBookkeeping,
    AfterDone,
    InsideFile,
    kTargets
};

// A kill exactly after the n-th step of an update: the five steps before the
// download, each finished file, the end of the download and the frame after it.
struct Boundary {
    Stage stage;
    int files = 0; // Progress: the file count reached
};
std::vector<Boundary> Boundaries(int files) {
    std::vector<Boundary> b{{Ready}, {VersionKnown}, {ManifestUpdated}, {VersionSaved}, {DownloaderMade}};
    for (int f = 1; f <= files; ++f) b.push_back({Progress, f});
    b.push_back({Over});
    b.push_back({Done});
    return b;
}

struct Summary {
    int kills = 0, atBoundary = 0;
    int beforeManifest = 0, beforeDownload = 0, downloading = 0, bookkeeping = 0, done = 0;
    int midFile = 0, overStale = 0, beforeRename = 0, resumed = 0, unrecorded = 0, offlineOld = 0, offlineNew = 0;
};

// Every file of the new version that is not read from the shipped package is in
// place with its new bytes in its slot.
bool AllNewFilesInPlace(const std::string& slotDir, const Contents& next) {
    for (const auto& [name, bytes] : next) {
        auto shipped = kV1.find(name);
        if (shipped != kV1.end() && shipped->second == bytes) continue;
        if (ReadFile(slotDir + "/" + PathOf(name)) != bytes) return false;
    }
    return true;
}

// The .part files a kill left, by asset name: what they hold decides what the
// next download must do with them.
struct Parts {
    std::map<std::string, size_t> prefix; // a true prefix of the new bytes: resume
    std::set<std::string> whole;          // all the new bytes, not renamed yet: only check
    int other = 0;                        // grown from a stale .part: thrown away by the check
};
Parts PartsLeft(const std::string& slotDir, const Contents& next, const std::string& stale) {
    Parts p;
    for (const auto& [name, bytes] : next) {
        const std::string part = ReadFile(slotDir + "/" + PathOf(name) + ".part");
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

    // The device before each update: prepared once by running the updates in turn.
    // Before the second, a .part of another version's h from an older interrupted
    // download lies in the slot the update fills.
    std::map<std::string, std::string> before; // phase's from-version -> device folder
    before["1.0.0"] = root / "device-1.0.0";
    fs::create_directories(before["1.0.0"]);
    for (const Phase& ph : kPhases) {
        const std::string next = root / ("device-" + ph.to);
        fs::copy(before[ph.from], next, fs::copy_options::recursive);
        Serve(server, ph.to);
        Device prep = dev;
        prep.content = next;
        std::string error;
        ASSERT_TRUE(RunUpdate(prep, Reporter{}, error)) << error;
        ASSERT_EQ(CheckPlayable(prep, {ph.to}, ph.to, "prepare " + ph.to), ph.to);
        ASSERT_EQ(ReadFile(next + "/current"), ph.slot + " " + ph.to + "\n");
        before[ph.to] = next;
    }
    {
        const std::string partDir = before["2.0.0"] + "/slot-b/data";
        fs::create_directories(partDir);
        std::ofstream(partDir + "/h.bin.part", std::ios::binary) << kStalePart;
    }

    const uint64_t seed = Seed();
    std::printf("download-kill: seed %llu (QUARVEL_KILL_SEED replays it)\n", static_cast<unsigned long long>(seed));
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> pickTarget(0, kTargets - 1);
    std::uniform_int_distribution<int> pickPhase(0, int(std::size(kPhases)) - 1);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // Observed length of each stage (seconds), so delays spread over it.
    double stageSeconds[Done + 1];
    std::fill(std::begin(stageSeconds), std::end(stageSeconds), 2e-3);
    double bookkeepingSeconds = 1e-3; // from the last file in place to the end

    // Every step boundary of every update first, then the random moments.
    struct Kill {
        int phase;
        bool atBoundary;
        Boundary boundary;
    };
    std::vector<Kill> plan;
    for (int p = 0; p < int(std::size(kPhases)); ++p) {
        // Files the update fetches: those neither shipped unchanged nor kept from the slot in use.
        // The slot the third update fills still holds 2.0.0's files: c of 2.0.0 is reused.
        const Contents& from = *kVersions.at(kPhases[p].from);
        const Contents* inSlot = p == 2 ? &kV2 : nullptr;
        int files = 0;
        for (const auto& [name, bytes] : *kVersions.at(kPhases[p].to)) {
            const bool shipped = kV1.count(name) && kV1.at(name) == bytes;
            const bool kept = p > 0 && from.count(name) && from.at(name) == bytes;
            const bool there = inSlot && inSlot->count(name) && inSlot->at(name) == bytes;
            files += !shipped && !kept && !there;
        }
        for (const Boundary& b : Boundaries(files)) plan.push_back({p, true, b});
    }
    const int boundaryKills = int(plan.size());
    for (int k = 0; k < KillCount(); ++k) plan.push_back({pickPhase(rng), false, {}});

    Summary sum;
    for (size_t k = 0; k < plan.size(); ++k) {
        const Phase& ph = kPhases[plan[k].phase];
        const Contents& next = *kVersions.at(ph.to);
        const std::string slotDir = dev.content + "/slot-" + ph.slot;
        std::error_code ec;
        fs::remove_all(root / "data", ec);
        fs::create_directories(root / "data");
        fs::copy(before[ph.from], dev.content, fs::copy_options::recursive);
        Serve(server, ph.to);

        int fds[2], acks[2];
        ASSERT_EQ(::pipe(fds), 0);
        ASSERT_EQ(::pipe(acks), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            ::close(acks[1]);
            std::string error;
            if (!RunUpdate(dev, Reporter{fds[1], plan[k].atBoundary ? acks[0] : -1}, error)) {
                std::fprintf(stderr, "updating child: %s\n", error.c_str());
                _exit(3);
            }
            for (;;) ::pause(); // killed by the parent
        }
        ::close(fds[1]);
        ::close(acks[0]);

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
            if (plan[k].atBoundary) {
                const Boundary& b = plan[k].boundary;
                fire = e.stage == b.stage && (b.stage != Progress || e.files >= b.files);
                if (!fire && e.stage == Done) {
                    ADD_FAILURE() << "kill " << k << ": the update of " << ph.to << " passed no step " << b.stage
                                  << " (files " << b.files << ", downloaded " << totalFiles << ")";
                    fire = true;
                }
                // The child waits for this byte; a boundary kill lands while it waits.
                if (!fire && ::write(acks[1], "g", 1) != 1) FAIL() << "kill " << k << ": the child is gone";
                continue;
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
            case InsideFile: // at a byte offset spread over the whole download
                fire = e.stage == Progress && e.bytes >= uint64_t(draw * double(totalBytes));
                break;
            case BetweenFiles: // right after a file was renamed into place
                fire = e.stage == Progress && e.files >= 1 + int(draw * totalFiles);
                break;
            case AtBookkeeping:
                fire = e.stage == Progress && e.files == totalFiles;
                delay = draw * bookkeepingSeconds;
                break;
            case AfterDone:
            case kTargets: break;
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
        ::close(acks[1]);
        ++sum.kills;
        sum.atBoundary += plan[k].atBoundary;
        if (last.stage < ManifestUpdated) ++sum.beforeManifest;
        else if (last.stage < Progress) ++sum.beforeDownload;
        else if (last.stage == Progress && last.files < totalFiles) ++sum.downloading;
        else if (last.stage < Done) ++sum.bookkeeping;
        else ++sum.done;
        const Parts parts = PartsLeft(slotDir, next, kStalePart);
        sum.midFile += !parts.prefix.empty() || parts.other > 0;
        sum.overStale += parts.other > 0;
        sum.beforeRename += !parts.whole.empty();
        const std::string what = "kill " + std::to_string(k) + " (" + ph.from + " -> " + ph.to + ", after stage " +
                                 std::to_string(last.stage) + (plan[k].atBoundary ? ", at a boundary)" : ")");

        // (a) The server is gone: the device plays the content before the update or
        // the new one, whole, and never anything older.
        const std::string offline = CheckPlayable(dev, {ph.from, ph.to}, ph.from, what);
        if (offline.empty()) FAIL() << what;
        (offline == ph.to ? sum.offlineNew : sum.offlineOld)++;
        sum.unrecorded += offline != ph.to && AllNewFilesInPlace(slotDir, next);
        if (last.stage == Done) { EXPECT_EQ(offline, ph.to) << what << ": a finished update was lost"; }

        // (b) The server is back: the update completes from where the kill left it.
        const size_t requestsBefore = server.Requests().size();
        std::string error;
        ASSERT_TRUE(RunUpdate(dev, Reporter{}, error)) << what << ": " << error;
        const auto requests = server.Requests();
        // What the kill left half-fetched is resumed, not fetched again from the
        // start; a whole .part is only checked and renamed.
        auto asked = [&](const std::string& name, const std::string& range) {
            int n = 0;
            for (size_t r = requestsBefore; r < requests.size(); ++r)
                n += requests[r].path == "/" + PathOf(name) && (range == "*" || requests[r].range == range);
            return n;
        };
        for (const auto& [name, size] : parts.prefix) {
            const bool resumed = asked(name, "bytes=" + std::to_string(size) + "-") > 0;
            EXPECT_TRUE(resumed) << what << ": the partial " << name << " was not resumed";
            sum.resumed += resumed;
        }
        for (const std::string& name : parts.whole)
            EXPECT_EQ(asked(name, "*"), 0) << what << ": the whole " << name << ".part was fetched again";
        ASSERT_EQ(CheckPlayable(dev, {ph.to}, ph.to, what), ph.to) << what;
        EXPECT_EQ(ReadFile(dev.content + "/current"), ph.slot + " " + ph.to + "\n") << what;
        for (const auto& [name, bytes] : next)
            EXPECT_FALSE(fs::exists(slotDir + "/" + PathOf(name) + ".part")) << what << ": " << name;
        if (::testing::Test::HasFailure()) FAIL() << what << " (random target " << target << ", seed " << seed << ")";
    }
    std::printf(
        "download-kill: %d kills (%d at step boundaries); last report before the kill: %d version or "
        "manifest, %d before the download, %d downloading, %d last file and bookkeeping, %d done; %d kills "
        "mid-file (%d .part resumed with a range request, %d grown from a stale .part), %d before a rename, "
        "%d with every new file but no switch yet; offline starts: %d on the old version, %d on the new\n",
        sum.kills, sum.atBoundary, sum.beforeManifest, sum.beforeDownload, sum.downloading, sum.bookkeeping, sum.done,
        sum.midFile, sum.resumed, sum.overStale, sum.beforeRename, sum.unrecorded, sum.offlineOld, sum.offlineNew);
    EXPECT_EQ(sum.atBoundary, boundaryKills);
    // The loop must have landed inside downloads, not only around them.
    EXPECT_GT(sum.midFile, 0);
    EXPECT_GT(sum.offlineOld, 0);
    EXPECT_GT(sum.offlineNew, 0);
}
