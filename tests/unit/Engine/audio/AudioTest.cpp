// Audio under SDL's dummy driver: sounds and music by asset name, volumes,
// mute flags, stop with fade, and missing or broken assets.
#include "Engine/app/AssetSource.h"
#include "Engine/app/Logger.h"
#include "Engine/audio/Audio.h"
#include "support/TestWav.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

using Engine::Audio;
using Engine::AudioType;

namespace {

std::vector<uint8_t> MakeWav(float seconds) { return TestSupport::SquareWav(seconds, 8000); }

struct FakeAssets : Engine::IAssetSource {
    std::map<std::string, std::vector<uint8_t>> files;
    bool ReadBytes(const std::string& name, std::vector<uint8_t>& out, std::string* error) override {
        auto it = files.find(name);
        if (it == files.end()) {
            if (error) *error = "asset '" + name + "' not found";
            return false;
        }
        out = it->second;
        return true;
    }
    bool Exists(const std::string& name) const override { return files.count(name) != 0; }
};

std::vector<std::string> g_errors;
void Capture(void*, Engine::LogLevel level, std::string_view msg) {
    if (level >= Engine::LogLevel::Error) g_errors.emplace_back(msg);
}

// Waits (bounded) for an asynchronous mixer state; the audio thread runs fades.
template <class Pred>
bool WaitFor(Pred pred, int maxMs = 3000) {
    for (int t = 0; t < maxMs; t += 10) {
        if (pred()) return true;
        SDL_Delay(10);
    }
    return pred();
}

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.files["ui_addpeople"] = MakeWav(2.f);
        assets.files["music_menu"] = MakeWav(0.2f);
        assets.files["broken"] = {'n', 'o', 't', 'a', 'w', 'a', 'v'};
        Engine::SetAssetSource(&assets);
        listener = Engine::Logger::AddListener(&Capture, nullptr);
        g_errors.clear();
        ASSERT_TRUE(Audio::Instance().Init());
        for (auto t : {AudioType::Music, AudioType::Sound, AudioType::UISound}) {
            Audio::Instance().SetVolume(t, 1.f);
            Audio::Instance().SetEnable(t, true);
        }
    }
    void TearDown() override {
        Audio::Instance().Shutdown();
        Engine::Logger::RemoveListener(listener);
        Engine::SetAssetSource(nullptr);
    }
    FakeAssets assets;
    int listener = 0;
};

} // namespace

TEST_F(AudioTest, OpensTheDummyDriverHeadless) {
    EXPECT_TRUE(Audio::Instance().IsInitialised());
    EXPECT_EQ(Audio::Instance().DriverName(), "dummy");
    // Forcing the dummy driver again after a shutdown works too.
    Audio::Instance().Shutdown();
    ASSERT_TRUE(Audio::Instance().Init(/*forceDummy*/ true));
    EXPECT_EQ(Audio::Instance().DriverName(), "dummy");
}

TEST_F(AudioTest, SoundVolumeIsOwnVolumeTimesKindVolume) {
    Audio& a = Audio::Instance();
    int ch = a.Play(AudioType::Sound, "ui_addpeople", false, 0.3f);
    ASSERT_GE(ch, 0);
    EXPECT_EQ(a.PlayingSoundCount(), 1);
    EXPECT_EQ(Mix_Volume(ch, -1), 38);   // 0.3 x 128
    a.SetVolume(AudioType::Sound, 0.5f); // applies to the playing channel
    EXPECT_EQ(Mix_Volume(ch, -1), 19);
    a.SetVolume(AudioType::UISound, 0.f); // another kind: untouched
    EXPECT_EQ(Mix_Volume(ch, -1), 19);
    a.SetEnable(AudioType::Sound, false); // muted: silent, new sounds refused
    EXPECT_EQ(Mix_Volume(ch, -1), 0);
    EXPECT_EQ(a.Play(AudioType::Sound, "ui_addpeople"), -1);
    a.SetEnable(AudioType::Sound, true);
    EXPECT_EQ(Mix_Volume(ch, -1), 19);
    a.SetVolume(AudioType::Sound, 7.f); // clamped
    EXPECT_FLOAT_EQ(a.Volume(AudioType::Sound), 1.f);
    a.StopChannel(ch);
    EXPECT_EQ(a.PlayingSoundCount(), 0);
}

TEST_F(AudioTest, MusicLoopsAndStopAllFadesEverythingOut) {
    Audio& a = Audio::Instance();
    ASSERT_TRUE(a.PlayMusic("music_menu", /*loop*/ true, 0.05f));
    EXPECT_EQ(a.CurrentMusic(), "music_menu");
    ASSERT_GE(a.Play(AudioType::UISound, "ui_addpeople"), 0);
    SDL_Delay(400); // twice the track length: a looping track is still on
    EXPECT_TRUE(a.IsMusicPlaying());
    a.SetVolume(AudioType::Music, 0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 32);

    a.StopAll(0.2f);
    EXPECT_TRUE(a.IsMusicPlaying()); // fading, not cut
    EXPECT_TRUE(WaitFor([&] { return !a.IsMusicPlaying() && a.PlayingSoundCount() == 0; }));
    EXPECT_EQ(a.CurrentMusic(), "");
    // Music plays again after a fade-out.
    EXPECT_TRUE(a.PlayMusic("music_menu"));
    EXPECT_TRUE(a.IsMusicPlaying());
    a.StopAll();
    EXPECT_FALSE(a.IsMusicPlaying());
}

TEST_F(AudioTest, MissingOrBrokenAssetsLogAndPlayNothing) {
    Audio& a = Audio::Instance();
    EXPECT_EQ(a.Play(AudioType::Sound, "no_such_sound"), -1);
    EXPECT_FALSE(a.PlayMusic("no_such_music"));
    EXPECT_EQ(a.Play(AudioType::Sound, "broken"), -1);
    EXPECT_FALSE(a.PlayMusic("broken"));
    EXPECT_FALSE(a.IsMusicPlaying());
    EXPECT_EQ(a.PlayingSoundCount(), 0);
    ASSERT_EQ(g_errors.size(), 4u);
    EXPECT_NE(g_errors[0].find("no_such_sound"), std::string::npos);
    EXPECT_NE(g_errors[3].find("broken"), std::string::npos);

    // No asset source at all, and a closed device: still just a log line.
    Engine::SetAssetSource(nullptr);
    EXPECT_EQ(a.Play(AudioType::Sound, "ui_addpeople_uncached"), -1);
    a.Shutdown();
    EXPECT_EQ(a.Play(AudioType::Sound, "ui_addpeople"), -1);
    EXPECT_FALSE(a.PlayMusic("music_menu"));
    a.StopAll(1.f);
}

// SDL keeps hint storage until SDL_Quit; the application does that at exit.
namespace {
struct SdlQuitAtExit : ::testing::Environment {
    void TearDown() override { SDL_Quit(); }
};
const auto* g_sdlEnv = ::testing::AddGlobalTestEnvironment(new SdlQuitAtExit);
} // namespace

TEST_F(AudioTest, RepeatsAreRateLimitedAndTicksGiveWayWhenEveryChannelIsBusy) {
    Audio& a = Audio::Instance();
    double now = 100.0;
    a.SetClock([&now] { return now; });
    assets.files["sfx_launch"] = MakeWav(2.f);
    Engine::SoundOptions tick;
    tick.priority = Engine::SoundPriority::Low;
    tick.minGapSeconds = 0.06f;
    // A drag step every frame: only one tick per gap starts.
    ASSERT_GE(a.Play(AudioType::Sound, "ui_addpeople", tick), 0);
    EXPECT_EQ(a.Play(AudioType::Sound, "ui_addpeople", tick), -1);
    now += 0.03;
    EXPECT_EQ(a.Play(AudioType::Sound, "ui_addpeople", tick), -1);
    now += 0.04;
    EXPECT_GE(a.Play(AudioType::Sound, "ui_addpeople", tick), 0);
    // Fill every channel with ticks (no gap), then an ordinary sound still plays.
    tick.minGapSeconds = 0.f;
    ASSERT_GE(a.ChannelCount(), 32);
    while (a.PlayingSoundCount() < a.ChannelCount()) ASSERT_GE(a.Play(AudioType::Sound, "ui_addpeople", tick), 0);
    EXPECT_EQ(a.Play(AudioType::Sound, "ui_addpeople", tick), -1) << "a tick takes no channel from a tick";
    const int ch = a.Play(AudioType::Sound, "sfx_launch");
    ASSERT_GE(ch, 0) << "a launch takes a tick's channel";
    EXPECT_EQ(a.PlayingSoundCount(), a.ChannelCount());
    // Once only ordinary sounds play, a further one has nothing to take.
    for (int i = 0; i < a.ChannelCount(); ++i)
        if (i != ch) Mix_HaltChannel(i);
    for (int i = 1; i < a.ChannelCount(); ++i) ASSERT_GE(a.Play(AudioType::Sound, "sfx_launch"), 0);
    EXPECT_EQ(a.Play(AudioType::Sound, "sfx_launch"), -1);
    a.SetClock(nullptr);
}
