// Downloader in the browser: the same contract as on the desktop (verified files
// moved into the device folder whole, retries alternating servers, a stall fails an
// attempt, callbacks from Update on the main loop), over the page's fetch instead of
// a worker thread. Several files are in flight at once; each answer is checked in
// memory and only a verified file is written, then the device folder is flushed to
// IndexedDB.
#include "Framework/resource/Downloader.h"

#include "Framework/core/DurableFile.h"
#include "Framework/resource/HttpClient.h"
#include "Framework/resource/Sha256.h"
#include "Framework/web/WebFetch.h"

#include <emscripten.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unordered_map>

namespace Framework {

namespace fs = std::filesystem;

namespace {

constexpr size_t kParallel = 6; // what browsers allow per origin over HTTP/1.1

struct Transfer {
    size_t file = 0;
    int attempt = 0;
    std::unique_ptr<WebFetch> fetch;
    uint64_t lastBytes = 0;
    double lastMoved = 0.0; // ms, emscripten_get_now
};

struct State {
    size_t next = 0; // first file not started
    std::vector<Transfer> inFlight;
    std::vector<bool> done; // per file: verified and in place
};

// Per downloader; the class's layout is shared with the desktop build.
std::unordered_map<const Downloader*, State>& States() {
    static std::unordered_map<const Downloader*, State> states;
    return states;
}

bool WriteVerified(const std::string& finalPath, const std::string& bytes, std::string& error) {
    std::error_code ec;
    fs::create_directories(fs::path(finalPath).parent_path(), ec);
    if (ec) {
        error = "cannot create the folder of " + finalPath + ": " + ec.message();
        return false;
    }
    const std::string part = finalPath + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        if (!out) {
            error = "cannot write " + part;
            return false;
        }
    }
    fs::rename(part, finalPath, ec);
    if (ec) {
        error = "cannot move " + part + " into place: " + ec.message();
        fs::remove(part, ec);
        return false;
    }
    return true;
}

} // namespace

Downloader::Downloader(std::vector<AssetInfo> files, DownloaderOptions options)
    : m_files(std::move(files)), m_options(std::move(options)) {
    for (const AssetInfo& a : m_files)
        m_totalBytes = a.size > UINT64_MAX - m_totalBytes ? UINT64_MAX : m_totalBytes + a.size;
    if (m_options.attemptsPerFile < 1) m_options.attemptsPerFile = 1;
}

Downloader::~Downloader() { States().erase(this); } // aborts what is in flight

uint64_t Downloader::AvailableBytes(const std::string&) {
    return UINT64_MAX; // the browser's storage quota is not known up front
}

bool Downloader::IsWaitingFor(const std::string& assetName) const {
    if (m_status != DownloaderStatus::Downloading && m_status != DownloaderStatus::None) return false;
    if (m_finished.load()) return false;
    auto it = States().find(this);
    for (size_t i = 0; i < m_files.size(); ++i)
        if (m_files[i].name == assetName) return it == States().end() || !it->second.done[i];
    return false;
}

void Downloader::BeginDownload() {
    if (m_status != DownloaderStatus::None) return;
    m_status = DownloaderStatus::Downloading;
    std::string error;
    if (m_options.onBegin && !m_options.onBegin(error)) {
        m_failed = true;
        m_failedFile = "manifest.json";
        m_failedError = error;
        m_finished.store(true);
        return;
    }
    States()[this].done.assign(m_files.size(), false);
    if (m_files.empty()) m_finished.store(true);
}

void Downloader::CancelDownload() {
    m_cancel.store(true);
    States().erase(this);
    if (m_status == DownloaderStatus::Downloading || m_status == DownloaderStatus::None)
        m_status = DownloaderStatus::Cancelled;
}

// Moves the transfers on: starts files up to the parallel limit, checks the answers
// that came, retries or fails. Returns when nothing more can happen this frame.
void Downloader::Run() {
    auto it = States().find(this);
    if (it == States().end() || m_finished.load()) return;
    State& st = it->second;
    const double now = emscripten_get_now();
    auto start = [&](Transfer& t) {
        const AssetInfo& info = m_files[t.file];
        const std::string& server = m_options.servers[size_t(t.attempt) % m_options.servers.size()];
        t.fetch = std::make_unique<WebFetch>(HttpClient::JoinUrl(server, info.path), 0.f, info.size + 1);
        t.lastBytes = 0;
        t.lastMoved = now;
    };
    auto fail = [&](const AssetInfo& info, const std::string& error) {
        m_failed = true;
        m_failedFile = info.name;
        m_failedError = error;
        st.inFlight.clear(); // aborts the others
        m_finished.store(true);
    };
    if (m_options.servers.empty() && !m_files.empty()) {
        fail(m_files.front(), "no content server address is configured");
        return;
    }
    while (st.inFlight.size() < kParallel && st.next < m_files.size()) {
        const AssetInfo& info = m_files[st.next];
        if (SafeJoin(m_options.targetDir, info.path).empty()) {
            fail(info, "the path \"" + info.path + "\" leaves the content folder");
            return;
        }
        Transfer t;
        t.file = st.next++;
        start(t);
        st.inFlight.push_back(std::move(t));
    }
    uint64_t moving = 0;
    for (size_t i = 0; i < st.inFlight.size();) {
        Transfer& t = st.inFlight[i];
        const AssetInfo& info = m_files[t.file];
        std::string error;
        bool attemptFailed = false;
        if (!t.fetch->Done()) {
            const uint64_t got = t.fetch->ReceivedBytes();
            if (got != t.lastBytes) {
                t.lastBytes = got;
                t.lastMoved = now;
            } else if (now - t.lastMoved > double(m_options.stallTimeoutSeconds) * 1000.0) {
                error = "GET " + info.path + ": no data for " + std::to_string(int(m_options.stallTimeoutSeconds)) + " s";
                attemptFailed = true;
            }
            if (!attemptFailed) {
                moving += got;
                ++i;
                continue;
            }
        } else {
            const HttpResult& r = t.fetch->Result();
            if (!r.ok) {
                error = r.error;
                attemptFailed = true;
            } else if (r.body.size() != info.size || Sha256::Hex(r.body.data(), r.body.size()) != info.sha256) {
                error = "\"" + info.name + "\" does not match its size and SHA-256 in the manifest";
                attemptFailed = true;
            } else if (!WriteVerified(SafeJoin(m_options.targetDir, info.path), r.body, error)) {
                fail(info, error); // a local problem: another attempt would not help
                return;
            }
        }
        if (attemptFailed) {
            if (++t.attempt >= m_options.attemptsPerFile) {
                fail(info, error);
                return;
            }
            start(t);
            ++i;
            continue;
        }
        m_doneBytes.fetch_add(info.size);
        m_doneCount.fetch_add(1);
        st.done[t.file] = true;
        st.inFlight.erase(st.inFlight.begin() + long(i));
    }
    m_fileBytes.store(moving);
    if (st.inFlight.empty() && st.next >= m_files.size()) {
        // The renames reach IndexedDB before anything vouching for them.
        DurableFile::SyncDir(m_options.targetDir);
        m_finished.store(true);
    }
}

void Downloader::Update() {
    if (m_status != DownloaderStatus::Downloading) return;
    Run();
    const bool finished = m_finished.load();
    ReportProgress();
    if (!finished) return;
    States().erase(this);
    const bool failed = m_failed;
    const std::string file = m_failedFile, error = m_failedError;
    Finish(failed, file, error);
}

} // namespace Framework
