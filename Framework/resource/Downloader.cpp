#include "Framework/resource/Downloader.h"

#include "Framework/core/DurableFile.h"
#include "Framework/resource/HttpClient.h"
#include "Framework/resource/Sha256.h"

#include <algorithm>
#include <filesystem>

namespace Framework {

namespace fs = std::filesystem;

Downloader::Downloader(std::vector<AssetInfo> files, DownloaderOptions options)
    : m_files(std::move(files)), m_options(std::move(options)) {
    for (const AssetInfo& a : m_files)
        m_totalBytes = a.size > UINT64_MAX - m_totalBytes ? UINT64_MAX : m_totalBytes + a.size;
    if (m_options.attemptsPerFile < 1) m_options.attemptsPerFile = 1;
}

Downloader::~Downloader() {
    m_cancel.store(true);
    m_abortAttempt.store(true);
    if (m_thread.joinable()) m_thread.join();
}

uint64_t Downloader::AvailableBytes(const std::string& dir) {
    std::error_code ec;
    fs::path p = dir.empty() ? fs::path(".") : fs::path(dir);
    while (!p.empty() && !fs::exists(p, ec)) p = p.parent_path();
    const fs::space_info info = fs::space(p.empty() ? fs::path(".") : p, ec);
    return ec ? UINT64_MAX : uint64_t(info.available); // unknown: do not block the update
}

bool Downloader::IsWaitingFor(const std::string& assetName) const {
    if (m_status != DownloaderStatus::Downloading && m_status != DownloaderStatus::None) return false;
    // A file the worker gave up on stays awaited until Update() reports the failure
    // on the main loop: a load served in between would take the old copy and let the
    // launcher go on before it has refused the update.
    const int done = m_doneCount.load();
    for (size_t i = size_t(done < 0 ? 0 : done); i < m_files.size(); ++i)
        if (m_files[i].name == assetName) return true;
    return false;
}

void Downloader::Fail(const std::string& file, const std::string& error) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_failed = true;
    m_failedFile = file;
    m_failedError = error;
}

void Downloader::BeginDownload() {
    if (m_status != DownloaderStatus::None) return;
    m_status = DownloaderStatus::Downloading;
    std::string error;
    if (m_options.onBegin && !m_options.onBegin(error)) {
        Fail("manifest.json", error);
        m_finished.store(true);
        return;
    }
    if (m_files.empty()) {
        m_finished.store(true);
        return;
    }
    m_thread = std::thread([this] { Run(); });
}

void Downloader::Watch(uint64_t fileBytes) {
    if (!m_guard.Check(fileBytes, DownloadGuard::Clock::now()).empty()) m_abortAttempt.store(true);
}

void Downloader::CancelDownload() {
    m_cancel.store(true);
    m_abortAttempt.store(true);
    if (m_thread.joinable()) m_thread.join();
    if (m_status == DownloaderStatus::Downloading || m_status == DownloaderStatus::None)
        m_status = DownloaderStatus::Cancelled;
}

void Downloader::Run() {
    for (const AssetInfo& info : m_files) {
        if (m_cancel.load()) break;
        std::string error;
        m_fileBytes.store(0);
        m_current.store(int(&info - m_files.data()));
        if (!FetchOne(info, error)) {
            if (m_cancel.load()) break;
            Fail(info.name, error);
            break;
        }
        m_fileBytes.store(0);
        m_doneBytes.fetch_add(info.size);
        m_doneCount.fetch_add(1);
    }
    m_finished.store(true, std::memory_order_release);
}

bool Downloader::FetchOne(const AssetInfo& info, std::string& error) {
    const std::string finalPath = SafeJoin(m_options.targetDir, info.path);
    if (finalPath.empty()) {
        error = "the path \"" + info.path + "\" leaves the content folder";
        return false;
    }
    if (m_options.servers.empty()) {
        error = "no content server address is configured";
        return false;
    }
    const std::string partPath = finalPath + ".part";
    std::error_code ec;
    fs::create_directories(fs::path(finalPath).parent_path(), ec);
    if (ec) {
        error = "cannot create the folder of " + finalPath + ": " + ec.message();
        return false;
    }
    HttpOptions http;
    http.timeoutSeconds = m_options.stallTimeoutSeconds;
    http.cancel = &m_abortAttempt;
    http.maxBytes = info.size; // the whole file, resumed part included
    // Each failed attempt's reason, once: the report names all that went wrong.
    std::vector<std::string> reasons;
    auto note = [&reasons, &error] {
        if (error.empty() || std::find(reasons.begin(), reasons.end(), error) != reasons.end()) return;
        reasons.push_back(error);
    };
    auto joined = [&reasons, &error] {
        error.clear();
        for (const std::string& r : reasons) error += (error.empty() ? "" : "; then ") + r;
    };
    for (int attempt = 0; attempt < m_options.attemptsPerFile; ++attempt) {
        note();
        if (m_cancel.load()) return false;
        const std::string& server = m_options.servers[size_t(attempt) % m_options.servers.size()];
        // Resume what an earlier attempt or run left, unless it is already too long.
        uint64_t have = fs::exists(partPath, ec) ? fs::file_size(partPath, ec) : 0;
        if (ec || have > info.size) {
            fs::remove(partPath, ec);
            have = 0;
        }
        HttpResult r;
        m_guard.Start(info.size, have, m_options.limits, DownloadGuard::Clock::now());
        m_abortAttempt.store(m_cancel.load());
        if (have < info.size || info.size == 0) {
            r = HttpClient::DownloadToFile(HttpClient::JoinUrl(server, info.path), partPath, have, http,
                                           [this](uint64_t bytes) {
                                               m_fileBytes.store(bytes);
                                               Watch(bytes);
                                           });
        } else {
            r.ok = true; // complete from before: only the check is left
        }
        // The transport may not have noticed a limit broken by its last bytes.
        if (r.ok) Watch(fs::exists(partPath, ec) ? fs::file_size(partPath, ec) : 0);
        if (m_guard.Tripped()) {
            if (m_cancel.load()) return false;
            error = "\"" + info.name + "\" from " + server + ": " + m_guard.Check(0, DownloadGuard::Clock::now());
            // Bytes past the listed size are not worth resuming from.
            if (m_guard.Oversized()) fs::remove(partPath, ec);
            m_fileBytes.store(0);
            continue;
        }
        if (!r.ok && r.writeFailed) {
            // A full disk: what was written is of no use and only takes the room a
            // retry (or the game) needs; a retry would fail the same way.
            error = "\"" + info.name + "\": " + r.error;
            fs::remove(partPath, ec);
            m_fileBytes.store(0);
            return false;
        }
        if (!r.ok) {
            error = r.tooLarge ? "\"" + info.name + "\" from " + server + ": the server sent more than the " +
                                     std::to_string(info.size) + " bytes the manifest lists"
                               : r.error;
            // A 4xx will not get better on a retry from the same offset; an answer
            // larger than the file is not worth resuming either.
            if (r.status >= 400 || r.tooLarge) fs::remove(partPath, ec);
            continue;
        }
        if (!IsFileValid(partPath, info)) {
            error = "\"" + info.name + "\" does not match its size and SHA-256 in the manifest";
            fs::remove(partPath, ec);
            m_fileBytes.store(0);
            continue;
        }
        // The bytes reach the disk before the name does: after a power cut the
        // file is the old one or the whole new one.
        if (!DurableFile::SyncFile(partPath)) {
            error = "cannot write " + partPath + " to the disk";
            return false;
        }
        fs::rename(partPath, finalPath, ec);
        if (ec) {
            error = "cannot move " + partPath + " into place: " + ec.message();
            return false;
        }
        return true;
    }
    note();
    joined();
    return false;
}

void Downloader::Update() {
    if (m_status != DownloaderStatus::Downloading) return;
    // A server that sends nothing at all gives the worker no chance to look.
    if (!m_finished.load(std::memory_order_acquire)) Watch(m_fileBytes.load());
    // Finished first: the counts read after it are final, so the last report
    // always shows the whole download.
    const bool finished = m_finished.load(std::memory_order_acquire);
    ReportProgress();
    if (!finished) return;
    if (m_thread.joinable()) m_thread.join();
    bool failed;
    std::string file, error;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        failed = m_failed;
        file = m_failedFile;
        error = m_failedError;
    }
    if (m_cancel.load() && !failed) {
        m_status = DownloaderStatus::Cancelled;
        if (OnDownloadOverCallback) OnDownloadOverCallback(false);
        return;
    }
    Finish(failed, file, error);
}

} // namespace Framework
