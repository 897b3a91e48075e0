#pragma once
// PackageCheck: the rules a whole content package must meet, for the packer
// (before it writes), "quarvel content verify" (a folder about to be published)
// and the launcher (a manifest from a server). Holds no state.
//
// A manifest is whole when its version follows ContentVersion, it lists every
// RequiredAssets entry with the right kind, and no two assets can land on the
// same file. Duplicate names never reach a parsed Manifest: Manifest::Parse
// refuses them, naming both paths.
#include "Framework/resource/ContentProblem.h"
#include "Framework/resource/Manifest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Framework {

class PackageCheck {
public:
    // Paths two assets would share on a device: the same path (also when they
    // differ only in letter case, as they would on Windows or macOS), a file
    // where another asset needs a folder, a path the package's own files use
    // (manifest.json, package.version), or one that is another asset's download
    // or write temporary (<path>.part, <path>.tmp). One problem per clash,
    // naming both assets.
    static std::vector<ContentProblem> DuplicatePaths(const Manifest& manifest);

    // The kinds the game reads assets as (the manifest's "kind" field).
    static bool IsKnownKind(const std::string& kind);
    // Far above any asset or update this game has, far below what wraps a sum:
    // a manifest past them comes from a broken or hostile server.
    static constexpr uint64_t kMaxAssetBytes = 1ull << 30;   // 1 GiB
    static constexpr uint64_t kMaxPackageBytes = 8ull << 30; // 8 GiB
    // Assets of a kind the game does not know, a file over kMaxAssetBytes, all of
    // them over kMaxPackageBytes; each named.
    static std::vector<ContentProblem> Unfit(const Manifest& manifest);
    // Version grammar, required assets, duplicate paths and Unfit; empty when whole.
    static std::vector<ContentProblem> CheckManifest(const Manifest& manifest);

    // A package folder as it would be served: manifest.json parses and is whole
    // (above), every listed file is a regular file inside the folder with the
    // manifest's size and SHA-256, and package.version holds the manifest's
    // version. Fills manifest when it could be read.
    static std::vector<ContentProblem> CheckFolder(const std::string& dir, Manifest* manifest = nullptr);

    // A language catalogue asset ("i18n_*") as the game reads it: one problem per
    // bad entry (encoding, type, placeholders, size) or for the catalogue as a whole.
    static bool IsCatalogue(const std::string& asset) { return asset.rfind("i18n_", 0) == 0; }
    static std::vector<ContentProblem> CheckCatalogue(const std::string& asset, const std::string& path,
                                                      const std::string& text);
};

} // namespace Framework
