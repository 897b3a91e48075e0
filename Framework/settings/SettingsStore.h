#pragma once
// SettingsStore: the player's typed settings and progress, by key, persisted as one
// JSON object in settings.json in the data folder. Values are bool, int, float, text
// or whole JSON documents (objects). Save() replaces the file atomically; a file that
// cannot be read is moved aside (kept) and the store starts empty. JSON handling
// stays in the .cpp; SettingsJson.h adds nlohmann::json access for those who want it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

class SettingsStore {
public:
    static SettingsStore& Instance();

    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // $XDG_DATA_HOME/quarvel, else ~/.local/share/quarvel.
    static std::string DefaultDataDir();
    static constexpr const char* FileName = "settings.json";
    // Far above any real profile; a larger file is refused rather than parsed.
    static constexpr uint64_t MaxFileBytes = 8u << 20;

    // Reads dir/settings.json (dir empty: DefaultDataDir()). A missing file is an empty
    // store. A file that cannot be read or parsed, that is not a regular file (a FIFO,
    // a folder) or that is larger than MaxFileBytes is renamed to
    // "settings.json.broken-<time>" next to it (at most MaxKeptAside such copies are
    // kept, the oldest go), an error is logged, and the store starts from the last good
    // save ("settings.json.prev", written before each replace) when that reads, else
    // empty; false is returned in that case only.
    bool Load(const std::string& dir = {});
    static constexpr const char* PreviousSuffix = ".prev";
    static constexpr int MaxKeptAside = 3;
    // What the last Load kept aside ("" when the file read fine), and whether the
    // store then started from the previous save rather than from nothing.
    const std::string& KeptAsidePath() const;
    bool RestoredPrevious() const;
    // A text value of dir/settings.json read without loading the store: nothing is
    // moved or written (another game may own the folder). "" when it is not there.
    static std::string PeekString(const std::string& dir, const std::string& key);
    const std::string& Directory() const;
    std::string FilePath() const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::vector<std::string> Keys() const;

    // Getters return the default when the key is missing or holds another kind of
    // value (ints and floats convert into each other).
    bool GetBool(const std::string& key, bool defaultValue = false) const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetBool(const std::string& key, bool value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // Any value as JSON text ("" when missing); SetJson stores a parsed document and
    // returns false (storing nothing) when the text is not JSON.
    std::string GetJson(const std::string& key) const;
    bool SetJson(const std::string& key, const std::string& jsonText);

    // Writes the file now: temp file in the same folder, fsync, rename over the old one.
    // On failure the old file is untouched, an error is logged and false returned.
    // Inside a batch (see SaveBatch) the write is put off to the batch's end and true
    // is returned.
    bool Save();
    bool HasPendingChanges() const;
    bool SaveIfChanged() { return !HasPendingChanges() || Save(); }

    // A data folder that cannot be written (a read-only disk): every Save() keeps the
    // changes in memory only and reports success, since the player was told that
    // progress is not kept. Load clears it.
    void SetReadOnly(bool readOnly);
    bool IsReadOnly() const;

    // Whether the last write of the file failed, and why; a later successful write
    // clears it. The changes stay pending, so the next Save() tries again.
    bool LastSaveFailed() const;
    const std::string& LastSaveError() const;
    // Called after every attempted write (ok, and the error when not ok); one
    // listener, empty to drop it.
    using SaveListener = std::function<void(bool ok, const std::string& error)>;
    void SetSaveListener(SaveListener listener);

    // Groups the saves of one change made of several steps (a purchase: the money
    // and what it bought) into one write at the end, so a kill between the steps
    // cannot keep one without the other. Batches nest; the outermost one writes.
    class SaveBatch {
    public:
        explicit SaveBatch(SettingsStore& store);
        ~SaveBatch();
        SaveBatch(const SaveBatch&) = delete;
        SaveBatch& operator=(const SaveBatch&) = delete;

    private:
        SettingsStore& m_store;
    };

    struct Impl;
    Impl& GetImpl() const { return *m_impl; }

private:
    bool WriteFile(std::string& error);

    std::unique_ptr<Impl> m_impl;
};

} // namespace Framework
