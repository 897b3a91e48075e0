#pragma once
// Small helpers shared by the fuzz entry functions: a quiet log, an asset source
// that serves one in-memory asset, a scratch folder on a RAM disk when there is
// one, and a failure that stops both libFuzzer and the corpus replay.
#include "Engine/app/AssetSource.h"
#include "Engine/app/Logger.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace FuzzSupport {

// Logging every rejected input costs more than parsing it; QUARVEL_FUZZ_LOG=1
// keeps the log on to look at one input.
inline void Quiet() {
    if (!std::getenv("QUARVEL_FUZZ_LOG")) Engine::Logger::SetLevel(Engine::LogLevel::Off);
}

// A property the parser promises that did not hold: report and abort so the
// input is kept as a crash.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz property failed: %s\n", what);
    std::abort();
}

// Serves the current input under one asset name; everything else is missing.
class OneAssetSource : public Engine::IAssetSource {
public:
    explicit OneAssetSource(std::string name) : m_name(std::move(name)) {}
    void SetBytes(const uint8_t* data, size_t size) { m_bytes.assign(data, data + size); }
    bool ReadBytes(const std::string& assetName, std::vector<uint8_t>& out, std::string* error) override {
        if (assetName != m_name) {
            if (error) *error = "asset '" + assetName + "' not found";
            return false;
        }
        out = m_bytes;
        return true;
    }
    bool Exists(const std::string& assetName) const override { return assetName == m_name; }

private:
    std::string m_name;
    std::vector<uint8_t> m_bytes;
};

// A fresh folder for this process, on /dev/shm when it exists (saves fsync).
inline std::string ScratchDir(const char* tag) {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
    std::filesystem::path dir = base / (std::string("quarvel-fuzz-") + tag + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir, ec);
    return dir.string();
}

inline void EmptyDir(const std::string& dir) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) std::filesystem::remove_all(e.path(), ec);
}

} // namespace FuzzSupport
