/*
 * Turns asset names into bytes. A name is looked up in the manifest, resolved to a file in the
 * package folder or the shipped one, read whole, checked against the listed size and, where asked,
 * the SHA-256, then cached by name. Load takes this path at once, while LoadAsync and
 * InitPackageAsync share one queue that Update serves in order. ReadBytes, the engine's way in,
 * tries built-in assets first and leaves the cache as it was. While an update is still arriving, a
 * failed read falls back to the content in use before it. A package has to be initialised before
 * its files can be read, and a successful InitPackage empties the cache.
 */
#include "Framework/resource/ResourceManager.h"

#include "Engine/app/BuiltinAssets.h"
#include "Engine/app/Logger.h"
#include "Engine/render/TextRenderer.h"
#include "Framework/core/DurableFile.h"
#include "Framework/resource/Downloader.h"
#include "Framework/resource/Sha256.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace Framework {

namespace {
// unique_ptr skips its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileClose {
    void operator()(FILE* f) const { std::fclose(f); }
};
// Indexed by the value of PlayMode, so the order must follow the enum: Offline is 1 and gives
// "offline". A new mode needs an entry here and a higher bound in ParsePlayMode.
constexpr const char* kModeNames[] = {"editor", "offline", "host", "web"};
} // namespace

const char* PlayModeName(PlayMode mode) { return kModeNames[static_cast<int>(mode)]; }

// The match is exact and case-sensitive: "host" gives PlayMode::Host, "Host" gives false. On
// false, out keeps its old value.
bool ParsePlayMode(const std::string& text, PlayMode& out) {
    for (int i = 0; i < 4; ++i) {
        if (text == kModeNames[i]) {
            out = static_cast<PlayMode>(i);
            return true;
        }
    }
    return false;
}

// Reads through the pointer into the cache, so call it before the asset is unloaded.
std::string LoadResult::Text() const {
    if (!ok || !bytes) return {};
    return std::string(bytes->begin(), bytes->end());
}

// One entry of the shared queue, either an asset load (callback) or a package initialisation
// (initDone).
struct ResourceManager::Pending {
    uint64_t id = 0;
    // The asset name, or the package folder when isInit is set.
    std::string name;
    LoadCallback callback;
    // The value of m_clock when the request was queued, from which LoadResult::seconds is
    // measured.
    double requestedAt = 0.0;
    // A package initialisation waiting for its frame instead of a load.
    bool isInit = false;
    std::function<void(bool, const std::string&)> initDone;
    // Cancelling only marks the entry, because Update may be walking the list. A marked entry
    // still counts in PendingLoads() until the next Update drops it.
    bool cancelled = false;
};

ResourceManager& ResourceManager::Instance() {
    static ResourceManager instance;
    return instance;
}

ResourceManager::ResourceManager() = default;

ResourceManager::~ResourceManager() {
    // Another source may have been installed since, and that one must stay.
    if (Engine::GetAssetSource() == this) Engine::SetAssetSource(nullptr);
}

bool ResourceManager::InitPackage(const std::string& dir, std::string* error) {
    std::string err;
    Manifest manifest;
    if (dir.empty()) err = "no content package folder given";
    else if (!Manifest::LoadFile(dir + "/manifest.json", manifest, err)) err = "content package " + dir + ": " + err;
    if (!err.empty()) {
        Engine::Logger::Write(Engine::LogLevel::Error, err);
        if (error) *error = err;
        return false;
    }
    // Reached only once the new manifest has loaded into a local, so a failure above leaves the
    // old package intact. The cache is keyed by name alone and would otherwise serve the old
    // package's bytes. Pointers returned by earlier loads end here.
    UnloadAll();
    m_dir = dir;
    m_manifest = std::move(manifest);
    m_version = m_manifest.Version();
    m_initialised = true;
    // A package opened by folder has no slot and no update in progress, so what an earlier remote
    // package left is cleared.
    m_manifestPending = false;
    m_hasPrevious = false;
    m_pendingSaved = false;
    m_slot.clear();
    m_targetSlot.clear();
    Engine::TextRenderer::Instance().OnContentChanged();
    return true;
}

// Shares the queue with LoadAsync, so a load queued after this call is served after the switch and
// sees the new package if it succeeded.
uint64_t ResourceManager::InitPackageAsync(const std::string& dir, std::function<void(bool, const std::string&)> done) {
    auto p = std::make_unique<Pending>();
    const uint64_t id = m_nextRequest++;
    p->id = id;
    p->name = dir;
    p->isInit = true;
    p->initDone = std::move(done);
    p->requestedAt = m_clock;
    m_pending.push_back(std::move(p));
    return id;
}

// Picks between the shipped folder and the device folder. fromDevice tells the caller that the
// file was downloaded and must be hashed whatever m_verify says.
std::string ResourceManager::ResolvePath(const AssetInfo& info, bool& fromDevice) const {
    fromDevice = false;
    if (m_builtinDir.empty() || m_dir == m_builtinDir) return m_dir + "/" + info.path;
    // The shipped copy is trusted and needs no hashing; prefer it when unchanged.
    const AssetInfo* shipped = m_builtinManifest.Find(info.name);
    // The path comes from the shipped manifest, since the same content may be listed there under
    // another path.
    if (shipped && shipped->sha256 == info.sha256 && shipped->size == info.size)
        return m_builtinDir + "/" + shipped->path;
    fromDevice = true;
    return m_dir + "/" + info.path;
}

bool ResourceManager::ReadFromDisk(const AssetInfo& info, std::vector<uint8_t>& out, std::string& error) const {
    bool fromDevice = false;
    const std::string path = ResolvePath(info, fromDevice);
    return ReadFile(path, info, m_verify || fromDevice, out, error);
}

// Fills a local buffer and moves it to out only after every check, so a failed read leaves out
// untouched.
bool ResourceManager::ReadFile(const std::string& path, const AssetInfo& info, bool verify, std::vector<uint8_t>& out,
                               std::string& error) const {
    std::unique_ptr<FILE, FileClose> f(std::fopen(path.c_str(), "rb"));
    if (!f) {
        error = "asset \"" + info.name + "\": cannot open " + path;
        return false;
    }
    // Compare sizes before allocating: the manifest may come from a server, and a
    // wrong size must be a load error, not a huge allocation.
    std::error_code ec;
    const auto actual = std::filesystem::file_size(path, ec);
    if (ec || actual != info.size) {
        error = "asset \"" + info.name + "\": " + path + " does not have the size the manifest lists (" +
                std::to_string(info.size) + " bytes)";
        return false;
    }
    std::vector<uint8_t> data(size_t(info.size));
    // A zero-byte asset is valid: fread is skipped, got is 0 and equals the size.
    const size_t got = data.empty() ? 0 : std::fread(data.data(), 1, data.size(), f.get());
    if (got != data.size()) {
        error = "asset \"" + info.name + "\": read error in " + path;
        return false;
    }
    if (verify && Sha256::Hex(data.data(), data.size()) != info.sha256) {
        error = "asset \"" + info.name + "\": " + path + " does not match its SHA-256 in the manifest";
        return false;
    }
    out = std::move(data);
    return true;
}

const std::vector<uint8_t>* ResourceManager::LoadInternal(const std::string& name, std::string& error) {
    // A cached asset is not read or hashed again; the checks apply when it is first loaded.
    if (auto it = m_cache.find(name); it != m_cache.end()) return it->second.get();
    if (!m_initialised) {
        error = "asset \"" + name + "\": no content package is initialised";
        return nullptr;
    }
    const AssetInfo* info = m_manifest.Find(name);
    if (!info) {
        error = "asset \"" + name + "\" is not in the content package";
        return nullptr;
    }
    auto data = std::make_unique<std::vector<uint8_t>>();
    if (!ReadFromDisk(*info, *data, error)) {
        // A downloaded file that no longer reads as verified: the next start checks
        // the whole slot by SHA-256, not only by size.
        if (!m_slot.empty() && !m_manifestPending) {
            // Resolved a second time only to learn where the file lives: a bad file in the shipped
            // folder must not mark the slot. If the marker cannot be written, the load simply goes
            // on to fail as before.
            bool fromDevice = false;
            ResolvePath(*info, fromDevice);
            std::string markError;
            if (fromDevice) DurableFile::WriteAtomic(m_dir + "/recheck", error + "\n", markError);
        }
        // An update still arriving: the last whole copy serves until the new one is verified.
        if (!m_manifestPending || !ReadPrevious(name, *data)) return nullptr;
        Engine::Logger::Write(Engine::LogLevel::Warning, "asset \"" + name + "\" of " + m_manifest.Version() +
                                                             " is not on the device yet; its previous copy is used");
        // The older bytes are cached under the same name, so later loads keep getting them until
        // the asset is unloaded.
        m_cachedBytes += data->size();
        auto* raw = data.get();
        m_cache.emplace(name, std::move(data));
        return raw;
    }
    // Must grow by exactly what Unload later subtracts, so cached vectors must not change size.
    m_cachedBytes += data->size();
    auto* raw = data.get();
    m_cache.emplace(name, std::move(data));
    return raw;
}

const std::vector<uint8_t>* ResourceManager::Load(const std::string& name, std::string* error) {
    std::string err;
    const std::vector<uint8_t>* bytes = LoadInternal(name, err);
    if (!bytes) {
        Engine::Logger::Write(Engine::LogLevel::Error, err);
        if (error) *error = err;
    }
    return bytes;
}

bool ResourceManager::LoadText(const std::string& name, std::string& out, std::string* error) {
    const std::vector<uint8_t>* bytes = Load(name, error);
    if (!bytes) return false;
    out.assign(bytes->begin(), bytes->end());
    return true;
}

uint64_t ResourceManager::LoadAsync(const std::string& name, LoadCallback callback) {
    auto p = std::make_unique<Pending>();
    p->id = m_nextRequest++;
    p->name = name;
    p->callback = std::move(callback);
    p->requestedAt = m_clock;
    const uint64_t id = p->id;
    m_pending.push_back(std::move(p));
    return id;
}

// Searches the waiting queue and the batch being served, so a callback can cancel a request later
// in its own batch. Entries may be null there, because Update moves a load that is still arriving
// back to the queue.
void ResourceManager::CancelLoad(uint64_t requestId) {
    auto cancel = [requestId](std::vector<std::unique_ptr<Pending>>& list) {
        for (auto& p : list)
            if (p && p->id == requestId) {
                p->cancelled = true;
                p->callback = nullptr;
                p->initDone = nullptr;
            }
    };
    cancel(m_pending);
    if (m_serving) cancel(*m_serving);
}

void ResourceManager::Update(float unscaledDeltaTime) {
    // The clock never runs backwards; a negative step counts as zero.
    m_clock += unscaledDeltaTime > 0.f ? unscaledDeltaTime : 0.f;
    m_retiredDownloaders.clear(); // replaced inside a callback last frame
    // Runs before the queue is served, so IsArriving below sees the downloader's state after this
    // frame's step.
    if (m_downloader) m_downloader->Update();
    if (m_pending.empty()) return;
    // Serve what was queued before this frame. Callbacks may queue more (served
    // next frame), cancel requests of this batch, or even Reset() the manager.
    std::vector<std::unique_ptr<Pending>> batch = std::move(m_pending);
    m_pending.clear();
    // The batch is a local, so this pointer is how CancelLoad and Reset reach it.
    m_serving = &batch;
    for (size_t i = 0; i < batch.size(); ++i) {
        Pending* p = batch[i].get();
        if (p->cancelled) continue;
        if (p->isInit) {
            std::string err;
            const bool ok = InitPackage(p->name, &err);
            // Moved out before the call, so a callback that cancels its own request or calls
            // Reset() does not destroy the function being run.
            if (auto done = std::move(p->initDone)) done(ok, err);
            continue;
        }
        if (IsArriving(p->name)) {
            // The entry keeps its id and requestedAt, so it can still be cancelled and seconds
            // covers the whole wait: three frames of 0.5 s give 1.5.
            m_pending.push_back(std::move(batch[i])); // asked again next frame
            continue;
        }
        LoadResult r;
        r.name = p->name;
        r.bytes = LoadInternal(p->name, r.error);
        // Success is judged by the pointer, not by r.error, which can hold the first read's
        // message when the previous copy was served.
        r.ok = r.bytes != nullptr;
        r.seconds = float(m_clock - p->requestedAt);
        if (!r.ok) Engine::Logger::Write(Engine::LogLevel::Error, r.error);
        auto cb = std::move(p->callback);
        cb(r);
    }
    m_serving = nullptr;
}

bool ResourceManager::IsLoaded(const std::string& name) const { return m_cache.count(name) != 0; }

void ResourceManager::Unload(const std::string& name) {
    auto it = m_cache.find(name);
    if (it == m_cache.end()) return;
    m_cachedBytes -= it->second->size();
    m_cache.erase(it);
}

void ResourceManager::UnloadAll() {
    m_cache.clear();
    m_cachedBytes = 0;
}

const AssetInfo* ResourceManager::GetAssetInfo(const std::string& name) const { return m_manifest.Find(name); }

std::vector<const AssetInfo*> ResourceManager::GetAssetInfosByTag(const std::string& tag) const {
    return m_manifest.WithTag(tag);
}

void ResourceManager::InstallAsAssetSource() { Engine::SetAssetSource(this); }

// A built-in asset hides a package asset of the same name. Unlike Load, a failure is not logged
// here, only reported through error.
bool ResourceManager::ReadBytes(const std::string& assetName, std::vector<uint8_t>& out, std::string* error) {
    Engine::BuiltinAssets::Data builtin;
    if (Engine::BuiltinAssets::Find(assetName, builtin)) {
        out.assign(builtin.bytes, builtin.bytes + builtin.size);
        return true;
    }
    if (auto it = m_cache.find(assetName); it != m_cache.end()) {
        out = *it->second;
        return true;
    }
    std::string err;
    const AssetInfo* info = m_initialised ? m_manifest.Find(assetName) : nullptr;
    if (!m_initialised) err = "asset \"" + assetName + "\": no content package is initialised";
    else if (!info) err = "asset \"" + assetName + "\" is not in the content package";
    if (info && ReadFromDisk(*info, out, err)) return true;
    // err still holds the reason the current file failed, which is what the caller gets if this
    // fallback fails too.
    if (info && m_manifestPending && ReadPrevious(assetName, out)) return true;
    if (error) *error = err;
    return false;
}

// Says that the name is known, not that its file can be read.
bool ResourceManager::Exists(const std::string& assetName) const {
    return Engine::BuiltinAssets::Has(assetName) || (m_initialised && m_manifest.Find(assetName) != nullptr);
}

// The request counter is not restarted, so an id from before the reset cannot cancel a later
// request. The frame hook also stays registered, though the asset source is removed.
void ResourceManager::Reset() {
    if (Engine::GetAssetSource() == this) Engine::SetAssetSource(nullptr);
    m_pending.clear();
    // When called from a callback, Update is still looping over the batch, so its entries are
    // cancelled in place instead of freed.
    if (m_serving)
        for (auto& p : *m_serving)
            if (p) {
                p->cancelled = true;
                p->callback = nullptr;
                p->initDone = nullptr;
            }
    UnloadAll();
    m_manifest = Manifest();
    m_dir.clear();
    m_version.clear();
    m_hostServer.clear();
    m_fallbackServer.clear();
    m_updatableWhilePlaying = false;
    m_downloader.reset();
    m_cacheDir.clear();
    m_builtinDir.clear();
    m_builtinManifest = Manifest();
    m_manifestPending = false;
    m_hasPrevious = false;
    m_pendingSaved = false;
    m_previous = Content();
    m_slot.clear();
    m_targetSlot.clear();
    m_startProblem.clear();
    m_startDamage.clear();
    m_rules = ContentRules();
    m_freeSpace = nullptr;
    m_limits = DownloadLimits();
    m_initialised = false;
    m_verify = false;
    m_playMode = PlayMode::Offline;
    m_clock = 0.0;
}

} // namespace Framework
