// Synthesis and levelling on small fixtures (the loop seam, the limiter, the
// loudness measure), and the generator's handling of its output folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tools/sound-gen/Loudness.h"
#include "tools/sound-gen/RecipeReader.h"
#include "tools/sound-gen/SoundGenerator.h"
#include "tools/sound-gen/Synth.h"

using namespace SoundGen;
namespace fs = std::filesystem;

namespace {

// Uses EXPECT because gtest's ASSERT macros need a function returning void. After a failed parse
// the test goes on with a default recipe, and the first problem is printed with the failure.
SoundRecipe Parse(const std::string& text) {
    std::vector<SoundRecipe> out;
    std::vector<std::string> errors;
    EXPECT_TRUE(RecipeReader::ReadText(text, "fixture.json", out, errors)) << (errors.empty() ? "" : errors[0]);
    return out.empty() ? SoundRecipe{} : out[0];
}

// The sine starts at phase 0 after the silence, so the join adds no click that could disturb a
// measurement.
std::vector<float> Sine(int rate, double seconds, double hz, double amp, double silenceBefore = 0.0) {
    std::vector<float> s(static_cast<size_t>((seconds + silenceBefore) * rate), 0.f);
    const size_t skip = static_cast<size_t>(silenceBefore * rate);
    for (size_t i = skip; i < s.size(); ++i)
        s[i] = static_cast<float>(amp * std::sin(2 * M_PI * hz * (i - skip) / rate));
    return s;
}

// A file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The temporary stream is destroyed at the end of the statement, so the file is closed before the
// caller goes on.
void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A pad chord held over the end of a 2 s sound, with echo and reverb tails.
std::string SeamFixture(bool loop) {
    // Counted in seconds, the chord starts at 1.2, is let go at 1.9 and fades until 2.7, so 0.7 s
    // of it passes the end before any echo or reverb. edgeFade is 0 because fades would hide the
    // seam under test.
    return std::string(R"({"sounds": [{"name": "seam", "rate": 22050, "length": 2, "edgeFade": 0, "loop": )") +
           (loop ? "true" : "false") + R"(,
      "layers": [{"instrument": {"osc": [{"wave": "saw"}, {"wave": "sine", "ratio": 0.5}],
                                 "env": {"attack": 0.3, "release": 0.8}, "filter": {"type": "lowpass", "cutoff": 900}},
                  "notes": [[1.2, ["A3", "E4"], 0.7]], "echo": {"time": 0.3, "feedback": 0.5, "mix": 0.5}}],
      "reverb": {"size": 0.8, "mix": 0.4}}]})";
}

// Largest jump between neighbouring samples. The step from the last sample back to the first is
// not included, which makes this the yardstick for judging the seam.
double MaxStep(const std::vector<float>& s) {
    double m = 0.0;
    for (size_t i = 1; i < s.size(); ++i) m = std::max(m, double(std::fabs(s[i] - s[i - 1])));
    return m;
}

class SoundGeneratorRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running at the same time out of each other's
        // folders.
        m_dir = fs::temp_directory_path() / ("soundgen_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same id may have left. Just src is made here;
        // creating the output folder is up to Run.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "src");
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

// One tone and one noise sound in a single file, so the tests cover several sounds per recipe file
// and can name beep or hiss alone.
const char* kTwoSounds = R"({"sounds": [
  {"name": "beep", "length": 0.2, "layers": [{"instrument": {"osc": [{"wave": "sine"}]}, "notes": [[0, "A5", 0.1]]}]},
  {"name": "hiss", "length": 0.2, "layers": [{"instrument": {"osc": [{"wave": "noise"}]}, "notes": [[0, 100, 0.1]]}]}]})";

} // namespace

TEST(Synth, LoopTailsWrapSoTheSeamIsContinuous) {
    const std::vector<float> loop = Synth::Render(Parse(SeamFixture(true)));
    const std::vector<float> once = Synth::Render(Parse(SeamFixture(false)));
    // 2 s at 22050 Hz: wrapping the tails must not lengthen the sound.
    ASSERT_EQ(loop.size(), 44100u);
    // The chord is still sounding at the end; the ring puts its tail at the start.
    EXPECT_GT(std::fabs(loop.front()) + std::fabs(loop[100]), 0.01);
    // Exactly zero, because the chord has not begun and a one-shot gets nothing from its own end.
    EXPECT_EQ(once.front(), 0.f);
    const double seamLoop = std::fabs(loop.front() - loop.back());
    const double seamOnce = std::fabs(once.front() - once.back());
    // The seam is held against the sound's own steepest step, so the limit needs no fixed level.
    // The one-shot below must fail the same test, which proves that the fixture can show a click
    // at all.
    EXPECT_LE(seamLoop, 1.5 * MaxStep(loop)) << "the loop jumps at its seam";
    EXPECT_GT(seamOnce, 1.5 * MaxStep(once)) << "the fixture should click when not looped";
}

TEST(Synth, NoiseIsSeededByTheSoundNotByChance) {
    auto noise = [](const char* name) {
        return Synth::Render(Parse(
            std::string(R"({"sounds": [{"name": ")") + name +
            R"(", "length": 0.1, "layers": [{"instrument": {"osc": [{"wave": "noise"}]}, "notes": [[0, 100, 0.05]]}]}]})"));
    };
    EXPECT_EQ(noise("a"), noise("a"));
    // The two recipes differ in nothing but the name, so different noise shows that the name
    // reaches the seed.
    EXPECT_NE(noise("a"), noise("b"));
}

TEST(Loudness, GatedMeasureIgnoresSilence) {
    struct Case {
        double amp;
        double silence;
        double expectedDb;
    };
    // A sine's mean square is amp squared over 2: 0.5 gives 0.125, or -9.03 dB, and 0.1 gives
    // 0.005, or -23.01 dB. Three seconds of silence must not lower the figure; a plain average
    // over the 4 s would lose about 6 dB.
    const Case cases[] = {{0.5, 0.0, -9.03}, {0.5, 3.0, -9.03}, {0.1, 0.5, -23.01}};
    for (const Case& c : cases)
        EXPECT_NEAR(Loudness::MeasureDb(Sine(44100, 1.0, 1000, c.amp, c.silence), 44100), c.expectedDb, 0.1)
            << c.amp << " " << c.silence;
    // Pure silence must give a very low number rather than a NaN, which would fail this
    // comparison.
    EXPECT_LT(Loudness::MeasureDb(std::vector<float>(1000, 0.f), 44100), -100);
}

TEST(Loudness, LimiterHoldsPeaksUnderTheCeilingAndKeepsTheTarget) {
    // A quiet bed with a few hard clicks on it: reaching -18 needs the limiter.
    std::vector<float> s = Sine(22050, 2.0, 440, 0.1);
    // A click of 0.6 is about -4.4 dB. The bed needs roughly 5 dB of gain to reach -18, which
    // would lift the clicks past the -1.5 dB ceiling.
    for (size_t at : {1000u, 20000u, 44000u}) s[at] = 0.6f;
    LevelReport r = Loudness::Normalise(s, 22050, -18.0, SoundGenerator::kCeilingDb, true);
    EXPECT_FALSE(r.peakLimited);
    EXPECT_GT(r.limitedDb, 0.5);
    EXPECT_NEAR(r.loudnessDb, -18.0, 0.1);
    EXPECT_LE(Loudness::PeakDb(s), SoundGenerator::kCeilingDb);

    // Needing more than the limiter may take: turned down instead, still under the ceiling.
    std::vector<float> spiky = Sine(22050, 2.0, 440, 0.01);
    // The bed now needs well over 20 dB of gain while one sample is already at full scale.
    spiky[5000] = 1.0f;
    r = Loudness::Normalise(spiky, 22050, -18.0, SoundGenerator::kCeilingDb, false);
    EXPECT_TRUE(r.peakLimited);
    EXPECT_LT(r.loudnessDb, -19.0);
    EXPECT_LE(Loudness::PeakDb(spiky), SoundGenerator::kCeilingDb);
}

TEST_F(SoundGeneratorRun, WritesEverySoundAndLeavesUnchangedFilesAlone) {
    WriteFile(m_dir / "src" / "a.json", kTwoSounds);
    WriteFile(m_dir / "src" / "README.md", "notes are not recipes");
    fs::create_directories(m_dir / "out");
    // Seeds the output folder with a stale .wav and a file of another type, to show that the
    // cleanup takes the first and leaves the second.
    WriteFile(m_dir / "out" / "removed.wav", "a sound whose recipe is gone");
    WriteFile(m_dir / "out" / "keep.txt", "not ours to delete");
    std::vector<GeneratedSound> report;
    std::string error;
    SoundGenerator::Options opt{(m_dir / "src").string(), (m_dir / "out").string(), {}, 2};
    ASSERT_TRUE(SoundGenerator::Run(opt, report, error)) << error;
    ASSERT_EQ(report.size(), 2u);
    EXPECT_TRUE(report[0].changed && report[1].changed);
    EXPECT_EQ(ReadFile(m_dir / "out" / "beep.wav").substr(0, 4), "RIFF");
    EXPECT_FALSE(fs::exists(m_dir / "out" / "removed.wav"));
    EXPECT_TRUE(fs::exists(m_dir / "out" / "keep.txt"));

    // The time stamp shows that the file was really not rewritten; the changed flag alone would be
    // just the generator's word for it.
    const auto stamp = fs::last_write_time(m_dir / "out" / "beep.wav");
    ASSERT_TRUE(SoundGenerator::Run(opt, report, error)) << error;
    EXPECT_FALSE(report[0].changed || report[1].changed);
    EXPECT_EQ(fs::last_write_time(m_dir / "out" / "beep.wav"), stamp);

    opt.only = {"hiss"};
    ASSERT_TRUE(SoundGenerator::Run(opt, report, error)) << error;
    EXPECT_EQ(report.size(), 1u);
    EXPECT_TRUE(fs::exists(m_dir / "out" / "beep.wav")) << "a partial run must not remove the other sounds";
    // An unknown name must fail the run, not produce an empty report.
    opt.only = {"nosuch"};
    EXPECT_FALSE(SoundGenerator::Run(opt, report, error));
    EXPECT_NE(error.find("no recipe for sound \"nosuch\""), std::string::npos) << error;
}

TEST_F(SoundGeneratorRun, ABrokenRecipeWritesNothingAndSaysWhere) {
    WriteFile(m_dir / "src" / "a.json", kTwoSounds);
    std::vector<GeneratedSound> report;
    std::string error;
    SoundGenerator::Options opt{(m_dir / "src").string(), (m_dir / "out").string(), {}, 1};
    // A good run first, so the failing runs below have earlier output that they could damage.
    ASSERT_TRUE(SoundGenerator::Run(opt, report, error)) << error;
    const std::string before = ReadFile(m_dir / "out" / "beep.wav");

    struct Case {
        std::string file;
        std::string text;
        std::string expected;
    };
    // The first case breaks a pitch inside a valid file; the second is valid by itself and clashes
    // only with a.json. The expected texts are fragments, since the message may hold several
    // problems.
    const Case cases[] = {
        {"a.json", std::string(kTwoSounds).replace(std::string(kTwoSounds).find("\"A5\""), 4, "\"A55\""),
         "a.json: sound \"beep\": layers[0].notes[0]: pitch must be"},
        {"b.json",
         R"({"sounds": [{"name": "beep", "length": 0.1, "layers": [{"instrument": {"osc": [{"wave": "sine"}]}, "notes": [[0, 440, 0.05]]}]}]})",
         "b.json: sound \"beep\" is already defined in a.json"},
    };
    for (const Case& c : cases) {
        // Each case starts from a good a.json and no b.json, so the mistake of one case cannot
        // cause the failure of the next.
        WriteFile(m_dir / "src" / "a.json", kTwoSounds);
        fs::remove(m_dir / "src" / "b.json");
        WriteFile(m_dir / "src" / c.file, c.text);
        EXPECT_FALSE(SoundGenerator::Run(opt, report, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // Old output must survive a failed run unchanged, including hiss, which the broken file
        // also defines.
        EXPECT_EQ(ReadFile(m_dir / "out" / "beep.wav"), before);
        EXPECT_TRUE(fs::exists(m_dir / "out" / "hiss.wav"));
    }
    // A missing source folder has to be an error of its own; read as an empty recipe set, it could
    // lead the cleanup to delete every sound.
    fs::remove_all(m_dir / "src");
    EXPECT_FALSE(SoundGenerator::Run(opt, report, error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}
