// The ResourceManager's remote side (host and web play modes): version request,
// manifest update, missing-file count and the downloader. Kept apart from the
// local loading code, which needs no network.
#include "Framework/resource/ResourceManager.h"

#include "Engine/app/Logger.h"
#include "Framework/resource/Downloader.h"
#include "Framework/core/DurableFile.h"
#include "Framework/resource/WebRequest.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <set>

namespace Framework {

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersionFile = "package.version";
constexpr const char* kManifestFile = "manifest.json";

std::string Trim(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// A version is shown and used in file names: short, plain characters only.
bool IsValidVersion(const std::string& v) {
    if (v.empty() || v.size() > 64) return false;
    for (char c : v)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_') return false;
    return true;
}

std::vector<std::string> Servers(const std::string& host, const std::string& fallback) {
    std::vector<std::string> list;
    if (!host.empty()) list.push_back(host);
    if (!fallback.empty() && fallback != host) list.push_back(fallback);
    return list;
}

// The version the device folder's record vouches for; "" when there is none.
std::string RecordedVersion(const std::string& cacheDir) {
    return Trim(DurableFile::ReadAll(cacheDir + "/" + kVersionFile));
}

} // namespace

bool ResourceManager::InitRemotePackage(const std::string& builtinDir, std::string* error) {
    if (!InitPackage(builtinDir, error)) return false;
    m_builtinDir = m_dir;
    m_builtinManifest = m_manifest;
    if (m_cacheDir.empty()) return true;
    const std::string path = m_cacheDir + "/" + kManifestFile;
    std::error_code ec;
    if (!fs::exists(path, ec)) return true;
    Manifest updated;
    std::string err;
    if (!Manifest::LoadFile(path, updated, err)) {
        // Kept for inspection; the next manifest update replaces it.
        Engine::Logger::Write(Engine::LogLevel::Warning, "Ignoring the downloaded manifest " + path + ": " + err);
        return true;
    }
    if (RecordedVersion(m_cacheDir) != updated.Version()) {
        // An update stopped before its last file was verified; it resumes with the
        // next manifest update.
        Engine::Logger::Write(Engine::LogLevel::Warning,
                              "The downloaded content " + updated.Version() + " is not complete; playing the shipped " +
                                  m_version + " until its update finishes");
        return true;
    }
    UnloadAll();
    m_manifest = std::move(updated);
    m_dir = m_cacheDir;
    m_version = m_manifest.Version();
    return true;
}

Task<RemoteResult> ResourceManager::RequestPackageVersionAsync(float timeoutSeconds) {
    RemoteResult r;
    const auto servers = Servers(m_hostServer, m_fallbackServer);
    if (servers.empty()) {
        r.error = "no content server address is configured";
        co_return r;
    }
    for (const std::string& server : servers) {
        HttpResult h = co_await WebRequest::GetTextAsync(HttpClient::JoinUrl(server, kVersionFile), timeoutSeconds);
        if (!h.ok) {
            r.error = h.error;
            continue;
        }
        const std::string v = Trim(h.body);
        if (!IsValidVersion(v)) {
            r.error = "the content server " + server + " sent no valid package version";
            continue;
        }
        r.ok = true;
        r.value = v;
        r.error.clear();
        co_return r;
    }
    co_return r;
}

Task<RemoteResult> ResourceManager::UpdatePackageManifestAsync(std::string version, float timeoutSeconds) {
    RemoteResult r;
    r.value = version;
    const auto servers = Servers(m_hostServer, m_fallbackServer);
    if (servers.empty()) {
        r.error = "no content server address is configured";
        co_return r;
    }
    if (m_cacheDir.empty()) {
        r.error = "no device content folder is configured";
        co_return r;
    }
    for (const std::string& server : servers) {
        HttpResult h = co_await WebRequest::GetTextAsync(HttpClient::JoinUrl(server, kManifestFile), timeoutSeconds);
        if (!h.ok) {
            r.error = h.error;
            continue;
        }
        Manifest m;
        std::string err;
        if (!Manifest::Parse(h.body, m, err)) {
            r.error = "the manifest from " + server + " is refused: " + err;
            continue;
        }
        if (m.Version() != version) {
            r.error = "the manifest from " + server + " is version " + m.Version() + ", not " + version;
            continue;
        }
        std::error_code ec;
        fs::create_directories(m_cacheDir, ec);
        const std::string manifestPath = m_cacheDir + "/" + kManifestFile;
        // The same manifest already vouched for (a start after a finished update)
        // stays as it is; any other first loses the record, then is saved.
        const bool complete = RecordedVersion(m_cacheDir) == version && DurableFile::ReadAll(manifestPath) == m.ToJson();
        if (!complete && (!DurableFile::Remove(m_cacheDir + "/" + kVersionFile, err) || !m.SaveFile(manifestPath, err))) {
            r.error = err;
            co_return r;  // a local problem: another server would not help
        }
        if (m_builtinDir.empty()) {
            m_builtinDir = m_dir;
            m_builtinManifest = m_manifest;
        }
        if (!complete && m_initialised && !m_manifestPending) {
            // What plays if this update is given up.
            m_hasPrevious = true;
            m_previousManifest = m_manifest;
            m_previousDir = m_dir;
            m_previousVersion = m_version;
        }
        UnloadAll();
        m_manifest = std::move(m);
        m_dir = m_cacheDir;
        m_version = version;
        m_initialised = true;
        m_manifestPending = !complete;
        ++m_manifestGeneration;
        r.ok = true;
        r.error.clear();
        co_return r;
    }
    co_return r;
}

bool ResourceManager::SavePackageVersion(std::string* error) {
    std::string err;
    if (m_cacheDir.empty()) err = "no device content folder is configured";
    // Only downloaded content in use is recorded, and only once its files are all
    // verified (RecordCompleteUpdate writes it then).
    else if (m_manifestPending || m_dir != m_cacheDir) return true;
    else {
        std::error_code ec;
        fs::create_directories(m_cacheDir, ec);
        DurableFile::WriteAtomic(m_cacheDir + "/" + kVersionFile, m_version + "\n", err);
    }
    if (err.empty()) return true;
    Engine::Logger::Write(Engine::LogLevel::Error, err);
    if (error) *error = err;
    return false;
}

std::vector<AssetInfo> ResourceManager::MissingFiles() const {
    std::vector<AssetInfo> missing;
    for (const AssetInfo& a : m_manifest.Assets()) {
        bool fromDevice = false;
        const std::string path = ResolvePath(a, fromDevice);
        if (!fromDevice) {
            std::error_code ec;
            if (fs::file_size(path, ec) == a.size && !ec) continue;  // shipped and unchanged
        }
        if (fromDevice && Downloader::IsFileValid(path, a)) continue;
        missing.push_back(a);
    }
    return missing;
}

Downloader* ResourceManager::CreateResourceDownloader(int attemptsPerFile, float stallTimeoutSeconds) {
    DownloaderOptions o;
    o.servers = Servers(m_hostServer, m_fallbackServer);
    o.targetDir = m_cacheDir;
    o.attemptsPerFile = attemptsPerFile;
    o.stallTimeoutSeconds = stallTimeoutSeconds;
    o.onAllVerified = [this, generation = m_manifestGeneration] { RecordCompleteUpdate(generation); };
    std::vector<AssetInfo> missing = MissingFiles();
    if (missing.empty()) RecordCompleteUpdate(m_manifestGeneration);
    if (m_downloader) m_retiredDownloaders.push_back(std::move(m_downloader));
    m_downloader = std::make_unique<Downloader>(std::move(missing), std::move(o));
    return m_downloader.get();
}

void ResourceManager::RecordCompleteUpdate(uint64_t generation) {
    if (!m_manifestPending || generation != m_manifestGeneration) return;
    // The downloaded files' renames reach the disk before the record vouching for them.
    std::set<std::string> dirs;
    for (const AssetInfo& a : m_manifest.Assets()) {
        bool fromDevice = false;
        const std::string path = ResolvePath(a, fromDevice);
        if (fromDevice) dirs.insert(fs::path(path).parent_path().string());
    }
    for (const std::string& dir : dirs) DurableFile::SyncDir(dir);
    std::string err;
    if (!DurableFile::WriteAtomic(m_cacheDir + "/" + kVersionFile, m_manifest.Version() + "\n", err)) {
        Engine::Logger::Write(Engine::LogLevel::Error, "Content " + m_manifest.Version() +
                                                           " is downloaded but not recorded; the next start plays "
                                                           "the shipped package until it is: " + err);
        return;
    }
    m_manifestPending = false;
    Engine::Logger::Write(Engine::LogLevel::Info, "Content " + m_manifest.Version() + " is complete on the device");
}

bool ResourceManager::IsWaitingForDownload(const std::string& assetName) const {
    if (!m_downloader || !m_manifestPending) return false;
    const DownloaderStatus st = m_downloader->Status();
    if (st != DownloaderStatus::Downloading && st != DownloaderStatus::Failed) return false;
    for (const AssetInfo& a : m_downloader->Files())
        if (a.name == assetName) return true;
    return false;
}

bool ResourceManager::FallBackToPreviousContent(std::string* error) {
    std::string err;
    if (!m_manifestPending) err = "no update is pending";
    else if (!m_hasPrevious) err = "there is no previous content to play";
    if (!err.empty()) {
        if (error) *error = err;
        return false;
    }
    if (m_downloader) {
        m_downloader->CancelDownload();
        m_retiredDownloaders.push_back(std::move(m_downloader));
    }
    const std::string refused = m_version;
    UnloadAll();
    m_manifest = std::move(m_previousManifest);
    m_dir = m_previousDir;
    m_version = m_previousVersion;
    m_manifestPending = false;
    m_hasPrevious = false;
    ++m_manifestGeneration;
    // The device keeps vouching for the previous content only while all of it is there.
    if (!m_cacheDir.empty() && m_dir == m_cacheDir) {
        bool intact = true;
        for (const AssetInfo& a : m_manifest.Assets()) {
            bool fromDevice = false;
            const std::string path = ResolvePath(a, fromDevice);
            if (fromDevice && !Downloader::IsFileValid(path, a)) {
                intact = false;
                Engine::Logger::Write(Engine::LogLevel::Warning, "Previous content: " + a.name + " was replaced on the device");
            }
        }
        std::string e;
        if (intact && (!m_manifest.SaveFile(m_cacheDir + "/" + kManifestFile, e) ||
                       !DurableFile::WriteAtomic(m_cacheDir + "/" + kVersionFile, m_version + "\n", e)))
            Engine::Logger::Write(Engine::LogLevel::Error, "The previous content could not be recorded again: " + e);
    }
    Engine::Logger::Write(Engine::LogLevel::Info, "Playing the previous content " + m_version + "; the update to " +
                                                      refused + " is given up");
    return true;
}

bool ResourceManager::ClearCacheFiles(std::string* error) {
    std::string err;
    const fs::path dir(m_cacheDir);
    if (m_cacheDir.empty() || dir == dir.root_path()) err = "no device content folder is configured";
    else {
        if (m_downloader) m_downloader->CancelDownload();
        std::error_code ec;
        fs::remove_all(dir, ec);
        if (ec) err = "cannot delete " + m_cacheDir + ": " + ec.message();
    }
    if (err.empty()) {
        Engine::Logger::Write(Engine::LogLevel::Info, "Downloaded content deleted: " + m_cacheDir);
        return true;
    }
    Engine::Logger::Write(Engine::LogLevel::Error, err);
    if (error) *error = err;
    return false;
}

} // namespace Framework
