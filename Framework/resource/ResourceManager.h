#pragma once
// ResourceManager: the game's resource loader over one content package.
// Owns the package's Manifest, the cache of loaded asset bytes and the queue of
// pending asynchronous loads. It is the engine's IAssetSource once installed, so
// sprites, fonts, sounds, prefabs and scenes are read through it by name.
//
// Async loads never complete inside the call that starts them: they are served
// by Update(), which runs once per frame on the main loop (InstallFrameHook(), or
// the caller's own loop in tests). Remote play modes (host, web) keep the same
// interface; their download side lives with the Downloader.
#include "Engine/app/AssetSource.h"
#include "Framework/async/Task.h"
#include "Framework/resource/DownloadGuard.h"
#include "Framework/resource/Manifest.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Framework {

class Downloader;

enum class PlayMode { Editor, Offline, Host, Web };

const char* PlayModeName(PlayMode mode); // "editor", ...
bool ParsePlayMode(const std::string& text, PlayMode& out);

// What an asynchronous load reports back (on the main loop).
struct LoadResult {
    std::string name;
    bool ok = false;
    std::string error;                           // one line naming the asset when !ok
    const std::vector<uint8_t>* bytes = nullptr; // cached bytes, valid until Unload
    float seconds = 0.f;                         // from request to completion (game loop time)
    std::string Text() const;                    // bytes as text ("" when !ok)
};
using LoadCallback = std::function<void(const LoadResult&)>;

// What a remote package operation reports: value is the version received.
struct RemoteResult {
    bool ok = false;
    std::string value;
    std::string error;
    bool refused = false; // the server answered, but with content the game must not take
};

// What the game asks of a package before it plays it, beyond a well-formed
// manifest: the assets it cannot start without, no two assets on one path, and
// how versions order (an update never goes back). Set by the game; empty
// functions accept everything.
struct ContentRules {
    // "" when the manifest is fit to play, else the reason (naming the asset).
    std::function<std::string(const Manifest&)> check;
    // <0, 0, >0 as a is older than, the same as or newer than b.
    std::function<int(const std::string& a, const std::string& b)> compareVersions;
    // "" when the files decode as the game needs them (every table with rows),
    // else the reason naming the asset. Run on whole downloaded content before it
    // is switched to; read gives an asset's verified bytes.
    using AssetReader = std::function<bool(const AssetInfo& info, std::vector<uint8_t>& out)>;
    std::function<std::string(const Manifest&, const AssetReader& read)> checkFiles;
};

class ResourceManager final : public Engine::IAssetSource {
public:
    static ResourceManager& Instance();
    ResourceManager();
    ~ResourceManager() override;
    ResourceManager(const ResourceManager&) = delete;
    ResourceManager& operator=(const ResourceManager&) = delete;

    void SetPlayMode(PlayMode mode) { m_playMode = mode; }
    PlayMode GetPlayMode() const { return m_playMode; }

    // Reads and validates <dir>/manifest.json. On failure the previous package
    // (if any) stays in use and error names the problem. Drops the cache on success.
    bool InitPackage(const std::string& dir, std::string* error = nullptr);
    // Same, but the result is reported on a later Update() (the launcher awaits it).
    // Returns a request id for CancelLoad.
    uint64_t InitPackageAsync(const std::string& dir, std::function<void(bool ok, const std::string& error)> done);
    bool IsInitialised() const { return m_initialised; }
    // Initialised with content the game's rules accept: there is something to play
    // (in the browser the shipped package alone is only the launcher's files).
    bool IsPlayable() const { return m_initialised && (!m_rules.check || m_rules.check(m_manifest).empty()); }
    const std::string& PackageDir() const { return m_dir; }
    const Manifest& GetManifest() const { return m_manifest; }

    const std::string& PackageVersion() const { return m_version; }
    void SetPackageVersion(const std::string& version) { m_version = version; }

    // Remote content (host and web modes): the server addresses the launcher
    // configures (the update data may replace them), and whether missing content
    // is fetched while playing instead of before the game starts.
    void SetHostServerURL(const std::string& url) { m_hostServer = url; }
    const std::string& HostServerURL() const { return m_hostServer; }
    void SetFallbackHostServerURL(const std::string& url) { m_fallbackServer = url; }
    const std::string& FallbackHostServerURL() const { return m_fallbackServer; }
    void SetUpdatableWhilePlaying(bool on) { m_updatableWhilePlaying = on; }
    bool UpdatableWhilePlaying() const { return m_updatableWhilePlaying; }

    // Checked mode: every read from disk is compared with the manifest's size
    // and SHA-256; a mismatch is a load failure.
    void SetVerifyOnLoad(bool verify) { m_verify = verify; }
    bool VerifyOnLoad() const { return m_verify; }

    // Synchronous loads. The returned pointer stays valid until the asset is
    // unloaded; null on failure (error, when given, says why).
    const std::vector<uint8_t>* Load(const std::string& name, std::string* error = nullptr);
    bool LoadText(const std::string& name, std::string& out, std::string* error = nullptr);

    // Asynchronous load; the callback runs on a later Update(). Returns a request
    // id for CancelLoad (the callback then never runs).
    uint64_t LoadAsync(const std::string& name, LoadCallback callback);
    void CancelLoad(uint64_t requestId);
    size_t PendingLoads() const { return m_pending.size(); }

    bool IsLoaded(const std::string& name) const;
    void Unload(const std::string& name);
    void UnloadAll();
    size_t CachedBytes() const { return m_cachedBytes; }

    const AssetInfo* GetAssetInfo(const std::string& name) const;
    std::vector<const AssetInfo*> GetAssetInfosByTag(const std::string& tag) const;

    // Serves queued async work; once per frame.
    void Update(float unscaledDeltaTime = 0.f);
    // Registers Update() with the Application's task phase and installs this as
    // the engine asset source. Safe to call again.
    void InstallFrameHook();
    void RemoveFrameHook();
    void InstallAsAssetSource();

    // Engine::IAssetSource. ReadBytes serves from the cache when loaded, else
    // reads without caching (the engine keeps its own decoded copy).
    bool ReadBytes(const std::string& assetName, std::vector<uint8_t>& out, std::string* error = nullptr) override;
    bool Exists(const std::string& assetName) const override;

    // ---- Remote content (host and web modes) ----
    // The package on the server is a published package folder: "package.version"
    // (the version as text) and "manifest.json" beside the asset files. What is
    // downloaded lives in the device's content folder (under the data folder); an
    // asset the shipped package holds with the same SHA-256 is read from there
    // instead of being downloaded. Files from the device folder are checked against
    // size and SHA-256 whenever they are read. No code is ever loaded from content.
    void SetCacheDir(const std::string& dir) { m_cacheDir = dir; }
    const std::string& CacheDir() const { return m_cacheDir; }
    const std::string& BuiltinDir() const { return m_builtinDir; }
    // Downloaded content lives in two slots of the device folder (ContentSlots): the
    // one in use is never written to; an update fills the other and a pointer file,
    // replaced by one atomic rename once every file is verified, switches to it. So
    // a start after a kill at any moment of an update finds the previous whole content.
    //
    // Initialises from the shipped package, then plays the slot the pointer names
    // when its manifest is valid and every file is there with its size (and SHA-256
    // after a failed read), unless the shipped package is newer and playable. A
    // damaged slot falls back to the other slot (whole by SHA-256) or the shipped
    // package, and StartProblem() says so. The version floor rises to what plays.
    // False only when the shipped package itself cannot be read.
    bool InitRemotePackage(const std::string& builtinDir, std::string* error = nullptr);
    // What the start found wrong with the content on the device ("" when nothing).
    const std::string& StartProblem() const { return m_startProblem; }
    // Only what was damaged ("asset: reason; ..."), for the player's box.
    const std::string& StartDamage() const { return m_startDamage; }
    // The newest version this device has played; no update older than it is taken.
    std::string VersionFloor() const;
    // Asks the content server (then the fallback) for the current package version.
    Task<RemoteResult> RequestPackageVersionAsync(float timeoutSeconds = 60.f);
    // Fetches that version's manifest, checks it, saves it in the device folder
    // (atomically) and makes it the package in use. A refused manifest changes nothing.
    // Its version is recorded by itself once the files it names are all in place:
    // right away when none is missing (CreateResourceDownloader), else when the
    // downloader has verified the last one.
    Task<RemoteResult> UpdatePackageManifestAsync(std::string version, float timeoutSeconds = 60.f);
    // Writes the version in use to "<device folder>/package.version" when the
    // content in use is the device folder's. While files of the updated manifest
    // are still missing, it is written as soon as they are all verified instead;
    // with the shipped package in use there is nothing to record (true in both
    // cases: nothing failed).
    bool SavePackageVersion(std::string* error = nullptr);
    // True while the manifest in use has been updated but not every file it names
    // is verified on the device yet.
    bool IsUpdatePending() const { return m_manifestPending; }
    // Assets of the manifest in use that are neither in the device folder (valid)
    // nor unchanged in the shipped package.
    std::vector<AssetInfo> MissingFiles() const;

    void SetContentRules(ContentRules rules) { m_rules = std::move(rules); }
    const ContentRules& Rules() const { return m_rules; }
    // The version of the last content that is whole on the device (the one in use,
    // or the one a pending update would replace).
    const std::string& InstalledVersion() const {
        return m_hasPrevious ? m_previous.manifest.Version() : m_manifest.Version();
    }
    // True when version is older than InstalledVersion() or the version floor by
    // the rules' order.
    bool IsOlderThanInstalled(const std::string& version) const;
    // InstalledVersion() or the floor, whichever is newer: what an update must not go below.
    std::string OldestAcceptable() const;
    // Drops an update whose files are not all verified and goes back to the last
    // content that is whole on the device: the one in use before it when none of
    // its files has been replaced (its record is then written back, so the next
    // start plays it too), else the shipped package. No-op without a pending update.
    void RevertToWholeContent();
    // Free bytes on the disk of the device content folder.
    uint64_t AvailableSpace() const;
    // Tests: what the disk reports as free.
    void SetFreeSpaceProbe(std::function<uint64_t(const std::string& dir)> probe) { m_freeSpace = std::move(probe); }
    // Limits every file transfer of the next downloaders keeps (tests shorten them).
    void SetDownloadLimits(const DownloadLimits& limits) { m_limits = limits; }
    // A downloader for MissingFiles() from the configured servers into the device
    // folder; replaces (and stops) the previous one. Update() drives it.
    Downloader* CreateResourceDownloader(int attemptsPerFile = 3, float stallTimeoutSeconds = 30.f);
    Downloader* CurrentDownloader() const { return m_downloader.get(); }
    // Deletes everything downloaded (the device folder). The shipped package stays.
    bool ClearCacheFiles(std::string* error = nullptr);

    // Back to the state of a fresh manager (tests, a re-initialised launcher).
    void Reset();

private:
    struct Pending;
    struct Content;
    bool ReadFromDisk(const AssetInfo& info, std::vector<uint8_t>& out, std::string& error) const;
    bool ReadFile(const std::string& path, const AssetInfo& info, bool verify, std::vector<uint8_t>& out,
                  std::string& error) const;
    // The file that holds the asset; fromDevice when it is a downloaded file.
    std::string ResolvePath(const AssetInfo& info, bool& fromDevice) const;
    const std::vector<uint8_t>* LoadInternal(const std::string& name, std::string& error);
    // Switches the pointer to the updated slot once its files are all in place and
    // whole; generation names the manifest update the caller saw. False (file and
    // error set) when the content cannot be switched to.
    bool RecordCompleteUpdate(uint64_t generation, std::string& file, std::string& error);
    // Readies the slot the pending manifest fills, the moment its first file is
    // about to be written: its old manifest goes first, files of no use are
    // removed, the new manifest is written and files unchanged from the slot in
    // use are linked (or copied) across.
    bool SavePendingManifest(std::string& error);
    // The asset's file in the content in use before the update, valid and the same.
    std::string LocalCopy(const AssetInfo& info) const;
    // A slot's content: manifest valid (of version when given), accepted by the
    // rules, every file there by size (and SHA-256 when hashes). why names what is not.
    bool LoadSlot(const std::string& slot, const std::string& version, bool hashes, Content& out, std::string& why) const;
    // A whole copy of the asset from the content in use before the pending update.
    bool ReadPrevious(const std::string& name, std::vector<uint8_t>& out) const;
    // Every file of the content is there with its size and SHA-256 (sizes only when
    // !hashes; the shipped package's unchanged files are trusted). why, when given,
    // names the first files that are not.
    bool IsWhole(const Content& content, bool hashes = true, std::string* why = nullptr) const;
    // The downloader still has this asset to fetch: an async load waits for it.
    bool IsArriving(const std::string& name) const;

    PlayMode m_playMode = PlayMode::Offline;
    bool m_initialised = false;
    bool m_verify = false;
    std::string m_dir;
    std::string m_version;
    std::string m_hostServer, m_fallbackServer;
    bool m_updatableWhilePlaying = false;
    Manifest m_manifest;
    std::unordered_map<std::string, std::unique_ptr<std::vector<uint8_t>>> m_cache;
    size_t m_cachedBytes = 0;
    std::vector<std::unique_ptr<Pending>> m_pending;
    std::vector<std::unique_ptr<Pending>>* m_serving = nullptr; // batch inside Update()
    uint64_t m_nextRequest = 1;
    double m_clock = 0.0;
    int m_hookId = -1;
    std::string m_cacheDir, m_builtinDir;
    Manifest m_builtinManifest;
    bool m_manifestPending = false;    // updated manifest whose files are not all verified yet
    uint64_t m_manifestGeneration = 0; // one more per manifest update
    struct Content {
        Manifest manifest;
        std::string dir;
        std::string slot; // "" for the shipped package
    };
    Content m_previous; // whole content in use before the pending update
    bool m_hasPrevious = false;
    bool m_pendingSaved = false; // the pending manifest is on disk (files may follow)
    std::string m_slot;          // slot of the content in use ("" for the shipped package)
    std::string m_targetSlot;    // slot the pending update fills
    std::string m_startProblem, m_startDamage;
    ContentRules m_rules;
    std::function<uint64_t(const std::string&)> m_freeSpace;
    DownloadLimits m_limits;
    std::unique_ptr<Downloader> m_downloader;
    std::vector<std::unique_ptr<Downloader>> m_retiredDownloaders; // freed on the next Update
};

} // namespace Framework
