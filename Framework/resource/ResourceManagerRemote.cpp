// The ResourceManager's remote side (host and web play modes): version request,
// manifest update, missing-file count and the downloader. Kept apart from the
// local loading code, which needs no network.
#include "Framework/resource/ResourceManager.h"

#include "Engine/app/Logger.h"
#include "Framework/resource/ContentVersion.h"
#include "Framework/resource/Downloader.h"
#include "Framework/resource/PackageCheck.h"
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
    if (m_rules.check) {
        const std::string why = m_rules.check(updated);
        if (!why.empty()) {
            Engine::Logger::Write(Engine::LogLevel::Warning, "Ignoring the downloaded content " + updated.Version() +
                                                                 ": " + why + "; playing the shipped " + m_version);
            return true;
        }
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
        std::string why;
        if (!ContentVersion::Validate(v, &why)) {
            r.error = "the content server " + server + " sent no valid package version: " + why;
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
        // Two assets on one file would overwrite each other on every update.
        if (auto clashes = PackageCheck::DuplicatePaths(m); !clashes.empty()) {
            r.error = "the manifest from " + server + " is refused: " + JoinProblems(clashes, "; ");
            r.refused = true;
            continue;
        }
        if (m_rules.check) {
            const std::string why = m_rules.check(m);
            if (!why.empty()) {
                r.error = "the manifest from " + server + " is refused: " + why;
                r.refused = true;
                continue;
            }
        }
        if (IsOlderThanInstalled(version)) {
            // A rollback is published as a newer version number, never as an older one.
            r.error = "the content server offers " + version + ", older than the installed " + InstalledVersion();
            r.refused = true;
            co_return r;
        }
        const std::string manifestPath = m_cacheDir + "/" + kManifestFile;
        // The same manifest already vouched for (a start after a finished update)
        // stays as it is. Any other is kept in memory only: the device folder keeps
        // its whole content until the first file of the new one is written.
        const bool complete = RecordedVersion(m_cacheDir) == version && DurableFile::ReadAll(manifestPath) == m.ToJson();
        if (m_builtinDir.empty()) {
            m_builtinDir = m_dir;
            m_builtinManifest = m_manifest;
        }
        if (!complete && (!m_manifestPending || m_pendingSaved)) {
            // What to go back to: the content in use, unless a saved pending
            // manifest has already replaced its record (then only the shipped one is whole).
            m_previous = m_manifestPending ? Content{m_builtinManifest, m_builtinDir} : Content{m_manifest, m_dir};
            m_hasPrevious = true;
        }
        if (complete) m_hasPrevious = false;
        UnloadAll();
        m_manifest = std::move(m);
        m_dir = m_cacheDir;
        m_version = version;
        m_initialised = true;
        m_manifestPending = !complete;
        m_pendingSaved = false;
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
        DurableFile::WriteAtomic(m_cacheDir + "/" + kVersionFile, m_manifest.Version() + "\n", err);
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
    o.limits = m_limits;
    o.onAllVerified = [this, generation = m_manifestGeneration] { RecordCompleteUpdate(generation); };
    o.onBegin = [this, generation = m_manifestGeneration](std::string& error) {
        if (generation != m_manifestGeneration) {
            error = "the content to download changed before the download began";
            return false;
        }
        return SavePendingManifest(error);
    };
    std::vector<AssetInfo> missing = MissingFiles();
    if (missing.empty()) RecordCompleteUpdate(m_manifestGeneration);
    if (m_downloader) m_retiredDownloaders.push_back(std::move(m_downloader));
    m_downloader = std::make_unique<Downloader>(std::move(missing), std::move(o));
    return m_downloader.get();
}

bool ResourceManager::SavePendingManifest(std::string& error) {
    if (!m_manifestPending || m_pendingSaved) return true;
    std::error_code ec;
    fs::create_directories(m_cacheDir, ec);
    // The old record goes first: from here on the device folder's files may change.
    if (!DurableFile::Remove(m_cacheDir + "/" + kVersionFile, error) ||
        !m_manifest.SaveFile(m_cacheDir + "/" + kManifestFile, error))
        return false;
    m_pendingSaved = true;
    return true;
}

bool ResourceManager::IsOlderThanInstalled(const std::string& version) const {
    return m_rules.compareVersions && !InstalledVersion().empty() &&
           m_rules.compareVersions(version, InstalledVersion()) < 0;
}

void ResourceManager::RevertToWholeContent() {
    if (!m_manifestPending) return;
    if (m_downloader) {
        m_downloader->CancelDownload();
        m_retiredDownloaders.push_back(std::move(m_downloader));
    }
    const std::string dropped = m_manifest.Version();
    // Once the pending manifest is saved, files may have been replaced: the content
    // before it is taken back only when every file of it is still there. In the
    // browser the shipped package holds only the launcher's own files, so this is
    // what keeps the game playable after a refused file.
    const bool previousWhole = m_hasPrevious && (!m_pendingSaved || IsWhole(m_previous));
    if (previousWhole && m_pendingSaved && m_previous.dir == m_cacheDir) RestoreRecord(m_previous.manifest);
    Content back = previousWhole ? m_previous : Content{m_builtinManifest, m_builtinDir};
    UnloadAll();
    m_manifest = std::move(back.manifest);
    m_dir = std::move(back.dir);
    m_version = m_manifest.Version();
    m_manifestPending = false;
    m_hasPrevious = false;
    m_pendingSaved = false;
    m_previous = Content();
    ++m_manifestGeneration;
    Engine::Logger::Write(Engine::LogLevel::Warning, "Content " + dropped + " is not complete on the device; playing " +
                                                         m_version + " (" + m_dir + ")");
}

bool ResourceManager::IsWhole(const Content& content) const {
    for (const AssetInfo& a : content.manifest.Assets()) {
        const AssetInfo* shipped = m_builtinManifest.Find(a.name);
        const bool fromShipped = content.dir == m_builtinDir ||
                                 (shipped && shipped->sha256 == a.sha256 && shipped->size == a.size);
        if (fromShipped) continue;
        const std::string path = Downloader::SafeJoin(content.dir, a.path);
        if (path.empty() || !Downloader::IsFileValid(path, a)) return false;
    }
    return true;
}

void ResourceManager::RestoreRecord(const Manifest& manifest) {
    std::string err;
    // The manifest first: the record vouches for whatever manifest is beside it.
    if (!manifest.SaveFile(m_cacheDir + "/" + kManifestFile, err) ||
        !DurableFile::WriteAtomic(m_cacheDir + "/" + kVersionFile, manifest.Version() + "\n", err)) {
        Engine::Logger::Write(Engine::LogLevel::Error, "Content " + manifest.Version() +
                                                           " plays, but the next start plays the shipped package: " + err);
    }
}

uint64_t ResourceManager::AvailableSpace() const {
    return m_freeSpace ? m_freeSpace(m_cacheDir) : Downloader::AvailableBytes(m_cacheDir);
}

bool ResourceManager::IsArriving(const std::string& name) const {
    return m_manifestPending && m_downloader && m_downloader->IsWaitingFor(name);
}

bool ResourceManager::ReadPrevious(const std::string& name, std::vector<uint8_t>& out) const {
    auto read = [&](const Manifest& manifest, const std::string& dir) {
        const AssetInfo* info = dir.empty() ? nullptr : manifest.Find(name);
        if (!info) return false;
        std::string error;
        // An asset unchanged from the shipped package lives there; only that folder
        // is trusted without hashing.
        const AssetInfo* shipped = m_builtinManifest.Find(name);
        if (shipped && shipped->sha256 == info->sha256 && shipped->size == info->size && !m_builtinDir.empty())
            return ReadFile(m_builtinDir + "/" + shipped->path, *shipped, m_verify, out, error);
        return ReadFile(dir + "/" + info->path, *info, dir != m_builtinDir || m_verify, out, error);
    };
    // After the pending manifest is saved the previous copy may have been replaced;
    // the hash check on the read tells, and the shipped package is the last resort.
    if (m_hasPrevious && read(m_previous.manifest, m_previous.dir)) return true;
    return (m_pendingSaved || !m_hasPrevious) && read(m_builtinManifest, m_builtinDir);
}

void ResourceManager::RecordCompleteUpdate(uint64_t generation) {
    if (!m_manifestPending || generation != m_manifestGeneration) return;
    std::string saveError;
    if (!SavePendingManifest(saveError)) {
        Engine::Logger::Write(Engine::LogLevel::Error, "Content " + m_manifest.Version() + " cannot be recorded: " + saveError);
        return;
    }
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
    m_hasPrevious = false;
    m_pendingSaved = false;
    m_previous = Content();
    Engine::Logger::Write(Engine::LogLevel::Info, "Content " + m_manifest.Version() + " is complete on the device");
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
