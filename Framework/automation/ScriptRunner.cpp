/*
 * Plays a parsed script against the running application and reports the first command that does
 * not hold. Run hands the commands in order to Execute, which picks a handler by name; handlers
 * inject input, ask the game or UI queries, and let time pass through StepFrame, the one place
 * that advances the application. Each handler returns an Outcome, and a bad one goes to Fail,
 * which builds the message and takes a screenshot. Load or LoadText has to succeed before Run. The
 * two query pointers are shared by all runners, while log lines are collected per runner from its
 * construction on.
 */
#include "Framework/automation/ScriptRunner.h"

#include "Framework/i18n/Localization.h"

#include "Engine/app/Application.h"
#include "Engine/input/Input.h"
#include "Engine/render/Camera.h"
#include "Engine/render/Screen.h"
#include "Framework/automation/IScriptGameQueries.h"
#include "Framework/automation/IScriptUIQueries.h"
#include "Framework/automation/UIScriptQueries.h"
#include "Framework/settings/SettingsStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

namespace Framework {

// Result of one command, passed up by value through nested handlers until Run sees it. The two
// texts are filled by Bad alone and end up in the "expected" and "found" lines of the failure
// message.
struct ScriptRunner::Outcome {
    bool ok = true;
    std::string expected; // on failure: what the line asked for
    std::string found;    // and what the game showed
    static Outcome Ok() { return {}; }
    static Outcome Bad(std::string expected, std::string found) {
        return {false, std::move(expected), std::move(found)};
    }
};

namespace {

// Borrowed pointers, neither owned nor deleted here. Whoever registers an object must keep it
// alive while scripts run, or set the pointer back to null first.
IScriptGameQueries* g_gameQueries = nullptr;
IScriptUIQueries* g_uiQueries = nullptr;

// Meant for words that CheckArgs has accepted as numbers; for other text strtod would return 0
// with no sign of an error.
double Number(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// Timeouts count real (unscaled) seconds so that "speed 0" cannot hang a run.
int64_t FramesFor(double seconds) {
    // Timeouts become a count of fixed steps, rounded up. With a step of 0.02, one second is 50
    // frames; taking off 1e-6 keeps a quotient such as 50.0000000001 from becoming 51. The result
    // is at least 1, so a timeout of 0 still allows one frame.
    const double frame = Engine::Application::Instance().Time().fixedDeltaTime;
    return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(seconds / frame - 1e-6)));
}

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

} // namespace

ScriptRunner::ScriptRunner() : m_out(&std::cerr) {
    // The logger is given this as a raw pointer, so the runner has to stay at its address until
    // the destructor removes the listener.
    m_logListener = Engine::Logger::AddListener(&ScriptRunner::OnLog, this);
}

ScriptRunner::~ScriptRunner() { Engine::Logger::RemoveListener(m_logListener); }

// Static because the logger takes a plain function; user is the runner passed at registration. The
// message is copied, since a view need not outlive the call.
void ScriptRunner::OnLog(void* user, Engine::LogLevel, std::string_view message) {
    auto* self = static_cast<ScriptRunner*>(user);
    // The runner's own lines quote the script; they must not satisfy expect-log.
    if (!self->m_writingLog) self->m_logLines.emplace_back(message);
}

// The flag covers just the one Write call and relies on listeners being called before Write
// returns. Without it, logging the command "expect-log foo" would itself supply a line containing
// foo.
void ScriptRunner::WriteOwnLog(Engine::LogLevel level, const std::string& message) {
    m_writingLog = true;
    Engine::Logger::Write(level, message);
    m_writingLog = false;
}

void ScriptRunner::SetGameQueries(IScriptGameQueries* queries) { g_gameQueries = queries; }
IScriptGameQueries* ScriptRunner::GameQueries() { return g_gameQueries; }
void ScriptRunner::SetUIQueries(IScriptUIQueries* queries) { g_uiQueries = queries; }
IScriptUIQueries* ScriptRunner::UIQueries() {
    // The window manager answers unless something else was registered.
    static UIScriptQueries windows;
    return g_uiQueries ? g_uiQueries : &windows;
}

// ParseFile already puts the path in its errors, so nothing is added here. After a failure
// m_commands may hold the part of the script before the bad line and should not be run.
bool ScriptRunner::Load(const std::string& path, std::string& error) {
    m_scriptName = path;
    return ScriptParser::ParseFile(path, m_commands, error);
}

// Parse knows no file name and reports "12: message"; the name is put in front so that errors look
// the same as those from Load.
bool ScriptRunner::LoadText(std::string_view text, const std::string& name, std::string& error) {
    m_scriptName = name;
    if (ScriptParser::Parse(text, m_commands, error)) return true;
    error = name + ":" + error;
    return false;
}

// Plain case-sensitive substring search over the lines gathered since construction. Run does not
// clear them, so a line logged before the script began, or during an earlier run, also counts.
bool ScriptRunner::HasLogLine(const std::string& text) const {
    for (const std::string& line : m_logLines)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

// Resets the per-run state, so the same commands can be run again; the log lines and the
// application's time scale are left as they are. A negative maxFrames means no limit. Being
// noexcept, an exception that leaves a command ends the process instead of giving an exit code.
int ScriptRunner::Run(int64_t maxFrames) noexcept {
    m_maxFrames = maxFrames;
    m_frames = 0;
    m_failure.clear();
    m_failureShot.clear();
    m_quitByScript = false;
    m_checkTexts = false;
    auto& app = Engine::Application::Instance();
    for (const ScriptCommand& cmd : m_commands) {
        // Logged before the command runs, so whatever the game logs next stands below the line
        // that caused it.
        WriteOwnLog(Engine::LogLevel::Debug, "script " + std::to_string(cmd.line) + ": " + cmd.source);
        // The text checks also follow the "check-texts always" command itself, so the screen of
        // that moment is tested at once. They are skipped after a quit.
        Outcome outcome = Execute(cmd);
        // With check-texts always, what the command left on screen must read right.
        if (outcome.ok && m_checkTexts && !m_quitByScript) outcome = ExpectTexts(true);
        if (outcome.ok && m_checkTexts && !m_quitByScript) outcome = ExpectTexts(false);
        if (!outcome.ok) {
            Fail(cmd, outcome);
            // The remaining commands are not run: they would build on a state the script never
            // reached.
            if (m_quitWhenDone) app.Quit(ExitFailed);
            return ExitFailed;
        }
        if (m_quitByScript) break;
    }
    // An application that is already quitting keeps the exit code it was given; a second Quit
    // could replace it.
    if (m_quitWhenDone && !app.IsQuitting()) app.Quit(ExitOk);
    WriteOwnLog(Engine::LogLevel::Info, "Script " + m_scriptName + " passed");
    return ExitOk;
}

void ScriptRunner::Fail(const ScriptCommand& cmd, const Outcome& outcome) {
    m_failure = m_scriptName + ":" + std::to_string(cmd.line) + ": " + cmd.source +
                "\n  expected: " + outcome.expected + "\n  found:    " + outcome.found;
    const std::string stem = std::filesystem::path(m_scriptName).stem().string();
    const std::string name = stem + "-failed-line" + std::to_string(cmd.line) + ".png";
    const std::string shot = m_failureShotDir.empty() ? OutputPath(name)
                                                      : (std::filesystem::path(m_failureShotDir) / name).string();
    // Set only when the picture was saved. Run emptied the name at its start, so a picture from an
    // earlier run is not reported as this one's.
    if (Engine::Application::Instance().CaptureScreenshot(shot)) m_failureShot = shot;
    *m_out << m_failure << "\n  screenshot: " << (m_failureShot.empty() ? "(none could be saved)" : m_failureShot)
           << std::endl;
    WriteOwnLog(Engine::LogLevel::Error, "Script failed: " + m_failure);
}

// An absolute path is kept. A relative one goes below m_outputDir, or stays relative to the
// working directory when that is empty.
std::string ScriptRunner::OutputPath(const std::string& file) const {
    std::filesystem::path p(file);
    if (p.is_absolute() || m_outputDir.empty()) return p.string();
    return (std::filesystem::path(m_outputDir) / p).string();
}

// False means no frame was run, either because the application is quitting or because the frame
// budget is used up. A frame that itself makes the application quit still returns true; the next
// call is the one that returns false.
bool ScriptRunner::StepFrame() noexcept {
    auto& app = Engine::Application::Instance();
    if (app.IsQuitting()) return false;
    if (m_maxFrames >= 0 && m_frames >= m_maxFrames) return false;
    app.Step();
    ++m_frames;
    app.WaitForNextFrame();
    return true;
}

// Arguments are read by position without a size check, because CheckArgs has fixed their number.
// Words with a small set of allowed values, such as open or closed, are checked here instead, as
// the parser knows only counts, numbers and keys. Planet numbers are cut to integers, so 1.9 means
// planet 1.
ScriptRunner::Outcome ScriptRunner::Execute(const ScriptCommand& c) noexcept {
    const auto& a = c.args;
    // Optional timeouts come last, so a missing one shows as an index past the end of the
    // arguments.
    auto timeout = [&](size_t i) { return a.size() > i ? static_cast<float>(Number(a[i])) : DefaultTimeout; };
    const std::string& n = c.name;
    if (n == "wait") return Wait(Number(a[0]));
    if (n == "wait-frames") return WaitFrames(static_cast<int64_t>(Number(a[0])));
    if (n == "wait-window") return WaitWindow(a[0], true, timeout(1));
    if (n == "wait-closed") return WaitWindow(a[0], false, timeout(1));
    if (n == "wait-log") return WaitLog(a[0], timeout(1));
    if (n == "wait-quit") return WaitQuit(timeout(0));
    if (n == "click") return Click(a[0], a[1]);
    // "hold" presses and leaves the pointer down for later commands; "let-go" looks its element up
    // afresh and releases there, so the two may name different elements.
    if (n == "hold") return Click(a[0], a[1], 1);
    if (n == "let-go") return Click(a[0], a[1], 2);
    if (n == "press" || n == "move" || n == "release") return Pointer(n, float(Number(a[0])), float(Number(a[1])));
    if (n == "drag")
        return Drag(float(Number(a[0])), float(Number(a[1])), float(Number(a[2])), float(Number(a[3])), Number(a[4]));
    // All three start at the planet's centre. "press-planet" leaves the pointer down, and
    // "drag-planet" takes a world offset and a duration: from centre (3, 4), offsets 2 and -1 end
    // the drag at (5, 3).
    if (n == "press-planet" || n == "tap-planet" || n == "drag-planet") {
        float x = 0.f, y = 0.f;
        Outcome where = PlanetCentre(static_cast<int>(Number(a[0])), x, y);
        if (!where.ok) return where;
        if (n == "drag-planet") return Drag(x, y, x + float(Number(a[1])), y + float(Number(a[2])), Number(a[3]));
        Outcome down = Pointer("press", x, y);
        if (!down.ok || n == "press-planet") return down;
        return Pointer("release", x, y);
    }
    if (n == "drag-crew" || n == "expect-aimed-crew" || n == "expect-crew-range") return Crew(c);
    if (n == "pinch") return Pinch(float(Number(a[0])), Number(a[1]));
    if (n == "key") {
        Engine::Input::InjectKeyPress(a[0]);
        // The down lands on the next frame, the up on the one after. A key may end the
        // game (the phone's back at the start menu): wait-quit after it checks that.
        if (!StepFrame() || !StepFrame()) {
            // StepFrame also returns false when the frame budget is spent. Asking IsQuitting tells
            // the allowed ending from a run that merely ran out of frames.
            if (Engine::Application::Instance().IsQuitting()) return Outcome::Ok();
            return Outcome::Bad("the game running", "the game ended");
        }
        return Outcome::Ok();
    }
    if (n == "language") {
        // What the settings popup's language buttons do, where no popup is at hand
        // (in a battle, in the middle of a guide line); the stored choice is left alone.
        Language l;
        // ParseLoose has to come first, since it fills the l that IsSupported then reads.
        if (!Localization::ParseLoose(a[0], l) || !Localization::IsSupported(l))
            return Outcome::Bad("ChineseSimplified, ChineseTraditional or English", a[0]);
        Localization::Instance().SetLanguage(l);
        if (!StepFrame()) return Outcome::Bad("the game running", "the game ended");
        return Outcome::Ok();
    }
    if (n == "speed") {
        // The scale stays in force for the commands that follow, and after the script as well,
        // until something sets another.
        Engine::Application::Instance().SetTimeScale(float(Number(a[0]))); // range checked by the parser
        return Outcome::Ok();
    }
    if (n == "expect-window") {
        if (a[1] != "open" && a[1] != "closed") return Outcome::Bad("open or closed", a[1]);
        IScriptUIQueries* ui = UIQueries();
        if (!ui) return Outcome::Bad("window " + a[0] + " " + a[1], "no UI in this run");
        const bool open = ui->IsWindowOpen(a[0]);
        if (open == (a[1] == "open")) return Outcome::Ok();
        return Outcome::Bad("window " + a[0] + " " + a[1], open ? "open" : "closed");
    }
    if (n == "expect-text") return ExpectText(a[0], a[1], a[2], false);
    if (n == "expect-shown-text") return ExpectText(a[0], a[1], a[2], true);
    if (n == "expect-visible") return ExpectVisible(a[0], a[1], a[2]);
    if (n == "expect-inside") return ExpectInside(a[0], a[1], a[2]);
    if (n == "expect-texts-fit") return ExpectTexts(true);
    if (n == "expect-translated") return ExpectTexts(false);
    if (n == "check-texts") {
        if (a[0] != "always" && a[0] != "off") return Outcome::Bad("always or off", a[0]);
        m_checkTexts = a[0] == "always";
        return Outcome::Ok();
    }
    if (n == "expect-log") {
        // Looks back only and steps no frame; "wait-log" is the command that gives a line time to
        // appear.
        if (HasLogLine(a[0])) return Outcome::Ok();
        return Outcome::Bad("a log line containing " + Quote(a[0]),
                            "none in " + std::to_string(m_logLines.size()) + " lines");
    }
    if (n == "expect-setting") return ExpectSetting(a[0], a[1], a[2]);
    if (n == "expect-planet-owner") return ExpectPlanetOwner(static_cast<int>(Number(a[0])), a[1]);
    if (n == "camera-zoom") {
        IScriptGameQueries* game = g_gameQueries;
        std::string error;
        if (!game) return Outcome::Bad("the camera zoomed to " + a[0], "no game queries registered");
        if (!game->SetCameraZoom(float(Number(a[0])), error))
            return Outcome::Bad("the camera zoomed to " + a[0], error);
        // One frame passes with the new size, so that the next command does not work with the view
        // from before the zoom.
        if (!StepFrame()) return Outcome::Bad("the game running", "the game ended");
        return Outcome::Ok();
    }
    if (n == "expect-map-reachable") {
        IScriptGameQueries* game = g_gameQueries;
        const std::string want = "every planet reachable clear of the HUD and the whole map in view at the widest zoom";
        if (!game) return Outcome::Bad(want, "no game queries registered");
        std::string error;
        return game->CheckMapReachable(error) ? Outcome::Ok() : Outcome::Bad(want, error);
    }
    if (n == "expect-opening-view" || n == "expect-aim-target") {
        IScriptGameQueries* game = g_gameQueries;
        const std::string want = n == "expect-opening-view"
                                     ? std::string("home and its two nearest planets clear of the HUD")
                                     : "the aimed ship to land on planet " + a[0];
        if (!game) return Outcome::Bad(want, "no game queries registered");
        std::string error;
        if (n == "expect-opening-view")
            return game->CheckOpeningView(error) ? Outcome::Ok() : Outcome::Bad(want, error);
        int index = -1;
        if (!game->GetAimTarget(index, error)) return Outcome::Bad(want, error);
        // A prediction of no landing is -1, so "expect-aim-target -1" passes exactly when the game
        // answers -1. Other negative answers fail and are reported as no landing.
        if (index != static_cast<int>(Number(a[0])))
            return Outcome::Bad(want, index < 0 ? std::string("no landing") : "planet " + std::to_string(index));
        return Outcome::Ok();
    }
    if (n == "expect-on-planet") return ExpectOnPlanet(a[0], a[1], static_cast<int>(Number(a[2])), true);
    if (n == "expect-off-planet") return ExpectOnPlanet(a[0], a[1], static_cast<int>(Number(a[2])), false);
    if (n == "expect-centred-in") return ExpectCentredIn(a[0], a[1], a[2], a[3]);
    if (n == "expect-battle-still") return ExpectBattleStill(Number(a[0]), true);
    if (n == "expect-battle-moves") return ExpectBattleStill(Number(a[0]), false);
    if (n == "screenshot") return Screenshot(a[0]);
    if (n == "quit") {
        // Makes Run leave its loop after this command and skip the text checks, so lines below
        // "quit" are not executed.
        m_quitByScript = true;
        Engine::Application::Instance().Quit(ExitOk);
        return Outcome::Ok();
    }
    return Outcome::Bad("a known command", n); // the parser lets none through
}

ScriptRunner::Outcome ScriptRunner::Wait(double seconds) noexcept {
    auto& app = Engine::Application::Instance();
    // The sum of many frame times rarely hits the target exactly: ten steps of 0.1 add up to
    // 0.9999999999999999 as doubles, and without the 1e-9 margin an eleventh frame would run. A
    // wait of 0 returns without stepping.
    double waited = 0.0;
    // Game time; a paused game (speed 0) waits in real time instead of forever.
    while (waited + 1e-9 < seconds) {
        if (!StepFrame())
            return Outcome::Bad("the game running for " + std::to_string(seconds) + " s", "the game ended");
        const auto& t = app.Time();
        // Read after the step, so the time added is that of the frame just run.
        waited += t.timeScale > 0.f ? t.deltaTime : t.unscaledDeltaTime;
    }
    return Outcome::Ok();
}

ScriptRunner::Outcome ScriptRunner::WaitFrames(int64_t frames) noexcept {
    for (int64_t i = 0; i < frames; ++i)
        if (!StepFrame())
            return Outcome::Bad(std::to_string(frames) + " more frames", "the game ended after " + std::to_string(i));
    return Outcome::Ok();
}

// The state is tested before any frame, so a window already as wanted passes at once. With a limit
// of 1 the order is test, step, test, fail: the last frame allowed still gets its test.
ScriptRunner::Outcome ScriptRunner::WaitWindow(const std::string& name, bool open, float timeout) noexcept {
    IScriptUIQueries* ui = UIQueries();
    const std::string want = "window " + name + (open ? " open" : " closed") + " within " + std::to_string(timeout) +
                             " s";
    if (!ui) return Outcome::Bad(want, "no UI in this run");
    const int64_t limit = FramesFor(timeout);
    for (int64_t i = 0;; ++i) {
        if (ui->IsWindowOpen(name) == open) return Outcome::Ok();
        if (i >= limit) return Outcome::Bad(want, open ? "not open" : "still open");
        if (!StepFrame()) return Outcome::Bad(want, "the game ended");
    }
}

// Same pattern as WaitWindow, and it searches the whole log so far. A line written before this
// command satisfies it straight away.
ScriptRunner::Outcome ScriptRunner::WaitLog(const std::string& text, float timeout) noexcept {
    const int64_t limit = FramesFor(timeout);
    for (int64_t i = 0;; ++i) {
        if (HasLogLine(text)) return Outcome::Ok();
        if (i >= limit)
            return Outcome::Bad("a log line containing " + Quote(text), "none after " + std::to_string(timeout) + " s");
        if (!StepFrame()) return Outcome::Bad("a log line containing " + Quote(text), "the game ended");
    }
}

// The application may already be quitting when this starts, in which case no frame is stepped.
// Running out of frame budget breaks the loop too and is reported as still running.
ScriptRunner::Outcome ScriptRunner::WaitQuit(float timeout) noexcept {
    auto& app = Engine::Application::Instance();
    const int64_t limit = FramesFor(timeout);
    for (int64_t i = 0; i < limit && !app.IsQuitting(); ++i)
        if (!StepFrame()) break;
    if (!app.IsQuitting())
        return Outcome::Bad("the game to end within " + std::to_string(timeout) + " s", "still running");
    // Set before the exit code is looked at. On success it makes Run stop here and keeps the text
    // checks away from a game that has ended.
    m_quitByScript = true;
    if (app.ExitCode() != 0)
        return Outcome::Bad("the game to end with status 0", "status " + std::to_string(app.ExitCode()));
    return Outcome::Ok();
}

// The element is looked up once and its centre kept, so press and release hit the same point even
// if the element moves in between. Press and release each get a frame of their own; injected
// together, they would not be seen as two separate steps.
ScriptRunner::Outcome ScriptRunner::Click(const std::string& window, const std::string& path, int part) noexcept {
    IScriptUIQueries* ui = UIQueries();
    const std::string want = window + "/" + path + " visible";
    if (!ui) return Outcome::Bad(want, "no UI in this run");
    ScriptElement e;
    std::string error;
    if (!ui->FindElement(window, path, e, error)) return Outcome::Bad(want, error);
    if (!e.visible) return Outcome::Bad(want, "hidden");
    // part: 0 press and release, 1 press only (held), 2 release only.
    if (part != 2) {
        Engine::Input::InjectPointerDown(e.screenCentre);
        if (!StepFrame()) return Outcome::Bad("the game running", "the game ended");
    }
    if (part != 1) {
        Engine::Input::InjectPointerUp(e.screenCentre);
        if (!StepFrame()) return Outcome::Bad("the game running", "the game ended");
    }
    return Outcome::Ok();
}

// World points are taken on the plane z = 0. The main camera is fetched anew on each call, so a
// camera swapped or moved between frames is followed. On failure sx and sy are not written.
bool ScriptRunner::WorldToScreen(float wx, float wy, float& sx, float& sy, std::string& error) const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera) {
        error = "no world camera";
        return false;
    }
    Engine::Vector3 s = camera->WorldToScreenPoint({wx, wy, 0.f});
    sx = s.x;
    sy = s.y;
    return true;
}

// Takes world coordinates and uses exactly one frame per call. A word other than "press" or "move"
// is treated as a release.
ScriptRunner::Outcome ScriptRunner::Pointer(const std::string& what, float x, float y) noexcept {
    float sx = 0.f, sy = 0.f;
    std::string error;
    if (!WorldToScreen(x, y, sx, sy, error)) return Outcome::Bad("a camera to place the pointer", error);
    if (what == "press") Engine::Input::InjectPointerDown({sx, sy});
    else if (what == "move") Engine::Input::InjectPointerMove({sx, sy});
    else Engine::Input::InjectPointerUp({sx, sy});
    if (!StepFrame()) return Outcome::Bad("the game running", "the game ended");
    return Outcome::Ok();
}

// Takes one frame for the press, one per move and one for the release. With 4 move frames t runs
// 0.25, 0.5, 0.75, 1, so the pointer reaches the end point before it is let go. Each point is
// projected when its frame comes, so the path stays fixed in the world while the camera moves. If
// a move fails, the pointer is left down.
ScriptRunner::Outcome ScriptRunner::Drag(float x1, float y1, float x2, float y2, double seconds) noexcept {
    Outcome o = Pointer("press", x1, y1);
    if (!o.ok) return o;
    // The parser sets no range for drag durations, so a negative one is treated as 0, which gives
    // a single move.
    const int64_t frames = FramesFor(seconds > 0.0 ? seconds : 0.0);
    for (int64_t i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        o = Pointer("move", x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        if (!o.ok) return o;
    }
    return Pointer("release", x2, y2);
}

ScriptRunner::Outcome ScriptRunner::Crew(const ScriptCommand& c) noexcept {
    const auto& a = c.args;
    IScriptGameQueries* game = g_gameQueries;
    if (!game) return Outcome::Bad(c.name, "no game queries registered");
    std::string error;
    // The count stands second in "drag-crew" and first in "expect-aimed-crew". "expect-crew-range"
    // has none and leaves the word empty, so the parsing below is skipped.
    const std::string countWord = c.name == "drag-crew" ? a[1] : c.name == "expect-aimed-crew" ? a[0] : "";
    int count = -1; // all; -2: half
    if (countWord == "half") count = -2;
    else if (!countWord.empty() && countWord != "all") {
        char* end = nullptr;
        const long v = std::strtol(countWord.c_str(), &end, 10);
        // The table calls this argument a word because of "half" and "all", so the number is
        // checked here. "5" passes; "5x" leaves text after the digits and "0" is below 1, so both
        // are refused.
        if (!end || *end || v < 1) return Outcome::Bad("a crew count of 1 or more, all or half", countWord);
        count = static_cast<int>(v);
    }
    if (c.name == "drag-crew") {
        const int index = static_cast<int>(Number(a[0]));
        float x = 0.f, y = 0.f;
        Outcome where = PlanetCentre(index, x, y);
        if (!where.ok) return where;
        Engine::Vector2 to;
        // The end point is fetched before the press, since it depends on how the camera stands
        // now. It is a world point, which is what Drag expects.
        if (!game->GetCrewDragPoint(index, count, to, error))
            return Outcome::Bad("a drag for " + countWord + " crew from planet " + a[0], error);
        return Drag(x, y, to.x, to.y, Number(a[2]));
    }
    if (c.name == "expect-aimed-crew") {
        int crew = 0, population = 0;
        if (!game->GetAimedCrew(crew, population, error))
            return Outcome::Bad("a ship with " + countWord + " crew", error);
        // Half is rounded down but never below one: a population of 7 expects 3, and a population
        // of 1 expects 1.
        const int want = count == -1 ? population : count == -2 ? std::max(1, population / 2) : count;
        if (crew == want) return Outcome::Ok();
        return Outcome::Bad("a ship with " + std::to_string(want) + " crew",
                            std::to_string(crew) + " of " + std::to_string(population));
    }
    if (!game->CheckCrewRange(static_cast<int>(Number(a[0])), error))
        return Outcome::Bad("a crew drag a finger can control on planet " + a[0], error);
    return Outcome::Ok();
}

// Writes x and y only on success; on failure the returned Outcome already names the planet and can
// be handed straight up.
ScriptRunner::Outcome ScriptRunner::PlanetCentre(int index, float& x, float& y) {
    IScriptGameQueries* game = g_gameQueries;
    if (!game) return Outcome::Bad("planet " + std::to_string(index), "no game queries registered");
    Engine::Vector2 c;
    std::string error;
    if (!game->GetPlanetCentre(index, c, error)) return Outcome::Bad("planet " + std::to_string(index), error);
    x = c.x;
    y = c.y;
    return Outcome::Ok();
}

ScriptRunner::Outcome ScriptRunner::Pinch(float factor, double seconds) noexcept {
    // Two fingers on a horizontal line through the screen centre, 300 px apart at
    // the start, factor x 300 px at the end.
    const Engine::Vector2 centre{Engine::Screen::Width() * 0.5f, Engine::Screen::Height() * 0.5f};
    // These are distances from the centre to one finger, half of the gap. A factor of 2 goes from
    // 150 to 300, which puts the fingers 600 px apart. A factor of 0 or less becomes 0.01, so that
    // the fingers neither meet nor cross over.
    const float d0 = 150.f, d1 = 150.f * (factor > 0.f ? factor : 0.01f);
    // Both touches are injected before the single step, so the frame sees them together as one
    // gesture and not as one finger after the other.
    auto place = [&](float d, Engine::TouchPhase phase) noexcept {
        Engine::Input::InjectTouch(1, phase, {centre.x - d, centre.y});
        Engine::Input::InjectTouch(2, phase, {centre.x + d, centre.y});
        return StepFrame();
    };
    if (!place(d0, Engine::TouchPhase::Began)) return Outcome::Bad("the game running", "the game ended");
    const int64_t frames = FramesFor(seconds > 0.0 ? seconds : 0.0);
    for (int64_t i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        if (!place(d0 + (d1 - d0) * t, Engine::TouchPhase::Moved))
            return Outcome::Bad("the game running", "the game ended");
    }
    // Both fingers lift at the final distance already reached by the last move, so letting go adds
    // no further zoom.
    if (!place(d1, Engine::TouchPhase::Ended)) return Outcome::Bad("the game running", "the game ended");
    return Outcome::Ok();
}

// Does not ask whether the element is visible, so a hidden label with the right text passes. With
// shownOnly the source text is ignored and just the text on screen counts.
ScriptRunner::Outcome ScriptRunner::ExpectText(const std::string& window, const std::string& path,
                                               const std::string& text, bool shownOnly) {
    IScriptUIQueries* ui = UIQueries();
    const std::string want = window + "/" + path + " = " + Quote(text);
    if (!ui) return Outcome::Bad(want, "no UI in this run");
    ScriptElement e;
    std::string error;
    if (!ui->FindElement(window, path, e, error)) return Outcome::Bad(want, error);
    if (!e.hasText) return Outcome::Bad(want, "no text label there");
    // The shown text, or the source text it was translated from (so one script
    // holds in every language).
    if (e.text != text && (shownOnly || e.sourceText != text)) return Outcome::Bad(want, Quote(e.text));
    return Outcome::Ok();
}

// fit chooses the question: labels that overflow, or texts without a translation. Problems are all
// listed in one message, so a single run shows the lot. A query object that keeps the interface's
// default answers reports none and passes.
ScriptRunner::Outcome ScriptRunner::ExpectTexts(bool fit) {
    IScriptUIQueries* ui = UIQueries();
    const std::string want = fit ? "every visible text inside its label" : "every visible text translated";
    if (!ui) return Outcome::Bad(want, "no UI in this run");
    auto problems = fit ? ui->OverflowingTexts() : ui->UntranslatedTexts();
    if (problems.empty()) return Outcome::Ok();
    std::string found;
    for (const auto& p : problems) found += "\n  " + p.window + "/" + p.path + " " + Quote(p.text) + ": " + p.what;
    return Outcome::Bad(want, std::to_string(problems.size()) + " not:" + found);
}

// The word "screen" is reserved for the whole screen; any other value is a path in the same
// window. Only the inner element has to be visible.
ScriptRunner::Outcome ScriptRunner::ExpectInside(const std::string& window, const std::string& path,
                                                 const std::string& outer) {
    IScriptUIQueries* ui = UIQueries();
    const std::string want = window + "/" + path + " inside " + (outer == "screen" ? outer : window + "/" + outer);
    if (!ui) return Outcome::Bad(want, "no UI in this run");
    ScriptElement e, o;
    std::string error;
    if (!ui->FindElement(window, path, e, error)) return Outcome::Bad(want, error);
    if (!e.visible) return Outcome::Bad(want, path + " is not visible");
    Engine::Rect box{0.f, 0.f, static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())};
    if (outer != "screen") {
        if (!ui->FindElement(window, outer, o, error)) return Outcome::Bad(want, error);
        box = o.screenRect;
    }
    const Engine::Rect& r = e.screenRect;
    // On a screen 1080 px wide a right edge at 1080.4 passes and one at 1080.6 fails.
    constexpr float slack = 0.5f; // rounding of the layout
    if (r.x >= box.x - slack && r.y >= box.y - slack && r.XMax() <= box.XMax() + slack && r.YMax() <= box.YMax() + slack)
        return Outcome::Ok();
    std::ostringstream found;
    found << "(" << r.x << ", " << r.y << ") to (" << r.XMax() << ", " << r.YMax() << ") against (" << box.x << ", "
          << box.y << ") to (" << box.XMax() << ", " << box.YMax() << ")";
    return Outcome::Bad(want, found.str());
}

ScriptRunner::Outcome ScriptRunner::ExpectVisible(const std::string& window, const std::string& path,
                                                  const std::string& value) {
    if (value != "true" && value != "false") return Outcome::Bad("true or false", value);
    IScriptUIQueries* ui = UIQueries();
    const bool want = value == "true";
    const std::string expected = window + "/" + path + (want ? " visible" : " hidden");
    if (!ui) return Outcome::Bad(expected, "no UI in this run");
    ScriptElement e;
    std::string error;
    if (!ui->FindElement(window, path, e, error)) {
        // A closed window shows nothing: "hidden" holds, "visible" fails with why.
        if (!want && !ui->IsWindowOpen(window)) return Outcome::Ok();
        return Outcome::Bad(expected, error);
    }
    if (e.visible != want) return Outcome::Bad(expected, e.visible ? "visible" : "hidden");
    return Outcome::Ok();
}

ScriptRunner::Outcome ScriptRunner::ExpectSetting(const std::string& key, const std::string& pointer,
                                                  const std::string& value) {
    const std::string want = key + " " + (pointer.empty() ? "" : pointer + " ") + "= " + value;
    // Parsed without exceptions, and first, so that a typing mistake in the script is reported
    // before the store is read. Texts need their JSON quotes: a bare English is refused, "English"
    // is accepted.
    nlohmann::json expected = nlohmann::json::parse(value, nullptr, false);
    if (expected.is_discarded()) return Outcome::Bad("a JSON value", value);
    const std::string stored = SettingsStore::Instance().GetJson(key);
    if (stored.empty()) return Outcome::Bad(want, "no setting " + key);
    nlohmann::json doc = nlohmann::json::parse(stored, nullptr, false);
    // Objects may be stored as JSON text inside a string value.
    if (doc.is_string()) {
        nlohmann::json inner = nlohmann::json::parse(doc.get<std::string>(), nullptr, false);
        // Only an object or array is unwrapped. A stored string "5" would also parse as JSON, but
        // it stays a string and does not equal the number 5.
        if (!inner.is_discarded() && (inner.is_object() || inner.is_array())) doc = std::move(inner);
    }
    if (doc.is_discarded()) return Outcome::Bad(want, "not JSON: " + stored);
    // The pointer constructor throws on bad syntax, such as a missing leading slash. It has to be
    // caught here, because the callers are noexcept and an escaping exception would end the
    // process.
    try {
        const nlohmann::json::json_pointer ptr(pointer);
        if (!doc.contains(ptr)) return Outcome::Bad(want, "nothing at " + pointer + " in " + doc.dump());
        const nlohmann::json& found = doc.at(ptr);
        // Compares JSON values and not their spelling, so spaces and the order of object keys do
        // not matter, and 1 equals 1.0.
        if (found != expected) return Outcome::Bad(want, found.dump());
    } catch (const nlohmann::json::exception& e) {
        return Outcome::Bad("a JSON pointer", pointer + " (" + e.what() + ")");
    }
    return Outcome::Ok();
}

// The owner is compared letter by letter with what the game returns, so case matters and the
// script must use the game's own spelling.
ScriptRunner::Outcome ScriptRunner::ExpectPlanetOwner(int index, const std::string& owner) {
    IScriptGameQueries* game = g_gameQueries;
    const std::string want = "planet " + std::to_string(index) + " owned by " + owner;
    if (!game) return Outcome::Bad(want, "no game queries registered");
    std::string found, error;
    if (!game->GetPlanetOwner(index, found, error)) return Outcome::Bad(want, error);
    if (found != owner) return Outcome::Bad(want, found);
    return Outcome::Ok();
}

namespace {
// Rounds to whole pixels for messages only; the tests themselves use the unrounded values.
std::string Px(float x, float y) {
    return "(" + std::to_string(int(std::lround(x))) + ", " + std::to_string(int(std::lround(y))) + ")";
}
} // namespace

// on: the element's centre on the planet's body on screen (a spotlight or a hint
// placed on its subject); off: no part of its rectangle over the body (a bubble
// that leaves its subject in view).
ScriptRunner::Outcome ScriptRunner::ExpectOnPlanet(const std::string& window, const std::string& path, int planet,
                                                   bool on) {
    const std::string want = window + " " + path + (on ? " centred on planet " : " clear of planet ") +
                             std::to_string(planet);
    IScriptGameQueries* game = g_gameQueries;
    IScriptUIQueries* ui = UIQueries();
    if (!game || !ui) return Outcome::Bad(want, "no game or UI queries registered");
    ScriptElement el;
    std::string error;
    if (!ui->FindElement(window, path, el, error)) return Outcome::Bad(want, error);
    if (!el.visible) return Outcome::Bad(want, "the element is not visible");
    Engine::Vector2 centre;
    float radius = 0.f;
    if (!game->GetPlanetScreenDisc(planet, centre, radius, error)) return Outcome::Bad(want, error);
    if (!on) {
        const Engine::Rect& r = el.screenRect;
        // Clamping the disc's centre to the rectangle gives the rectangle's point nearest to it.
        // For a centre (100, 100), radius 20 and a rectangle from (130, 90) to (200, 110) that
        // point is (130, 100), 30 px away, so the element is clear. clamp needs a rectangle whose
        // width and height are not negative.
        const float nx = std::clamp(centre.x, r.x, r.XMax()), ny = std::clamp(centre.y, r.y, r.YMax());
        const float ex = nx - centre.x, ey = ny - centre.y;
        if (ex * ex + ey * ey >= radius * radius) return Outcome::Ok();
        return Outcome::Bad(want + " (at " + Px(centre.x, centre.y) + ", radius " + std::to_string(int(radius)) + " px)",
                            "its rectangle " + Px(r.x, r.y) + " to " + Px(r.XMax(), r.YMax()));
    }
    const float dx = el.screenCentre.x - centre.x, dy = el.screenCentre.y - centre.y;
    // Squared lengths are compared, which saves the root. A centre exactly on the edge counts as
    // on the planet, just as a rectangle that only touches the edge counts as clear above.
    if (dx * dx + dy * dy <= radius * radius) return Outcome::Ok();
    return Outcome::Bad(want + " (at " + Px(centre.x, centre.y) + ", radius " + std::to_string(int(radius)) + " px)",
                        "its centre at " + Px(el.screenCentre.x, el.screenCentre.y));
}

// Unlike ExpectInside, the two elements may belong to different windows, and only the centre of
// the first has to lie in the second. Edges count as inside, and the size of the first element
// plays no part.
ScriptRunner::Outcome ScriptRunner::ExpectCentredIn(const std::string& window, const std::string& path,
                                                    const std::string& outerWindow, const std::string& outerPath) {
    const std::string want = window + " " + path + " centred inside " + outerWindow + " " + outerPath;
    IScriptUIQueries* ui = UIQueries();
    if (!ui) return Outcome::Bad(want, "no UI in this run");
    ScriptElement el, outer;
    std::string error;
    // The second lookup runs only if the first succeeded, so error belongs to whichever of the two
    // failed.
    if (!ui->FindElement(window, path, el, error) || !ui->FindElement(outerWindow, outerPath, outer, error))
        return Outcome::Bad(want, error);
    if (!el.visible || !outer.visible) return Outcome::Bad(want, "not both visible");
    const Engine::Rect& r = outer.screenRect;
    const Engine::Vector2 c = el.screenCentre;
    if (c.x >= r.x && c.x <= r.XMax() && c.y >= r.y && c.y <= r.YMax()) return Outcome::Ok();
    return Outcome::Bad(want + " (" + Px(r.x, r.y) + " to " + Px(r.XMax(), r.YMax()) + ")",
                        "its centre at " + Px(c.x, c.y));
}

// Nothing of the battle moves for that long (beings, ships, counts and timers), or,
// with still false, something does.
ScriptRunner::Outcome ScriptRunner::ExpectBattleStill(double seconds, bool still) noexcept {
    std::ostringstream secs;
    secs << seconds;
    const std::string want = (still ? "the battle standing still for " : "the battle moving within ") + secs.str() + " s";
    IScriptGameQueries* game = g_gameQueries;
    if (!game) return Outcome::Bad(want, "no game queries registered");
    std::string before, after, error;
    if (!game->BattleSnapshot(before, error)) return Outcome::Bad(want, error);
    // Time passes through Wait, so the seconds are game time unless the game is paused. Only the
    // snapshots at both ends are compared: a change that has been undone by then counts as no
    // change.
    Outcome waited = Wait(seconds);
    if (!waited.ok) return waited;
    if (!game->BattleSnapshot(after, error)) return Outcome::Bad(want, error);
    if (!still) return before != after ? Outcome::Ok() : Outcome::Bad(want, "nothing changed");
    if (before == after) return Outcome::Ok();
    // The first line that differs says what moved.
    size_t i = 0;
    while (i < before.size() && i < after.size() && before[i] == after[i]) ++i;
    // Searching back from i - 1 finds the start of the line that holds the difference, even if the
    // difference is the line break itself. For "a 1\nb 2" against "a 1\nb 5", i is 6, the break is
    // at 3 and from is 4, so the message says "b 2" became "b 5".
    const size_t b = before.rfind('\n', i == 0 ? 0 : i - 1);
    const size_t from = b == std::string::npos ? 0 : b + 1;
    // On a last line without a break find returns npos; the length then becomes huge and substr
    // cuts it at the end of the text.
    const size_t e1 = before.find('\n', from), e2 = after.find('\n', from);
    return Outcome::Bad(want,
                        "\"" + before.substr(from, e1 - from) + "\" became \"" + after.substr(from, e2 - from) + "\"");
}

// Steps no frame of its own, so a script that wants the effect of a change in the picture has to
// let a frame pass first.
ScriptRunner::Outcome ScriptRunner::Screenshot(const std::string& file) {
    const std::string path = OutputPath(file);
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    // The error code is not looked at here: if the folder could not be made, saving the picture
    // fails and is reported below.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!Engine::Application::Instance().CaptureScreenshot(path))
        return Outcome::Bad("screenshot " + path + " saved", "it could not be written");
    return Outcome::Ok();
}

} // namespace Framework
