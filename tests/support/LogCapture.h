#pragma once
// Collects the log lines written while it lives, for assertions in tests.
#include "Engine/app/Logger.h"

#include <string>
#include <string_view>
#include <vector>

struct LogCapture {
    struct Line {
        Engine::LogLevel level;
        std::string text;
    };
    std::vector<Line> lines;

    LogCapture() { m_id = Engine::Logger::AddListener(&LogCapture::OnLine, this); }
    ~LogCapture() { Engine::Logger::RemoveListener(m_id); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines at this level that read exactly this text.
    int Count(Engine::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const auto& l : lines)
            if (l.level == level && l.text == text) ++n;
        return n;
    }
    // Lines at any level that contain this text.
    int CountContaining(std::string_view text) const {
        int n = 0;
        for (const auto& l : lines)
            if (l.text.find(text) != std::string::npos) ++n;
        return n;
    }
    bool Contains(std::string_view text) const { return CountContaining(text) > 0; }

private:
    static void OnLine(void* user, Engine::LogLevel level, std::string_view message) {
        static_cast<LogCapture*>(user)->lines.push_back({level, std::string(message)});
    }
    int m_id = 0;
};
