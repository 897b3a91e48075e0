/*
 * Checks the framework's small core helpers: colour parsing, log formatting, type names, seeded
 * random picks and the data folder lock. The tests are independent of each other; those that
 * expect a log message put a LogCapture on the stack first and read its lines afterwards. The lock
 * test works on a real folder under the system's temporary path and removes it at the end.
 */
#include "Framework/core/Color.h"
#include "Framework/core/DataDirLock.h"
#include "Framework/core/Log.h"
#include "Framework/core/Random.h"
#include "Framework/core/Utility.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace FwCoreTest {
// Sits in a named namespace because the type name test spells out the full dotted name.
struct Sample {};
} // namespace FwCoreTest

using namespace Framework;

TEST(Color, ParsesHexTextsAndRejectsBadOnes) {
    // One row per text: whether it must parse and, if so, the colour. Each pair of hex digits is
    // divided by 255, so "DC" is 220 / 255; without a fourth pair alpha is 1.
    struct Case {
        const char* text;
        bool ok;
        Color expected;
    };
    const Case cases[] = {
        {"#DC2525", true, {220 / 255.f, 37 / 255.f, 37 / 255.f, 1.f}},
        {"#ffffff", true, {1.f, 1.f, 1.f, 1.f}},
        {"#37eF8C80", true, {55 / 255.f, 239 / 255.f, 140 / 255.f, 128 / 255.f}},
        {"DC2525", false, {}},
        {"#DC252", false, {}},
        {"#DC25255", false, {}},
        {"#GG2525", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        // A value that no row expects, so a failed parse that wrote even one channel would be
        // noticed.
        Color out{0.5f, 0.5f, 0.5f, 0.5f};
        std::string error;
        EXPECT_EQ(Color::TryParseHex(c.text, out, &error), c.ok) << c.text;
        if (c.ok) {
            EXPECT_NEAR(out.r, c.expected.r, 1e-6) << c.text;
            EXPECT_NEAR(out.g, c.expected.g, 1e-6) << c.text;
            EXPECT_NEAR(out.b, c.expected.b, 1e-6) << c.text;
            EXPECT_NEAR(out.a, c.expected.a, 1e-6) << c.text;
        } else {
            EXPECT_EQ(out, (Color{0.5f, 0.5f, 0.5f, 0.5f})) << "untouched on failure: " << c.text;
            EXPECT_NE(error.find(c.text), std::string::npos) << "error names the text";
        }
    }
    // ToHex writes alpha even when the input had none, hence the added FF.
    EXPECT_EQ(Color::FromHex("#00AC50").ToHex(), "#00AC50FF");
}

TEST(Color, FromHexLogsAndFallsBack) {
    LogCapture log;
    Color c = Color::FromHex("red", Color{0, 0, 0, 1});
    EXPECT_EQ(c, (Color{0, 0, 0, 1}));
    EXPECT_TRUE(log.Contains("red"));
}

TEST(Log, PositionalPlaceholdersAndBadFormatsKeepTheText) {
    EXPECT_EQ(Log::Format("Repeat add logic system: {0}", "BehaviourSingleSystem"),
              "Repeat add logic system: BehaviourSingleSystem");
    // Placeholders are chosen by number, so one argument may appear twice and in any order.
    EXPECT_EQ(Log::Format("{1}-{0}-{1}", 1, "b"), "b-1-b");
    // Without arguments the text is passed through with its braces.
    EXPECT_EQ(Log::Format("no args {0}"), "no args {0}");
    // Index 3 has no argument here; the original text must survive so that the message is not
    // lost.
    std::string bad = Log::Format("missing {3}", 1);
    EXPECT_NE(bad.find("missing {3}"), std::string::npos);

    LogCapture log;
    EXPECT_FALSE(Log::Assert(false, "assert {0}", 7));
    // Assert returns its condition and logs just on false, which is why one line is expected from
    // two calls.
    EXPECT_TRUE(Log::Assert(true, "never"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.lines[0].text, "assert 7");
}

TEST(Utility, DottedTypeNames) {
    EXPECT_EQ(Utility::TypeFullName<FwCoreTest::Sample>(), "FwCoreTest.Sample");
    EXPECT_EQ(Utility::TypeShortName<FwCoreTest::Sample>(), "Sample");
    // The cut is at the last dot outside the template arguments; cutting at the very last dot
    // would leave "D>".
    EXPECT_EQ(Utility::ShortName("A.B<C.D>"), "B<C.D>");
}

TEST(Random, PickIsSeededAndEmptyListGivesNull) {
    std::vector<int> empty;
    // The pick is returned as a pointer, so an empty list can answer with null.
    EXPECT_EQ(Random::RandomPick(empty), nullptr);
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    // Twenty picks in a row, so that two sequences are compared rather than one value that might
    // match by chance.
    auto draw = [&] {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(*Random::RandomPick(list));
        return out;
    };
    Random::Seed(42);
    auto first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    // Separate from the engine generator: drawing from the engine does not shift ours.
    Random::Seed(42);
    Engine::Random::Value();
    EXPECT_EQ(draw(), first);
}

// One game per data folder: the lock is exclusive even within one process, and
// free again once released.
TEST(DataDirLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("quarvel-lock-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    Framework::DataDirLock first, second;
    EXPECT_EQ(first.Acquire(dir.string(), error), Framework::DataDirLock::Result::Locked) << error;
    EXPECT_EQ(second.Acquire(dir.string(), error), Framework::DataDirLock::Result::HeldByOther);
    first.Release();
    EXPECT_EQ(second.Acquire(dir.string(), error), Framework::DataDirLock::Result::Locked) << error;
    Framework::DataDirLock missing;
    // A folder that does not exist is an error of its own, distinct from a lock held by someone
    // else.
    EXPECT_EQ(missing.Acquire((dir / "no" / "such").string(), error), Framework::DataDirLock::Result::Error);
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}
