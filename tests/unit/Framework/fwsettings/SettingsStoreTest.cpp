#include "Framework/app/EngineHookService.h"
#include "Framework/settings/SettingsJson.h"
#include "Framework/settings/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using namespace Framework;

namespace {

struct TempDir {
    fs::path path;
    TempDir() {
        // The process id separates parallel test runs, and the object's address separates two
        // folders alive at once in the same process.
        path = fs::temp_directory_path() / ("quarvel-settings-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(reinterpret_cast<uintptr_t>(this)));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string File() const { return (path / "settings.json").string(); }
    std::vector<std::string> Entries() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(path)) out.push_back(e.path().filename().string());
        // Directory iteration has no defined order, so the names are sorted to make comparisons
        // with a fixed list repeatable.
        std::sort(out.begin(), out.end());
        return out;
    }
};

std::string Slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The stream is a temporary, so it is flushed and closed at the end of the statement and the text
// is on disk when the function returns.
void Spit(const std::string& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

} // namespace

TEST(SettingsStore, TypedValuesSurviveSaveAndLoad) {
    TempDir dir;
    {
        SettingsStore s;
        EXPECT_TRUE(s.Load(dir.path.string())); // no file yet: empty, not an error
        s.SetBool("Setting.MusicMuted", true);
        s.SetInt("Money", 120);
        s.SetFloat("Setting.MusicVolume", 0.25f);
        s.SetString("Setting.Language", "English");
        EXPECT_TRUE(s.SetJson("Player", R"({"isNew":false,"CurLevelID":1002,"BuySkills":[1,2]})"));
        EXPECT_TRUE(s.HasPendingChanges());
        ASSERT_TRUE(s.Save());
        EXPECT_FALSE(s.HasPendingChanges());
    }
    SettingsStore s;
    ASSERT_TRUE(s.Load(dir.path.string()));
    EXPECT_TRUE(s.GetBool("Setting.MusicMuted"));
    EXPECT_EQ(s.GetInt("Money"), 120);
    EXPECT_FLOAT_EQ(s.GetFloat("Setting.MusicVolume", 1.f), 0.25f);
    EXPECT_EQ(s.GetString("Setting.Language"), "English");
    auto player = SettingsJson::Get(s, "Player");
    EXPECT_EQ(player["CurLevelID"], 1002);
    EXPECT_EQ(player["BuySkills"].size(), 2u);

    // Defaults for missing keys and for values of another kind; numbers convert.
    EXPECT_EQ(s.GetInt("Setting.Language", -1), -1);
    EXPECT_FALSE(s.GetBool("Money", false));
    EXPECT_FLOAT_EQ(s.GetFloat("Money"), 120.f);
    EXPECT_EQ(s.GetInt("Setting.MusicVolume", 9), 0);
    EXPECT_EQ(s.GetString("Missing", "dflt"), "dflt");
    EXPECT_EQ(s.GetJson("Missing"), "");
    s.DeleteKey("Money");
    EXPECT_FALSE(s.HasKey("Money"));
}

TEST(SettingsStore, RefusesValuesThatWouldBreakTheFile) {
    SettingsStore s;
    // The capture starts before the two bad calls, and each must log exactly one line, which gives
    // the count of 2 below. NaN is refused because JSON has no way to write it.
    LogCapture log;
    EXPECT_FALSE(s.SetJson("Player", "{not json"));
    s.SetFloat("Setting.SoundVolume", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(s.HasKey("Player"));
    EXPECT_FALSE(s.HasKey("Setting.SoundVolume"));
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(SettingsStore, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Three ways to be unreadable: an object cut off in the middle, valid JSON whose top level is
    // an array instead of an object, and bytes that are not UTF-8.
    const char* broken[] = {"{\"Money\": 12,", "[1, 2]", "\xff\xfe garbage"};
    for (const char* text : broken) {
        TempDir dir;
        Spit(dir.File(), text);
        SettingsStore s;
        LogCapture log;
        EXPECT_FALSE(s.Load(dir.path.string())) << text;
        EXPECT_TRUE(s.Keys().empty());
        EXPECT_TRUE(log.Contains("cannot be read")) << text;
        auto entries = dir.Entries();
        ASSERT_EQ(entries.size(), 1u) << text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The rest of the name is left open.
        EXPECT_EQ(entries[0].rfind("settings.json.broken-", 0), 0u) << entries[0];
        EXPECT_EQ(Slurp((dir.path / entries[0]).string()), text) << "kept byte for byte";

        // Saving afterwards writes a fresh file and leaves the broken copy alone.
        s.SetInt("Money", 1);
        ASSERT_TRUE(s.Save());
        // The two entries are the broken copy and the new settings.json.
        EXPECT_EQ(dir.Entries().size(), 2u);
    }
}

// A file damaged by a few bytes: the store starts from the save before it (kept as
// .prev before each replace), writes it back at once and says where the damaged
// file went; before, it started at 0 crystals and said nothing.
TEST(SettingsStore, ADamagedFileRestoresThePreviousSave) {
    TempDir dir;
    {
        SettingsStore s;
        s.Load(dir.path.string());
        s.SetJson("Player", R"({"Money":490,"CurLevelID":1005})");
        ASSERT_TRUE(s.Save());
        s.SetJson("Player", R"({"Money":500,"CurLevelID":1005})");
        ASSERT_TRUE(s.Save());
    }
    std::string text = Slurp(dir.File());
    text.replace(text.find("500"), 3, "5\x01\x02");
    Spit(dir.File(), text);
    SettingsStore s;
    LogCapture log;
    EXPECT_FALSE(s.Load(dir.path.string()));
    EXPECT_TRUE(s.RestoredPrevious());
    ASSERT_FALSE(s.KeptAsidePath().empty());
    EXPECT_EQ(Slurp(s.KeptAsidePath()), text) << "the damaged file is kept byte for byte";
    EXPECT_EQ(s.GetJson("Player"), R"({"CurLevelID":1005,"Money":490})");
    EXPECT_TRUE(log.Contains("the previous save is restored"));
    SettingsStore next; // written back: the next start reads it as it is
    EXPECT_TRUE(next.Load(dir.path.string()));
    EXPECT_TRUE(next.KeptAsidePath().empty());
    EXPECT_EQ(next.GetJson("Player"), R"({"CurLevelID":1005,"Money":490})");

    // Damaged again and again: at most three kept copies, the oldest go.
    for (int i = 0; i < 5; ++i) {
        Spit(dir.File(), "{\"Money\": " + std::to_string(i));
        SettingsStore again;
        again.Load(dir.path.string());
    }
    int kept = 0;
    for (const std::string& e : dir.Entries()) kept += e.rfind("settings.json.broken-", 0) == 0;
    EXPECT_EQ(kept, SettingsStore::MaxKeptAside);
}

// A disk that is really full: the save fails with ENOSPC, the last good file stays
// as it was and no temporary file is left taking the room.
TEST(SettingsStore, AFullDiskFailsTheSaveAndKeepsTheLastFile) {
    SmallDisk disk(32 << 10);
    std::printf("full disk: %s\n", disk.Mounted() ? "a tmpfs of 32 KiB" : "a temporary file linked to /dev/full");
    SettingsStore s;
    s.Load(disk.Path());
    s.SetInt("Money", 7);
    ASSERT_TRUE(s.Save());
    if (!disk.Mounted()) {
        // No tmpfs to be had: the temporary file is a link to /dev/full (ENOSPC on write).
        fs::create_symlink("/dev/full", disk.Path() + "/settings.json.tmp-" + std::to_string(::getpid()));
    }
    s.SetString("Big", std::string(64 << 10, 'x'));
    LogCapture log;
    EXPECT_FALSE(s.Save());
    EXPECT_NE(s.LastSaveError().find("No space left on device"), std::string::npos) << s.LastSaveError();
    SettingsStore reread;
    ASSERT_TRUE(reread.Load(disk.Path()));
    EXPECT_EQ(reread.GetInt("Money"), 7);
    EXPECT_FALSE(reread.HasKey("Big"));
    for (const auto& e : fs::directory_iterator(disk.Path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp-"), std::string::npos) << e.path();
}

TEST(SettingsStore, SaveReplacesAtomicallyAndAFailedSaveKeepsTheOldFile) {
    TempDir dir;
    SettingsStore s;
    s.Load(dir.path.string());
    s.SetInt("Money", 1);
    ASSERT_TRUE(s.Save());
    s.SetInt("Money", 2);
    ASSERT_TRUE(s.Save());
    EXPECT_EQ(dir.Entries(), (std::vector<std::string>{"settings.json", "settings.json.prev"}))
        << "no temp file left behind";

    // Make the temp file impossible to create: the save fails, the old file stays whole.
    const std::string tmp = dir.File() + ".tmp-" + std::to_string(::getpid());
    fs::create_directory(tmp);
    s.SetInt("Money", 3);
    LogCapture log;
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(log.Contains("Settings not saved"));
    EXPECT_TRUE(s.HasPendingChanges());
    SettingsStore reread;
    ASSERT_TRUE(reread.Load(dir.path.string()));
    EXPECT_EQ(reread.GetInt("Money"), 2);
}

TEST(EngineHookService, HooksByKindRemovedByIdEvenFromInsideACallback) {
    EngineHookService hooks;
    std::vector<std::string> calls;
    int self = 0;
    self = hooks.AddUpdateListener([&] {
        calls.push_back("update");
        hooks.RemoveListener(self);
    });
    hooks.AddLateUpdateListener([&] { calls.push_back("late"); });
    hooks.AddApplicationPauseListener([&](bool p) { calls.push_back(p ? "pause" : "resume"); });
    hooks.AddDestroyListener([&] { calls.push_back("destroy"); });
    hooks.Update();
    hooks.Update();
    hooks.LateUpdate();
    hooks.ApplicationPause(true);
    hooks.Destroy();
    hooks.Destroy(); // runs once
    EXPECT_EQ(calls, (std::vector<std::string>{"update", "late", "pause", "destroy"}));
    EXPECT_FALSE(hooks.RemoveListener(self));
}

namespace {

// A save killed before its rename leaves "settings.json.tmp-<pid>": loading removes
// those of dead processes and keeps a live process's (a save may be running).
TEST(SettingsStore, LoadRemovesTemporariesOfKilledSavesOnly) {
    TempDir dir;
    Spit(dir.File(), R"({"Player": 1})");
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string deadTmp = dir.File() + ".tmp-" + std::to_string(dead);
    const std::string liveTmp = dir.File() + ".tmp-1"; // init never goes away
    const std::string other = dir.File() + ".tmp-notapid";
    for (auto* f : {&deadTmp, &liveTmp, &other}) Spit(*f, "{");
    Framework::SettingsStore store;
    ASSERT_TRUE(store.Load(dir.path.string()));
    EXPECT_EQ(store.GetInt("Player", 0), 1);
    EXPECT_FALSE(fs::exists(deadTmp));
    EXPECT_TRUE(fs::exists(liveTmp));
    EXPECT_TRUE(fs::exists(other));
}

} // namespace

// What is in the file's place decides: a FIFO must not hang the start (a blocking
// open would wait for a writer forever), a huge file must not be read whole, and
// either is kept aside like any unreadable file.
TEST(SettingsStore, NotARegularFileOrTooLargeIsKeptAsideWithoutReadingIt) {
    struct Case {
        const char* what;
        void (*make)(const std::string& path);
    };
    const Case cases[] = {
        {"fifo", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
        {"folder", [](const std::string& p) { fs::create_directory(p); }},
        // Valid JSON padded past the limit: only the size can refuse it.
        {"too large",
         [](const std::string& p) {
             std::string text = "{\"Money\": 1}";
             text.resize(SettingsStore::MaxFileBytes + 1, ' ');
             Spit(p, text);
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        c.make(dir.File());
        SettingsStore s;
        LogCapture log;
        EXPECT_FALSE(s.Load(dir.path.string())) << c.what;
        EXPECT_TRUE(s.Keys().empty()) << c.what;
        EXPECT_TRUE(log.Contains("cannot be read")) << c.what;
        if (std::string(c.what) == "too large") { EXPECT_TRUE(log.Contains("larger than")) << "refused for its size"; }
        auto entries = dir.Entries();
        ASSERT_EQ(entries.size(), 1u) << c.what;
        EXPECT_EQ(entries[0].rfind("settings.json.broken-", 0), 0u) << c.what;
        s.SetInt("Money", 1);
        EXPECT_TRUE(s.Save()) << c.what;
        EXPECT_EQ(fs::file_size(dir.File()) < 100u, true) << c.what;
    }
}

// A failed write is remembered (the game's exit status and its tip read it) and
// retried by the next Save; a batch writes once at its end.
TEST(SettingsStore, FailedSaveIsReportedAndRetriedAndABatchWritesOnce) {
    TempDir dir;
    const fs::path blocker = dir.path / "blocker";
    Spit(blocker.string(), ""); // a file where the data folder should go
    SettingsStore s;
    s.Load((blocker / "data").string());
    std::vector<bool> results;
    s.SetSaveListener([&](bool ok, const std::string&) { results.push_back(ok); });

    s.SetInt("Money", 5);
    EXPECT_FALSE(s.Save());
    EXPECT_TRUE(s.LastSaveFailed());
    EXPECT_NE(s.LastSaveError().find("cannot create"), std::string::npos) << s.LastSaveError();
    EXPECT_TRUE(s.HasPendingChanges());

    fs::remove(blocker);
    s.SetInt("Money", 6);
    EXPECT_TRUE(s.Save());
    EXPECT_FALSE(s.LastSaveFailed());
    EXPECT_EQ(results, (std::vector<bool>{false, true}));

    results.clear();
    {
        SettingsStore::SaveBatch outer(s);
        s.SetInt("Money", 7);
        EXPECT_TRUE(s.Save());
        {
            SettingsStore::SaveBatch inner(s);
            s.SetBool("Bought", true);
            s.Save();
        }
        EXPECT_TRUE(results.empty()) << "nothing written before the outer batch ends";
    }
    EXPECT_EQ(results, (std::vector<bool>{true}));
    SettingsStore reread;
    ASSERT_TRUE(reread.Load((blocker / "data").string()));
    EXPECT_EQ(reread.GetInt("Money"), 7);
    EXPECT_TRUE(reread.GetBool("Bought"));

    results.clear();
    { SettingsStore::SaveBatch unused(s); }
    EXPECT_TRUE(results.empty()) << "a batch without a save writes nothing";
}
