#include "Framework/settings/SettingsStore.h"

#include "Framework/core/DurableFile.h"
#include "Framework/core/Log.h"
#include "Framework/core/Utility.h"
#include "Framework/settings/SettingsJson.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>

namespace fs = std::filesystem;

namespace Framework {

struct SettingsStore::Impl {
    nlohmann::json data = nlohmann::json::object();
    std::string dir;
    bool dirty = false;
    // Set when a broken file could not be moved aside: saving would overwrite the
    // only copy of what the player had, so we refuse until Load succeeds again.
    bool saveBlocked = false;
    int batchDepth = 0;
    bool batchSaveWanted = false;
    bool lastSaveFailed = false;
    std::string lastError;
    SaveListener saveListener;
    std::string keptAside; // where the last Load moved an unreadable file
    bool restoredPrevious = false;
    bool fileIsGood = false; // settings.json is a save of ours (read or written): worth keeping as .prev
    bool readOnly = false;
};

SettingsStore& SettingsStore::Instance() {
    static SettingsStore store;
    return store;
}

// Only the directory is chosen here; the file is not read until Load is called.
SettingsStore::SettingsStore() : m_impl(std::make_unique<Impl>()) { m_impl->dir = DefaultDataDir(); }
SettingsStore::~SettingsStore() = default;

// XDG_DATA_HOME wins when it is not empty. Otherwise HOME=/home/u gives the base
// /home/u/.local/share, and with neither set the base is the working directory.
std::string SettingsStore::DefaultDataDir() {
    std::string base = Utility::GetEnv("XDG_DATA_HOME");
    if (base.empty()) {
        std::string home = Utility::GetEnv("HOME");
        base = home.empty() ? std::string(".") : home + "/.local/share";
    }
    return base + "/quarvel";
}

const std::string& SettingsStore::Directory() const { return m_impl->dir; }
std::string SettingsStore::FilePath() const { return m_impl->dir + "/" + FileName; }

namespace {

// Regular files only, and at most maxBytes: a FIFO in the file's place must not
// hang the start, nor a huge file take the memory. O_NONBLOCK keeps the open of a
// FIFO from waiting for a writer.
bool ReadWhole(const std::string& path, uint64_t maxBytes, std::string& out, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) error = std::strerror(errno);
    else if (!S_ISREG(st.st_mode)) error = "not a regular file", ok = false;
    else if (static_cast<uint64_t>(st.st_size) > maxBytes)
        error = "larger than " + std::to_string(maxBytes) + " bytes", ok = false;
    out.clear();
    char buf[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::strerror(errno);
            ok = false;
        } else if (n == 0) {
            break;
        } else if (out.size() + static_cast<size_t>(n) > maxBytes) {
            error = "larger than " + std::to_string(maxBytes) + " bytes"; // grew while read
            ok = false;
        } else {
            out.append(buf, static_cast<size_t>(n));
        }
    }
    ::close(fd);
    return ok;
}

// Renames path to path.broken-<time>[-n]; falls back to a copy. Returns the new name
// or "" when the file could be neither renamed nor copied.
std::string MoveAside(const std::string& path) {
    const std::string base = path + ".broken-" + Utility::TimestampForFileName();
    std::string target = base;
    std::error_code ec;
    // Avoids names already taken: if two files break within the same timestamp, the second gets
    // "-1" appended.
    for (int n = 1; fs::exists(target, ec) && n < 1000; ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (!ec) return target;
    // After a copy the original stays in place, and the next save may then replace it because its
    // content is kept under the new name.
    fs::copy_file(path, target, ec);
    return ec ? std::string() : target;
}

// Keeps the newest `keep` files named prefix* in dir (the names end in a sortable
// time), so copies of unreadable files cannot pile up without end.
void PruneKept(const std::string& dir, const std::string& prefix, int keep) {
    std::vector<fs::path> kept;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) kept.push_back(entry.path());
    }
    std::sort(kept.begin(), kept.end());
    for (size_t i = 0; i + size_t(keep) < kept.size(); ++i) {
        Log::Warning("Settings: the old kept copy {0} is removed (at most {1} are kept)", kept[i].string(), keep);
        fs::remove_all(kept[i], ec);
    }
}

// The settings text parsed into an object; error says why not.
bool ParseSettings(const std::string& text, nlohmann::json& out, std::string& error) {
    // Values are written and copied recursively: a file nested deeper than any
    // profile would overflow the stack at the first save, so it counts as broken.
    constexpr int kMaxDepth = 512;
    bool tooDeep = false;
    auto limit = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > kMaxDepth) tooDeep = true;
        return !tooDeep;
    };
    try {
        nlohmann::json parsed = nlohmann::json::parse(text, limit);
        if (tooDeep) {
            error = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        } else if (parsed.is_object()) {
            out = std::move(parsed);
            return true;
        } else {
            error = "the file does not hold a JSON object";
        }
    } catch (const nlohmann::json::exception& e) { error = e.what(); }
    return false;
}

// A save killed between creating its temporary file and the rename leaves
// "<file>.tmp-<pid>" behind. Those of processes that no longer run are removed;
// a live process's file may be a save in progress and is left alone.
void RemoveStaleTemporaries(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".tmp-";
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // The size test also drops a name that ends right after the prefix, so digits is never
        // empty below.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string digits = name.substr(prefix.size());
        // At most nine digits keeps the value below 1,000,000,000, so stol cannot throw and the
        // result fits a pid_t.
        if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
        const pid_t pid = static_cast<pid_t>(std::stol(digits));
        // Signal 0 sends nothing and only tests whether the process exists. Only ESRCH proves it
        // gone; EPERM means it runs under another user. A file with our own pid is a leftover from
        // an earlier process that had the same number.
        if (pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH)) fs::remove(entry.path(), ec);
    }
}

} // namespace

bool SettingsStore::Load(const std::string& dir) {
    Impl& s = *m_impl;
    s.dir = dir.empty() ? DefaultDataDir() : dir;
    s.data = nlohmann::json::object();
    s.dirty = false;
    s.saveBlocked = false;
    s.keptAside.clear();
    s.restoredPrevious = false;
    s.fileIsGood = false;
    const std::string path = FilePath();
    RemoveStaleTemporaries(path);
    RemoveStaleTemporaries(path + PreviousSuffix);
    std::error_code ec;
    if (!fs::exists(path, ec)) return true; // first run

    std::string text, error;
    if (ReadWhole(path, MaxFileBytes, text, error) && ParseSettings(text, s.data, error)) {
        s.fileIsGood = true;
        return true;
    }
    s.data = nlohmann::json::object();
    const std::string aside = MoveAside(path);
    if (aside.empty()) {
        s.saveBlocked = true;
        Log::Error(
            "Settings file {0} cannot be read ({1}) nor moved aside; starting from defaults and not saving "
            "over it",
            path, error);
        return false;
    }
    s.keptAside = aside;
    PruneKept(s.dir, std::string(FileName) + ".broken-", MaxKeptAside);
    // The save before the damaged one, written just before it replaced it.
    std::string previous, why;
    if (ReadWhole(path + PreviousSuffix, MaxFileBytes, previous, why) && ParseSettings(previous, s.data, why)) {
        s.restoredPrevious = true;
        s.dirty = true;
        Log::Error("Settings file {0} cannot be read ({1}); kept as {2}, the previous save is restored", path, error,
                   aside);
        // Written back at once: without a file in its place the next start would begin from nothing.
        std::string writeError;
        if (!WriteFile(writeError)) Log::Error("Settings: the restored save is not written yet: {0}", writeError);
        return false;
    }
    s.data = nlohmann::json::object();
    Log::Error("Settings file {0} cannot be read ({1}); kept as {2}, starting from defaults", path, error, aside);
    return false;
}

std::string SettingsStore::PeekString(const std::string& dir, const std::string& key) {
    std::string text, error;
    nlohmann::json data;
    if (!ReadWhole(dir + "/" + FileName, MaxFileBytes, text, error) || !ParseSettings(text, data, error)) return {};
    auto it = data.find(key);
    return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const std::string& SettingsStore::KeptAsidePath() const { return m_impl->keptAside; }
bool SettingsStore::RestoredPrevious() const { return m_impl->restoredPrevious; }

bool SettingsStore::HasKey(const std::string& key) const { return m_impl->data.contains(key); }

// erase returns how many entries it removed, so deleting an absent key does not mark the store
// dirty.
void SettingsStore::DeleteKey(const std::string& key) {
    if (m_impl->data.erase(key)) m_impl->dirty = true;
}

void SettingsStore::DeleteAll() {
    if (!m_impl->data.empty()) m_impl->dirty = true;
    m_impl->data = nlohmann::json::object();
}

// The keys come back sorted, since the default nlohmann object is a std::map.
std::vector<std::string> SettingsStore::Keys() const {
    std::vector<std::string> keys;
    for (auto it = m_impl->data.begin(); it != m_impl->data.end(); ++it) keys.push_back(it.key());
    return keys;
}

bool SettingsStore::GetBool(const std::string& key, bool defaultValue) const {
    auto it = m_impl->data.find(key);
    return (it != m_impl->data.end() && it->is_boolean()) ? it->get<bool>() : defaultValue;
}

// Accepts any stored number that fits an int and returns the default for the rest instead of
// clamping. Fractions are cut towards zero: 3.9 gives 3 and -3.9 gives -3.
int SettingsStore::GetInt(const std::string& key, int defaultValue) const {
    auto it = m_impl->data.find(key);
    if (it == m_impl->data.end() || !it->is_number()) return defaultValue;
    if (it->is_number_float()) {
        double d = it->get<double>();
        // Must precede the cast, because converting an out-of-range double to int is undefined
        // behaviour.
        if (!std::isfinite(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
            return defaultValue;
        return static_cast<int>(d);
    }
    // The parser stores non-negative integers as unsigned. They are compared as such because a
    // value like 18446744073709551615 would turn into -1 if read as int64_t and pass the range
    // check.
    if (it->is_number_unsigned()) {
        auto u = it->get<uint64_t>();
        return u > static_cast<uint64_t>(std::numeric_limits<int>::max()) ? defaultValue : static_cast<int>(u);
    }
    auto v = it->get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return defaultValue;
    return static_cast<int>(v);
}

float SettingsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = m_impl->data.find(key);
    return (it != m_impl->data.end() && it->is_number()) ? it->get<float>() : defaultValue;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = m_impl->data.find(key);
    return (it != m_impl->data.end() && it->is_string()) ? it->get<std::string>() : defaultValue;
}

void SettingsStore::SetBool(const std::string& key, bool value) { SettingsJson::Set(*this, key, value); }
void SettingsStore::SetInt(const std::string& key, int value) { SettingsJson::Set(*this, key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; storing one would make the file unreadable.
    if (!std::isfinite(value)) {
        Log::Error("Settings: {0} is not a finite number and is not stored under '{1}'", value, key);
        return;
    }
    SettingsJson::Set(*this, key, value);
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
    SettingsJson::Set(*this, key, value);
}

// Returns JSON text, so a stored string comes back with its quotes. An empty result means the key
// is missing, as even null is written out as "null".
std::string SettingsStore::GetJson(const std::string& key) const {
    auto it = m_impl->data.find(key);
    return it == m_impl->data.end() ? std::string() : it->dump();
}

bool SettingsStore::SetJson(const std::string& key, const std::string& jsonText) {
    try {
        // The text is parsed before Set runs, so invalid JSON leaves the old value and the dirty
        // flag untouched.
        SettingsJson::Set(*this, key, nlohmann::json::parse(jsonText));
        return true;
    } catch (const nlohmann::json::exception& e) {
        Log::Error("Settings: the value for '{0}' is not JSON: {1}", key, e.what());
        return false;
    }
}

bool SettingsStore::HasPendingChanges() const { return m_impl->dirty; }

void SettingsStore::SetReadOnly(bool readOnly) { m_impl->readOnly = readOnly; }
bool SettingsStore::IsReadOnly() const { return m_impl->readOnly; }

bool SettingsStore::Save() {
    Impl& s = *m_impl;
    if (s.readOnly) return true;
    if (s.batchDepth > 0) {
        s.batchSaveWanted = true;
        return true;
    }
    std::string error;
    const bool ok = WriteFile(error);
    s.lastSaveFailed = !ok;
    s.lastError = ok ? std::string() : error;
    if (!ok) Log::Error("Settings not saved: {0}", error);
    // A copy: the listener may replace itself.
    if (SaveListener listener = s.saveListener) listener(ok, error);
    return ok;
}

bool SettingsStore::WriteFile(std::string& error) {
    Impl& s = *m_impl;
    const std::string path = FilePath();
    if (s.saveBlocked) {
        error = path + " could not be moved aside earlier and would be lost";
        return false;
    }
    std::error_code ec;
    fs::create_directories(s.dir, ec);
    if (ec) {
        error = "cannot create " + s.dir + ": " + ec.message();
        return false;
    }
    std::string text;
    try {
        // Text that is not UTF-8 is written with replacement characters rather than
        // failing every later save.
        text = s.data.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
        return false;
    }
    text += '\n';

    // The save being replaced stays as the previous one, so a damaged file later can
    // fall back to it: a hard link (no bytes copied), renamed into place.
    if (s.fileIsGood) {
        const std::string prev = path + PreviousSuffix, linkTmp = prev + ".tmp-" + std::to_string(::getpid());
        fs::remove(linkTmp, ec);
        fs::create_hard_link(path, linkTmp, ec);
        if (ec) {
            ec.clear();
            fs::copy_file(path, linkTmp, ec);
        }
        if (!ec) fs::rename(linkTmp, prev, ec);
        if (ec) {
            fs::remove(linkTmp, ec);
            Log::Warning("Settings: the previous save is not kept as {0}", prev);
        }
    }
    // The temporary file is named per process: Load removes those of savers that died.
    if (!DurableFile::WriteAtomic(path, text, error, ".tmp-" + std::to_string(::getpid()), 0600)) return false;
    s.dirty = false;
    s.fileIsGood = true;
    return true;
}

bool SettingsStore::LastSaveFailed() const { return m_impl->lastSaveFailed; }
const std::string& SettingsStore::LastSaveError() const { return m_impl->lastError; }
void SettingsStore::SetSaveListener(SaveListener listener) { m_impl->saveListener = std::move(listener); }

// Batches may nest. With two alive the depth is 2, and only the destructor that brings it back to
// 0 writes, once, however many saves were requested. The store must outlive the batch.
SettingsStore::SaveBatch::SaveBatch(SettingsStore& store) : m_store(store) { ++m_store.m_impl->batchDepth; }

SettingsStore::SaveBatch::~SaveBatch() {
    Impl& s = *m_store.m_impl;
    if (--s.batchDepth > 0 || !s.batchSaveWanted) return;
    // Cleared first so that the request is not carried into a later batch. The depth is already 0
    // here, so Save writes instead of postponing again.
    s.batchSaveWanted = false;
    m_store.Save();
}

// Returns a copy, so changing it does not alter the store. A missing key and a stored null look
// the same here; HasKey tells them apart.
nlohmann::json SettingsJson::Get(const SettingsStore& store, const std::string& key) {
    auto& data = store.GetImpl().data;
    auto it = data.find(key);
    return it == data.end() ? nlohmann::json() : *it;
}

// Adds the key or replaces its value whatever type it had, and marks the store dirty even if the
// new value equals the old one.
void SettingsJson::Set(SettingsStore& store, const std::string& key, nlohmann::json value) {
    auto& impl = store.GetImpl();
    impl.data[key] = std::move(value);
    impl.dirty = true;
}

} // namespace Framework
