#pragma once
// LaunchOptions: what the command line asked of this run, parsed once by the
// executable and read by any module (the launcher, login, ads, scripts, level
// loading). Plain values; Current() is the process-wide copy set by main().
#include <cstdint>
#include <optional>
#include <string>

namespace GameBase {

struct LaunchOptions {
    bool Headless = false;
    std::string AppVersion;       // the executable's version, set by main
    std::string DataDir;          // empty: $XDG_DATA_HOME/quarvel
    std::string ContentDir;       // empty: the build's or the installed package
    std::string Mode = "offline"; // editor | offline | host | web
    bool ModeGiven = false;
    std::string Server;    // content server URL (overrides the setting)
    std::string UpdateUrl; // remote update data; non-empty enables it
    std::optional<uint64_t> Seed;
    std::string Script;       // automation script file
    std::optional<int> Level; // load this level once the game has started
    std::string Account;      // sign in to the local store platform as this name
    int Compliance = 500;     // the local store platform's compliance result
    std::string AdResult;     // complete | skip | fail | load-error; empty: the player decides
    int64_t Frames = -1;      // stop after N frames; -1: run until quit
    std::string Screenshot;   // PNG saved when the run ends
    int WindowWidth = 0;      // 0: fit the desktop
    int WindowHeight = 0;
    float PixelRatio = 1.f; // headless: pixels per point, as a phone's screen has
    bool Fullscreen = false;
    float WorldScale = 0.f;        // the world's share of the screen resolution; 0: from the frame time
    std::string LogLevel = "info"; // debug | info | warning | error | fatal
    bool Dev = false;              // developer window on F12
    std::string Language;          // ChineseSimplified | ChineseTraditional | English; empty: stored or desktop

    static const LaunchOptions& Current();
    static void SetCurrent(const LaunchOptions& options);
};

} // namespace GameBase
