#pragma once
// Manifest: the table of contents of a content package (manifest.json).
// Owns one AssetInfo per asset, kept sorted by name so the file written for the
// same content is byte-identical and lookups are a binary search.
// Kept free of JSON headers; the format is described in README.md next to this file.
#include <cstdint>
#include <string>
#include <vector>

namespace Framework {

struct AssetInfo {
    std::string name;              // unique across the package; the file stem
    std::string path;              // relative to the package folder, '/' separated
    uint64_t size = 0;             // bytes
    std::string sha256;            // lower-case hex, 64 characters
    std::string kind;              // "sprite", "table", "layout", "prefab", ...
    std::vector<std::string> tags; // sorted, e.g. "PRELOAD"

    bool HasTag(const std::string& tag) const;
};

class Manifest {
public:
    static constexpr int kFormat = 1; // bump when the file layout changes

    // Parses manifest.json text. On failure returns false with a one-line reason
    // (what is wrong and where); out is left unchanged.
    static bool Parse(const std::string& text, Manifest& out, std::string& error);
    static bool LoadFile(const std::string& path, Manifest& out, std::string& error);

    // Deterministic JSON (sorted assets, fixed key order, 2-space indent, '\n').
    std::string ToJson() const;
    // Writes through a temporary file, synced and renamed over the old one.
    bool SaveFile(const std::string& path, std::string& error) const;

    const std::string& Version() const { return m_version; }
    void SetVersion(std::string v) { m_version = std::move(v); }

    // Adds or replaces by name; keeps the list sorted.
    void Add(AssetInfo info);
    const AssetInfo* Find(const std::string& name) const;
    const std::vector<AssetInfo>& Assets() const { return m_assets; }
    std::vector<const AssetInfo*> WithTag(const std::string& tag) const;
    uint64_t TotalSize() const;

    // A relative path that stays inside the package folder: not empty, not
    // absolute, no "..", no backslash, no NUL.
    static bool IsSafeRelativePath(const std::string& path);
    static bool IsValidName(const std::string& name);

private:
    std::string m_version;
    std::vector<AssetInfo> m_assets;
};

} // namespace Framework
