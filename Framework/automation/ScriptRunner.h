#pragma once
// ScriptRunner: plays an automation script against the running game. It owns the
// parsed commands and a capture of every log line written while it exists, and
// drives the game frame by frame through Engine::Application::Step while a command
// waits. The first failed expectation prints the script line, what was expected and
// what was found, saves a screenshot (beside the log, in the game) and makes Run
// return 1. Window queries go through IScriptUIQueries, planet queries through the
// IScriptGameQueries the game registers; neither is owned here.
#include "Engine/app/Logger.h"
#include "Framework/automation/ScriptParser.h"

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace Framework {

class IScriptGameQueries;
class IScriptUIQueries;

class ScriptRunner {
public:
    static constexpr int ExitOk = 0;
    static constexpr int ExitFailed = 1;
    static constexpr int ExitBadScript = 2;
    static constexpr float DefaultTimeout = 30.f;

    ScriptRunner(); // starts capturing the log
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Process-wide providers; registered by the UI toolkit and the game, null to drop.
    static void SetGameQueries(IScriptGameQueries* queries);
    static IScriptGameQueries* GameQueries();
    static void SetUIQueries(IScriptUIQueries* queries);
    static IScriptUIQueries* UIQueries();

    // False with a message naming the file and line when the script cannot be used.
    bool Load(const std::string& path, std::string& error);
    bool LoadText(std::string_view text, const std::string& name, std::string& error);

    // Folder for the failure screenshot and relative screenshot paths ("" = the
    // working directory).
    void SetOutputDir(const std::string& dir) { m_outputDir = dir; }
    // Folder for the failure screenshot alone ("" = the output folder); the game puts
    // it beside its log.
    void SetFailureShotDir(const std::string& dir) { m_failureShotDir = dir; }
    // Whether Run asks the application to quit when it ends (default true; tests
    // that play several scripts in one process turn it off).
    void SetQuitWhenDone(bool quit) { m_quitWhenDone = quit; }
    // Where messages go (default std::cerr).
    void SetMessageStream(std::ostream* out) { m_out = out; }

    // Runs every command; maxFrames < 0 is unlimited. ExitOk when the script ran to
    // its end (or quit) with every expectation held, ExitFailed otherwise.
    // noexcept: in the browser its frame waits suspend the program, which a call through
    // the exception machinery cannot pass (an exception escaping a frame ends the run).
    int Run(int64_t maxFrames = -1) noexcept;

    // The failure of the last Run ("" when none) and its screenshot path.
    const std::string& Failure() const { return m_failure; }
    const std::string& FailureScreenshot() const { return m_failureShot; }
    const std::vector<std::string>& LogLines() const { return m_logLines; }
    bool HasLogLine(const std::string& text) const;

private:
    struct Outcome;
    Outcome Execute(const ScriptCommand& cmd) noexcept;
    Outcome Wait(double seconds) noexcept;
    Outcome WaitFrames(int64_t frames) noexcept;
    Outcome WaitWindow(const std::string& name, bool open, float timeout) noexcept;
    Outcome WaitLog(const std::string& text, float timeout) noexcept;
    Outcome WaitQuit(float timeout) noexcept;
    Outcome Click(const std::string& window, const std::string& path, int part = 0) noexcept;
    Outcome Pointer(const std::string& what, float x, float y) noexcept;
    Outcome Drag(float x1, float y1, float x2, float y2, double seconds) noexcept;
    Outcome PlanetCentre(int index, float& x, float& y);
    Outcome Crew(const ScriptCommand& c) noexcept;
    // The element's rectangle inside the outer element's (a path in the same window) or the screen's.
    Outcome ExpectInside(const std::string& window, const std::string& path,
                         const std::string& outer); // drag-crew, expect-aimed-crew, expect-crew-range
    Outcome Pinch(float factor, double seconds) noexcept;
    Outcome ExpectText(const std::string& window, const std::string& path, const std::string& text, bool shownOnly);
    Outcome ExpectTexts(bool fit);
    Outcome ExpectVisible(const std::string& window, const std::string& path, const std::string& value);
    Outcome ExpectSetting(const std::string& key, const std::string& pointer, const std::string& value);
    Outcome ExpectPlanetOwner(int index, const std::string& owner);
    Outcome Screenshot(const std::string& file);
    Outcome ExpectOnPlanet(const std::string& window, const std::string& path, int planet, bool on);
    // The element's centre inside another window's element (a spotlight on its panel).
    Outcome ExpectCentredIn(const std::string& window, const std::string& path, const std::string& outerWindow,
                            const std::string& outerPath);
    Outcome ExpectBattleStill(double seconds, bool still) noexcept;

    bool StepFrame() noexcept; // false once the game is quitting or the frame limit is reached
    bool WorldToScreen(float wx, float wy, float& sx, float& sy, std::string& error) const;
    std::string OutputPath(const std::string& file) const;
    void Fail(const ScriptCommand& cmd, const Outcome& outcome);

    static void OnLog(void* user, Engine::LogLevel level, std::string_view message);
    void WriteOwnLog(Engine::LogLevel level, const std::string& message);

    std::vector<ScriptCommand> m_commands;
    std::string m_scriptName;
    std::string m_outputDir;
    std::string m_failureShotDir;
    std::ostream* m_out = nullptr;
    std::vector<std::string> m_logLines;
    int m_logListener = 0;
    bool m_writingLog = false;
    int64_t m_maxFrames = -1;
    int64_t m_frames = 0;
    bool m_quitByScript = false;
    bool m_checkTexts = false; // check-texts always: fit and translation after every command
    bool m_quitWhenDone = true;
    std::string m_failure;
    std::string m_failureShot;
};

} // namespace Framework
