// quarvel-soundgen: synthesises the game's music and sounds from the recipes in
// content/audio/*.json into 16-bit mono WAV files for the content package.
#include <cstdio>
#include <iostream>
#include <string>

#include "tools/sound-gen/SoundGenerator.h"

namespace {

void Usage(std::ostream& out) {
    out << "usage: quarvel-soundgen --source DIR --out DIR [--only NAME]... [--jobs N] [--quiet]\n"
           "  --source DIR   recipe folder (content/audio)\n"
           "  --out DIR      folder for the generated <name>.wav files (its stale .wav files are removed)\n"
           "  --only NAME    generate only this sound; repeatable\n"
           "  --jobs N       sounds rendered at once (default 4)\n"
           "  --quiet        print nothing on success\n";
}

} // namespace

// Exit codes: 0 for success, --help and --version, 2 for a bad command line, and 1 when generating
// fails, so a build script can tell misuse from a broken recipe.
int main(int argc, char** argv) {
    SoundGen::SoundGenerator::Options opt;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the argument after the current option. It advances the loop's own i, so the value
        // is not then parsed as an option itself. At the end of the line it reports the missing
        // value, and the caller returns 2.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                std::cerr << "quarvel-soundgen: " << a << " needs a value (see --help)\n";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            Usage(std::cout);
            return 0;
        } else if (a == "--version") {
            std::cout << "quarvel-soundgen 1\n";
            return 0;
        } else if (a == "--source") {
            if (!value(opt.sourceDir)) return 2;
        } else if (a == "--out") {
            if (!value(opt.outDir)) return 2;
        } else if (a == "--only") {
            if (!value(v)) return 2;
            opt.only.push_back(v);
        } else if (a == "--jobs") {
            if (!value(v)) return 2;
            try {
                // std::stoi throws on text that is not a number or does not fit an int. Turning
                // that into 0 sends it to the range check below, so both kinds of mistake give the
                // same message.
                opt.jobs = std::stoi(v);
            } catch (...) { opt.jobs = 0; }
            if (opt.jobs < 1 || opt.jobs > 64) {
                std::cerr << "quarvel-soundgen: --jobs must be 1..64\n";
                return 2;
            }
        } else if (a == "--quiet") quiet = true;
        else {
            std::cerr << "quarvel-soundgen: unknown option " << a << " (see --help)\n";
            return 2;
        }
    }
    // Checked after the loop because options may come in any order. An empty string given as a
    // folder is refused here as well.
    if (opt.sourceDir.empty() || opt.outDir.empty()) {
        std::cerr << "quarvel-soundgen: --source and --out are required (see --help)\n";
        return 2;
    }
    std::vector<SoundGen::GeneratedSound> report;
    std::string error;
    if (!SoundGen::SoundGenerator::Run(opt, report, error)) {
        std::cerr << "quarvel-soundgen: " << error << "\n";
        return 1;
    }
    // Failures have already been printed to the error stream by now, so --quiet hides just the
    // success table.
    if (!quiet) {
        for (const auto& g : report) {
            std::printf("%-16s %5d Hz %6.2f s %8zu B  loudness %6.1f dB  peak %5.1f dB  limited %4.1f dB%s%s\n",
                        g.name.c_str(), g.sampleRate, g.seconds, g.bytes, g.level.loudnessDb, g.level.peakDb,
                        g.level.limitedDb, g.level.peakLimited ? "  (turned down: peaks)" : "",
                        g.changed ? "" : "  (unchanged)");
        }
    }
    return 0;
}
