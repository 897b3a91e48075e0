#pragma once
// Small helpers shared by the fuzz entry functions: a quiet log, an asset source
// that serves one in-memory asset, a scratch folder on a RAM disk when there is
// one, and a failure that stops both libFuzzer and the corpus replay.
#include "Engine/app/Application.h"
#include "Engine/app/AssetSource.h"
#include "Engine/app/Logger.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Prefab.h"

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

// The headless engine the object-tree entries instance into, with a small
// screen, a fixed seed, a quiet log and source serving the fuzz input.
inline void StartHeadlessEngine(OneAssetSource& source) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Engine::AppOptions o;
    o.headless = true;
    o.width = 270;
    o.height = 480;
    o.hasSeed = true;
    o.seed = 1;
    if (!Engine::Application::Instance().Init(o)) Fail("headless application did not start");
    Quiet();
    Engine::SetAssetSource(&source);
}

// The input as a prefab named assetName: instanced under parent (the scene when
// null), one frame of life, destroyed, and the frame that frees it.
inline void InstanceForOneFrame(OneAssetSource& source, const char* assetName, const uint8_t* data, size_t size,
                                Engine::Transform* parent = nullptr) {
    auto& app = Engine::Application::Instance();
    source.SetBytes(data, size);
    Engine::Prefab::Unload(assetName);
    Engine::Handle<Engine::GameObject> go = Engine::Prefab::Instantiate(assetName, parent);
    app.Step();
    if (go) Engine::GameObject::Destroy(go.Get());
    app.Step();
}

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
