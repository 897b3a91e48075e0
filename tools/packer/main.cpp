// quarvel-packer --out DIR --version V [--source DIR] [--tables DIR | --no-tables] [--sounds DIR | --no-sounds]
//                [--extra DIR]... [--preload DIR]... [--font FILE | --no-font] [--jobs N]
//                [--no-i18n]
// quarvel-packer --out DIR --version V --from PACKAGE
//                (a published package again under a newer version: a rollback)
// --publish ROOT in place of --out DIR writes the version into ROOT/V and then makes
// ROOT serve it (PackageBuilder::Serve): what ROOT served before stays untouched.
// Builds a complete content package from the content sources: the tables compiled
// and checked by the table compiler, the sounds synthesised from their recipes, the
// layouts, scenes, prefabs, animations, art and font, and the language catalogues
// compiled from SOURCE alone (Traditional Chinese through OpenCC; the code's texts
// come from SOURCE/i18n/code.pot), so a copy of the content folder is enough.
// See Framework/resource/README.md.
#include "Framework/resource/ContentVersion.h"
#include "Framework/resource/PackageBuilder.h"
#include "GameProto/TableCompiler.h"
#include "tools/i18n/CatalogueBuilder.h"
#include "tools/sound-gen/SoundGenerator.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <iostream>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

// Writes to the stream it is given: main passes standard output for --help, while wrong usage
// prints a short message to standard error instead of this text.
void Usage(std::ostream& out) {
    out << "usage: quarvel-packer --out DIR --version V [--source DIR] [--tables DIR | --no-tables]\n"
           "                      [--sounds DIR | --no-sounds] [--extra DIR]... [--preload DIR]...\n"
           "                      [--font FILE | --no-font] [--jobs N]\n"
           "       quarvel-packer --out DIR --version V --from PACKAGE\n"
           "  --out DIR       package folder to write (created if missing)\n"
           "  --publish ROOT  write the version into ROOT/V (a new folder), then switch ROOT's\n"
           "                  manifest.json and package.version to it; earlier versions stay served\n"
           "  --version V     package version: numbers and words joined by '.', optionally -pre\n"
           "                  (0.2.0, 1.4.0-rc.1); at most 64 characters\n"
           "  --source DIR    content sources (ui, prefabs, scenes, anim, audio, art, tables); default ./content\n"
           "  --tables DIR    table sources (*.json) to compile and check; default SOURCE/tables\n"
           "  --no-tables     compile no tables (give ready-made ones with --preload)\n"
           "  --sounds DIR    sound recipes (*.json) to synthesise; default SOURCE/audio\n"
           "  --no-sounds     synthesise no sounds (give ready-made ones with --extra)\n"
           "  --extra DIR     folder of ready-made assets; repeatable\n"
           "  --preload DIR   like --extra, and its assets are tagged PRELOAD\n"
           "  --font FILE     the default font (asset font_default)\n"
           "  --no-font       package no font file (then one must come with --extra as font_default)\n"
           "  --jobs N        sounds synthesised at once (default: up to 4)\n"
           "  --no-i18n       compile no language catalogues (give ready-made ones with --extra)\n"
           "  --from PACKAGE  publish a whole, verified package folder again, byte for byte, under the\n"
           "                  newer version V (to roll back: the content that worked, a number devices take)\n"
           "A package that lacks an asset the game needs, or whose version is not valid, is not written.\n";
}

namespace fs = std::filesystem;

// Compiled tables, tagged PRELOAD: the launcher reads them before the game starts.
bool AddTables(const std::string& dir, Framework::PackOptions& opt) {
    std::map<std::string, std::vector<uint8_t>> binaries;
    const auto problems = GameConfig::TableCompiler::Build(dir, binaries);
    // One problem is enough to refuse the whole package. They are all printed first, with the
    // folder in front, so a publisher can mend several tables in one go. opt is still untouched at
    // this point.
    if (!problems.empty()) {
        for (const auto& p : problems) std::cerr << "quarvel-packer: " << dir << "/" << p.ToString() << "\n";
        std::cerr << "quarvel-packer: " << problems.size() << " table problem(s); nothing written\n";
        return false;
    }
    // An entry holds the asset name, its file extension, the bytes, the tags and a text saying
    // where it came from. A binary called common_tblevel becomes common_tblevel plus .bytes, with
    // DIR/common_tblevel.json as its origin. The map is sorted, so entries are appended in name
    // order.
    for (auto& [name, bytes] : binaries)
        opt.generated.push_back(
            {name, ".bytes", std::string(bytes.begin(), bytes.end()), {"PRELOAD"}, dir + "/" + name + ".json"});
    return true;
}

// Renders the recipes in dir with up to jobs at once and appends each result to opt.generated as
// an untagged .wav. On failure it prints the generator's error and returns false before opt has
// been changed, and main then exits with 1.
bool AddSounds(const std::string& dir, int jobs, Framework::PackOptions& opt) {
    SoundGen::SoundGenerator::Options so;
    so.sourceDir = dir;
    so.jobs = jobs;
    std::vector<SoundGen::SoundGenerator::Rendered> sounds;
    std::string error;
    if (!SoundGen::SoundGenerator::RenderAll(so, sounds, error)) {
        std::cerr << "quarvel-packer: sound recipes in " << dir << ":\n"
                  << error << "\nquarvel-packer: nothing written\n";
        return false;
    }
    // Only the wave data is moved out of the local vector, to spare a copy of the largest part.
    // The name is still needed afterwards for the origin text, so it must stay a copy.
    for (auto& s : sounds)
        opt.generated.push_back({s.name, ".wav", std::move(s.wav), {}, "sound recipe " + s.name + " in " + dir});
    return true;
}

// The language catalogues, the same bytes the build's own catalogue step writes;
// an entry the game would have to leave out is refused, named.
bool AddCatalogues(const std::string& source, Framework::PackOptions& opt) {
    I18n::CatalogueBuilder::Compiled c;
    std::string error;
    // The process id is part of the scratch folder's name, so two packers running at the same time
    // do not write into each other's work.
    const std::string work = (fs::temp_directory_path() / ("quarvel-packer-i18n-" + std::to_string(::getpid()))).string();
    if (!I18n::CatalogueBuilder::CompileAll(source, work, c, error)) {
        std::cerr << "quarvel-packer: language catalogues: " << error << "\nquarvel-packer: nothing written\n";
        return false;
    }
    // CompileAll can succeed and still list broken entries, so this check is needed besides its
    // return value. Without it a package would go out with entries the game has to drop.
    if (!c.broken.empty()) {
        for (const auto& p : c.broken) {
            // A gettext key may carry a context in front of the text, split by the byte \004. Only
            // the part after it is shown: menu\004Open prints as Open, and a key without that byte
            // prints whole.
            std::string text = p.text.substr(p.text.find('\004') == std::string::npos ? 0 : p.text.find('\004') + 1);
            std::cerr << "quarvel-packer: " << source << "/i18n/" << p.catalogue << ": entry \"" << text
                      << "\": " << p.what << "\n";
        }
        std::cerr << "quarvel-packer: " << c.broken.size() << " broken catalogue entr"
                  << (c.broken.size() == 1 ? "y" : "ies") << "; nothing written\n";
        return false;
    }
    // The asset names are fixed here, one for each language. The strings are moved out of c, so c
    // must not be read for them after these three calls.
    opt.generated.push_back({"i18n_English", ".json", std::move(c.english), {}, "catalogue " + source + "/i18n/en.po"});
    opt.generated.push_back({"i18n_ChineseTraditional",
                             ".json",
                             std::move(c.traditional),
                             {},
                             "catalogue generated from " + source + " by OpenCC"});
    opt.generated.push_back(
        {"i18n_ChineseSimplified", ".json", std::move(c.simplified), {}, "catalogue " + source + "/i18n/zh_CN.override.po"});
    return true;
}

} // namespace

// Exit status 2 means the command line was wrong, 1 that the work was refused or failed, and 0
// success. Options are read first, then checked together, then either --from or a full build runs,
// and switching the publish root comes last.
int main(int argc, char** argv) {
    Framework::PackOptions opt;
    // A relative default: it is looked up from the folder the packer is started in.
    opt.sourceDir = "content";
    std::string tablesDir, soundsDir;
    std::string fromDir, publishRoot;
    bool noTables = false, noSounds = false, noI18n = false, sourceOptions = false;
    // hardware_concurrency may return 0 when the count is unknown, so it is raised to 1 before the
    // cap of 4: 0 gives 1, 2 gives 2, 16 gives 4.
    int jobs = int(std::min(4u, std::max(1u, std::thread::hardware_concurrency())));
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the current option and moves i onto it, so the loop's own ++i
        // then steps past the value. When the option is the last argument it reports that and
        // returns false, and the caller exits with 2.
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) {
                std::cerr << "quarvel-packer: " << a << " needs a value\n";
                return false;
            }
            dst = argv[++i];
            return true;
        };
        std::string v;
        // Stays true once an option other than these four has been seen. Such options shape a
        // build from sources, so --from refuses them below; a new option that makes sense with
        // --from must be added to this list.
        sourceOptions = sourceOptions || (a != "--out" && a != "--version" && a != "--from" && a != "--publish");
        if (a == "--help" || a == "-h") {
            Usage(std::cout);
            return 0;
        } else if (a == "--publish") {
            if (!value(publishRoot)) return 2;
        } else if (a == "--from") {
            if (!value(fromDir)) return 2;
        } else if (a == "--out") {
            if (!value(opt.outDir)) return 2;
        } else if (a == "--version") {
            if (!value(opt.version)) return 2;
        } else if (a == "--source") {
            if (!value(opt.sourceDir)) return 2;
        } else if (a == "--tables") {
            if (!value(tablesDir)) return 2;
        } else if (a == "--no-tables") {
            noTables = true;
        } else if (a == "--sounds") {
            if (!value(soundsDir)) return 2;
        } else if (a == "--no-sounds") {
            noSounds = true;
        } else if (a == "--no-i18n") {
            noI18n = true;
        } else if (a == "--extra") {
            if (!value(v)) return 2;
            // Repeated options add up and keep the order of the command line, unlike the
            // single-value options, where a later one replaces an earlier one.
            opt.extraDirs.push_back(v);
        } else if (a == "--preload") {
            if (!value(v)) return 2;
            opt.preloadDirs.push_back(v);
        } else if (a == "--font") {
            if (!value(opt.fontPath)) return 2;
        } else if (a == "--no-font") {
            // Works on the same field as --font, so the last of the two wins: --no-font --font F
            // packs F, and --font F --no-font packs no font file.
            opt.fontPath.clear();
        } else if (a == "--jobs") {
            if (!value(v)) return 2;
            try {
                jobs = std::stoi(v);
            } catch (...) { jobs = 0; }
            if (jobs < 1 || jobs > 64) {
                std::cerr << "quarvel-packer: --jobs must be 1..64\n";
                return 2;
            }
        } else {
            std::cerr << "quarvel-packer: unknown option " << a << " (see --help)\n";
            return 2;
        }
    }
    if (!publishRoot.empty()) {
        if (!opt.outDir.empty()) {
            std::cerr << "quarvel-packer: --publish and --out exclude each other\n";
            return 2;
        }
        // A fresh folder per version: nothing a device may be downloading is rewritten.
        opt.outDir = (fs::path(publishRoot) / opt.version).string();
        std::error_code ec;
        // With an empty version the path is ROOT itself, which may well exist. Skipping the check
        // then lets the required-options message below name the real mistake.
        if (!opt.version.empty() && fs::exists(opt.outDir, ec)) {
            std::cerr << "quarvel-packer: " << opt.outDir
                      << " exists: every version is published once, into a new folder\n";
            return 1;
        }
    }
    if (opt.outDir.empty() || opt.version.empty()) {
        std::cerr << "quarvel-packer: --out (or --publish) and --version are required (see --help)\n";
        return 2;
    }
    // Run at the end of a successful build: make ROOT serve the new folder.
    auto serve = [&]() {
        // Without --publish there is no root to switch, so this is a success with nothing to do.
        // Both the rollback and the build path can therefore end in serve() and use its result as
        // the exit status.
        if (publishRoot.empty()) return 0;
        Framework::Manifest served;
        std::string why;
        if (!Framework::PackageBuilder::Serve(publishRoot, opt.version, served, why)) {
            std::cerr << "quarvel-packer: " << why << "\n";
            return 1;
        }
        std::cout << "quarvel-packer: " << publishRoot << " now serves version " << served.Version() << "\n";
        return 0;
    };
    // Checked after the loop, so the order of the two options does not matter.
    if ((noTables && !tablesDir.empty()) || (noSounds && !soundsDir.empty())) {
        std::cerr << "quarvel-packer: --tables/--sounds and --no-tables/--no-sounds exclude each other\n";
        return 2;
    }
    // Before any work: a version the launcher would refuse is never published.
    std::string error;
    if (!Framework::ContentVersion::Validate(opt.version, &error)) {
        std::cerr << "quarvel-packer: " << error << "\n";
        return 1;
    }
    if (!fromDir.empty()) {
        // The content comes whole from the given package, so an option such as --no-font or --jobs
        // would have no effect. It is refused with 2 rather than ignored.
        if (sourceOptions) {
            std::cerr << "quarvel-packer: --from takes only --out and --version (see --help)\n";
            return 2;
        }
        Framework::Manifest m;
        if (!Framework::PackageBuilder::Republish(fromDir, opt.outDir, opt.version, m, error)) {
            std::cerr << "quarvel-packer: " << error << "\n";
            return 1;
        }
        std::cout << "quarvel-packer: " << opt.outDir << " version " << m.Version() << " (the content of " << fromDir
                  << "), " << m.Assets().size() << " assets, " << m.TotalSize() << " bytes\n";
        // The rollback ends here. The source folder is not looked at, so it need not exist.
        return serve();
    }
    // Shared by the lookups below. With an error code these calls do not throw, and a path that
    // cannot be examined counts as not being there.
    std::error_code ec;
    // An explicit folder must be there; a default one that is not is left to the
    // completeness check, which names what is then missing.
    auto folder = [&](const std::string& given, const char* sub, std::string& dir) {
        dir = given.empty() ? (fs::path(opt.sourceDir) / sub).string() : given;
        if (fs::is_directory(dir, ec)) return true;
        if (!given.empty()) std::cerr << "quarvel-packer: " << sub << " folder " << dir << " does not exist\n";
        dir.clear();
        return given.empty();
    };
    std::string dir;
    if (!noTables) {
        if (!folder(tablesDir, "tables", dir)) return 1;
        if (!dir.empty() && !AddTables(dir, opt)) return 1;
    }
    if (!noSounds) {
        // Recipes are looked for under audio by default, not under sounds: with --source content
        // that is content/audio.
        if (!folder(soundsDir, "audio", dir)) return 1;
        if (!dir.empty() && !AddSounds(dir, jobs, opt)) return 1;
    }
    // The file sources.json decides whether this step runs at all. A source folder without it gets
    // no generated catalogues here, and that alone is not an error.
    if (!noI18n && fs::is_regular_file(fs::path(opt.sourceDir) / "i18n" / "sources.json", ec)) {
        if (!AddCatalogues(opt.sourceDir, opt)) return 1;
    }
    // Everything generated must be in opt by now, as Build is called with no further input.
    Framework::PackageBuilder builder(opt);
    if (!builder.Build(error)) {
        std::cerr << "quarvel-packer: " << error << "\n";
        return 1;
    }
    const auto& m = builder.Result();
    std::cout << "quarvel-packer: " << opt.outDir << " version " << m.Version() << ", " << m.Assets().size()
              << " assets, " << m.TotalSize() << " bytes\n";
    // Last on purpose: the root is switched only once the new folder has been built, so a failed
    // build leaves ROOT serving what it did before.
    return serve();
}
