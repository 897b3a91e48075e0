// The ResourceManager's remote side (host and web play modes): the content slots
// on the device, version request, manifest update, missing-file count and the
// downloader. Kept apart from the local loading code, which needs no network.
#include "Framework/resource/ResourceManager.h"

#include "Engine/app/Logger.h"
#include "Framework/core/DurableFile.h"
#include "Framework/resource/ContentSlots.h"
#include "Framework/resource/ContentVersion.h"
#include "Framework/resource/Downloader.h"
#include "Framework/resource/PackageCheck.h"
#include "Framework/resource/Sha256.h"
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
// In a slot's folder: its next start checks every SHA-256 (a read failed).
constexpr const char* kRecheckFile = "recheck";
// Reasons named in one message; the rest are counted.
constexpr size_t kReasonsShown = 3;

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

bool SameFile(const AssetInfo& a, const AssetInfo& b) { return a.sha256 == b.sha256 && a.size == b.size; }

// A copy of from at to: a hard link where the disk allows it (the slots never
// write into a file in place, only rename over it), else the bytes, through a
// temporary file renamed into place.
bool LinkOrCopy(const std::string& from, const std::string& to, std::string& error) {
    std::error_code ec;
    fs::create_directories(fs::path(to).parent_path(), ec);
    const std::string tmp = to + ".tmp";
    fs::remove(tmp, ec);
    fs::create_hard_link(from, tmp, ec);
    if (ec) {
        ec.clear();
        fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec);
        if (ec || !DurableFile::SyncFile(tmp)) {
            error = "cannot copy " + from + " to " + to + ": " + (ec ? ec.message() : std::string("sync failed"));
            fs::remove(tmp, ec);
            return false;
        }
    }
    fs::rename(tmp, to, ec);
    if (ec) {
        error = "cannot move " + tmp + " into place: " + ec.message();
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

} // namespace

std::string ResourceManager::VersionFloor() const {
    return m_cacheDir.empty() ? std::string() : ContentSlots(m_cacheDir).Floor();
}

bool ResourceManager::LoadSlot(const std::string& slot, const std::string& version, bool hashes, Content& out,
                               std::string& why) const {
    const ContentSlots slots(m_cacheDir);
    Content c;
    c.slot = slot;
    c.dir = slots.SlotDir(slot);
    std::string err;
    if (!Manifest::LoadFile(c.dir + "/" + kManifestFile, c.manifest, err)) {
        why = err;
        return false;
    }
    if (!version.empty() && c.manifest.Version() != version) {
        why = "its manifest is version " + c.manifest.Version() + ", not the recorded " + version;
        return false;
    }
    if (m_rules.check) {
        if (std::string bad = m_rules.check(c.manifest); !bad.empty()) {
            why = bad;
            return false;
        }
    }
    if (!IsWhole(c, hashes, &why)) return false;
    out = std::move(c);
    return true;
}

bool ResourceManager::InitRemotePackage(const std::string& builtinDir, std::string* error) {
    if (!InitPackage(builtinDir, error)) return false;
    m_builtinDir = m_dir;
    m_builtinManifest = m_manifest;
    m_slot.clear();
    m_startProblem.clear();
    m_startDamage.clear();
    if (m_cacheDir.empty()) return true;
    const ContentSlots slots(m_cacheDir);
    ContentSlots::Pointer pointer;
    bool recorded = slots.ReadPointer(pointer);
    if (!recorded && !slots.LegacyVersion().empty()) {
        // The layout before slots: its record vouches for the manifest beside it.
        pointer = {ContentSlots::kLegacy, slots.LegacyVersion()};
        recorded = true;
    }
    Content chosen;
    bool found = false;
    std::string damage;
    if (recorded) {
        std::error_code ec;
        const std::string recheck = slots.SlotDir(pointer.slot) + "/" + kRecheckFile;
        const bool hashes = fs::exists(recheck, ec);
        found = LoadSlot(pointer.slot, pointer.version, hashes, chosen, damage);
        if (found && hashes) fs::remove(recheck, ec);
        // The other slot stands in only when every file of it proves whole.
        std::string otherWhy;
        if (!found && pointer.slot != ContentSlots::kLegacy)
            found = LoadSlot(ContentSlots::OtherSlot(pointer.slot), "", true, chosen, otherWhy);
    }
    const bool shippedNewer = found && m_rules.compareVersions &&
                              m_rules.compareVersions(m_builtinManifest.Version(), chosen.manifest.Version()) > 0 &&
                              (!m_rules.check || m_rules.check(m_builtinManifest).empty());
    if (shippedNewer) {
        // A newer build brings newer content: its code is made for its own tables.
        Engine::Logger::Write(Engine::LogLevel::Info, "The shipped content " + m_builtinManifest.Version() +
                                                          " is newer than the downloaded " + chosen.manifest.Version() +
                                                          ": playing the shipped content");
    } else if (found) {
        UnloadAll();
        m_manifest = std::move(chosen.manifest);
        m_dir = chosen.dir;
        m_slot = chosen.slot;
        m_version = m_manifest.Version();
    }
    if (!damage.empty()) {
        m_startDamage = damage;
        m_startProblem = "the downloaded content " + pointer.version + " is damaged (" + damage + "); playing " +
                         m_version;
        Engine::Logger::Write(Engine::LogLevel::Error, "Content on the device: " + m_startProblem);
    }
    std::string err;
    // The floor rises to whatever the device has recorded or plays, never down.
    if ((recorded && !slots.RaiseFloor(pointer.version, m_rules.compareVersions, err)) ||
        !slots.RaiseFloor(m_version, m_rules.compareVersions, err))
        Engine::Logger::Write(Engine::LogLevel::Warning, "The content version floor is not stored: " + err);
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
        // Kinds the game does not know and sizes no content has: a server at fault.
        if (auto unfit = PackageCheck::Unfit(m); !unfit.empty()) {
            r.error = "the manifest from " + server + " is refused: " + JoinProblems(unfit, "; ");
            r.refused = true;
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
            r.error = "the content server offers " + version + ", older than the installed " + OldestAcceptable();
            r.refused = true;
            co_return r;
        }
        if (m_builtinDir.empty()) {
            m_builtinDir = m_dir;
            m_builtinManifest = m_manifest;
        }
        // The content in use already is this manifest (a start after a finished
        // update): nothing to do. Any other fills the slot not in use, kept in
        // memory only until its first file is written.
        const Content& whole = m_manifestPending ? m_previous : Content{m_manifest, m_dir, m_slot};
        const bool complete = !whole.slot.empty() && whole.manifest.ToJson() == m.ToJson();
        if (!m_manifestPending && !complete) {
            m_previous = Content{m_manifest, m_dir, m_slot};
            m_hasPrevious = true;
        }
        std::string target;
        if (!complete) {
            // Never the slot in use; with the shipped package in use, not the slot the
            // pointer names either, so that one stays as a fallback.
            ContentSlots::Pointer pointer;
            const ContentSlots slots(m_cacheDir);
            const std::string inUse = !m_previous.slot.empty()     ? m_previous.slot
                                      : slots.ReadPointer(pointer) ? pointer.slot
                                                                   : std::string();
            target = ContentSlots::OtherSlot(inUse);
        }
        UnloadAll();
        if (complete) {
            m_manifest = whole.manifest;
            m_dir = whole.dir;
            m_slot = whole.slot;
            m_hasPrevious = false;
            m_previous = Content();
        } else {
            m_manifest = std::move(m);
            m_dir = ContentSlots(m_cacheDir).SlotDir(target);
            m_slot.clear();
            m_targetSlot = target;
        }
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
    // The pointer is switched only once every file of an update is verified
    // (RecordCompleteUpdate); in use, it already names what plays.
    if (!m_cacheDir.empty()) return true;
    const std::string err = "no device content folder is configured";
    Engine::Logger::Write(Engine::LogLevel::Error, err);
    if (error) *error = err;
    return false;
}

std::string ResourceManager::LocalCopy(const AssetInfo& info) const {
    if (!m_manifestPending || !m_hasPrevious || m_previous.slot.empty()) return {};
    const AssetInfo* before = m_previous.manifest.Find(info.name);
    if (!before || !SameFile(*before, info)) return {};
    const std::string path = Downloader::SafeJoin(m_previous.dir, before->path);
    return !path.empty() && Downloader::IsFileValid(path, *before) ? path : std::string();
}

std::vector<AssetInfo> ResourceManager::MissingFiles() const {
    std::vector<AssetInfo> missing;
    for (const AssetInfo& a : m_manifest.Assets()) {
        bool fromDevice = false;
        const std::string path = ResolvePath(a, fromDevice);
        if (!fromDevice) {
            std::error_code ec;
            if (fs::file_size(path, ec) == a.size && !ec) continue; // shipped and unchanged
        }
        if (fromDevice && Downloader::IsFileValid(path, a)) continue;
        if (fromDevice && !LocalCopy(a).empty()) continue; // linked from the slot in use
        missing.push_back(a);
    }
    return missing;
}

Downloader* ResourceManager::CreateResourceDownloader(int attemptsPerFile, float stallTimeoutSeconds) {
    DownloaderOptions o;
    o.servers = Servers(m_hostServer, m_fallbackServer);
    o.targetDir = m_dir;
    o.attemptsPerFile = attemptsPerFile;
    o.stallTimeoutSeconds = stallTimeoutSeconds;
    o.limits = m_limits;
    o.onAllVerified = [this, generation = m_manifestGeneration](std::string& file, std::string& error) {
        return RecordCompleteUpdate(generation, file, error);
    };
    o.onBegin = [this, generation = m_manifestGeneration](std::string& error) {
        if (generation != m_manifestGeneration) {
            error = "the content to download changed before the download began";
            return false;
        }
        return SavePendingManifest(error);
    };
    std::vector<AssetInfo> missing = MissingFiles();
    if (missing.empty() && m_manifestPending) {
        std::string file, error;
        if (!RecordCompleteUpdate(m_manifestGeneration, file, error)) {
            Engine::Logger::Write(Engine::LogLevel::Error,
                                  "Content " + m_manifest.Version() + " is refused: " + file + ": " + error);
            RevertToWholeContent();
        }
    }
    if (m_downloader) m_retiredDownloaders.push_back(std::move(m_downloader));
    m_downloader = std::make_unique<Downloader>(std::move(missing), std::move(o));
    return m_downloader.get();
}

bool ResourceManager::SavePendingManifest(std::string& error) {
    if (!m_manifestPending || m_pendingSaved) return true;
    const std::string dir = m_dir;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The slot's old manifest goes first: from here on its files change, and it
    // must no longer pass for whole content.
    if (!DurableFile::Remove(dir + "/" + kManifestFile, error)) return false;
    // What an older version left there and this one does not list is of no use
    // (a .part of a listed file is kept: the download resumes it).
    std::set<std::string> keep{kManifestFile};
    for (const AssetInfo& a : m_manifest.Assets()) {
        keep.insert(a.path);
        keep.insert(a.path + ".part");
    }
    std::vector<fs::path> stray;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        if (!keep.count(fs::relative(it->path(), dir, ec).generic_string())) stray.push_back(it->path());
    }
    for (const fs::path& p : stray) fs::remove(p, ec);
    if (!m_manifest.SaveFile(dir + "/" + kManifestFile, error)) return false;
    for (const AssetInfo& a : m_manifest.Assets()) {
        bool fromDevice = false;
        const std::string path = ResolvePath(a, fromDevice);
        if (!fromDevice || Downloader::IsFileValid(path, a)) continue;
        const std::string from = LocalCopy(a);
        if (!from.empty() && !LinkOrCopy(from, path, error)) return false;
    }
    m_pendingSaved = true;
    return true;
}

bool ResourceManager::IsOlderThanInstalled(const std::string& version) const {
    const std::string floor = OldestAcceptable();
    return m_rules.compareVersions && !floor.empty() && m_rules.compareVersions(version, floor) < 0;
}

std::string ResourceManager::OldestAcceptable() const {
    std::string floor = VersionFloor();
    const std::string& installed = InstalledVersion();
    if (floor.empty()) return installed;
    if (installed.empty() || !m_rules.compareVersions) return floor;
    return m_rules.compareVersions(floor, installed) > 0 ? floor : installed;
}

void ResourceManager::RevertToWholeContent() {
    if (!m_manifestPending) return;
    if (m_downloader) {
        m_downloader->CancelDownload();
        m_retiredDownloaders.push_back(std::move(m_downloader));
    }
    const std::string dropped = m_manifest.Version();
    // The slot in use is never written to by an update, so it is whole as it was;
    // only a damaged disk can have changed it, and then the shipped package plays.
    const bool previousWhole = m_hasPrevious && (m_previous.slot.empty() || IsWhole(m_previous, false));
    Content back = previousWhole ? m_previous : Content{m_builtinManifest, m_builtinDir, ""};
    UnloadAll();
    m_manifest = std::move(back.manifest);
    m_dir = std::move(back.dir);
    m_slot = std::move(back.slot);
    m_version = m_manifest.Version();
    m_manifestPending = false;
    m_hasPrevious = false;
    m_pendingSaved = false;
    m_previous = Content();
    m_targetSlot.clear();
    ++m_manifestGeneration;
    Engine::Logger::Write(Engine::LogLevel::Warning, "Content " + dropped + " is not complete on the device; playing " +
                                                         m_version + " (" + m_dir + ")");
}

bool ResourceManager::IsWhole(const Content& content, bool hashes, std::string* why) const {
    std::vector<std::string> reasons;
    for (const AssetInfo& a : content.manifest.Assets()) {
        const AssetInfo* shipped = m_builtinManifest.Find(a.name);
        const bool fromShipped = content.dir == m_builtinDir || (shipped && SameFile(*shipped, a));
        if (fromShipped) continue;
        const std::string path = Downloader::SafeJoin(content.dir, a.path);
        std::error_code ec;
        const uintmax_t size = path.empty() ? 0 : fs::file_size(path, ec);
        std::string reason;
        if (path.empty() || ec) reason = "file is missing";
        else if (size != a.size)
            reason = "size is " + std::to_string(size) + " bytes, the manifest says " + std::to_string(a.size);
        else if (hashes && !Downloader::IsFileValid(path, a)) reason = "does not match its SHA-256";
        if (reason.empty()) continue;
        if (!why) return false;
        reasons.push_back(a.name + ": " + reason);
    }
    if (reasons.empty()) return true;
    std::string text;
    for (size_t i = 0; i < reasons.size() && i < kReasonsShown; ++i) text += (i ? "; " : "") + reasons[i];
    if (reasons.size() > kReasonsShown) text += "; and " + std::to_string(reasons.size() - kReasonsShown) + " more";
    *why = text;
    return false;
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
        if (shipped && SameFile(*shipped, *info) && !m_builtinDir.empty())
            return ReadFile(m_builtinDir + "/" + shipped->path, *shipped, m_verify, out, error);
        return ReadFile(dir + "/" + info->path, *info, dir != m_builtinDir || m_verify, out, error);
    };
    // The slot in use before the update is never written to; the hash check on the
    // read still tells a damaged disk, and the shipped package is the last resort.
    if (m_hasPrevious && read(m_previous.manifest, m_previous.dir)) return true;
    return read(m_builtinManifest, m_builtinDir);
}

bool ResourceManager::RecordCompleteUpdate(uint64_t generation, std::string& file, std::string& error) {
    if (!m_manifestPending || generation != m_manifestGeneration) return true;
    file = kManifestFile;
    if (!SavePendingManifest(error)) {
        Engine::Logger::Write(Engine::LogLevel::Error, "Content " + m_manifest.Version() + " cannot be saved: " + error);
        return false;
    }
    const Content next{m_manifest, m_dir, m_targetSlot};
    // Every file once more by SHA-256, and every table as the game reads it, before
    // the device vouches for the slot.
    if (!IsWhole(next, true, &error)) {
        error = "the downloaded files are not whole: " + error;
        return false;
    }
    if (m_rules.checkFiles) {
        const std::string bad = m_rules.checkFiles(m_manifest, [this](const AssetInfo& info, std::vector<uint8_t>& out) {
            std::string readError;
            return ReadFromDisk(info, out, readError);
        });
        if (!bad.empty()) {
            const size_t colon = bad.find(':');
            file = colon == std::string::npos ? std::string(kManifestFile) : bad.substr(0, colon);
            error = bad;
            Engine::Logger::Write(Engine::LogLevel::Error, "Content " + m_manifest.Version() + " is refused: " + bad);
            return false;
        }
    }
    // The files' renames reach the disk before the pointer that vouches for them.
    std::set<std::string> dirs{m_dir};
    for (const AssetInfo& a : m_manifest.Assets()) {
        bool fromDevice = false;
        const std::string path = ResolvePath(a, fromDevice);
        if (fromDevice) dirs.insert(fs::path(path).parent_path().string());
    }
    for (const std::string& dir : dirs) DurableFile::SyncDir(dir);
    const ContentSlots slots(m_cacheDir);
    if (!slots.WritePointer({m_targetSlot, m_manifest.Version()}, error)) {
        Engine::Logger::Write(Engine::LogLevel::Error, "Content " + m_manifest.Version() +
                                                           " is downloaded but not switched to; the next start plays "
                                                           "the content before it: " +
                                                           error);
        return false;
    }
    std::string floorError;
    if (!slots.RaiseFloor(m_manifest.Version(), m_rules.compareVersions, floorError))
        Engine::Logger::Write(Engine::LogLevel::Warning, "The content version floor is not stored: " + floorError);
    if (m_previous.slot == ContentSlots::kLegacy) slots.RemoveLegacy(m_cacheDir + "/" + kManifestFile);
    m_slot = m_targetSlot;
    m_targetSlot.clear();
    m_manifestPending = false;
    m_hasPrevious = false;
    m_pendingSaved = false;
    m_previous = Content();
    file.clear();
    Engine::Logger::Write(Engine::LogLevel::Info, "Content " + m_manifest.Version() + " is complete on the device");
    return true;
}

bool ResourceManager::ClearCacheFiles(std::string* error) {
    std::string err;
    const fs::path dir(m_cacheDir);
    if (m_cacheDir.empty() || dir == dir.root_path()) err = "no device content folder is configured";
    else {
        if (m_downloader) m_downloader->CancelDownload();
        // The pointer first: a kill in the middle leaves nothing vouched for, so the
        // next start plays the shipped package, never half a slot. The version floor
        // stays: clearing does not let an older version in.
        const ContentSlots slots(m_cacheDir);
        std::error_code ec;
        if (slots.RemovePointer(err)) {
            for (const auto& entry : fs::directory_iterator(dir, ec)) {
                if (entry.path() == fs::path(slots.FloorPath())) continue;
                std::error_code rec;
                fs::remove_all(entry.path(), rec);
                if (rec && err.empty()) err = "cannot delete " + entry.path().string() + ": " + rec.message();
            }
        }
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
