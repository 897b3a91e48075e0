// Recipe reading: note names, pattern expansion, and broken recipes whose
// problems must name the file, the sound and the field.
#include <gtest/gtest.h>

#include <cmath>

#include "tools/sound-gen/RecipeReader.h"

using namespace SoundGen;

namespace {

// Wraps the given fields in a one-sound recipe that is already valid apart from its layers, so a
// test spells out only what it is about. extra lands ahead of the "sounds" key and has to bring
// its own trailing comma.
std::string OneSound(const std::string& soundBody, const std::string& extra = "") {
    return R"({)" + extra + R"("sounds": [{"name": "t", "rate": 22050, "length": 1, )" + soundBody + "}]}";
}

// A layer with nothing wrong in it, for cases whose error sits elsewhere in the sound.
const char* kLayer = R"("layers": [{"instrument": {"osc": [{"wave": "sine"}]}, "notes": [[0, "A4", 0.1]]}])";

} // namespace

TEST(RecipeReader, NoteNames) {
    struct Case {
        const char* note;
        double hz;
    };
    // A frequency of 0 stands for a name that is refused: an unknown or lower-case letter, a
    // missing octave, or a two-digit one. Octave numbers change at C, so B3 lies one semitone
    // below C4: 440 * 2^(-10/12) = 246.9417 against 440 * 2^(-9/12) = 261.6256.
    const Case cases[] = {{"A4", 440.0}, {"C4", 261.6256}, {"C#4", 277.1826}, {"Db4", 277.1826},
                          {"A0", 27.5},  {"C-1", 8.1758},  {"B3", 246.9417},  {"H4", 0},
                          {"A", 0},      {"A10", 0},       {"a4", 0},         {"A#", 0}};
    for (const Case& c : cases) EXPECT_NEAR(RecipeReader::NoteFrequency(c.note), c.hz, 1e-3) << c.note;
}

TEST(RecipeReader, PatternWithProgressionArpAndTransposeExpands) {
    // This body repeats "length", and the test needs the later value, 8, to win over OneSound's 1:
    // the last hit starts at 6, which would be past a length of 1.
    const std::string text = OneSound(R"("tempo": 120, "length": 8, "layers": [
        {"instrument": {"osc": [{"wave": "sine"}]}, "pattern": "X.x. o", "step": 0.5, "noteLength": 0.25,
         "progression": [["A4", "C5", "E5"], ["F4"]], "arp": "updown", "repeat": 3, "every": 2},
        {"instrument": {"osc": [{"wave": "sine"}]}, "notes": [[0, 220, 1]], "transpose": [0, 12], "every": 4}])");
    std::vector<SoundRecipe> out;
    std::vector<std::string> errors;
    ASSERT_TRUE(RecipeReader::ReadText(text, "t.json", out, errors)) << (errors.empty() ? "" : errors[0]);
    ASSERT_EQ(out.size(), 1u);
    const auto& arp = out[0].layers[0].notes;
    // Three hits per pass (X, x, o); repeat 0 and 2 use the chord, repeat 1 the single note.
    ASSERT_EQ(arp.size(), 9u);
    const double a4 = 440.0, c5 = RecipeReader::NoteFrequency("C5"), f4 = RecipeReader::NoteFrequency("F4");
    // The space in the pattern takes no time: X, x and o are steps 0, 2 and 4, at 0, 1 and 2 with
    // a step of 0.5. Passes begin every 2, less than the 2.5 the five steps fill, so the o of one
    // pass coincides with the X of the next. Notes stay in pass order.
    const double starts[] = {0, 1, 2, 2, 3, 4, 4, 5, 6};
    // The arp starts again from A4 on each pass rather than carrying on where the previous one
    // stopped.
    const double freqs[] = {a4, c5, RecipeReader::NoteFrequency("E5"), f4, f4, f4,
                            a4, c5, RecipeReader::NoteFrequency("E5")};
    // X, x and o are the loud, normal and soft hits.
    const double vels[] = {1.0, 0.8, 0.5, 1.0, 0.8, 0.5, 1.0, 0.8, 0.5};
    for (size_t i = 0; i < arp.size(); ++i) {
        EXPECT_DOUBLE_EQ(arp[i].start, starts[i]) << i;
        // An arp plays one chord note per hit. The assertion also guards the [0] below.
        ASSERT_EQ(arp[i].frequencies.size(), 1u);
        EXPECT_NEAR(arp[i].frequencies[0], freqs[i], 1e-9) << i;
        EXPECT_DOUBLE_EQ(arp[i].velocity, vels[i]) << i;
        EXPECT_DOUBLE_EQ(arp[i].length, 0.25);
    }
    const auto& shifted = out[0].layers[1].notes;
    // No "repeat" is given here, so the two transpose entries alone make two passes: 220 Hz at 0,
    // then 12 semitones up, 440 Hz, at 4.
    ASSERT_EQ(shifted.size(), 2u);
    EXPECT_DOUBLE_EQ(shifted[1].start, 4.0);
    EXPECT_NEAR(shifted[1].frequencies[0], 440.0, 1e-9);
}

TEST(RecipeReader, BrokenRecipesNameFileSoundAndField) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::string ins = R"({"osc": [{"wave": "sine"}]})";
    // Each expected text is only a fragment of the message. In the last case the limit is on
    // seconds, not on the number written: a length of 600 at tempo 60 lasts 600 seconds, well over
    // 120.
    const Case cases[] = {
        {"{ not json", "t.json: not valid JSON"},
        {R"({"sound": []})", "t.json: sound: unknown key"},
        {OneSound(std::string(kLayer) + R"(, "lenght": 2)"), "t.json: sound \"t\": lenght: unknown key"},
        {OneSound(kLayer).replace(OneSound(kLayer).find("22050"), 5, "48000"),
         "sound \"t\": rate: must be 22050 or 44100"},
        {OneSound(R"("layers": [{"instrument": {"osc": [{"wave": "sinus"}]}, "notes": [[0, "A4", 0.1]]}])"),
         "layers[0].instrument.osc[0].wave: must be one of"},
        {OneSound(
             R"("layers": [{"instrument": {"osc": [{"wave": "sine"}], "env": {"attack": 0}}, "notes": [[0, "A4", 0.1]]}])"),
         "layers[0].instrument.env.attack: must be between 0.001"},
        {OneSound(R"("layers": [{"instrument": "pad", "notes": [[0, "A4", 0.1]]}])"),
         "layers[0].instrument: no instrument named \"pad\""},
        {OneSound(R"("layers": [{"instrument": )" + ins + R"(, "notes": [[1.5, "A4", 0.1]]}])"),
         "layers[0]: a note starts at 1.5, past the sound's length 1"},
        {OneSound(R"("layers": [{"instrument": )" + ins + R"(, "notes": [[0, 12000, 0.1]]}])"),
         "a note's frequency 12000 Hz is outside"},
        {OneSound(R"("layers": [{"instrument": )" + ins + R"(, "notes": [[0, "Q4", 0.1]]}])"),
         "layers[0].notes[0]: pitch must be"},
        {OneSound(R"("layers": [{"instrument": )" + ins + R"(, "pattern": "x-x", "pitch": "A4"}])"),
         "layers[0].pattern: unknown step '-'"},
        {OneSound(R"("layers": [{"instrument": )" + ins + R"(, "pattern": "x", "pitch": "A4", "progression": ["A4"]}])"),
         "layers[0]: a pattern needs either \"pitch\" or \"progression\""},
        {OneSound(R"("layers": [{"instrument": )" + ins + R"(, "notes": [[0, "A4", 0.1]], "arp": "up"}])"),
         "layers[0].arp: only applies to a pattern"},
        {OneSound(R"("layers": [])"), "sound \"t\": layers: must list at least one layer"},
        {R"({"sounds": [{"name": "Music Menu", "length": 1, "layers": []}]})",
         "sound \"Music Menu\": name: must be lower-case"},
        {R"({"sounds": [{"name": "long", "rate": 44100, "tempo": 60, "length": 600, "layers": []}]})",
         "length: longer than 120 seconds"},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so the emptiness check below shows that this broken recipe
        // delivered no sound.
        std::vector<SoundRecipe> out;
        std::vector<std::string> errors;
        EXPECT_FALSE(RecipeReader::ReadText(c.text, "t.json", out, errors)) << c.text;
        EXPECT_TRUE(out.empty()) << c.text;
        std::string all;
        // Joining the errors lets a case pass wherever its message comes in the list, even if the
        // same recipe has other problems too.
        for (const std::string& e : errors) all += e + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << "expected \"" << c.expected << "\" in:\n" << all;
    }
}
