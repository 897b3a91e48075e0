#pragma once
// The process-wide log sink shared by every layer (console + optional file).
// Kept free of spdlog/fmt so that widely included headers stay light; the
// Framework's Log adds the game's "{0}" formatting on top of this.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Debug = 0, Info, Warning, Error, Fatal, Off };

class Logger {
public:
    // Console sink always; a file sink when filePath is not empty. Safe to call again.
    // The file never grows past maxFileBytes: it then becomes "<stem>.1<ext>" (the
    // older ones move up to "<stem>.<keptFiles><ext>", the oldest is dropped).
    static constexpr size_t DefaultMaxFileBytes = 4u << 20;
    static constexpr size_t DefaultKeptFiles = 3;
    static void Init(const std::string& filePath, LogLevel level, size_t maxFileBytes = DefaultMaxFileBytes,
                     size_t keptFiles = DefaultKeptFiles);
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    static void Write(LogLevel level, std::string_view message);
    static void Flush();

    // Every written line is also passed to these listeners (the automation
    // scripts' wait-log / expect-log read the log this way). Returns an id.
    using Listener = void (*)(void* user, LogLevel level, std::string_view message);
    static int AddListener(Listener fn, void* user);
    static void RemoveListener(int id);

    static bool ParseLevel(std::string_view text, LogLevel& out);
};

} // namespace Engine
