/*
 * Indexes a folder tree by file stem, then answers lookups and reads from that index alone.
 * Scanning and aliasing fill the same map, so a file created later stays unknown until it is
 * scanned or aliased. Contents are not cached: each read opens the stored path again.
 */
#include "Engine/app/DirectoryAssetSource.h"

#include "Engine/app/Logger.h"

#include <filesystem>
#include <fstream>

namespace Engine {

int DirectoryAssetSource::Scan(const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    int added = 0;
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
    if (ec) {
        Logger::Write(LogLevel::Warning, "Asset folder '" + root + "' cannot be read: " + ec.message());
        return 0;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (!it->is_regular_file(ec)) continue;
        std::string name = it->path().stem().string();
        // emplace leaves an existing entry alone: with "a/Planet.json" indexed, "b/Planet.png" is
        // not added. Scanning the same root twice adds 0 and logs nothing, since the paths match.
        auto [pos, inserted] = m_files.emplace(name, it->path().string());
        if (inserted) ++added;
        else if (pos->second != it->path().string())
            Logger::Write(LogLevel::Debug, "Asset name '" + name + "' also at '" + it->path().string() +
                                               "'; keeping '" + pos->second + "'");
    }
    return added;
}

void DirectoryAssetSource::Alias(const std::string& assetName, const std::string& filePath) {
    // Unlike Scan, this overwrites an existing entry, and a later Scan cannot displace it.
    m_files[assetName] = filePath;
}

std::string DirectoryAssetSource::PathOf(const std::string& assetName) const {
    auto it = m_files.find(assetName);
    return it == m_files.end() ? std::string() : it->second;
}

bool DirectoryAssetSource::Exists(const std::string& assetName) const { return m_files.count(assetName) != 0; }

bool DirectoryAssetSource::ReadBytes(const std::string& assetName, std::vector<uint8_t>& out, std::string* error) {
    auto it = m_files.find(assetName);
    if (it == m_files.end()) {
        if (error) *error = "asset '" + assetName + "' not found";
        return false;
    }
    std::ifstream f(it->second, std::ios::binary);
    if (!f) {
        if (error) *error = "asset '" + assetName + "' cannot be opened (" + it->second + ")";
        return false;
    }
    // Replaces whatever out held; an empty file succeeds with an empty buffer.
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    if (f.bad()) {
        if (error) *error = "asset '" + assetName + "' read failed (" + it->second + ")";
        return false;
    }
    return true;
}

} // namespace Engine
