#pragma once
// Collects log lines written while it lives.
#include "Engine/app/Logger.h"

#include <string>
#include <vector>

struct LogCapture {
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;
    int id = 0;

    LogCapture() { id = Engine::Logger::AddListener(&LogCapture::OnLine, this); }
    ~LogCapture() { Engine::Logger::RemoveListener(id); }

    int Count(Engine::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& l : lines)
            if (l.level == level && l.text == text) ++n;
        return n;
    }

private:
    static void OnLine(void* user, Engine::LogLevel level, std::string_view message) {
        static_cast<LogCapture*>(user)->lines.push_back({level, std::string(message)});
    }
};
