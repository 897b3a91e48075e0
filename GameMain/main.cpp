// quarvel: the game's executable. Parses the command line, runs a tool subcommand
// or starts the engine, the framework and the content package, registers the
// built-in game-logic module and hands over to it, then runs the main loop.
#include "GameMain/CommandLine.h"
#include "GameMain/GamePaths.h"
#include "GameMain/launcher/BuiltinResources.h"
#include "GameMain/launcher/Launcher.h"
#include "GameMain/launcher/StartLanguage.h"
#include "GameMain/QuitSignals.h"

#include "Engine/app/Application.h"
#include "Engine/app/Logger.h"
#include "Framework/Framework.h"
#include "Framework/i18n/Localization.h"
#include "Framework/automation/ScriptRunner.h"
#include "Framework/core/DataDirLock.h"
#include "Framework/core/Log.h"
#include "Framework/settings/SettingsStore.h"
#include "Framework/resource/ContentCommands.h"
#include "Framework/resource/ResourceManager.h"
#include "GameBase/LaunchOptions.h"
#include "GameBase/SingletonSystem.h"
#include "GameProto/ConfigCommands.h"
#include "GameProto/ContentTablesCheck.h"

// The one place outside the game logic that names it: its registration call.
#include "GameLogic/GameLogicModule.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using GameMain::Command;
using GameMain::ParsedCommandLine;

constexpr int kExitUsage = 2;
constexpr int kExitBusy = 3; // another game holds the data folder

int UsageError(const std::string& message) {
    std::fprintf(stderr, "quarvel: %s\n", message.c_str());
    return kExitUsage;
}

Engine::LogLevel LevelOf(const GameBase::LaunchOptions& o) {
    Engine::LogLevel level = Engine::LogLevel::Info;
    Engine::Logger::ParseLevel(o.LogLevel, level);
    return level;
}

std::vector<std::string> ContentCandidates(const GameBase::LaunchOptions& o) {
    return GameMain::GamePaths::ContentCandidates(o.ContentDir, QUARVEL_BUILD_CONTENT, QUARVEL_SOURCE_CONTENT);
}

// The package folder a tool reads: the first candidate with a manifest, else the
// first candidate (so that the tool names what it could not read).
std::string ToolContentDir(const GameBase::LaunchOptions& o) {
    auto candidates = ContentCandidates(o);
    std::string found = GameMain::GamePaths::FindContent(candidates);
    if (found.empty() && !candidates.empty()) found = candidates.front();
    return found;
}

int RunSim(const ParsedCommandLine& cl) {
    GameLogic::SimRequest r;
    r.Level = cl.Sim.Level.value_or(0);
    r.Runs = cl.Sim.Runs;
    r.Seed = cl.Sim.Seed;
    r.MaxSeconds = cl.Sim.MaxSeconds;
    r.Json = cl.Sim.Json;
    r.ShotTimes = cl.Sim.ShotTimes;
    r.ShotPrefix = cl.Sim.ShotPrefix;
    r.MoreArgs = cl.Sim.MoreArgs;
    r.ContentDir = ToolContentDir(cl.Launch);
    return GameLogic::RunSimCommand(r);
}

int RunConfig(const ParsedCommandLine& cl) {
    std::vector<std::string> args;
    if (!cl.TablesDir.empty()) args = {"--tables", cl.TablesDir};
    if (!cl.TableName.empty()) {
        args.push_back("--table");
        args.push_back(cl.TableName);
    }
    if (cl.TablesDir.empty()) {
        // Tables come from the content package through the engine's asset source.
        std::string dir = ToolContentDir(cl.Launch), error;
        auto& resources = Framework::ResourceManager::Instance();
        if (dir.empty() || !resources.InitPackage(dir, &error)) {
            std::fprintf(stderr, "quarvel: no readable content package%s%s\n", error.empty() ? "" : ": ", error.c_str());
            return 1;
        }
        resources.InstallAsAssetSource();
    }
    return cl.Cmd == Command::ConfigDump ? GameConfig::ConfigCommands::Dump(args, std::cout, std::cerr)
                                         : GameConfig::ConfigCommands::Check(args, std::cout, std::cerr);
}

int RunContent(const ParsedCommandLine& cl) {
    std::string dir = ToolContentDir(cl.Launch);
    if (dir.empty()) {
        std::fprintf(stderr, "quarvel: no content package found (give --content DIR)\n");
        return 1;
    }
    if (cl.Cmd == Command::ContentVerify) {
        // The launcher's own check of what it installs: every table decodes, with rows.
        auto tables = [](const std::string& root, const Framework::Manifest& m) {
            std::vector<Framework::ContentProblem> problems;
            auto read = [&](const std::string& asset, std::vector<uint8_t>& out) {
                const Framework::AssetInfo* a = m.Find(asset);
                if (!a) return false;
                std::ifstream in(root + "/" + a->path, std::ios::binary);
                out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                return bool(in) || in.eof();
            };
            for (const std::string& line : GameConfig::ContentTablesCheck::Run(read)) {
                const size_t colon = line.find(':');
                const Framework::AssetInfo* a = m.Find(line.substr(0, colon));
                problems.push_back({a ? a->name : "", a ? a->path : "", line.substr(colon + 2)});
            }
            return problems;
        };
        return Framework::ContentCommands::Verify(dir, std::cout, std::cerr, tables);
    }
    return cl.Cmd == Command::ContentInfo ? Framework::ContentCommands::Info(dir, std::cout, std::cerr)
                                          : Framework::ContentCommands::List(dir, std::cout, std::cerr);
}

void SetupLogging(const GameBase::LaunchOptions& o) {
    std::string logDir = GameMain::GamePaths::LogDir(o.DataDir), error;
    std::string logFile;
    if (GameMain::GamePaths::EnsureDir(logDir, error)) logFile = logDir + "/quarvel.log";
    Engine::Logger::Init(logFile, LevelOf(o));
    if (logFile.empty()) Engine::Logger::Write(Engine::LogLevel::Warning, "Logging to the console only: " + error);
}

// False when an explicitly given package cannot be read (the run stops); the
// default candidates only warn, the launcher reports a missing package itself.
bool InitContent(const GameBase::LaunchOptions& o) {
    auto& resources = Framework::ResourceManager::Instance();
    Framework::PlayMode mode = Framework::PlayMode::Offline;
    Framework::ParsePlayMode(o.Mode, mode);
    resources.SetPlayMode(mode);
    // The launcher's windows are built in: served even when no package can be read.
    GameMain::RegisterBuiltinResources();
    resources.InstallAsAssetSource();
    resources.InstallFrameHook();
    const auto candidates = ContentCandidates(o);
    const std::string dir = GameMain::GamePaths::FindContent(candidates);
    std::string error;
    if (dir.empty() || !resources.InitPackage(dir, &error)) {
        std::string what = error.empty() ? "no content package with a manifest.json" : error;
        if (!o.ContentDir.empty()) {
            Engine::Logger::Write(Engine::LogLevel::Error,
                                  "Content package " + o.ContentDir + " cannot be read: " + what);
            std::fprintf(stderr, "quarvel: content package %s cannot be read: %s\n", o.ContentDir.c_str(), what.c_str());
            return false;
        }
        Engine::Logger::Write(Engine::LogLevel::Warning, "No content package: " + what);
        return true;
    }
    Engine::Application::Instance().SetWindowIcon("AppIcon");
    Engine::Logger::Write(Engine::LogLevel::Info, "Content package: " + dir);
    return true;
}

// A data folder that exists and can be read but not written (a read-only disk).
bool ReadOnlyFolder(const std::string& dir) {
    return ::access(dir.c_str(), R_OK | X_OK) == 0 && ::access(dir.c_str(), W_OK) != 0 &&
           (errno == EROFS || errno == EACCES);
}

// The language the player chose (this run's --language, else the stored one, else
// the desktop's), with its catalogue from the shipped package, for a message shown
// before the game starts. Reads the other game's folder and changes nothing in it.
void SpeakTheChosenLanguage(const GameBase::LaunchOptions& o, const std::string& dataDir) {
    using Framework::Localization;
    auto& resources = Framework::ResourceManager::Instance();
    const std::string content = GameMain::GamePaths::FindContent(ContentCandidates(o));
    if (!content.empty() && resources.InitPackage(content)) resources.InstallAsAssetSource();
    Localization::Instance().SetLanguage(GameMain::StartLanguage::Resolve(o.Language, dataDir));
}

int Play(const ParsedCommandLine& cl) {
    const GameBase::LaunchOptions& o = cl.Launch;
    std::string error;
    const std::string dataDir = GameMain::GamePaths::DataDir(o.DataDir);
    if (!GameMain::GamePaths::EnsureDir(dataDir, error)) {
        std::fprintf(stderr, "quarvel: %s\n", error.c_str());
        return 1;
    }
    // Before anything reads the profile or opens the log: a second game on this
    // folder would save its stale copy over the first one's progress.
    Framework::DataDirLock lock;
    bool readOnly = false;
    switch (lock.Acquire(dataDir, error)) {
    case Framework::DataDirLock::Result::Locked: break;
    case Framework::DataDirLock::Result::HeldByOther: {
        SpeakTheChosenLanguage(o, dataDir);
        const std::string text = Framework::Log::Format(
            Framework::Tr(N_("游戏已在运行，它正在使用数据文件夹{0}：本次启动退出")), dataDir);
        std::fprintf(stderr, "quarvel: %s\n", text.c_str());
        // Started from a desktop icon nobody reads stderr.
        if (!o.Headless) Engine::Application::ShowErrorBox("Quarvel", text);
        return kExitBusy;
    }
    case Framework::DataDirLock::Result::Error:
        if (!ReadOnlyFolder(dataDir)) {
            std::fprintf(stderr, "quarvel: %s\n", error.c_str());
            if (!o.Headless) Engine::Application::ShowErrorBox("Quarvel", error);
            return 1;
        }
        // Nothing can be written there, so no other game can save over this one's
        // progress either: the game starts and keeps nothing.
        readOnly = true;
        break;
    }
    GameBase::LaunchOptions resolved = o;
    resolved.DataDir = dataDir;
    resolved.AppVersion = QUARVEL_VERSION;
    GameBase::LaunchOptions::SetCurrent(resolved);

    SetupLogging(o);

    // A script is read before anything starts, so a broken one costs no start-up;
    // its log capture then sees every line of the run.
    std::unique_ptr<Framework::ScriptRunner> script;
    if (!o.Script.empty()) {
        script = std::make_unique<Framework::ScriptRunner>();
        script->SetFailureShotDir(GameMain::GamePaths::LogDir(o.DataDir));
        if (!script->Load(o.Script, error)) {
            std::fprintf(stderr, "quarvel: script %s\n", error.c_str());
            return Framework::ScriptRunner::ExitBadScript;
        }
    }

    Engine::AppOptions app;
    app.headless = o.Headless;
    app.width = o.WindowWidth;
    app.height = o.WindowHeight;
    app.pixelRatio = o.PixelRatio;
    app.fullscreen = o.Fullscreen;
    app.worldScale = o.WorldScale;
    app.hasSeed = o.Seed.has_value();
    app.seed = o.Seed.value_or(0);
    // A script sees the same game time per frame with or without a window.
    app.fixedFrameTime = script != nullptr;
    auto& engine = Engine::Application::Instance();
    if (!engine.Init(app)) {
        std::fprintf(stderr, "quarvel: the engine could not start (see the log)\n");
        return 1;
    }
    // Both generators take --seed here: the engine's in Init, the framework's in Install.
    Framework::InstallOptions fw;
    fw.dataDir = dataDir;
    fw.hasSeed = o.Seed.has_value();
    fw.seed = o.Seed.value_or(0);
    Framework::Install(fw);
    if (readOnly) Framework::SettingsStore::Instance().SetReadOnly(true);
    if (!InitContent(resolved)) {
        engine.Shutdown();
        return 1;
    }
    if (readOnly) {
        SpeakTheChosenLanguage(o, dataDir);
        const std::string text = Framework::Log::Format(
            Framework::Tr(N_("数据文件夹{0}无法写入：游戏照常开始，但本次进度不会保存")), dataDir);
        Engine::Logger::Write(Engine::LogLevel::Warning,
                              "Read-only data folder " + dataDir + " (" + error + "): progress is not kept");
        std::fprintf(stderr, "quarvel: %s\n", text.c_str());
        if (!o.Headless) Engine::Application::ShowErrorBox("Quarvel", text);
    }

    GameMain::QuitSignals::Install();
    engine.AddCallback(Engine::Phase::EndOfFrame, [] {
        if (GameMain::QuitSignals::Requested() && !Engine::Application::Instance().IsQuitting()) {
            Engine::Logger::Write(Engine::LogLevel::Info, "Quit requested by signal");
            Engine::Application::Instance().Quit(0);
        }
    });

    GameLogic::RegisterGameLogicModule();
    // The launcher's chain runs on the procedure machine from the first frame and
    // ends by handing over to GameApp.Entrance of the built-in module.
    GameMain::Launcher::Configure(resolved, GameMain::GamePaths::FindContent(ContentCandidates(resolved)),
                                  QUARVEL_VERSION);
    GameMain::Launcher::Start();

    int code = script ? script->Run(o.Frames) : engine.Run(o.Frames);
    if (!o.Screenshot.empty() && !engine.CaptureScreenshot(o.Screenshot)) {
        std::fprintf(stderr, "quarvel: screenshot %s could not be saved (see the log)\n", o.Screenshot.c_str());
        if (code == 0) code = 1;
    }
    // The engine's shutdown runs the framework's (destroy hooks, pending settings
    // saved); the singletons go after it. The process ends next: the audio device
    // is not waited for.
    engine.Shutdown(Engine::Application::ShutdownMode::ProcessExit);
    GameBase::SingletonSystem::Release();
    // The shutdown retried what was pending; a progress still not on disk is a failure.
    auto& settings = Framework::SettingsStore::Instance();
    if (settings.LastSaveFailed()) {
        std::fprintf(stderr, "quarvel: the last save failed: %s\n", settings.LastSaveError().c_str());
        if (code == 0) code = 1;
    }
    Engine::Logger::Flush();
    return code;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    ParsedCommandLine cl;
    std::string error;
    if (!GameMain::CommandLine::Parse(args, cl, error)) return UsageError(error + " (see --help)");

    switch (cl.Cmd) {
    case Command::Help: std::fputs(GameMain::CommandLine::Usage().c_str(), stdout); return 0;
    case Command::Version: std::puts(GameMain::CommandLine::VersionLine(QUARVEL_VERSION).c_str()); return 0;
    case Command::Sim:
        // Results go to stdout; the log (stderr) keeps to warnings unless asked, so a
        // terminal shows the result lines alone.
        Engine::Logger::Init("", cl.LogLevelGiven ? LevelOf(cl.Launch) : Engine::LogLevel::Warning);
        return RunSim(cl);
    case Command::ConfigDump:
    case Command::ConfigCheck: Engine::Logger::Init("", LevelOf(cl.Launch)); return RunConfig(cl);
    case Command::ContentInfo:
    case Command::ContentList:
    case Command::ContentVerify: Engine::Logger::Init("", LevelOf(cl.Launch)); return RunContent(cl);
    case Command::Play: break;
    }
    return Play(cl);
}
