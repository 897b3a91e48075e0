// Automation scripts: parsing with line numbers, and the runner driving a headless
// application against fake window and planet queries.
#include "Engine/app/Application.h"
#include "Engine/app/Logger.h"
#include "Engine/input/Input.h"
#include "Framework/automation/IScriptGameQueries.h"
#include "Framework/automation/IScriptUIQueries.h"
#include "Framework/automation/ScriptRunner.h"
#include "Framework/settings/SettingsStore.h"

#include "Framework/automation/UIScriptQueries.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

using Framework::ScriptCommand;
using Framework::ScriptParser;
using Framework::ScriptRunner;

namespace {

// Parsing splits a line into a command and its arguments, and each command keeps its source line
// for later reports. The last argument of expect-setting is raw JSON and follows rules of its own
// for spaces and '#'.
TEST(ScriptParserTest, CommandsWithLinesTextsAndRawJson) {
    const char* text =
        "# a comment\n"
        "\n"
        "wait 1.5   # trailing comment\n"
        "expect-text BattleWindow Root/m_tmpMoney \"能量 \\\"12\\\"\"\n"
        "expect-setting Player /Money 100 # why\n"
        "expect-setting Player \"\" {\"Money\": 5, \"Tag\": \"a # b\"}\n"
        "wait-window LoadingWindow\n"
        "quit\n";
    std::vector<ScriptCommand> cmds;
    std::string error;
    ASSERT_TRUE(ScriptParser::Parse(text, cmds, error)) << error;
    // Eight lines give six commands: the comment line and the blank one produce none.
    ASSERT_EQ(cmds.size(), 6u);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_EQ(cmds[0].args, (std::vector<std::string>{"1.5"}));
    // Inside quotes a backslash keeps the quote mark as part of the text, and the space does not
    // split the argument.
    EXPECT_EQ(cmds[1].args[2], "能量 \"12\"");
    // Arguments stay text at this stage, even 100, and the trailing comment is gone.
    EXPECT_EQ(cmds[2].args, (std::vector<std::string>{"Player", "/Money", "100"}));
    // A quoted empty text is an argument of its own. Dropping it would shift the JSON into the
    // place of the pointer.
    EXPECT_EQ(cmds[3].args[1], "");
    // The JSON comes through unsplit with its spaces and quotes, and the '#' inside its string
    // does not start a comment.
    EXPECT_EQ(cmds[3].args[2], "{\"Money\": 5, \"Tag\": \"a # b\"}");
    EXPECT_EQ(cmds[4].args.size(), 1u); // the timeout is optional
    EXPECT_EQ(cmds[5].line, 8);
}

// Mistakes must show up at load time, before a single frame runs. Each message starts with the
// number of the line at fault, and the tests compare it in full.
TEST(ScriptParserTest, BadLinesNameTheLine) {
    struct Case {
        const char* text;
        // Numbers are checked in stages. Text such as "soon" or "0x10" is no number, and 1e999,
        // too large for a double, is refused the same way. A finite value such as 1e30 gets as far
        // as the range check, and 2.5 frames passes the range but fails as not whole.
        const char* error;
    } cases[] = {
        {"wait 1\njump 3\n", "2: unknown command 'jump'"},
        {"click Window\n", "1: 'click' takes 2 arguments, got 1"},
        {"wait-window A 3 4\n", "1: 'wait-window' takes 1 to 2 arguments, got 3"},
        {"wait soon\n", "1: 'wait' argument 1 is not a number: soon"},
        {"press 0x10 3\n", "1: 'press' argument 1 is not a number: 0x10"},
        {"\n\nexpect-log \"open\n", "3: unterminated text"},
        {"expect-setting Player\n", "1: 'expect-setting' needs 3 arguments"},
        {"speed 1e30\n", "1: 'speed' argument 1 must lie between 0.01 and 100, got 1e30"},
        {"speed -1\n", "1: 'speed' argument 1 must lie between 0.01 and 100, got -1"},
        {"wait 1e999\n", "1: 'wait' argument 1 is not a number: 1e999"},
        // A time scale this small makes any later wait endless.
        {"speed 1e-30\nwait 0.1\n", "1: 'speed' argument 1 must lie between 0.01 and 100, got 1e-30"},
        {"wait -5\n", "1: 'wait' argument 1 must lie between 0 and 86400, got -5"},
        {"wait 1\nwait-frames -1\n", "2: 'wait-frames' argument 1 must lie between 0 and 1e+08, got -1"},
        {"wait-frames 12345678901234567890\n",
         "1: 'wait-frames' argument 1 must lie between 0 and 1e+08, got 12345678901234567890"},
        {"wait-frames 2.5\n", "1: 'wait-frames' argument 1 must be a whole number of frames, got 2.5"},
        {"wait-window A -3\n", "1: 'wait-window' argument 2 must lie between 0 and 86400, got -3"},
        {"key NoSuchKey\n", "1: 'key' argument 1 names no key: NoSuchKey"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> cmds;
        std::string error;
        EXPECT_FALSE(ScriptParser::Parse(c.text, cmds, error)) << c.text;
        EXPECT_EQ(error, c.error);
    }
}

// The kind and size of a file must be settled before its content is read, since some paths never
// come to an end or block the reader.
TEST(ScriptParserTest, OnlyRegularFilesOfSaneSizeAreRead) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // folder.
    const std::string dir = std::filesystem::temp_directory_path() / ("quarvel-script-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string fifo = dir + "/fifo.qs", big = dir + "/big.qs", good = dir + "/good.qs";
    // A plain blocking open of a FIFO waits for a writer, and this one has none, so a parser that
    // opened it first would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    { std::ofstream(big) << std::string((1u << 20) + 1, '#'); }
    { std::ofstream(good) << "wait 1\nkey F12\nkey Return\n"; }
    // big.qs holds 2^20 + 1 = 1048577 bytes, one more than the limit. It is a single comment line,
    // so only its size can make it fail.
    struct Case {
        std::string path, error;
    } cases[] = {
        {"/dev/zero", "cannot read /dev/zero: not a regular file"}, // read without end before
        {fifo, "cannot read " + fifo + ": not a regular file"},     // hung the start before
        {dir, "cannot read " + dir + ": not a regular file"},       // passed as an empty script before
        {big, "cannot read " + big + ": larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> cmds;
        std::string error;
        EXPECT_FALSE(ScriptParser::ParseFile(c.path, cmds, error)) << c.path;
        EXPECT_EQ(error, c.error);
    }
    std::vector<ScriptCommand> cmds;
    std::string error;
    // The counterpart of the refusals: a small regular file is read, and F12 and Return are
    // accepted as key names where NoSuchKey was not.
    EXPECT_TRUE(ScriptParser::ParseFile(good, cmds, error)) << error;
    EXPECT_EQ(cmds.size(), 3u);
    std::filesystem::remove_all(dir);
}

// Windows and planets as a test wants them.
struct FakeUI : Framework::IScriptUIQueries {
    std::map<std::string, bool> open;
    std::map<std::string, Framework::ScriptElement> elements; // "Window/path"
    // count is asked first because open[w] would insert a missing name. A name stored as false
    // counts as closed too.
    bool IsWindowOpen(const std::string& w) override { return open.count(w) && open[w]; }
    // A closed window is reported before a missing object, even if elements has an entry for it.
    // out is written only on success; otherwise error holds the text that ends up in the runner's
    // report.
    bool FindElement(const std::string& w, const std::string& path, Framework::ScriptElement& out,
                     std::string& error) override {
        if (!IsWindowOpen(w)) {
            error = "window " + w + " is not open";
            return false;
        }
        auto it = elements.find(w + "/" + path);
        if (it == elements.end()) {
            error = "no object " + path;
            return false;
        }
        out = it->second;
        return true;
    }
    // Empty unless a test fills them, so the text checks pass by default.
    std::vector<Framework::ScriptTextProblem> overflowing, untranslated;
    std::vector<Framework::ScriptTextProblem> OverflowingTexts() override { return overflowing; }
    std::vector<Framework::ScriptTextProblem> UntranslatedTexts() override { return untranslated; }
};

// A level with a single planet, index 0, centred on the world origin. Any other index makes the
// centre query fail with a message, while the owner query answers "player" whatever the index.
struct FakeGame : Framework::IScriptGameQueries {
    bool GetPlanetCentre(int index, Engine::Vector2& c, std::string& error) override {
        if (index != 0) {
            error = "the level has 1 planets";
            return false;
        }
        c = {0.f, 0.f};
        return true;
    }
    bool GetPlanetOwner(int, std::string& owner, std::string&) override {
        owner = "player";
        return true;
    }
};

// Starts a fresh headless application, output folder and settings for each test and plugs in the
// fake queries. Tests set up the fakes, call Run with script text, then look at the exit code, the
// messages and the frame count.
class ScriptRunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::AppOptions o;
        o.headless = true;
        o.width = 108;
        o.height = 192;
        ASSERT_TRUE(Engine::Application::Instance().Init(o));
        // The test's own name makes the folder distinct within the run, and removing it first
        // clears what an aborted earlier run left.
        out = std::filesystem::temp_directory_path() /
              ("script-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(out);
        std::filesystem::create_directories(out);
        Framework::SettingsStore::Instance().Load(out.string());
        // The store is one shared instance, so it is emptied to keep values set by an earlier test
        // from answering this one.
        Framework::SettingsStore::Instance().DeleteAll();
        ScriptRunner::SetUIQueries(&ui);
        ScriptRunner::SetGameQueries(&game);
    }
    void TearDown() override {
        // ScriptRunner keeps these pointers outside any runner object. They must be cleared before
        // the fakes, members of this fixture, are destroyed.
        ScriptRunner::SetUIQueries(nullptr);
        ScriptRunner::SetGameQueries(nullptr);
        Engine::Application::Instance().Shutdown();
        std::filesystem::remove_all(out);
    }
    // Each call gets a new runner, but messages collects the output of all runs in a test; a test
    // that must match a single run clears it first. "case.qs" is the file name that reports show
    // before the line number.
    int Run(const std::string& text, int64_t maxFrames = -1) {
        runner = std::make_unique<ScriptRunner>();
        runner->SetOutputDir(out.string());
        runner->SetMessageStream(&messages);
        std::string error;
        EXPECT_TRUE(runner->LoadText(text, "case.qs", error)) << error;
        return runner->Run(maxFrames);
    }
    // The count belongs to the application and need not be 0 when a script starts, so tests
    // compare differences.
    uint64_t Frame() const { return Engine::Application::Instance().Time().frameCount; }

    FakeUI ui;
    FakeGame game;
    std::filesystem::path out;
    std::ostringstream messages;
    // Kept after Run returns so that a test can still ask for the failure screenshot.
    std::unique_ptr<ScriptRunner> runner;
};

TEST_F(ScriptRunnerTest, WaitsCountGameFramesAndPassingEndsTheRun) {
    const uint64_t start = Frame();
    // A frame advances game time by 1/60 s: 0.5 s is 30 frames. At speed 2 each frame counts for
    // 2/60 s, so the last wait needs 15, and 30 + 3 + 15 = 48.
    EXPECT_EQ(Run("wait 0.5\nwait-frames 3\nspeed 2\nwait 0.5\n"), ScriptRunner::ExitOk);
    // 30 frames, 3 frames, then 0.5 s of game time at double speed in 15 frames.
    EXPECT_EQ(Frame() - start, 48u);
    // The script has no quit command; reaching its end is enough to make the application quit with
    // code 0.
    EXPECT_TRUE(Engine::Application::Instance().IsQuitting());
    EXPECT_EQ(Engine::Application::Instance().ExitCode(), 0);
    // The speed command changed the application's own time scale, not just the runner's, so it is
    // set back by hand.
    Engine::Application::Instance().SetTimeScale(1.f);
}

TEST_F(ScriptRunnerTest, FailedExpectationReportsLineExpectedFoundAndScreenshot) {
    ui.open["BattleWindow"] = true;
    ui.elements["BattleWindow/Root/m_tmpMoney"] = {true, {10.f, 10.f}, true, "90", "", {}};
    EXPECT_EQ(Run("wait-frames 1\nexpect-text BattleWindow Root/m_tmpMoney \"100\"\nquit\n"), ScriptRunner::ExitFailed);
    const std::string msg = messages.str();
    // The report repeats the command as written, with file and line, then gives the expected and
    // the found value on lines of their own.
    EXPECT_NE(msg.find("case.qs:2: expect-text BattleWindow Root/m_tmpMoney \"100\""), std::string::npos) << msg;
    EXPECT_NE(msg.find("expected: BattleWindow/Root/m_tmpMoney = \"100\""), std::string::npos) << msg;
    EXPECT_NE(msg.find("found:    \"90\""), std::string::npos) << msg;
    ASSERT_FALSE(runner->FailureScreenshot().empty());
    EXPECT_TRUE(std::filesystem::exists(runner->FailureScreenshot()));
    // The failure code reaches the application as well, so the process can end with it.
    EXPECT_EQ(Engine::Application::Instance().ExitCode(), ScriptRunner::ExitFailed);
}

TEST_F(ScriptRunnerTest, WindowWaitsTimeOutAndVisibilityIsChecked) {
    // The leading false marks the element as hidden. The window itself has no entry in open yet,
    // so it counts as closed.
    ui.elements["Popup/Root/m_btnOk"] = {false, {5.f, 5.f}, false, "", "", {}};
    // A window that never opens fails after its timeout (0.25 s = 15 frames).
    const uint64_t start = Frame();
    EXPECT_EQ(Run("wait-window Popup 0.25\n"), ScriptRunner::ExitFailed);
    EXPECT_EQ(Frame() - start, 15u);
    EXPECT_NE(messages.str().find("not open"), std::string::npos);

    ui.open["Popup"] = true;
    // Expecting false from expect-visible also holds when the window is closed: "Closed" was never
    // opened, yet the line passes. The same query error would fail a click.
    EXPECT_EQ(Run("expect-window Popup open\nexpect-visible Popup Root/m_btnOk false\n"
                  "expect-visible Closed Root/x false\nexpect-window Other closed\n"),
              ScriptRunner::ExitOk);
    // A hidden button cannot be clicked.
    EXPECT_EQ(Run("click Popup Root/m_btnOk\n"), ScriptRunner::ExitFailed);
    EXPECT_NE(messages.str().find("found:    hidden"), std::string::npos);
}

TEST_F(ScriptRunnerTest, LogWaitsAndExpectations) {
    // Logs a line on every tenth frame. The wait allows 1 s, which is 60 frames, so several such
    // lines fall inside it.
    int timer = Engine::Application::Instance().AddCallback(Engine::Phase::Frame, [] {
        if (Engine::Application::Instance().Time().frameCount % 10 == 0)
            Engine::Logger::Write(Engine::LogLevel::Debug, "tick ten");
    });
    // Debug lines count too, whatever the console level.
    EXPECT_EQ(Run("wait-log \"tick ten\" 1\nexpect-log \"tick\"\n"), ScriptRunner::ExitOk);
    // Unlike wait-log, expect-log does not wait: it looks at the lines written so far and fails at
    // once.
    EXPECT_EQ(Run("expect-log \"never written\"\n"), ScriptRunner::ExitFailed);
    Engine::Application::Instance().RemoveCallback(timer);
}

TEST_F(ScriptRunnerTest, SettingsByJsonPointer) {
    auto& store = Framework::SettingsStore::Instance();
    ASSERT_TRUE(store.SetJson("Player", R"({"Money": 500, "UnlockScience": [3, 4]})"));
    store.SetFloat("Setting.MusicVolume", 0.5f);
    store.SetString("Packed", R"({"a": {"b": true}})"); // JSON kept as text
    // "/UnlockScience/1" counts from 0 and so means the second entry, 4. An empty pointer means
    // the whole value, which is compared as JSON, so key order does not matter. For Packed, the
    // stored text is parsed before the pointer is followed.
    EXPECT_EQ(Run("expect-setting Player /Money 500\nexpect-setting Player /UnlockScience/1 4\n"
                  "expect-setting Player \"\" {\"UnlockScience\": [3, 4], \"Money\": 500}\n"
                  "expect-setting Setting.MusicVolume \"\" 0.5\nexpect-setting Packed /a/b true\n"),
              ScriptRunner::ExitOk);
    // The first three fail on the stored value: it differs, the pointer leads nowhere, or the
    // setting is missing. The last two fail on the script's own arguments: broken JSON, and a
    // pointer without the leading slash that a non-empty JSON pointer needs.
    struct Case {
        const char* line;
        const char* found;
    } cases[] = {
        {"expect-setting Player /Money 400\n", "found:    500"},
        {"expect-setting Player /Nope 1\n", "nothing at /Nope"},
        {"expect-setting Missing \"\" 1\n", "no setting Missing"},
        {"expect-setting Player /Money {bad\n", "expected: a JSON value"},
        {"expect-setting Player Money 1\n", "expected: a JSON pointer"},
    };
    for (const Case& c : cases) {
        // Without this, text from an earlier case could satisfy the search for this one.
        messages.str("");
        EXPECT_EQ(Run(c.line), ScriptRunner::ExitFailed) << c.line;
        EXPECT_NE(messages.str().find(c.found), std::string::npos) << c.line << messages.str();
    }
}

TEST_F(ScriptRunnerTest, PlanetsGoThroughTheGameQueries) {
    EXPECT_EQ(Run("expect-planet-owner 0 player\n"), ScriptRunner::ExitOk);
    EXPECT_EQ(Run("expect-planet-owner 0 none\n"), ScriptRunner::ExitFailed);
    // Index 3 makes FakeGame refuse the centre, and its error text must come through in the report
    // unchanged.
    EXPECT_EQ(Run("tap-planet 3\n"), ScriptRunner::ExitFailed);
    EXPECT_NE(messages.str().find("the level has 1 planets"), std::string::npos);
    // No world camera: pointer commands in world units cannot be placed.
    EXPECT_EQ(Run("press 1 2\n"), ScriptRunner::ExitFailed);
    EXPECT_NE(messages.str().find("no world camera"), std::string::npos);
}

TEST_F(ScriptRunnerTest, ClicksPressAndReleaseOnTheElementCentre) {
    ui.open["Menu"] = true;
    ui.elements["Menu/Root/m_btnStart"] = {true, {40.f, 60.f}, false, "", "", {}};
    bool sawDown = false, sawUp = false;
    // A button's down and up states last for one frame each, so they have to be sampled every
    // frame while the script runs; afterwards they are gone.
    int cb = Engine::Application::Instance().AddCallback(Engine::Phase::EarlyUpdate, [&] {
        // A press at any other position leaves sawDown false, so the flag proves the place as well
        // as the press.
        if (Engine::Input::GetMouseButtonDown(0))
            sawDown = Engine::Input::MousePosition() == Engine::Vector2{40.f, 60.f};
        if (Engine::Input::GetMouseButtonUp(0)) sawUp = true;
    });
    EXPECT_EQ(Run("click Menu Root/m_btnStart\n"), ScriptRunner::ExitOk);
    EXPECT_TRUE(sawDown);
    EXPECT_TRUE(sawUp);
    // The callback refers to the local flags and must not outlive them.
    Engine::Application::Instance().RemoveCallback(cb);
}

TEST_F(ScriptRunnerTest, GameEndingDuringTheScript) {
    int cb = Engine::Application::Instance().AddCallback(Engine::Phase::Frame, [] {
        if (Engine::Application::Instance().Time().frameCount == 5) Engine::Application::Instance().Quit(0);
    });
    const uint64_t start = Frame();
    // 100 s would be 6000 frames; fewer than 10 passed, so the second command was dropped when the
    // game quit and did not count as a failure.
    EXPECT_EQ(Run("wait-quit 1\nwait 100\n"), ScriptRunner::ExitOk); // the script ends with the game
    EXPECT_LT(Frame() - start, 10u);
    Engine::Application::Instance().RemoveCallback(cb);
    // A game that ends while the script still waits on something else fails.
    Engine::Application::Instance().Shutdown();
    Engine::AppOptions o;
    o.headless = true;
    // The application is still quitting from the first part, so it is shut down and started again
    // before the next run.
    ASSERT_TRUE(Engine::Application::Instance().Init(o));
    // Quits on the first frame, long before the 60 frames of the 1 s wait are over. The exit code
    // 0 given by the game does not save the script.
    cb = Engine::Application::Instance().AddCallback(Engine::Phase::Frame,
                                                     [] { Engine::Application::Instance().Quit(0); });
    EXPECT_EQ(Run("wait 1\n"), ScriptRunner::ExitFailed);
    EXPECT_NE(messages.str().find("the game ended"), std::string::npos);
    Engine::Application::Instance().RemoveCallback(cb);
    // The frame limit ends a waiting script too.
    Engine::Application::Instance().Shutdown();
    ASSERT_TRUE(Engine::Application::Instance().Init(o));
    // 10 s needs 600 frames and the limit is 20, so the run stops in mid-wait and counts as
    // failed.
    EXPECT_EQ(Run("wait 10\n", 20), ScriptRunner::ExitFailed);
}

} // namespace

TEST_F(ScriptRunnerTest, ExpectTextTakesTheShownOrTheSourceText) {
    ui.open["Menu"] = true;
    ui.elements["Menu/Root/m_btnStart/Text"] = {true, {10.f, 10.f}, true, "Start", "开始游戏", {}};
    EXPECT_EQ(Run("expect-text Menu Root/m_btnStart/Text \"开始游戏\"\n"
                  "expect-text Menu Root/m_btnStart/Text \"Start\"\n"
                  "expect-shown-text Menu Root/m_btnStart/Text \"Start\"\n"
                  "expect-shown-text Menu Root/m_btnStart/Text \"开始游戏\"\nquit\n"),
              ScriptRunner::ExitFailed);
    EXPECT_NE(messages.str().find("case.qs:4: expect-shown-text"), std::string::npos) << messages.str();
}

TEST_F(ScriptRunnerTest, CheckTextsAlwaysFailsOnTheCommandThatLeavesABadLabel) {
    ui.overflowing = {{"Menu", "Root/m_btnHandbook/Text", "Handbook", "needs 204 x 53, has 200 x 96"}};
    EXPECT_EQ(Run("wait-frames 1\ncheck-texts always\nwait-frames 1\nquit\n"), ScriptRunner::ExitFailed);
    const std::string msg = messages.str();
    EXPECT_NE(msg.find("case.qs:2: check-texts always"), std::string::npos) << msg;
    EXPECT_NE(msg.find("Menu/Root/m_btnHandbook/Text \"Handbook\": needs 204 x 53, has 200 x 96"), std::string::npos)
        << msg;
}

TEST_F(ScriptRunnerTest, ExpectTranslatedNamesTheUntranslatedLabel) {
    ui.untranslated = {{"Menu", "Root/Title", "星海征服", "no catalogue entry"}};
    EXPECT_EQ(Run("expect-texts-fit\nexpect-translated\nquit\n"), ScriptRunner::ExitFailed);
    EXPECT_NE(messages.str().find("case.qs:2: expect-translated"), std::string::npos) << messages.str();
    EXPECT_NE(messages.str().find("Menu/Root/Title \"星海征服\": no catalogue entry"), std::string::npos);
}

// The translation check both ways: what the player would read in the wrong language.
TEST(UIScriptQueriesTest, WrongLanguageIsFoundBothWays) {
    using Framework::UIScriptQueries;
    // source is the text as written in the game, shown is what the player sees, chinese tells
    // whether the game runs in Chinese, and wrong is the expected verdict. The shown text decides,
    // but Latin letters that came in through a placeholder, as in "a b", are no fault on a Chinese
    // screen.
    const struct {
        const char* source;
        const char* shown;
        bool chinese;
        bool wrong;
    } cases[] = {
        {"Found update patch files, Total count 2", "Found update patch files, Total count 2", true, true},
        {"发现更新：共{1}MB", "发现更新：共0.1MB", true, false},
        {"0.1 MB", "0.1 MB", true, false},                       // a number and a unit
        {"Quarvel", "Quarvel", true, false},                     // a name
        {"English", "English", true, false},                     // a language's own name
        {"文件 {0} 下载失败", "文件 a b 下载失败", true, false}, // a catalogue text with values
        {"开始游戏", "开始游戏", false, true},                   // untranslated on an English screen
        {"繁體中文", "繁體中文", false, false},
        {"{0}", "Level 3 人类", false, true}, // Chinese that came in through a value
        {"开始游戏", "Start", false, false},
    };
    // WrongLanguage answers with a text that is empty when all is well; only whether it is empty
    // is compared, not its wording.
    for (const auto& c : cases)
        EXPECT_EQ(!UIScriptQueries::WrongLanguage(c.source, c.shown, c.chinese).empty(), c.wrong) << c.shown;
}
