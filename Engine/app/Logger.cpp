/*
 * Sends each message to an spdlog logger if it passes the level, then to the registered listeners
 * whatever the level. One function-local static holds the logger, the level and the listeners, so
 * logging works before Init, which later swaps in a logger with its own sinks and leaves the
 * listeners registered.
 */
#include "Engine/app/Logger.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <vector>

namespace Engine {
namespace {

struct ListenerSlot {
    int id;
    Logger::Listener fn;
    void* user;
};

struct LoggerState {
    std::shared_ptr<spdlog::logger> logger;
    LogLevel level = LogLevel::Info;
    std::vector<ListenerSlot> listeners;
    int nextListener = 1;
    // Set while listeners run, so that a line logged by one of them reaches the logger but no
    // listener.
    bool inListener = false;
};

LoggerState& State() {
    static LoggerState s;
    return s;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
    switch (l) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Fatal: return spdlog::level::critical;
    case LogLevel::Off: return spdlog::level::off;
    }
    // Reached only by a value outside the enum.
    return spdlog::level::info;
}

// Builds a console-only logger on first use, at the level already stored in the state; Init
// replaces it.
spdlog::logger& Get() {
    auto& s = State();
    if (!s.logger) {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s.logger = std::make_shared<spdlog::logger>("quarvel", console);
        s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        s.logger->set_level(ToSpd(s.level));
    }
    return *s.logger;
}

} // namespace

void Logger::Init(const std::string& filePath, LogLevel level, size_t maxFileBytes, size_t keptFiles) {
    auto& s = State();
    s.level = level;
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!filePath.empty()) {
        try {
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(filePath, maxFileBytes, keptFiles));
        } catch (const std::exception& e) {
            // A log file we cannot open must not stop the game; say so on the console.
            fprintf(stderr, "cannot open log file %s: %s\n", filePath.c_str(), e.what());
        }
    }
    s.logger = std::make_shared<spdlog::logger>("quarvel", sinks.begin(), sinks.end());
    s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    s.logger->set_level(ToSpd(level));
    // Warnings and worse are flushed at once; lesser lines may stay buffered until Flush or a
    // later warning.
    s.logger->flush_on(spdlog::level::warn);
}

void Logger::SetLevel(LogLevel level) {
    State().level = level;
    Get().set_level(ToSpd(level));
}

LogLevel Logger::Level() { return State().level; }

void Logger::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // Levels compare by enum order: at Warning (2), Info (1) is dropped and Error (3) passes. Off
    // is the highest value and would pass every threshold, hence the second test. The message is
    // an argument to "{}", so braces inside it print as they are.
    if (level >= s.level && level != LogLevel::Off) Get().log(ToSpd(level), "{}", message);
    // Listeners see every line, whatever the console level, so that scripts can
    // wait on debug lines too. A listener that logs does not recurse.
    if (!s.listeners.empty() && !s.inListener) {
        s.inListener = true;
        // Iterating a copy lets a listener add or remove listeners without invalidating the loop;
        // one removed meanwhile still gets this line.
        auto copy = s.listeners;
        for (auto& l : copy) l.fn(l.user, level, message);
        s.inListener = false;
    }
}

void Logger::Flush() { Get().flush(); }

int Logger::AddListener(Listener fn, void* user) {
    auto& s = State();
    // Ids start at 1 and are not reused after removal, so a stale id cannot remove a newer
    // listener.
    int id = s.nextListener++;
    s.listeners.push_back({id, fn, user});
    return id;
}

void Logger::RemoveListener(int id) {
    auto& v = State().listeners;
    for (auto it = v.begin(); it != v.end(); ++it)
        if (it->id == id) {
            v.erase(it);
            return;
        }
}

// Matching is exact and case-sensitive: "Info" returns false and leaves out unchanged.
bool Logger::ParseLevel(std::string_view t, LogLevel& out) {
    if (t == "debug") out = LogLevel::Debug;
    else if (t == "info") out = LogLevel::Info;
    else if (t == "warning" || t == "warn") out = LogLevel::Warning;
    else if (t == "error") out = LogLevel::Error;
    else if (t == "fatal") out = LogLevel::Fatal;
    else return false;
    return true;
}

} // namespace Engine
