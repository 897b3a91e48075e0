/*
 * Reads, checks, searches and writes the list of assets in a package. Parse builds a separate
 * manifest, passes each entry through ParseAsset, sorts the list by name, refuses duplicates and
 * only then moves the result into the caller's object. The sorted order is the rule the rest
 * relies on: Add and Find use binary search, and ToJson writes the list as it stands, so the same
 * content gives the same text.
 */
#include "Framework/resource/Manifest.h"

#include "Framework/core/DurableFile.h"
#include "Framework/resource/Sha256.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace Framework {

using nlohmann::json;

bool AssetInfo::HasTag(const std::string& tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }

// The length is counted in bytes, not characters. Separators and control characters are refused,
// while bytes from 0x80 up pass, so UTF-8 names are accepted.
bool Manifest::IsValidName(const std::string& name) {
    if (name.empty() || name.size() > 200) return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == '/' || c == '\\' || c == 0x7f) return false;
    return name != "." && name != "..";
}

bool Manifest::IsSafeRelativePath(const std::string& path) {
    if (path.empty() || path.size() > 1024 || path.front() == '/') return false;
    size_t start = 0;
    // The comparison includes the end of the string so that a trailing slash is caught. For "a/"
    // the second round starts at 2, equal to the size, finds an empty segment and refuses the
    // path.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        for (unsigned char c : seg)
            if (c < 0x20 || c == '\\' || c == 0x7f) return false;
        // After the last segment end is the size, so start passes it and the loop ends.
        start = end + 1;
    }
    return true;
}

namespace {

// Gives messages a position and, where one can be read, a name, as in: asset 3 ("hero"). It has to
// cope with entries that are not objects, because it is used to report those too.
std::string Where(size_t index, const json& a) {
    std::string s = "asset " + std::to_string(index);
    if (a.is_object() && a.contains("name") && a["name"].is_string())
        s += " (\"" + a["name"].get<std::string>() + "\")";
    return s;
}

// Fills out while it checks, so after a failure out may hold part of an entry and must be dropped,
// as Parse does.
bool ParseAsset(size_t index, const json& a, AssetInfo& out, std::string& error) {
    if (!a.is_object()) {
        error = Where(index, a) + ": not an object";
        return false;
    }
    auto str = [&](const char* key, std::string& dst) {
        auto it = a.find(key);
        if (it == a.end() || !it->is_string()) {
            error = Where(index, a) + ": \"" + key + "\" missing or not text";
            return false;
        }
        dst = it->get<std::string>();
        return true;
    };
    if (!str("name", out.name) || !str("path", out.path) || !str("sha256", out.sha256) || !str("kind", out.kind))
        return false;
    if (!Manifest::IsValidName(out.name)) {
        error = Where(index, a) + ": bad name";
        return false;
    }
    if (!Manifest::IsSafeRelativePath(out.path)) {
        error = Where(index, a) + ": path \"" + out.path + "\" leaves the package folder or is malformed";
        return false;
    }
    if (!Sha256::IsHexDigest(out.sha256)) {
        error = Where(index, a) + ": sha256 must be 64 lower-case hex digits";
        return false;
    }
    if (out.kind.empty()) {
        error = Where(index, a) + ": empty kind";
        return false;
    }
    auto size = a.find("size");
    // The JSON library keeps non-negative whole numbers as unsigned, so 12 passes while -1 and
    // 12.0 are refused.
    if (size == a.end() || !size->is_number_unsigned()) {
        error = Where(index, a) + ": \"size\" missing or not a whole number >= 0";
        return false;
    }
    out.size = size->get<uint64_t>();
    out.tags.clear();
    if (auto tags = a.find("tags"); tags != a.end()) {
        if (!tags->is_array()) {
            error = Where(index, a) + ": \"tags\" is not a list";
            return false;
        }
        for (const json& t : *tags) {
            if (!t.is_string() || t.get<std::string>().empty()) {
                error = Where(index, a) + ": a tag is not text";
                return false;
            }
            out.tags.push_back(t.get<std::string>());
        }
        // unique drops only neighbouring equals, so the sort must come first: B, A, B becomes A,
        // B.
        std::sort(out.tags.begin(), out.tags.end());
        out.tags.erase(std::unique(out.tags.begin(), out.tags.end()), out.tags.end());
    }
    return true;
}

} // namespace

bool Manifest::Parse(const std::string& text, Manifest& out, std::string& error) {
    // With exceptions switched off, bad input gives a discarded value, which the next line tests.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        error = "manifest: not valid JSON";
        return false;
    }
    if (!doc.is_object()) {
        error = "manifest: top level is not an object";
        return false;
    }
    auto fmt = doc.find("format");
    if (fmt == doc.end() || !fmt->is_number_integer()) {
        error = "manifest: \"format\" missing";
        return false;
    }
    // Checked before the other fields, so a manifest of another format is reported as that and not
    // as one with missing fields.
    if (fmt->get<int64_t>() != kFormat) {
        error = "manifest: format " + std::to_string(fmt->get<int64_t>()) + " is not supported (expected " +
                std::to_string(kFormat) + ")";
        return false;
    }
    auto ver = doc.find("version");
    if (ver == doc.end() || !ver->is_string() || ver->get<std::string>().empty()) {
        error = "manifest: \"version\" missing or empty";
        return false;
    }
    auto assets = doc.find("assets");
    if (assets == doc.end() || !assets->is_array()) {
        error = "manifest: \"assets\" missing or not a list";
        return false;
    }

    // Everything is built in m, so the early returns below leave out unchanged.
    Manifest m;
    m.m_version = ver->get<std::string>();
    m.m_assets.reserve(assets->size());
    for (size_t i = 0; i < assets->size(); ++i) {
        AssetInfo info;
        if (!ParseAsset(i, (*assets)[i], info, error)) {
            error = "manifest: " + error;
            return false;
        }
        m.m_assets.push_back(std::move(info));
    }
    std::stable_sort(m.m_assets.begin(), m.m_assets.end(),
                     [](const AssetInfo& a, const AssetInfo& b) { return a.name < b.name; });
    // Equal names are neighbours after the sort, so comparing each entry with the one before finds
    // them all. The stable sort keeps such entries in file order, and the message lists their
    // paths in that order.
    for (size_t i = 1; i < m.m_assets.size(); ++i) {
        if (m.m_assets[i].name == m.m_assets[i - 1].name) {
            error = "manifest: asset name \"" + m.m_assets[i].name + "\" appears twice (" + m.m_assets[i - 1].path +
                    ", " + m.m_assets[i].path + ")";
            return false;
        }
    }
    out = std::move(m);
    return true;
}

bool Manifest::LoadFile(const std::string& path, Manifest& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "manifest: cannot open " + path;
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (!Parse(ss.str(), out, error)) {
        error += " (" + path + ")";
        return false;
    }
    return true;
}

std::string Manifest::ToJson() const {
    // The ordered type keeps keys as inserted; the plain json type would sort them by name. The
    // assignments below therefore fix the key order in the file.
    nlohmann::ordered_json doc;
    doc["format"] = kFormat;
    doc["version"] = m_version;
    doc["assets"] = nlohmann::ordered_json::array();
    for (const AssetInfo& a : m_assets) {
        nlohmann::ordered_json o;
        o["name"] = a.name;
        o["path"] = a.path;
        o["size"] = a.size;
        o["sha256"] = a.sha256;
        o["kind"] = a.kind;
        o["tags"] = a.tags;
        doc["assets"].push_back(std::move(o));
    }
    return doc.dump(2) + "\n";
}

bool Manifest::SaveFile(const std::string& path, std::string& error) const {
    return DurableFile::WriteAtomic(path, ToJson(), error);
}

// Tags are sorted and made unique as in ParseAsset, so an entry added in code is written like one
// that was parsed. Inserting may move the list in memory, so pointers obtained earlier from Find
// or WithTag must not be used after this.
void Manifest::Add(AssetInfo info) {
    std::sort(info.tags.begin(), info.tags.end());
    info.tags.erase(std::unique(info.tags.begin(), info.tags.end()), info.tags.end());
    // Finds the first name not less than the new one: either the entry to replace or the place
    // that keeps the order. With a and c in the list, b goes in before c.
    auto it = std::lower_bound(m_assets.begin(), m_assets.end(), info.name,
                               [](const AssetInfo& a, const std::string& n) { return a.name < n; });
    if (it != m_assets.end() && it->name == info.name) *it = std::move(info);
    else m_assets.insert(it, std::move(info));
}

// Returns a pointer into the list, or null when the name is absent. It is valid only while the
// list stays unchanged.
const AssetInfo* Manifest::Find(const std::string& name) const {
    auto it = std::lower_bound(m_assets.begin(), m_assets.end(), name,
                               [](const AssetInfo& a, const std::string& n) { return a.name < n; });
    return (it != m_assets.end() && it->name == name) ? &*it : nullptr;
}

// The result follows name order and points into this manifest, so the manifest has to outlive it.
std::vector<const AssetInfo*> Manifest::WithTag(const std::string& tag) const {
    std::vector<const AssetInfo*> out;
    for (const AssetInfo& a : m_assets)
        if (a.HasTag(tag)) out.push_back(&a);
    return out;
}

uint64_t Manifest::TotalSize() const {
    uint64_t total = 0;
    for (const AssetInfo& a : m_assets) total += a.size;
    return total;
}

} // namespace Framework
