#pragma once
// Log: the game's logger. Messages take positional "{0}" placeholders (the form the
// game's texts are written in) and go to Engine::Logger, which owns the sinks.
// A bad format string never throws: the raw text is logged with a note instead.
#include "Engine/app/Logger.h"

#include <fmt/core.h>

#include <stdexcept>

#include <string>
#include <string_view>

namespace Framework {

class Log {
public:
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            return std::string(format);
        } else {
            try {
                return fmt::vformat(format, fmt::make_format_args(args...));
            } catch (const std::runtime_error& e) { // fmt::format_error
                return FormatFailed(format, e.what());
            }
        }
    }

    template <class... Args>
    static void Debug(std::string_view format, const Args&... args) {
        Write(Engine::LogLevel::Debug, format, args...);
    }
    template <class... Args>
    static void Info(std::string_view format, const Args&... args) {
        Write(Engine::LogLevel::Info, format, args...);
    }
    template <class... Args>
    static void Warning(std::string_view format, const Args&... args) {
        Write(Engine::LogLevel::Warning, format, args...);
    }
    template <class... Args>
    static void Error(std::string_view format, const Args&... args) {
        Write(Engine::LogLevel::Error, format, args...);
    }
    template <class... Args>
    static void Fatal(std::string_view format, const Args&... args) {
        Write(Engine::LogLevel::Fatal, format, args...);
    }

    // An assertion that only logs (at error level); it never stops the program.
    // Returns the condition so callers can write `if (!Log::Assert(x, "...")) return;`.
    template <class... Args>
    static bool Assert(bool condition, std::string_view format, const Args&... args) {
        if (!condition) Write(Engine::LogLevel::Error, format, args...);
        return condition;
    }

    template <class... Args>
    static void Write(Engine::LogLevel level, std::string_view format, const Args&... args) {
        // Always formatted: the logger's listeners (a script's wait-log) see lines
        // below the console level too. A line without arguments is passed as it is:
        // the computer opponents write several per launch, and a copy would allocate.
        if constexpr (sizeof...(Args) == 0) Engine::Logger::Write(level, format);
        else Engine::Logger::Write(level, Format(format, args...));
    }

    // The state folder for logs: dir when given, else $XDG_STATE_HOME/quarvel, else
    // ~/.local/state/quarvel.
    static std::string StateDir(const std::string& dir = {});
    // Creates the state folder and starts logging to "quarvel.log" in it (console too).
    // Returns the log file path, or "" when the folder cannot be made (console only).
    static std::string SetupLogFile(const std::string& dir, Engine::LogLevel level);

private:
    static std::string FormatFailed(std::string_view format, const char* reason);
};

} // namespace Framework
