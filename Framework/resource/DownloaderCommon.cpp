// The downloader's members that do not depend on the platform's transfer code
// (desktop libcurl in Downloader.cpp, the browser's fetch in web/DownloaderWeb.cpp).
#include "Framework/resource/Downloader.h"
#include "Framework/resource/Sha256.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace Framework {

// With a total of zero bytes the ratio can't be formed, so the file list and the status decide. An
// empty list gives 1, while a list made up of zero-length files stays at 0 until the download has
// succeeded.
float Downloader::Progress() const {
    if (m_totalBytes == 0) return m_files.empty() || m_status == DownloaderStatus::Succeeded ? 1.f : 0.f;
    const double p = double(CurrentDownloadBytes()) / double(m_totalBytes);
    return float(p > 1.0 ? 1.0 : p);
}

// An empty result means the join was refused, so a caller has to test for it before opening
// anything.
std::string Downloader::SafeJoin(const std::string& dir, const std::string& relativePath) {
    if (dir.empty() || !Manifest::IsSafeRelativePath(relativePath)) return {};
    return dir + "/" + relativePath;
}

// The size is compared first, so the costly hash runs only on a file of the right length.
bool Downloader::IsFileValid(const std::string& path, const AssetInfo& info) {
    std::error_code ec;
    if (fs::file_size(path, ec) != info.size || ec) return false;
    std::string hex, error;
    return Sha256::FileHex(path, hex, error) && hex == info.sha256;
}

// The starting values -1 and UINT64_MAX match no real count, so the first call reports even 0 of
// 0.
void Downloader::ReportProgress() {
    const int count = CurrentDownloadCount();
    const uint64_t bytes = CurrentDownloadBytes();
    if (count == m_reportedCount && bytes == m_reportedBytes) return;
    m_reportedCount = count;
    m_reportedBytes = bytes;
    if (OnDownloadProgressCallback) OnDownloadProgressCallback(TotalDownloadCount(), count, m_totalBytes, bytes);
}

void Downloader::Finish(bool failed, const std::string& failedFile, const std::string& failedError) {
    // Copies: a callback may replace this downloader.
    auto onError = OnDownloadErrorCallback;
    auto onOver = OnDownloadOverCallback;
    auto onVerified = m_options.onAllVerified;
    std::string file = failedFile, error = failedError;
    if (!failed && onVerified && !onVerified(file, error)) failed = true;
    // Set before the callbacks below, so they already see the final status.
    m_status = failed ? DownloaderStatus::Failed : DownloaderStatus::Succeeded;
    if (failed && onError) onError(file, error);
    if (onOver) onOver(!failed);
}

} // namespace Framework
