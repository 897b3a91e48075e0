// Content updates end to end, with the real programs: the build ships 0.1.0,
// quarvel-packer published 0.2.0 (level 1004 renamed "翡翠之潮·新版"), and the
// real game starts headless in host mode against quarvel-content-server or a
// hostile server of the tests' own, then plays level 1004. The battle's level
// name tells which content plays. Every fault must be refused while the previous
// content still plays; a kill at any moment of an update must leave a start that
// plays. QUARVEL_E2E_KILLS sets the number of kills (default 4); QUARVEL_E2E_GAME
// runs another game binary (an older build, to see these faults get through).
#include "Framework/resource/Manifest.h"
#include "Framework/resource/Sha256.h"
#include "unit/Framework/download/LoopbackServer.h"
#include "unit/Framework/resource/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

const std::string kOldName = "翡翠之潮";
const std::string kNewName = "翡翠之潮·新版";
const std::string kShippedVersion = "0.1.0";

std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void WriteFile(const fs::path& p, const std::string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

// A child process; stdout to a pipe when asked.
struct Child {
    pid_t pid = -1;
    int out = -1;

    Child() = default;
    Child(const Child&) = delete;
    Child(Child&& o) noexcept : pid(o.pid), out(o.out) { o.pid = o.out = -1; }
    Child& operator=(Child&& o) noexcept {
        std::swap(pid, o.pid);
        std::swap(out, o.out);
        return *this;
    }

    static Child Start(const std::vector<std::string>& args, bool pipeOut) {
        Child c;
        int fds[2] = {-1, -1};
        if (pipeOut && ::pipe(fds) != 0) return c;
        c.pid = ::fork();
        if (c.pid == 0) {
            if (pipeOut) {
                ::dup2(fds[1], 1);
                ::close(fds[0]);
                ::close(fds[1]);
            } else {
                ::freopen("/dev/null", "w", stdout);
            }
            std::vector<char*> argv;
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            _exit(127);
        }
        if (pipeOut) {
            ::close(fds[1]);
            c.out = fds[0];
        }
        return c;
    }
    // Exit code, or -1 after a timeout (the child is killed) or a signal.
    int Wait(double seconds) {
        const auto end = Clock::now() + std::chrono::milliseconds(int64_t(seconds * 1000));
        int status = 0;
        while (true) {
            const pid_t r = ::waitpid(pid, &status, WNOHANG);
            if (r == pid) break;
            if (Clock::now() > end) {
                Kill();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill() {
        if (pid <= 0) return;
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~Child() {
        Kill();
        if (out >= 0) ::close(out);
    }
};

// quarvel-content-server on an ephemeral port, serving a folder.
struct ContentServer {
    Child child;
    std::string url;
    explicit ContentServer(const std::string& root) {
        child = Child::Start({E2E_CONTENT_SERVER, "--root", root, "--port", "0"}, true);
        std::string line;
        char ch;
        while (::read(child.out, &ch, 1) == 1 && ch != '\n') line += ch;
        const auto at = line.find("http://");
        if (at != std::string::npos) url = line.substr(at);
    }
};

std::string GameBinary() {
    const char* other = std::getenv("QUARVEL_E2E_GAME");
    return other && *other ? other : E2E_GAME;
}

struct GameRun {
    int code = -1;
    std::string log;
};

class UpdateEndToEnd : public ::testing::Test {
protected:
    // The game on this data folder: host mode against server, level 1004 after
    // login, driven by the script lines given.
    GameRun Game(const std::string& server, const std::string& script, double seconds = 150,
                 const std::string& mode = "host", const std::string& updateUrl = {},
                 const std::string& language = "ChineseSimplified") {
        WriteFile(data / "run.qs", script);
        std::vector<std::string> args{GameBinary(), "--headless", "--seed",   "3",    "--data-dir", data / "",
                                      "--mode",     mode,         "--server", server, "--account",  "tester",
                                      "--language", language,     "--level",  "1004", "--script",   data / "run.qs"};
        if (!updateUrl.empty()) args.insert(args.end(), {"--update-url", updateUrl});
        if (!shippedDir.empty()) args.insert(args.end(), {"--content", shippedDir});
        Child game = Child::Start(args, false);
        GameRun r;
        r.code = game.Wait(seconds);
        r.log = ReadFile(data / "logs/quarvel.log");
        fs::remove(data / "logs/quarvel.log");
        return r;
    }
    static std::string Battle(const std::string& name) {
        return "wait-window BattleWindow 20000\nwait 1\nexpect-text BattleWindow Root/Top/m_tmpLevelInfo \"" + name +
               "\"\n";
    }
    // A box whose text starts with prefix appears; its button is pressed. Headless
    // frames run faster than real time, so a wait on the network is long in game time.
    static std::string Press(const std::string& prefix, const std::string& button) {
        return "wait-log \"Launcher message: " + prefix + "\" 20000\nwait 0.5\nclick UILoadTip " + button + "\n";
    }
    static constexpr const char* kConfirm = "BgImage/Group/m_btnUpdate";
    static constexpr const char* kPlayLocal = "BgImage/m_btnPackage";

    // The published 0.2.0 in a hostile server's memory; faults are added by the test.
    void Load(LoopbackServer& s, const Framework::Manifest& m) {
        for (const auto& a : m.Assets()) s.Put("/" + a.path, ReadFile(fs::path(E2E_PUBLISHED) / a.path));
        s.Put("/manifest.json", m.ToJson());
        s.Put("/package.version", m.Version() + "\n");
    }
    static Framework::Manifest Published() {
        Framework::Manifest m;
        std::string error;
        EXPECT_TRUE(Framework::Manifest::LoadFile(std::string(E2E_PUBLISHED) + "/manifest.json", m, error)) << error;
        return m;
    }
    static std::string TablePath(const Framework::Manifest& m) {
        const auto* a = m.Find("common_tblevel");
        return a ? "/" + a->path : std::string();
    }
    // The version the device's slot pointer names ("a 0.2.0\n" -> "0.2.0\n").
    std::string Recorded() const {
        const std::string pointer = ReadFile(data / "content/current");
        const size_t space = pointer.find(' ');
        return space == std::string::npos ? std::string() : pointer.substr(space + 1);
    }
    // What the browser build ships and serves (web/make_site.py): the package holds only
    // the launcher's own files (web/builtin-assets.txt), and the served content has every
    // asset tagged PRELOAD, so the launcher waits until it is all downloaded.
    void ShipLauncherOnly() {
        Framework::Manifest full, kept, served;
        std::string error;
        ASSERT_TRUE(Framework::Manifest::LoadFile(std::string(QUARVEL_TEST_CONTENT) + "/manifest.json", full, error))
            << error;
        std::istringstream names(ReadFile(fs::path(QUARVEL_TEST_SOURCE) / "web/builtin-assets.txt"));
        for (std::string name; std::getline(names, name);) {
            const Framework::AssetInfo* a = name.empty() || name[0] == '#' ? nullptr : full.Find(name);
            if (!a) continue;
            kept.Add(*a);
            WriteFile(launcherOnly / a->path, ReadFile(fs::path(QUARVEL_TEST_CONTENT) / a->path));
        }
        kept.SetVersion(full.Version());
        ASSERT_FALSE(kept.Assets().empty());
        ASSERT_TRUE(kept.SaveFile(launcherOnly / "manifest.json", error)) << error;
        shippedDir = launcherOnly / "";
        for (Framework::AssetInfo a : full.Assets()) {
            WriteFile(webContent / a.path, ReadFile(fs::path(QUARVEL_TEST_CONTENT) / a.path));
            a.tags.push_back("PRELOAD");
            served.Add(a);
        }
        served.SetVersion(full.Version());
        ASSERT_TRUE(served.SaveFile(webContent / "manifest.json", error)) << error;
        WriteFile(webContent / "package.version", full.Version() + "\n");
    }

    TempDir data, launcherOnly, webContent;
    std::string shippedDir; // --content when set
};

TEST_F(UpdateEndToEnd, NewVersionShowsInBattleAndPlaysAgainWithTheServerDown) {
    ContentServer server(E2E_PUBLISHED);
    ASSERT_FALSE(server.url.empty());
    GameRun r = Game(server.url, Press("发现更新：", kConfirm) + Battle(kNewName));
    EXPECT_EQ(r.code, 0) << r.log;
    EXPECT_NE(r.log.find("Content 0.2.0 is complete on the device"), std::string::npos);
    EXPECT_EQ(Recorded(), "0.2.0\n");

    // Server gone: the box also offers the content on the device.
    r = Game("http://127.0.0.1:1", Press("用户尝试更新静态版本失败", kPlayLocal) + Battle(kNewName));
    EXPECT_EQ(r.code, 0) << r.log;

    // In English the battle reads the updated content's own catalogue from the start.
    r = Game("http://127.0.0.1:1", Press("Could not check for updates", kPlayLocal) + Battle("Emerald Tide, new edition"),
             150, "host", {}, "English");
    EXPECT_EQ(r.code, 0) << r.log;
}

TEST_F(UpdateEndToEnd, FaultsAreRefusedWhileThePreviousContentPlays) {
    const Framework::Manifest good = Published();
    const std::string table = TablePath(good);
    ASSERT_FALSE(table.empty());
    struct Case {
        const char* what;
        std::function<void(LoopbackServer&)> fault;
        std::string script; // until the battle starts
        const char* logged;
        const char* updateData = nullptr; // served as /update.json when given
    };
    auto withManifest = [this](std::function<void(Framework::Manifest&)> edit) {
        return [this, edit](LoopbackServer& s) {
            Framework::Manifest m = Published();
            edit(m);
            Load(s, m);
        };
    };
    const std::string failedFile = Press("发现更新：", kConfirm) + Press("文件 common_tblevel 下载失败", kPlayLocal);
    const Case cases[] = {
        {"rollback to an older version", withManifest([](Framework::Manifest& m) { m.SetVersion("0.0.1"); }), "",
         "older than the installed 0.1.0"},
        {"manifest without a required table", withManifest([](Framework::Manifest& m) {
             Framework::Manifest cut;
             cut.SetVersion(m.Version());
             for (const auto& a : m.Assets())
                 if (a.name != "common_tbmap") cut.Add(a);
             m = cut;
         }),
         Press("服务器上的新版本内容有误", kConfirm), "common_tbmap"},
        {"two assets on one path", withManifest([](Framework::Manifest& m) {
             Framework::AssetInfo dup = *m.Find("common_tblevel");
             dup.name = "zz_copy";
             dup.sha256 = std::string(64, '0');
             m.Add(dup);
         }),
         Press("服务器上的新版本内容有误", kConfirm), "zz_copy"},
        {"endless answer",
         [&](LoopbackServer& s) {
             Load(s, good);
             s.Endless(table);
         },
         failedFile, "more than the"},
        {"lying bytes",
         [&](LoopbackServer& s) {
             Load(s, good);
             s.CorruptNext(table, 100);
         },
         failedFile, "does not match its size and SHA-256"},
        {"the file twice in one answer",
         [&](LoopbackServer& s) {
             Load(s, good);
             const std::string bytes = ReadFile(fs::path(E2E_PUBLISHED) / table.substr(1));
             s.Put(table, bytes + bytes);
         },
         failedFile, "more than the"},
        {"500 bytes a second under a 1 GB length",
         [&](LoopbackServer& s) {
             Load(s, good);
             s.Trickle(table, 500, size_t(1) << 30);
         },
         failedFile, "slower than 2000 bytes a second"},
        {"level table cut to 500 bytes behind a valid record",
         [&](LoopbackServer& s) {
             Framework::Manifest m = Published();
             const std::string cut = ReadFile(fs::path(E2E_PUBLISHED) / table.substr(1)).substr(0, 500);
             Framework::AssetInfo a = *m.Find("common_tblevel");
             a.size = cut.size();
             a.sha256 = Framework::Sha256::Hex(cut.data(), cut.size());
             m.Add(a);
             Load(s, m);
             s.Put(table, cut);
         },
         failedFile, "is refused: common_tblevel"},
        {"asset of an unknown kind", withManifest([](Framework::Manifest& m) {
             Framework::AssetInfo a = *m.Find("common_tblevel");
             a.kind = "exe";
             m.Add(a);
         }),
         Press("服务器上的新版本内容有误", kConfirm), "kind \"exe\" is not one the game reads"},
        {"optional update declined", [&](LoopbackServer& s) { Load(s, good); },
         Press("检测到可选资源更新", "BgImage/Group/m_btnIgnore"), "Playing the content on the device: 0.1.0",
         R"({"UpdateType":1,"UpdateStyle":2,"UpdateNotice":1})"},
        {"update type None", [&](LoopbackServer& s) { Load(s, good); }, "", "announces no update",
         R"({"UpdateType":0,"UpdateStyle":0,"UpdateNotice":0})"},
        {"resource update of style None", [&](LoopbackServer& s) { Load(s, good); }, "", "taken as no update",
         R"({"UpdateType":1,"UpdateStyle":0,"UpdateNotice":1})"},
    };
    for (const Case& c : cases) {
        fs::remove_all(data.path);
        fs::create_directories(data.path);
        // A slow network's limits in test time: one-second windows.
        WriteFile(data / "settings.json",
                  "{\"Launcher.DownloadMinBytesPerSecond\": 2000, \"Launcher.DownloadRateWindowSeconds\": 1}");
        LoopbackServer hostile;
        c.fault(hostile);
        if (c.updateData) hostile.Put("/update.json", c.updateData);
        const GameRun r = Game(hostile.Url(), c.script + Battle(kOldName), 150, "host",
                               c.updateData ? hostile.Url() + "/update.json" : std::string());
        EXPECT_EQ(r.code, 0) << c.what << "\n" << r.log;
        EXPECT_NE(r.log.find(c.logged), std::string::npos) << c.what;
        EXPECT_NE(Recorded(), "0.2.0\n") << c.what;
    }
}

TEST_F(UpdateEndToEnd, DamagedDownloadIsToldAndTheShippedContentPlays) {
    ContentServer server(E2E_PUBLISHED);
    ASSERT_FALSE(server.url.empty());
    GameRun r = Game(server.url, Press("发现更新：", kConfirm) + Battle(kNewName));
    ASSERT_EQ(r.code, 0) << r.log;
    // The level table of the downloaded 0.2.0 is deleted: before, Start did nothing
    // ("TbLevel has no rows") and nobody said why.
    const std::string table = TablePath(Published());
    ASSERT_TRUE(fs::remove(data / ("content/slot-a" + table)));
    r = Game("http://127.0.0.1:1", Press("本机已下载的游戏内容已损坏", kConfirm) +
                                       Press("用户尝试更新静态版本失败", kPlayLocal) + Battle(kOldName));
    EXPECT_EQ(r.code, 0) << r.log;
    EXPECT_NE(r.log.find("common_tblevel: file is missing"), std::string::npos) << r.log;
}

TEST_F(UpdateEndToEnd, ContentVerifyDecodesTheTables) {
    // A level table cut short with a manifest that matches it: every file checks out,
    // but the table does not decode.
    const fs::path folder = data / "cut";
    fs::copy(E2E_PUBLISHED, folder, fs::copy_options::recursive);
    Framework::Manifest m = Published();
    const std::string table = TablePath(m).substr(1);
    const std::string cut = ReadFile(folder / table).substr(0, 500);
    WriteFile(folder / table, cut);
    Framework::AssetInfo a = *m.Find("common_tblevel");
    a.size = cut.size();
    a.sha256 = Framework::Sha256::Hex(cut.data(), cut.size());
    m.Add(a);
    std::string error;
    ASSERT_TRUE(m.SaveFile((folder / "manifest.json").string(), error)) << error;
    Child verify = Child::Start({GameBinary(), "content", "verify", "--content", folder.string()}, true);
    std::string out;
    char buf[4096];
    for (ssize_t n; (n = ::read(verify.out, buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
    EXPECT_EQ(verify.Wait(60), 1) << out;
    EXPECT_NE(out.find("asset common_tblevel (" + table + "): "), std::string::npos) << out;
}

TEST_F(UpdateEndToEnd, WebModeWaitsForATableStillInFlight) {
    // The tables are preloaded while they download in the background: the preload
    // waits for the verified file instead of failing for good.
    const Framework::Manifest good = Published();
    LoopbackServer lagging;
    Load(lagging, good);
    lagging.Stall(TablePath(good), 1500);
    const GameRun r = Game(lagging.Url(), Battle(kNewName), 150, "web");
    EXPECT_EQ(r.code, 0) << r.log;
    EXPECT_EQ(r.log.find("Can not preload asset from 'common_tblevel'"), std::string::npos) << r.log;
}

TEST_F(UpdateEndToEnd, WebModeRefusedFileKeepsTheDownloadedContent) {
    // As in the browser: nothing of the game ships, the first visit downloads 0.1.0.
    ShipLauncherOnly();
    {
        ContentServer first(webContent / "");
        ASSERT_FALSE(first.url.empty());
        const GameRun r = Game(first.url, Battle(kOldName), 150, "web");
        ASSERT_EQ(r.code, 0) << r.log;
        ASSERT_EQ(Recorded(), kShippedVersion + "\n");
    }
    // 0.2.0 with a table that never matches its manifest: refused, the box waits for
    // the player over the preload, and its cancel plays the downloaded 0.1.0.
    LoopbackServer lying;
    const Framework::Manifest good = Published();
    Load(lying, good);
    lying.CorruptNext(TablePath(good), 100);
    GameRun r = Game(lying.Url(), Press("文件 common_tblevel 下载失败", "BgImage/Group/m_btnIgnore") + Battle(kOldName),
                     150, "web");
    EXPECT_EQ(r.code, 0) << r.log;
    EXPECT_NE(r.log.find("Playing the content on the device: 0.1.0"), std::string::npos) << r.log;
    EXPECT_EQ(Recorded(), kShippedVersion + "\n");
    // The next start, server down, still has it.
    r = Game("http://127.0.0.1:1", Press("用户尝试更新静态版本失败", kPlayLocal) + Battle(kOldName), 150, "web");
    EXPECT_EQ(r.code, 0) << r.log;
}

TEST_F(UpdateEndToEnd, KillAtAnyMomentOfAnUpdateLeavesAStartThatPlays) {
    const char* env = std::getenv("QUARVEL_E2E_KILLS");
    const int kills = env ? std::atoi(env) : 4;
    const Framework::Manifest good = Published();
    LoopbackServer slow;
    Load(slow, good);
    // A few seconds of transfer, so a kill can land before, during and after it.
    const std::string table = TablePath(good);
    const size_t size = good.Find("common_tblevel")->size;
    slow.Trickle(table, std::max<size_t>(size / 2, 200), size);
    std::mt19937 rng(std::random_device{}());
    for (int i = 0; i < kills; ++i) {
        WriteFile(data / "run.qs", Press("发现更新：", kConfirm) + Battle(kNewName));
        Child game = Child::Start({GameBinary(), "--headless", "--seed", "3", "--data-dir", data / "", "--mode", "host",
                                   "--server", slow.Url(), "--account", "tester", "--language", "ChineseSimplified",
                                   "--level", "1004", "--script", data / "run.qs"},
                                  false);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(200, 6000)(rng)));
        game.Kill();
        // The next start, server down, plays whichever version is whole.
        const bool updated = Recorded() == "0.2.0\n";
        const GameRun r = Game("http://127.0.0.1:1",
                               Press("用户尝试更新静态版本失败", kPlayLocal) + Battle(updated ? kNewName : kOldName));
        EXPECT_EQ(r.code, 0) << "after kill " << i << (updated ? " (updated)" : " (not updated)") << "\n" << r.log;
    }
    // With the server back, the update completes (or is there already).
    const bool updated = Recorded() == "0.2.0\n";
    const GameRun r = Game(slow.Url(), (updated ? std::string() : Press("发现更新：", kConfirm)) + Battle(kNewName), 200);
    EXPECT_EQ(r.code, 0) << r.log;
    EXPECT_EQ(Recorded(), "0.2.0\n");
}

} // namespace
