#pragma once
// Launcher: sets the launcher up from the run's options and starts the procedure
// chain on the procedure machine. Owns nothing: the procedures belong to the
// ProcedureManager, the settings to LauncherSettings.
#include "GameBase/LaunchOptions.h"

#include <string>

namespace GameMain {

class Launcher {
public:
    // Play mode, content servers (--server), update data (--update-url), the
    // shipped package and the device content folder "<data>/content".
    static void Configure(const GameBase::LaunchOptions& options, const std::string& builtinContentDir,
                          const std::string& appVersion);
    // Builds the machine with the twelve procedures and starts at ProcedureLaunch.
    // Registers the launcher's layout components first.
    static bool Start();
    static void RegisterComponents();
};

} // namespace GameMain
