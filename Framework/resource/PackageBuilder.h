#pragma once
// PackageBuilder: turns the content sources into a content package folder
// (assets by name plus manifest.json). The quarvel-packer tool is a thin front
// end over it. Owns nothing beyond the build's options and its resulting manifest.
//
// Sources: <source>/{ui,prefabs,scenes,anim,audio,art} searched recursively, plus
// extra folders of ready-made assets (the binary tables). SVGs are rasterised to
// PNG by rsvg-convert at the size the SVG gives, or "width"/"height" from a
// "<stem>.meta.json" sidecar, which may also give "tags". Notes (*.md) and
// generator scripts (*.py, *.sh) are skipped. Every file stem is an asset name
// and must be unique across the package. Assets made in memory by the caller
// (compiled tables, synthesised sounds) come in as generated assets.
// Nothing is written when the version breaks ContentVersion's grammar, two
// assets would share a file, or (unless told otherwise) a RequiredAssets entry
// is missing.
#include "Framework/resource/Manifest.h"

#include <string>
#include <vector>

namespace Framework {

// An asset made by the caller, written as <name><extension>.
struct GeneratedAsset {
    std::string name;
    std::string extension; // with the dot: ".bytes", ".wav"
    std::string bytes;
    std::vector<std::string> tags;
    std::string origin; // what made it, for messages ("table source common_tblevel.json")
};

struct PackOptions {
    std::string outDir;
    std::string version;
    std::string sourceDir; // the content/ folder; empty: none
    std::vector<std::string> extraDirs;
    std::vector<std::string> preloadDirs; // extra folders whose assets are tagged PRELOAD
    std::string fontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; // empty: no font
    std::string rsvgConvert = "rsvg-convert";
    std::vector<GeneratedAsset> generated;
    // Refuse a package that lacks an asset the game needs (off only for tests
    // and tools that build partial packages on purpose).
    bool requireComplete = true;
};

class PackageBuilder {
public:
    explicit PackageBuilder(PackOptions options) : m_opt(std::move(options)) {}

    // Writes the package. On failure nothing of a previous package is removed
    // and error says what and where (both files for a duplicate name).
    bool Build(std::string& error);
    const Manifest& Result() const { return m_manifest; }

    // Publishes the whole package in fromDir again under a newer version, byte for
    // byte (a rollback: the content of a version that worked, with a number devices
    // will take). Refused unless fromDir passes PackageCheck::CheckFolder.
    static bool Republish(const std::string& fromDir, const std::string& outDir, const std::string& version,
                          Manifest& result, std::string& error);

    // Makes the whole package in root/<versionDir> the one root serves: root's
    // manifest.json lists its files under "<versionDir>/", then root's
    // package.version names it, each replaced atomically. Files of the versions
    // served before are left as they were, so a device in the middle of downloading
    // one keeps getting the bytes its manifest lists. Refused unless the folder
    // passes PackageCheck::CheckFolder and its version is newer than the one served.
    // requireComplete false: the game's required assets are not asked for (tests).
    static bool Serve(const std::string& root, const std::string& versionDir, Manifest& result, std::string& error,
                      bool requireComplete = true);
    // Kind and package sub-folder from the source folder and extension.
    static std::string KindOf(const std::string& topFolder, const std::string& extension);

private:
    struct Source;
    bool Collect(std::vector<Source>& out, std::string& error) const;
    bool CheckPlan(const std::vector<Source>& sources, std::string& error) const;
    bool Emit(const Source& src, std::string& error);
    static std::string RelativePath(const Source& src);
    static bool Finish(const std::string& outDir, const Manifest& manifest, std::string& error);

    PackOptions m_opt;
    Manifest m_manifest;
};

} // namespace Framework
