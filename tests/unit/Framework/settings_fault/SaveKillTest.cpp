// Power-cut safety of the settings store: a child process saves the player
// profile in a loop and is killed with SIGKILL at a random moment, many times
// over. After every kill the file must load as a valid profile (not moved aside
// as broken) holding the last save the child reported complete, or the one it
// was finishing when it died, and never a mix of two saves.
// QUARVEL_SAVE_KILLS sets the number of kills (default 200; 1000 for the long run).
#include "Framework/settings/SettingsJson.h"
#include "Framework/settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

namespace fs = std::filesystem;
using Framework::SettingsStore;

namespace {

// Every field derives from the save's serial, so a torn or mixed file shows.
// A few kilobytes, so a kill often lands inside the write.
nlohmann::json Profile(int64_t serial) {
    nlohmann::json science = nlohmann::json::array();
    for (int k = 0; k < 400; ++k) science.push_back(static_cast<int32_t>((serial * 31 + k) % 100000));
    return {{"isNew", false},
            {"Money", serial},
            {"CurLevelID", 1000 + serial % 20},
            {"CurRoleSkinIndex", serial % 3},
            {"CurShipSkinIndex", serial % 5},
            {"UnlockScience", science}};
}

// Writes first - 1 once the store is loaded, then saves serials first, first + 1, ...
// and writes each to the pipe once Save() returned.
[[noreturn]] void SaveForever(const std::string& dir, int64_t first, int fd) {
    SettingsStore store;
    if (!store.Load(dir)) _exit(3);
    const int64_t ready = first - 1;
    if (::write(fd, &ready, sizeof ready) != static_cast<ssize_t>(sizeof ready)) _exit(5);
    for (int64_t serial = first;; ++serial) {
        Framework::SettingsJson::Set(store, "Player", Profile(serial));
        store.SetFloat("Setting.MusicVolume", static_cast<float>(serial % 100) / 100.f);
        if (!store.Save()) _exit(4);
        if (::write(fd, &serial, sizeof serial) != static_cast<ssize_t>(sizeof serial)) _exit(5);
    }
}

int KillCount() {
    const char* v = std::getenv("QUARVEL_SAVE_KILLS");
    const int n = v ? std::atoi(v) : 0;
    return n > 0 ? n : 200;
}

struct TempDir {
    std::string path;
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "quarvel-savekill-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

double MeanSaveSeconds(const std::string& dir) {
    SettingsStore store;
    store.Load(dir);
    const auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) {
        // The same keys SaveForever writes, so the file reads as save 0.
        Framework::SettingsJson::Set(store, "Player", Profile(0));
        store.SetFloat("Setting.MusicVolume", 0.f);
        store.Save();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 10.0;
}

} // namespace

TEST(SaveKill, FileAlwaysHoldsTheLastCompletedProfile) {
    TempDir tmp;
    ASSERT_FALSE(tmp.path.empty());
    // Each kill waits for the child to be ready, and every other one also for its
    // first completed save, then falls at a uniform moment over the next two saves.
    // Waiting on the child's own reports keeps the kills inside saves on a loaded
    // machine, where a fixed delay from the fork would mostly hit the start-up.
    const double save = MeanSaveSeconds(tmp.path);
    const auto window = std::chrono::microseconds(static_cast<int64_t>(std::max(2e-3, 2.0 * save) * 1e6));
    std::mt19937_64 rng(20261223);
    std::uniform_int_distribution<int64_t> delay(0, window.count());
    std::bernoulli_distribution afterFirstSave(0.5);

    int64_t inFile = 0; // the serial the file holds; Profile(0) from the timing saves
    const int kills = KillCount();
    int killedBeforeFirstSave = 0, finishedUnreported = 0, orphanTemps = 0;
    int64_t totalSaves = 0;
    for (int i = 0; i < kills; ++i) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            SaveForever(tmp.path, inFile + 1, fds[1]);
        }
        ::close(fds[1]);
        int64_t reported = inFile, serial = 0;
        const int waitFor = afterFirstSave(rng) ? 2 : 1; // ready, and maybe the first save
        for (int w = 0; w < waitFor; ++w) {
            ASSERT_EQ(::read(fds[0], &serial, sizeof serial), static_cast<ssize_t>(sizeof serial))
                << "the saving child died before reporting";
            if (serial > reported) reported = serial;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own, status " << status;

        while (::read(fds[0], &serial, sizeof serial) == static_cast<ssize_t>(sizeof serial))
            if (serial > reported) reported = serial;
        ::close(fds[0]);
        totalSaves += reported - inFile;

        SettingsStore store;
        ASSERT_TRUE(store.Load(tmp.path)) << "kill " << i << ": the file was unreadable and moved aside";
        const nlohmann::json player = Framework::SettingsJson::Get(store, "Player");
        ASSERT_TRUE(player.is_object()) << "kill " << i << ": no profile in the file";
        const int64_t money = player.value("Money", int64_t(-1));
        ASSERT_TRUE(money == reported || money == reported + 1)
            << "kill " << i << ": file holds save " << money << ", last completed " << reported;
        ASSERT_EQ(player, Profile(money)) << "kill " << i << ": the profile mixes two saves";
        EXPECT_FLOAT_EQ(store.GetFloat("Setting.MusicVolume", -1.f), static_cast<float>(money % 100) / 100.f);
        if (reported == inFile && money == inFile) ++killedBeforeFirstSave;
        if (money == reported + 1) ++finishedUnreported;
        inFile = money;

        // A killed save leaves its temporary file behind; clear it so the folder
        // does not grow over the run.
        for (const auto& e : fs::directory_iterator(tmp.path)) {
            const std::string name = e.path().filename().string();
            const std::string file = SettingsStore::FileName, prev = file + SettingsStore::PreviousSuffix;
            if (name.rfind(file + ".tmp-", 0) == 0 || name.rfind(prev + ".tmp-", 0) == 0) {
                ++orphanTemps;
                fs::remove(e.path());
            } else if (name == prev) {
                // The save before: one of this run's whole saves.
                const std::string text = [&] {
                    std::ifstream in(e.path(), std::ios::binary);
                    return std::string(std::istreambuf_iterator<char>(in), {});
                }();
                EXPECT_NE(text.find("\"Player\""), std::string::npos) << "kill " << i << ": " << prev << " is not a save";
            } else {
                ASSERT_EQ(name, SettingsStore::FileName) << "unexpected file in the data folder";
            }
        }
    }
    std::printf(
        "save-kill: %d kills, %lld completed saves (mean save %.2f ms), %d kills before a first save, "
        "%d kills after the rename but before the report, %d temporary files left behind\n",
        kills, static_cast<long long>(totalSaves), save * 1e3, killedBeforeFirstSave, finishedUnreported, orphanTemps);
    // The run must have killed inside saves, not only around them.
    EXPECT_GT(totalSaves, 0);
}
