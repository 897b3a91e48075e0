// The shipped recipes (content/audio): every sound the game plays has one, and
// every generated file decodes with SDL, stays under -1 dBFS, meets the common
// loudness, starts and ends in silence, and comes out byte-identical each time.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tools/sound-gen/RecipeReader.h"
#include "tools/sound-gen/SoundGenerator.h"
#include "tools/sound-gen/Synth.h"

using namespace SoundGen;
namespace fs = std::filesystem;

namespace {

// One shipped recipe with the complete WAV file rendered from it and the level report that render
// filled in.
struct Rendered {
    SoundRecipe recipe;
    std::string wav;
    LevelReport level;
};

// Rendering the music takes a moment under the sanitizers: do it once.
const std::vector<Rendered>& Shipped() {
    // The lambda runs on the first call only, and the tests then share the result read-only. A
    // folder that fails to read is therefore reported in whichever test calls first.
    static const std::vector<Rendered> all = [] {
        std::vector<SoundRecipe> recipes;
        std::vector<std::string> errors;
        // EXPECT, because a failing ASSERT returns without a value, which does not compile in a
        // function that returns one.
        EXPECT_TRUE(RecipeReader::ReadFolder(QUARVEL_AUDIO_SOURCE, recipes, errors)) << (errors.empty() ? "" : errors[0]);
        std::vector<Rendered> out;
        for (SoundRecipe& r : recipes) {
            Rendered x;
            // Render before the move below, which empties r.
            x.wav = SoundGenerator::RenderWav(r, &x.level);
            x.recipe = std::move(r);
            out.push_back(std::move(x));
        }
        return out;
    }();
    return all;
}

// Sound and music names the game's code asks the audio service for.
std::set<std::string> NamesPlayedByCode() {
    std::set<std::string> names;
    // The closing quote must follow the name directly, so "ui_back" matches and "ui_back.wav" does
    // not. Names put together at run time are not found. Group 1 is the name without its quotes.
    const std::regex played("\"((music|ui|sfx|snd)_[A-Za-z0-9_]+)\"");
    for (const char* layer : {"GameLogic", "GameMain"}) {
        const fs::path dir = fs::path(QUARVEL_SOURCE_ROOT) / layer;
        // The directory iterator would throw on a folder that does not exist.
        if (!fs::is_directory(dir)) continue;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const auto ext = e.path().extension();
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(e.path());
            std::stringstream ss;
            ss << in.rdbuf();
            // Needs to be a named string: the regex iterator keeps pointing into it while the loop
            // runs.
            const std::string text = ss.str();
            for (std::sregex_iterator it(text.begin(), text.end(), played), end; it != end; ++it)
                names.insert((*it)[1]);
        }
    }
    return names;
}

// Returns the samples as 16-bit values without checking the format, so the caller has to compare
// spec itself. A failed decode is recorded as a test failure and gives an empty vector.
std::vector<int16_t> DecodeWithSdl(const std::string& wav, SDL_AudioSpec& spec) {
    Uint8* buf = nullptr;
    Uint32 len = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    // The 1 makes SDL close rw, on failure as well, so no path here has to.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buf, &len)) {
        ADD_FAILURE() << "SDL cannot decode: " << SDL_GetError();
        return {};
    }
    // len counts bytes, two per sample.
    std::vector<int16_t> s(len / 2);
    std::memcpy(s.data(), buf, s.size() * 2);
    SDL_FreeWAV(buf);
    return s;
}

} // namespace

TEST(ShippedSounds, EverySoundTheGamePlaysHasARecipe) {
    std::set<std::string> recipes;
    for (const Rendered& r : Shipped()) recipes.insert(r.recipe.name);
    std::set<std::string> wanted = NamesPlayedByCode();
    // These are required even if the source scan does not find them; the set absorbs duplicates.
    for (const char* n : {"music_menu", "music_battle", "ui_addpeople", "ui_back", "ui_unlock"}) wanted.insert(n);
    for (const std::string& n : wanted) EXPECT_TRUE(recipes.count(n)) << "no recipe for " << n;
}

TEST(ShippedSounds, DecodeLevelledUnclippedAndSilentAtTheEdges) {
    // About 29203.6, so a peak of 29203 passes and 29204 fails.
    const double limit = 32767.0 * std::pow(10.0, -1.0 / 20.0); // -1 dBFS
    ASSERT_FALSE(Shipped().empty());
    for (const Rendered& r : Shipped()) {
        SCOPED_TRACE(r.recipe.name);
        SDL_AudioSpec spec{};
        const std::vector<int16_t> s = DecodeWithSdl(r.wav, spec);
        // front() and back() below are undefined on an empty vector.
        ASSERT_FALSE(s.empty());
        EXPECT_EQ(spec.format, AUDIO_S16LSB);
        EXPECT_EQ(spec.channels, 1);
        EXPECT_EQ(spec.freq, r.recipe.sampleRate);
        EXPECT_TRUE(spec.freq == 22050 || spec.freq == 44100);
        // Samples equal frames only because the sound is mono.
        EXPECT_EQ(s.size(), r.recipe.FrameCount());
        if (r.recipe.name.rfind("music_", 0) == 0) {
            EXPECT_EQ(spec.freq, 44100);
            EXPECT_TRUE(r.recipe.loop);
        }

        int peak = 0;
        // Widened to int, since the magnitude of -32768 does not fit 16 bits.
        for (int16_t v : s) peak = std::max(peak, std::abs(int(v)));
        EXPECT_LT(peak, limit);
        EXPECT_GT(peak, 3000) << "practically silent";

        // Same loudness for all, measured on what SDL decoded.
        std::vector<float> f(s.size());
        std::transform(s.begin(), s.end(), f.begin(), [](int16_t v) { return v / 32767.f; });
        EXPECT_NEAR(Loudness::MeasureDb(f, spec.freq), -18.0, 0.5);
        EXPECT_FALSE(r.level.peakLimited);

        // Starts and ends (a loop's seam) in silence: no click.
        EXPECT_LE(std::abs(int(s.front())), 16);
        // 16 of 32767 is about -66 dBFS. With both ends inside it, a loop's seam jumps by 32 at
        // most.
        EXPECT_LE(std::abs(int(s.back())), 16);
    }
}

// The engine plays music through the mixer's music decoder and effects as chunks.
TEST(ShippedSounds, TheMixerLoadsThem) {
    // Must be set before the audio subsystem starts; the dummy driver lets the test run on
    // machines without a sound device.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    // The mixer has to be open before loading, as chunks are converted to its output format.
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    for (const Rendered& r : Shipped()) {
        // Reads r.wav in place without copying. The bytes live in Shipped()'s static, so they
        // outlast the music object, which may still read from them until it is freed.
        SDL_RWops* rw = SDL_RWFromConstMem(r.wav.data(), static_cast<int>(r.wav.size()));
        if (r.recipe.loop) {
            Mix_Music* m = Mix_LoadMUS_RW(rw, 1);
            EXPECT_NE(m, nullptr) << r.recipe.name << ": " << Mix_GetError();
            if (m) Mix_FreeMusic(m);
        } else {
            Mix_Chunk* c = Mix_LoadWAV_RW(rw, 1);
            EXPECT_NE(c, nullptr) << r.recipe.name << ": " << Mix_GetError();
            if (c) Mix_FreeChunk(c);
        }
    }
    // Reverse order of opening, with all music and chunks already freed in the loop.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(ShippedSounds, SameRecipeSameBytes) {
    // Read afresh from the files, not just re-rendered from the same object.
    std::vector<SoundRecipe> again;
    std::vector<std::string> errors;
    ASSERT_TRUE(RecipeReader::ReadFolder(QUARVEL_AUDIO_SOURCE, again, errors));
    for (const Rendered& r : Shipped()) {
        // Matched by name, so the order in which the folder is read does not matter.
        auto it = std::find_if(again.begin(), again.end(), [&](const SoundRecipe& x) { return x.name == r.recipe.name; });
        ASSERT_NE(it, again.end());
        // A plain == inside EXPECT_TRUE keeps a mismatch from dumping whole WAV files into the
        // log.
        EXPECT_TRUE(SoundGenerator::RenderWav(*it) == r.wav) << r.recipe.name;
    }
}
