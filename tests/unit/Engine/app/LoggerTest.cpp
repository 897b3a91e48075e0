// The log file: bounded in size and in the number of files it keeps.
#include "Engine/app/Logger.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

TEST(Logger, TheLogFileRotatesIntoAFewFilesOfBoundedSize) {
    // The process id keeps test runs at the same time apart.
    const fs::path dir = fs::temp_directory_path() / ("quarvel-log-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    constexpr size_t kMax = 4096;
    Engine::Logger::Init((dir / "quarvel.log").string(), Engine::LogLevel::Info, kMax, 2);
    const std::string line(100, 'x');
    // At least 50,000 bytes against room for 3 x 4096 = 12,288, so old files must be dropped, not
    // just renamed.
    for (int i = 0; i < 500; ++i) Engine::Logger::Write(Engine::LogLevel::Info, line); // ~60 kB
    Engine::Logger::Flush();
    // Done before the folder is listed and deleted, so that no log file is still open then.
    Engine::Logger::Init("", Engine::LogLevel::Info); // closes the file

    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) {
        names.push_back(e.path().filename().string());
        EXPECT_LE(fs::file_size(e.path()), kMax) << names.back();
    }
    // Directory order is unspecified, so the names are sorted before comparing. The live file and
    // two older ones must remain.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"quarvel.1.log", "quarvel.2.log", "quarvel.log"}));
    fs::remove_all(dir);
}
