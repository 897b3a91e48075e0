/*
 * Registers with the engine's logger on construction and unregisters on destruction. The logger is
 * given this object's address, so a capture must stay where it was built; the text is copied
 * because a string_view owns nothing.
 */
#pragma once
// Collects log lines written while it lives (tests only).
#include "Engine/app/Logger.h"

#include <string>
#include <vector>

struct LogCapture {
    std::vector<std::pair<Engine::LogLevel, std::string>> lines;
    int id;
    LogCapture() {
        id = Engine::Logger::AddListener(
            [](void* self, Engine::LogLevel level, std::string_view msg) {
                static_cast<LogCapture*>(self)->lines.emplace_back(level, std::string(msg));
            },
            this);
    }
    ~LogCapture() { Engine::Logger::RemoveListener(id); }
    bool Contains(const std::string& text) const {
        for (auto& l : lines)
            if (l.second.find(text) != std::string::npos) return true;
        return false;
    }
};
