/*
 * Keeps the one process-wide settings object and ends the app through it; an installed QuitApp
 * takes the place of the engine's own quit.
 */
#include "GameMain/launcher/LauncherSettings.h"

#include "Engine/app/Application.h"
#include "Engine/app/Logger.h"

namespace GameMain {

LauncherSettings& LauncherSettings::Current() {
    static LauncherSettings settings;
    return settings;
}

void LauncherSettings::Quit(int exitCode) const {
    Engine::Logger::Write(Engine::LogLevel::Info, "Launcher: quitting the app (exit " + std::to_string(exitCode) + ")");
    if (QuitApp) QuitApp(exitCode);
    else Engine::Application::Instance().Quit(exitCode);
}

} // namespace GameMain
