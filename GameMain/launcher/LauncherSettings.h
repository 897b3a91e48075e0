#pragma once
// LauncherSettings: the framework settings the launcher reads (update data, content
// servers, update-while-playing, the game-logic module names), the device facts it
// asks about (network, mobile data) and how it quits. Filled once by main() from
// the command line and the settings store; tests fill their own. Plain values.
#include <functional>
#include <string>
#include <vector>

namespace GameMain {

struct LauncherSettings {
    // Remote update data: enabled by giving its address (--update-url).
    bool EnableUpdateData = false;
    std::string UpdateDataUrl;
    // Content servers for host and web mode (--server, or the update data).
    std::string HostServerURL;
    std::string FallbackHostServerURL;
    bool UpdatableWhilePlaying = false;
    // The shipped package and the device content folder (under the data folder).
    std::string BuiltinContentDir;
    std::string DeviceContentDir;
    std::string AppVersion = "0.0.0";
    // Editor mode only: the language the editor chose ("" = none).
    std::string EditorLanguage;
    // The language the command line asks for this run ("" = stored or the desktop's).
    std::string ForcedLanguage;
    // Game-logic modules are built into the executable and found in the module
    // registry by these names; nothing is ever loaded from content packages.
    std::string MainLogicLibrary = "GameLogic";
    std::vector<std::string> LogicLibraries{"GameLogic"};
    std::string MainLogicType = "GameLogic.GameApp";

    // Device facts (desktop: always connected, never on mobile data).
    std::function<bool()> IsNetworkReachable;
    std::function<bool()> IsMobileData;
    // Ends the app (default: the Application quits with the code).
    std::function<void(int exitCode)> QuitApp;

    static LauncherSettings& Current();
    bool NetworkReachable() const { return !IsNetworkReachable || IsNetworkReachable(); }
    bool MobileData() const { return IsMobileData && IsMobileData(); }
    void Quit(int exitCode) const;
};

} // namespace GameMain
