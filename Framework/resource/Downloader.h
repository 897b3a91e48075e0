#pragma once
// Downloader: fetches a list of package files from a content server into the
// device's content folder, one after another on a worker thread; its callbacks
// run on the main loop from Update(). Owns the worker and the file list.
//
// Every file is written to "<path>.part" (resumed with a Range request when an
// earlier run left one), checked against the manifest's size and SHA-256 and only
// then synced and renamed over "<path>": a kill at any moment leaves either the
// old file or the verified new one, never a half-written asset. A corrupt or broken transfer
// is retried (alternating host and fallback server) before the file is reported
// as failed; a failure stops the download. Each attempt is held to DownloadGuard's
// limits (size, deadline, minimum rate), checked by the worker as bytes arrive and
// by Update() on the main loop while none do.
#include "Framework/resource/DownloadGuard.h"
#include "Framework/resource/Manifest.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Framework {

enum class DownloaderStatus { None, Downloading, Succeeded, Failed, Cancelled };

struct DownloaderOptions {
    std::vector<std::string> servers; // base URLs, tried in turn; at least one
    std::string targetDir;            // the device's content folder
    int attemptsPerFile = 3;
    float stallTimeoutSeconds = 30.f; // no byte for this long: the attempt fails
    DownloadLimits limits;
    // Runs on the main loop in BeginDownload, before any file is touched (the
    // resource manager saves the new manifest there). False fails the download
    // with the error given.
    std::function<bool(std::string& error)> onBegin;
    // Runs on the main loop from Update() once every file is verified and in place,
    // before OnDownloadOverCallback (the resource manager switches to the finished
    // update there). Not run on failure or cancel. False fails the download with
    // the file and error given.
    std::function<bool(std::string& file, std::string& error)> onAllVerified;
};

class Downloader {
public:
    using ErrorCallback = std::function<void(const std::string& fileName, const std::string& error)>;
    using ProgressCallback =
        std::function<void(int totalCount, int currentCount, uint64_t totalBytes, uint64_t currentBytes)>;
    using OverCallback = std::function<void(bool succeeded)>;

    Downloader(std::vector<AssetInfo> files, DownloaderOptions options);
    ~Downloader(); // cancels and joins
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    int TotalDownloadCount() const { return static_cast<int>(m_files.size()); }
    uint64_t TotalDownloadBytes() const { return m_totalBytes; }
    int CurrentDownloadCount() const { return m_doneCount.load(); }
    uint64_t CurrentDownloadBytes() const { return m_doneBytes.load() + m_fileBytes.load(); }
    float Progress() const; // 0..1 by bytes (1 when there is nothing to fetch)
    DownloaderStatus Status() const { return m_status; }
    bool IsDone() const {
        return m_status == DownloaderStatus::Succeeded || m_status == DownloaderStatus::Failed ||
               m_status == DownloaderStatus::Cancelled;
    }
    const std::vector<AssetInfo>& Files() const { return m_files; }
    // True while the file of this asset is still to come (queued or in flight).
    bool IsWaitingFor(const std::string& assetName) const;
    // The worker has stopped (done, failed or cancelled); what it found is reported
    // by the next Update() on the main loop.
    bool IsWorkerFinished() const { return m_finished.load(std::memory_order_acquire); }

    ErrorCallback OnDownloadErrorCallback;
    ProgressCallback OnDownloadProgressCallback;
    OverCallback OnDownloadOverCallback;

    // Starts the worker (once). With nothing to fetch it succeeds on the next Update.
    void BeginDownload();
    void CancelDownload();
    // Main loop: reports progress (when it moved), then the error and the end.
    void Update();

    // "<dir>/<path>" after checking the path stays inside dir; "" otherwise.
    static std::string SafeJoin(const std::string& dir, const std::string& relativePath);
    // True when the file exists with the size and SHA-256 the manifest lists.
    static bool IsFileValid(const std::string& path, const AssetInfo& info);
    // Free bytes on the disk that holds dir (or its nearest existing parent).
    static uint64_t AvailableBytes(const std::string& dir);

private:
    void Run();
    bool FetchOne(const AssetInfo& info, std::string& error);
    void Fail(const std::string& file, const std::string& error);
    // Stops the attempt in flight when it broke a limit (both threads call it).
    void Watch(uint64_t fileBytes);
    // Main loop, both platforms: the progress callback when the counts moved, and the
    // end of a download (status, then verified / error / over callbacks).
    void ReportProgress();
    void Finish(bool failed, const std::string& file, const std::string& error);

    std::vector<AssetInfo> m_files;
    DownloaderOptions m_options;
    uint64_t m_totalBytes = 0;
    DownloaderStatus m_status = DownloaderStatus::None;

    std::thread m_thread;
    std::atomic<bool> m_cancel{false};
    std::atomic<bool> m_abortAttempt{false}; // the transport's cancel flag: m_cancel or a broken limit
    DownloadGuard m_guard;
    std::atomic<int> m_current{-1}; // index of the file in flight
    std::atomic<bool> m_finished{false};
    std::atomic<int> m_doneCount{0};
    std::atomic<uint64_t> m_doneBytes{0}; // of finished files
    std::atomic<uint64_t> m_fileBytes{0}; // of the file in flight
    std::mutex m_mutex;                   // guards the two below
    bool m_failed = false;
    std::string m_failedFile, m_failedError;

    int m_reportedCount = -1;
    uint64_t m_reportedBytes = UINT64_MAX;
};

} // namespace Framework
