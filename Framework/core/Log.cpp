/*
 * Chooses the folder for the log, creates it and points Engine::Logger at a file inside it, and
 * supplies the fallback text for messages that could not be formatted.
 */
#include "Framework/core/Log.h"

#include "Framework/core/Utility.h"

#include <filesystem>
#include <system_error>

namespace Framework {

std::string Log::FormatFailed(std::string_view format, const char* reason) {
    // Keep the text: a bad placeholder must not hide the message it was part of.
    return std::string(format) + " [format error: " + reason + "]";
}

std::string Log::StateDir(const std::string& dir) {
    if (!dir.empty()) return dir;
    std::string base = Utility::GetEnv("XDG_STATE_HOME");
    if (base.empty()) {
        std::string home = Utility::GetEnv("HOME");
        // With neither variable set, the folder becomes ./quarvel, relative to the working
        // directory.
        base = home.empty() ? std::string(".") : home + "/.local/state";
    }
    return base + "/quarvel";
}

std::string Log::SetupLogFile(const std::string& dir, Engine::LogLevel level) {
    const std::string folder = StateDir(dir);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        // Init comes before Error because the message goes out through that same logger.
        Engine::Logger::Init("", level);
        Error("cannot create log folder {0}: {1}", folder, ec.message());
        return {};
    }
    std::string path = folder + "/quarvel.log";
    Engine::Logger::Init(path, level);
    return path;
}

} // namespace Framework
