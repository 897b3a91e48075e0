/*
 * Checks a content package at two depths and gathers what it finds as a list of problems, where an
 * empty list means none was found. CheckManifest works on the parsed manifest alone, joining the
 * version, required-asset, path-clash and kind/size checks. CheckFolder loads manifest.json, runs
 * CheckManifest on it, then compares the files on disk with what the manifest says, and passes
 * language catalogues on to CheckCatalogue. A problem found in one asset does not stop the others
 * from being checked, so one run can report several faults.
 */
#include "Framework/resource/PackageCheck.h"

#include "Framework/i18n/CatalogueReader.h"

#include "Framework/core/DurableFile.h"
#include "Framework/resource/ContentVersion.h"
#include "Framework/resource/RequiredAssets.h"
#include "Framework/resource/Sha256.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace Framework {

namespace fs = std::filesystem;

namespace {

// Folds A-Z only, byte by byte, so the result does not depend on the locale and the bytes of UTF-8
// letters pass through unchanged.
std::string Folded(const std::string& s) {
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// The strict > means a string equal to the tail does not match, so stripping the suffix leaves at
// least one character.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() > tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

// Works in two passes. The first maps each folded path to its first asset, and a third asset on
// the same path is reported against that first one too. The second looks for clashes between
// different paths.
std::vector<ContentProblem> PackageCheck::DuplicatePaths(const Manifest& manifest) {
    std::vector<ContentProblem> problems;
    std::map<std::string, const AssetInfo*> byPath; // folded path -> first asset on it
    for (const AssetInfo& a : manifest.Assets()) {
        const std::string key = Folded(a.path);
        auto [it, fresh] = byPath.emplace(key, &a);
        if (!fresh) {
            const AssetInfo& other = *it->second;
            problems.push_back({a.name, a.path,
                                other.path == a.path ? "path also used by asset " + other.name
                                                     : "path differs from asset " + other.name + "'s " + other.path +
                                                           " only in letter case (one file on Windows and macOS)"});
        }
    }
    // Runs once the map is complete, so a clash is found whichever asset the manifest lists first.
    for (const auto& [key, a] : byPath) {
        if (key == "manifest.json" || key == "package.version")
            problems.push_back({a->name, a->path, "path is the package's own " + key});
        // A folder on the way to this file must not be another asset's file.
        for (size_t slash = key.find('/'); slash != std::string::npos; slash = key.find('/', slash + 1)) {
            // For "ui/a.png/b.png" this looks up "ui", then "ui/a.png"; an asset stored at either
            // would have to be both file and folder.
            auto it = byPath.find(key.substr(0, slash));
            if (it != byPath.end())
                problems.push_back({a->name, a->path,
                                    "path needs " + it->second->path + " to be a folder, but it is asset " +
                                        it->second->name + "'s file"});
        }
        // "ui/a.png.part" is cut to "ui/a.png"; if an asset has that path, its temporary would
        // overwrite this file.
        for (const char* suffix : {".part", ".tmp"}) {
            if (!EndsWith(key, suffix)) continue;
            auto it = byPath.find(key.substr(0, key.size() - std::string(suffix).size()));
            if (it != byPath.end())
                problems.push_back(
                    {a->name, a->path,
                     "path is where asset " + it->second->name + "'s file is written before it is verified"});
        }
    }
    return problems;
}

// The match is exact, including case. A kind used in RequiredAssets must be in this list too, or a
// package that satisfies Missing would be refused by Unfit.
bool PackageCheck::IsKnownKind(const std::string& kind) {
    static const char* const kKinds[] = {"sprite", "table", "layout", "prefab", "scene",
                                         "anim",   "sound", "font",   "text",   "data"};
    for (const char* k : kKinds)
        if (kind == k) return true;
    return false;
}

std::vector<ContentProblem> PackageCheck::Unfit(const Manifest& manifest) {
    std::vector<ContentProblem> problems;
    uint64_t total = 0;
    for (const AssetInfo& a : manifest.Assets()) {
        if (!IsKnownKind(a.kind))
            problems.push_back({a.name, a.path, "kind \"" + a.kind + "\" is not one the game reads"});
        if (a.size > kMaxAssetBytes)
            problems.push_back({a.name, a.path,
                                "size " + std::to_string(a.size) + " bytes is past the limit of " +
                                    std::to_string(kMaxAssetBytes) + " for one file"});
        // Each size is at most kMaxAssetBytes here or already refused, so the sum cannot wrap.
        total += a.size > kMaxAssetBytes ? kMaxAssetBytes : a.size;
    }
    // Eight files of exactly 1 GiB pass and a ninth non-empty one fails. An oversized file counts
    // as 1 GiB, so a lone 20 GiB file is reported once, not also as a package total.
    if (total > kMaxPackageBytes)
        problems.push_back({"", "manifest.json",
                            "the files add up to more than the limit of " + std::to_string(kMaxPackageBytes) +
                                " bytes for one package"});
    return problems;
}

std::vector<ContentProblem> PackageCheck::CheckManifest(const Manifest& manifest) {
    std::vector<ContentProblem> problems;
    std::string error;
    // An empty asset name marks a problem of the package itself, not of one asset.
    if (!ContentVersion::Validate(manifest.Version(), &error)) problems.push_back({"", "manifest.json", error});
    for (ContentProblem& p : RequiredAssets::Missing(manifest)) problems.push_back(std::move(p));
    for (ContentProblem& p : DuplicatePaths(manifest)) problems.push_back(std::move(p));
    for (ContentProblem& p : Unfit(manifest)) problems.push_back(std::move(p));
    return problems;
}

// Each file's checks run from cheap to costly and stop at its first failure. The out manifest is
// filled even when problems are found, so callers must judge by the returned list; it is left
// untouched when manifest.json cannot be loaded.
std::vector<ContentProblem> PackageCheck::CheckFolder(const std::string& dir, Manifest* out) {
    std::vector<ContentProblem> problems;
    Manifest m;
    std::string error;
    const fs::path root(dir);
    if (!Manifest::LoadFile((root / "manifest.json").string(), m, error)) {
        problems.push_back({"", "manifest.json", error});
        return problems;
    }
    problems = CheckManifest(m);

    std::error_code ec;
    // The root is resolved as well, because dir may itself be reached through a link and would
    // then not match the resolved file paths.
    const fs::path base = fs::canonical(root, ec);
    for (const AssetInfo& a : m.Assets()) {
        // An absolute a.path replaces root here, and ".." can climb out of it; the canonical
        // comparison below catches both.
        const fs::path file = root / a.path;
        // Does not follow links, so a broken link counts as existing here and is refused when
        // canonical sets ec.
        const fs::file_status st = fs::symlink_status(file, ec);
        if (!fs::exists(st)) {
            problems.push_back({a.name, a.path, "file is missing"});
            continue;
        }
        // What a static server hands out must be the file itself, inside the folder.
        const fs::path real = fs::canonical(file, ec);
        // Compares whole path components, so a sibling "/srv/pkg2" is not taken for part of
        // "/srv/pkg", as a plain string prefix would allow.
        if (ec || std::mismatch(base.begin(), base.end(), real.begin(), real.end()).first != base.end()) {
            problems.push_back({a.name, a.path, "file lies outside the package folder (a link out of it)"});
            continue;
        }
        if (!fs::is_regular_file(real, ec)) {
            problems.push_back({a.name, a.path, "not a regular file"});
            continue;
        }
        const uintmax_t size = fs::file_size(real, ec);
        if (ec) {
            problems.push_back({a.name, a.path, "cannot be read: " + ec.message()});
            continue;
        }
        // Comparing sizes first avoids hashing a file that cannot match.
        if (size != a.size) {
            problems.push_back(
                {a.name, a.path,
                 "size is " + std::to_string(size) + " bytes, the manifest says " + std::to_string(a.size)});
            continue;
        }
        std::string hex;
        if (!Sha256::FileHex(real.string(), hex, error)) {
            problems.push_back({a.name, a.path, "cannot be read: " + error});
            continue;
        }
        // A plain string comparison, so both digests must use the same letter case.
        if (hex != a.sha256) {
            problems.push_back({a.name, a.path, "SHA-256 is " + hex + ", the manifest says " + a.sha256});
            continue;
        }
        // Reached only after the hash matched, so the issues concern the very bytes the manifest
        // lists.
        if (IsCatalogue(a.name))
            for (ContentProblem& p : CheckCatalogue(a.name, a.path, DurableFile::ReadAll(real.string())))
                problems.push_back(std::move(p));
    }

    const std::string versionPath = (root / "package.version").string();
    if (!fs::is_regular_file(versionPath, ec)) {
        problems.push_back({"", "package.version", "missing (the launcher asks the server for it first)"});
    } else {
        std::string text = DurableFile::ReadAll(versionPath);
        // Drops one line ending, "\n" or "\r\n"; a second newline or any other extra character
        // stays and makes the comparison fail.
        if (!text.empty() && text.back() == '\n') text.pop_back();
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text != m.Version())
            problems.push_back({"", "package.version",
                                "holds " + ContentVersion::Quote(text) + ", the manifest's version is " +
                                    ContentVersion::Quote(m.Version())});
    }
    // Moved last, since the checks above still read m.
    if (out) *out = std::move(m);
    return problems;
}

// Reads no file: the caller supplies the text, while asset and path only label the problems.
std::vector<ContentProblem> PackageCheck::CheckCatalogue(const std::string& asset, const std::string& path,
                                                         const std::string& text) {
    std::vector<ContentProblem> problems;
    for (const CatalogueIssue& i : CatalogueReader::Read(text).issues)
        problems.push_back({asset, path, "language catalogue: " + i.Text()});
    return problems;
}

} // namespace Framework
