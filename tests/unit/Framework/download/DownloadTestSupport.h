#pragma once
// Shared pieces of the download tests: a package folder on disk, manifest entries
// from contents, and a main-loop pump with a step limit.
#include "Framework/async/TaskScheduler.h"
#include "Framework/resource/Manifest.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/resource/Sha256.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace DownloadTest {

inline Framework::AssetInfo Info(const std::string& name, const std::string& path, const std::string& content) {
    Framework::AssetInfo a;
    a.name = name;
    a.path = path;
    a.size = content.size();
    a.sha256 = Framework::Sha256::Hex(content.data(), content.size());
    a.kind = "data";
    return a;
}

// Writes files and their manifest into dir; returns the manifest.
inline Framework::Manifest WritePackage(const std::string& dir, const std::string& version,
                                        const std::map<std::string, std::string>& nameToContent) {
    Framework::Manifest m;
    m.SetVersion(version);
    for (const auto& [name, content] : nameToContent) {
        const std::string path = "data/" + name + ".bin";
        std::filesystem::create_directories(dir + "/data");
        std::ofstream(dir + "/" + path, std::ios::binary) << content;
        m.Add(Info(name, path, content));
    }
    std::string error;
    m.SaveFile(dir + "/manifest.json", error);
    return m;
}

// Runs frames (tasks, resource manager) until done() or the step limit.
template <class F>
bool Pump(F done, Framework::ResourceManager& rm, int maxSteps = 4000) {
    for (int i = 0; i < maxSteps; ++i) {
        Framework::TaskScheduler::Instance().Update(1.f / 60.f, 1.f / 60.f);
        rm.Update(1.f / 60.f);
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace DownloadTest
