/*
 * Builds content packages from source files and publishes finished ones. Build gathers the
 * sources, checks the planned package before writing anything, emits each file while recording its
 * size and hash in m_manifest, and ends in Finish, which clears out files no longer listed and
 * writes the manifest and package.version. Republish copies a checked package under a newer
 * version and ends in Finish as well. Serve leaves the files where they are and writes a manifest
 * and version at the root that point into a version folder. In each case the files come first,
 * then the manifest, then the version.
 */
#include "Framework/resource/PackageBuilder.h"

#include "Framework/core/DurableFile.h"
#include "Framework/resource/ContentVersion.h"
#include "Framework/resource/PackageCheck.h"
#include "Framework/resource/RequiredAssets.h"
#include "Framework/resource/Sha256.h"

#include <nlohmann/json.hpp>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

extern char** environ;

namespace Framework {

namespace fs = std::filesystem;

// One input file, or one block of generated bytes, on its way into the package. generated points
// into the builder's options, so those must stay unchanged while the list of sources is in use.
struct PackageBuilder::Source {
    std::string name;
    std::string file;      // absolute or as given
    std::string top;       // "art", "ui", ... or "extra"
    std::string extension; // lower case, with dot
    std::vector<std::string> tags;
    // Zero means no size was given, and the option is then left out of the converter call.
    int width = 0, height = 0;                 // SVG raster size override
    const GeneratedAsset* generated = nullptr; // bytes made by the caller, instead of file
};

namespace {

// Files are collected in this order, which also decides which file of a name clash is reported
// first.
constexpr const char* kSourceFolders[] = {"ui", "prefabs", "scenes", "anim", "audio", "art"};

std::string Lower(std::string s) {
    // The parameter is unsigned char because tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

bool Skipped(const fs::path& p) {
    const std::string name = p.filename().string();
    if (name.empty() || name[0] == '.' || name.back() == '~') return true;
    const std::string ext = Lower(p.extension().string());
    // Notes and the scripts that generate sources are not assets.
    if (ext == ".md" || ext == ".tmp" || ext == ".py" || ext == ".sh") return true;
    // Sidecar files are read by ReadSidecar together with their asset and are not assets
    // themselves. The suffix has 10 characters, so the length test keeps the subtraction from
    // wrapping on short names.
    return name.size() > 10 && name.compare(name.size() - 10, 10, ".meta.json") == 0;
}

// Regular files under dir, sorted by path so the build order never depends on the
// file system.
std::vector<fs::path> FilesUnder(const fs::path& dir) {
    std::vector<fs::path> files;
    std::error_code ec;
    // A missing folder counts as empty, so a source tree need not contain each of the known
    // folders.
    if (!fs::is_directory(dir, ec)) return files;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (it->is_regular_file(ec) && !Skipped(it->path())) files.push_back(it->path());
    }
    // Directory iteration has no defined order, so without the sort two machines could report
    // different files first for the same input.
    std::sort(files.begin(), files.end());
    return files;
}

// Looks beside the asset for its stem plus .meta.json: art/hero.svg is described by
// art/hero.meta.json. No sidecar is no error and leaves the arguments as they were. Tags are
// appended, so a PRELOAD tag set by the caller remains.
bool ReadSidecar(const fs::path& file, std::vector<std::string>& tags, int& w, int& h, std::string& error) {
    fs::path meta = file.parent_path() / (file.stem().string() + ".meta.json");
    std::error_code ec;
    if (!fs::exists(meta, ec)) return true;
    std::ifstream in(meta);
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        error = meta.string() + ": not a JSON object";
        return false;
    }
    if (j.contains("tags")) {
        if (!j["tags"].is_array()) {
            error = meta.string() + ": \"tags\" is not a list";
            return false;
        }
        for (auto& t : j["tags"]) {
            if (!t.is_string()) {
                error = meta.string() + ": a tag is not text";
                return false;
            }
            tags.push_back(t.get<std::string>());
        }
    }
    // An absent key leaves the value at the caller's setting. Zero is refused because it already
    // stands for no override.
    auto dim = [&](const char* key, int& v) {
        if (!j.contains(key)) return true;
        if (!j[key].is_number_integer() || j[key].get<int>() <= 0 || j[key].get<int>() > 8192) {
            error = meta.string() + ": \"" + key + "\" must be a whole number of pixels in 1..8192";
            return false;
        }
        v = j[key].get<int>();
        return true;
    };
    return dim("width", w) && dim("height", h);
}

// Runs a program with arguments, no shell in between, so file names are never
// interpreted. Returns the exit status, or -1 when it could not start.
int Run(const std::vector<std::string>& args) {
    // Holds pointers into args without copying, so args has to stay alive and unchanged until the
    // program has started.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    // The argument list has to end in a null pointer, since no count is passed along.
    argv.push_back(nullptr);
    pid_t pid;
    // Looks the program up through PATH when its name has no slash, and passes on this process's
    // environment.
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    // Waits for the program to end, so its output file is complete when Run returns, and collects
    // the child so that it doesn't linger as a zombie.
    if (waitpid(pid, &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// b may be missing, which counts as different. Sizes are compared before hashing, so files of
// unequal length are never read.
bool SameContent(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (!fs::exists(b, ec) || fs::file_size(a, ec) != fs::file_size(b, ec)) return false;
    std::string ha, hb, err;
    return Sha256::FileHex(a.string(), ha, err) && Sha256::FileHex(b.string(), hb, err) && ha == hb;
}

} // namespace

// Expects the extension in lower case with its dot, as Collect stores it. The folder matters for
// .json alone: ui/menu.json is a layout, while the same file from an extra folder falls through to
// "data".
std::string PackageBuilder::KindOf(const std::string& top, const std::string& ext) {
    if (ext == ".svg" || ext == ".png") return "sprite";
    if (ext == ".bytes") return "table";
    if (ext == ".ttf" || ext == ".ttc" || ext == ".otf") return "font";
    if (ext == ".wav" || ext == ".ogg" || ext == ".mp3") return "sound";
    if (ext == ".json") {
        if (top == "ui") return "layout";
        if (top == "prefabs") return "prefab";
        if (top == "scenes") return "scene";
        if (top == "anim") return "anim";
    }
    if (ext == ".txt") return "text";
    return "data";
}

// Gathers all inputs in a fixed order: source folders, extra folders, preload folders, generated
// assets, then the default font. The first bad name, bad sidecar or missing folder stops it, and
// out may then be partly filled.
bool PackageBuilder::Collect(std::vector<Source>& out, std::string& error) const {
    auto add = [&](const fs::path& file, const std::string& top, std::vector<std::string> tags) {
        Source s;
        // The stem alone becomes the asset name, so hero.svg and hero.png clash even when they lie
        // in different folders.
        s.name = file.stem().string();
        s.file = file.string();
        s.top = top;
        s.extension = Lower(file.extension().string());
        s.tags = std::move(tags);
        if (!Manifest::IsValidName(s.name)) {
            error = file.string() + ": \"" + s.name + "\" is not a valid asset name";
            return false;
        }
        if (!ReadSidecar(file, s.tags, s.width, s.height, error)) return false;
        out.push_back(std::move(s));
        return true;
    };
    if (!m_opt.sourceDir.empty()) {
        std::error_code ec;
        if (!fs::is_directory(m_opt.sourceDir, ec)) {
            error = "source folder " + m_opt.sourceDir + " does not exist";
            return false;
        }
        for (const char* top : kSourceFolders)
            for (const fs::path& f : FilesUnder(fs::path(m_opt.sourceDir) / top)) {
                // Sound recipes are inputs of the sound generator, whose WAVs come in as extras.
                if (std::string_view(top) == "audio" && Lower(f.extension().string()) == ".json") continue;
                if (!add(f, top, {})) return false;
            }
    }
    // A folder the caller named must exist, unlike the known source folders, which may be absent.
    // The files are handled alike in both lists, and the preload list adds its tag to each of
    // them.
    auto extras = [&](const std::vector<std::string>& dirs, bool preload) {
        for (const std::string& d : dirs) {
            std::error_code ec;
            if (!fs::is_directory(d, ec)) {
                error = "extra folder " + d + " does not exist";
                return false;
            }
            for (const fs::path& f : FilesUnder(d))
                if (!add(f, "extra", preload ? std::vector<std::string>{"PRELOAD"} : std::vector<std::string>{}))
                    return false;
        }
        return true;
    };
    if (!extras(m_opt.extraDirs, false) || !extras(m_opt.preloadDirs, true)) return false;
    // Generated assets have no sidecar, so their tags come straight from the caller.
    for (const GeneratedAsset& g : m_opt.generated) {
        Source s;
        s.name = g.name;
        // Without an origin a description such as "generated cards.json" fills the field, so that
        // error messages have something to name.
        s.file = g.origin.empty() ? "generated " + g.name + g.extension : g.origin;
        s.top = "generated";
        s.extension = Lower(g.extension);
        s.tags = g.tags;
        // Taken from the reference into m_opt.generated and not from a copy, so the address stays
        // valid after the loop.
        s.generated = &g;
        if (!Manifest::IsValidName(s.name)) {
            error = s.file + ": \"" + s.name + "\" is not a valid asset name";
            return false;
        }
        out.push_back(std::move(s));
    }
    if (!m_opt.fontPath.empty()) {
        std::error_code ec;
        if (!fs::is_regular_file(m_opt.fontPath, ec)) {
            error = "font " + m_opt.fontPath + " not found (install fonts-wqy-microhei)";
            return false;
        }
        Source s;
        // The name is fixed whatever the font file is called, so another asset named font_default
        // is reported as a clash below.
        s.name = "font_default";
        s.file = m_opt.fontPath;
        s.top = "fonts";
        s.extension = Lower(fs::path(m_opt.fontPath).extension().string());
        out.push_back(std::move(s));
    }
    // Names are unique across the package: report both files of a clash.
    std::map<std::string, const Source*> seen;
    // The map stores addresses of elements in out, so this must run after the last push_back; a
    // later one could move the elements and leave the addresses dangling.
    for (const Source& s : out) {
        // emplace keeps the first entry for a name, so on a clash it still points to the earlier
        // file and both can be named.
        auto [it, fresh] = seen.emplace(s.name, &s);
        if (!fresh) {
            error = "duplicate asset name \"" + s.name + "\": " + it->second->file + " and " + s.file;
            return false;
        }
    }
    return true;
}

// Derives the place in the package from the kind and not from the source folder: ui/button.svg and
// art/button.png would both go to sprites/button.png. An SVG gets the extension .png because Emit
// converts it. Kinds without a folder of their own, such as "text", go to data.
std::string PackageBuilder::RelativePath(const Source& src) {
    const std::string kind = KindOf(src.top, src.extension);
    const std::string outExt = src.extension == ".svg" ? ".png" : src.extension;
    std::string folder = kind == "sprite"   ? "sprites"
                         : kind == "table"  ? "tables"
                         : kind == "font"   ? "fonts"
                         : kind == "layout" ? "layouts"
                         : kind == "prefab" ? "prefabs"
                         : kind == "scene"  ? "scenes"
                         : kind == "anim"   ? "anim"
                         : kind == "sound"  ? "audio"
                                            : "data";
    return folder + "/" + src.name + outExt;
}

// The package as it would come out, checked before a file is written: no two
// assets on one file, and (unless switched off) every asset the game needs.
bool PackageBuilder::CheckPlan(const std::vector<Source>& sources, std::string& error) const {
    // Holds only names, paths and kinds. Sizes and hashes are known once the files are written,
    // and these checks run before that. Add replaces by name, which loses nothing here because
    // Collect has refused duplicate names.
    Manifest plan;
    std::map<std::string, const Source*> byName;
    for (const Source& s : sources) {
        AssetInfo a;
        a.name = s.name;
        a.path = RelativePath(s);
        a.kind = KindOf(s.top, s.extension);
        plan.Add(std::move(a));
        // Points into sources, which the caller keeps unchanged, so a problem can be traced back
        // to its input file.
        byName[s.name] = &s;
    }
    std::vector<ContentProblem> problems = PackageCheck::DuplicatePaths(plan);
    // A catalogue the game would read only in part is not published.
    for (const Source& s : sources) {
        if (!PackageCheck::IsCatalogue(s.name) || s.extension != ".json") continue;
        // Generated text is taken from memory, since its file entry may be just a description and
        // not a path that can be opened.
        const std::string text = s.generated ? s.generated->bytes : DurableFile::ReadAll(s.file);
        for (ContentProblem& p : PackageCheck::CheckCatalogue(s.name, s.file, text)) problems.push_back(std::move(p));
    }
    if (m_opt.requireComplete)
        for (ContentProblem& p : RequiredAssets::Missing(plan)) {
            // Say where an asset of the wrong kind came from.
            if (auto it = byName.find(p.asset); it != byName.end()) p.path = it->second->file;
            problems.push_back(std::move(p));
        }
    if (problems.empty()) return true;
    // All problems go into one message, so they can be dealt with in one go instead of one per
    // run.
    error = "refusing to write an incomplete or clashing package:\n  " + JoinProblems(problems, "\n  ");
    return false;
}

// Writes one asset and records it in m_manifest. The bytes go to a temporary file next to the
// target and replace it by a rename, so the target is never seen half written. Both lie in the
// same folder because a rename can't cross file systems.
bool PackageBuilder::Emit(const Source& src, std::string& error) {
    const std::string kind = KindOf(src.top, src.extension);
    const std::string rel = RelativePath(src);
    const fs::path dst = fs::path(m_opt.outDir) / rel;
    const fs::path tmp = dst.string() + ".tmp";
    std::error_code ec;
    fs::create_directories(dst.parent_path(), ec);
    if (ec) {
        error = "cannot create " + dst.parent_path().string() + ": " + ec.message();
        return false;
    }

    if (src.extension == ".svg") {
        // The output goes to the temporary name, so a conversion that fails halfway leaves the
        // existing PNG as it was.
        std::vector<std::string> args = {m_opt.rsvgConvert, "-f", "png"};
        if (src.width > 0) {
            args.push_back("-w");
            args.push_back(std::to_string(src.width));
        }
        if (src.height > 0) {
            args.push_back("-h");
            args.push_back(std::to_string(src.height));
        }
        args.push_back("-o");
        args.push_back(tmp.string());
        args.push_back(src.file);
        int rc = Run(args);
        if (rc != 0) {
            fs::remove(tmp, ec);
            error = src.file + ": rsvg-convert " +
                    (rc < 0 ? "could not be started (install librsvg2-bin)" : "failed with status " + std::to_string(rc));
            return false;
        }
    } else if (src.generated) {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(src.generated->bytes.data(), static_cast<std::streamsize>(src.generated->bytes.size()));
        // Closed before the test, because buffered bytes may fail only when they are flushed.
        out.close();
        if (!out) {
            fs::remove(tmp, ec);
            error = "cannot write " + tmp.string();
            return false;
        }
    } else {
        fs::copy_file(src.file, tmp, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            error = "cannot copy " + src.file + ": " + ec.message();
            return false;
        }
    }
    // Leave an unchanged file alone so its time stamp (and anything keyed on it) stays.
    if (SameContent(tmp, dst)) fs::remove(tmp, ec);
    else {
        // Replaces an existing target in one step.
        fs::rename(tmp, dst, ec);
        if (ec) {
            error = "cannot write " + dst.string() + ": " + ec.message();
            return false;
        }
    }

    AssetInfo info;
    info.name = src.name;
    info.path = rel;
    info.kind = kind;
    info.tags = src.tags;
    // Size and hash are taken from the finished file and not from the source. For an SVG they
    // describe the PNG, which is what a device downloads and checks.
    info.size = fs::file_size(dst, ec);
    if (ec || !Sha256::FileHex(dst.string(), info.sha256, error)) {
        // Keeps a reason already given by the hash step and fills one in only when there is none,
        // as after a failed size query.
        if (error.empty()) error = "cannot read " + dst.string();
        return false;
    }
    m_manifest.Add(std::move(info));
    return true;
}

// Runs the steps in an order where the cheap refusals come first. An error while emitting returns
// before Finish, so the folder's manifest and package.version still describe the earlier package.
bool PackageBuilder::Build(std::string& error) {
    if (m_opt.outDir.empty()) {
        error = "no output folder given";
        return false;
    }
    if (m_opt.version.empty()) {
        error = "no package version given";
        return false;
    }
    // The launcher refuses what breaks the grammar, so it is never published.
    if (!ContentVersion::Validate(m_opt.version, &error)) return false;
    std::vector<Source> sources;
    // Collect comes first because CheckPlan relies on unique, valid names. The output folder is
    // created only after both have passed.
    if (!Collect(sources, error) || !CheckPlan(sources, error)) return false;
    std::error_code ec;
    fs::create_directories(m_opt.outDir, ec);
    if (ec) {
        error = "cannot create " + m_opt.outDir + ": " + ec.message();
        return false;
    }

    // Starts from an empty manifest, so a second Build on the same object doesn't carry over
    // entries from the first.
    m_manifest = Manifest();
    m_manifest.SetVersion(m_opt.version);
    for (const Source& s : sources)
        if (!Emit(s, error)) return false;

    return Finish(m_opt.outDir, m_manifest, error);
}

// Removes what the folder's previous manifest listed and this one does not (and
// only that: the folder may hold things that are not ours), then writes the
// manifest and package.version, each atomically.
bool PackageBuilder::Finish(const std::string& outDir, const Manifest& manifest, std::string& error) {
    const std::string manifestPath = (fs::path(outDir) / "manifest.json").string();
    // Compared by path and not by name, so an asset that keeps its name but changes kind has its
    // old file removed. If the old manifest lists sprites/a.png and data/b.txt and the new one
    // lists sprites/a.png alone, data/b.txt goes.
    std::set<std::string> paths;
    for (const AssetInfo& a : manifest.Assets()) paths.insert(a.path);
    Manifest old;
    std::string ignored;
    std::error_code ec;
    // Has to be read before SaveFile replaces it below. When there is no readable old manifest, as
    // in a new folder, nothing is removed and that is no error.
    if (Manifest::LoadFile(manifestPath, old, ignored)) {
        for (const AssetInfo& a : old.Assets())
            if (!paths.count(a.path) && Manifest::IsSafeRelativePath(a.path)) fs::remove(fs::path(outDir) / a.path, ec);
    }
    if (!manifest.SaveFile(manifestPath, error)) return false;
    // The version alone, for the launcher's version request to a content server.
    return DurableFile::WriteAtomic((fs::path(outDir) / "package.version").string(), manifest.Version() + "\n", error);
}

// Makes a version folder under root the one offered to devices. The package is checked first and
// its version compared with the one now served. Then only the root's manifest and version file are
// written, and the asset files stay where they are.
bool PackageBuilder::Serve(const std::string& root, const std::string& versionDir, Manifest& result, std::string& error,
                           bool requireComplete) {
    const std::string dir = (fs::path(root) / versionDir).string();
    Manifest m;
    std::vector<ContentProblem> problems = PackageCheck::CheckFolder(dir, &m);
    if (!requireComplete) {
        // Takes the findings about required assets back out of the list by comparing their text.
        // Other problems, such as those the folder check finds in the files, still stop the call.
        std::vector<std::string> required;
        for (const ContentProblem& p : RequiredAssets::Missing(m)) required.push_back(p.Text());
        problems.erase(std::remove_if(problems.begin(), problems.end(),
                                      [&](const ContentProblem& p) {
                                          return std::find(required.begin(), required.end(), p.Text()) != required.end();
                                      }),
                       problems.end());
    }
    if (!problems.empty()) {
        error = dir + " is not a whole package, so it is not served:\n  " + JoinProblems(problems, "\n  ");
        return false;
    }
    Manifest served;
    std::string ignored;
    // With no readable manifest at the root there is nothing to compare, so a first package
    // passes. Otherwise the served version must be strictly older, which means that serving the
    // same version again is refused as well.
    if (Manifest::LoadFile((fs::path(root) / "manifest.json").string(), served, ignored) &&
        !ContentVersion::IsOlder(served.Version(), m.Version())) {
        error = "version " + m.Version() + " is not newer than the served " + served.Version() +
                ": devices that have " + served.Version() + " would refuse it";
        return false;
    }
    Manifest top;
    top.SetVersion(m.Version());
    // Copied by value because the path changes. With versionDir "v2", sprites/hero.png becomes
    // v2/sprites/hero.png, which is relative to the root; size and hash stay the same.
    for (AssetInfo a : m.Assets()) {
        a.path = versionDir + "/" + a.path;
        top.Add(std::move(a));
    }
    // The manifest before the version: a device reads package.version first, so it
    // sees the new version only once the manifest naming its files is there.
    if (!top.SaveFile((fs::path(root) / "manifest.json").string(), error) ||
        !DurableFile::WriteAtomic((fs::path(root) / "package.version").string(), top.Version() + "\n", error))
        return false;
    // Set only after both writes have worked, so on failure the caller's result is unchanged.
    result = std::move(top);
    return true;
}

bool PackageBuilder::Republish(const std::string& fromDir, const std::string& outDir, const std::string& version,
                               Manifest& result, std::string& error) {
    if (outDir.empty()) {
        error = "no output folder given";
        return false;
    }
    if (!ContentVersion::Validate(version, &error)) return false;
    Manifest from;
    // The source package is checked in full before anything is copied, and the call also loads its
    // manifest into from.
    const std::vector<ContentProblem> problems = PackageCheck::CheckFolder(fromDir, &from);
    if (!problems.empty()) {
        error = fromDir + " is not a whole package, so it is not published again:\n  " + JoinProblems(problems, "\n  ");
        return false;
    }
    // The new version must be strictly newer, so repeating the old one is refused too.
    if (!ContentVersion::IsOlder(from.Version(), version)) {
        error = "version " + version + " is not newer than " + from.Version() + " of " + fromDir +
                ": devices that have " + from.Version() + " would refuse it";
        return false;
    }
    std::error_code ec;
    // equivalent compares the folders themselves, so another spelling of the same path or a link
    // to it is caught. It fails on a path that doesn't exist, which is why exists is asked first.
    if (fs::exists(outDir, ec) && fs::equivalent(fromDir, outDir, ec)) {
        error = "--out must be another folder than " + fromDir;
        return false;
    }
    for (const AssetInfo& a : from.Assets()) {
        const fs::path src = fs::path(fromDir) / a.path, dst = fs::path(outDir) / a.path;
        // Files already in place are skipped, so a run repeated after an interruption copies only
        // what is still missing or different.
        if (SameContent(src, dst)) continue;
        const fs::path tmp = dst.string() + ".tmp";
        fs::create_directories(dst.parent_path(), ec);
        // Each step runs only if the one before succeeded, so an incomplete copy is never renamed
        // over the target.
        if (!ec) fs::copy_file(src, tmp, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(tmp, dst, ec);
        if (ec) {
            fs::remove(tmp, ec);
            error = "cannot write " + dst.string() + ": " + ec.message();
            return false;
        }
    }
    // Names, paths, sizes and hashes carry over because the files are the same; the version is all
    // that changes.
    result = from;
    result.SetVersion(version);
    return Finish(outDir, result, error);
}

} // namespace Framework
