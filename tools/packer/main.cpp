// quarvel-packer --out DIR --version V [--source DIR] [--extra DIR]... [--preload DIR]...
//                [--font FILE | --no-font]
// Builds a content package from the content sources; see Framework/resource/README.md.
#include "Framework/resource/PackageBuilder.h"

#include <cstring>
#include <iostream>
#include <string>

namespace {

void Usage(std::ostream& out) {
    out << "usage: quarvel-packer --out DIR --version V [--source DIR] [--extra DIR]... [--preload DIR]...\n"
           "                      [--font FILE | --no-font]\n"
           "  --out DIR       package folder to write (created if missing)\n"
           "  --version V     package version written to manifest.json\n"
           "  --source DIR    content sources (ui, prefabs, scenes, anim, audio, art); default ./content\n"
           "  --extra DIR     folder of ready-made assets (e.g. the binary tables); repeatable\n"
           "  --preload DIR   like --extra, and its assets are tagged PRELOAD\n"
           "  --font FILE     the default font (asset font_default)\n"
           "  --no-font       package no font\n";
}

} // namespace

int main(int argc, char** argv) {
    Framework::PackOptions opt;
    opt.sourceDir = "content";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& dst) {
            if (i + 1 >= argc) {
                std::cerr << "quarvel-packer: " << a << " needs a value\n";
                return false;
            }
            dst = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") { Usage(std::cout); return 0; }
        else if (a == "--out") { if (!value(opt.outDir)) return 2; }
        else if (a == "--version") { if (!value(opt.version)) return 2; }
        else if (a == "--source") { if (!value(opt.sourceDir)) return 2; }
        else if (a == "--extra") { if (!value(v)) return 2; opt.extraDirs.push_back(v); }
        else if (a == "--preload") { if (!value(v)) return 2; opt.preloadDirs.push_back(v); }
        else if (a == "--font") { if (!value(opt.fontPath)) return 2; }
        else if (a == "--no-font") { opt.fontPath.clear(); }
        else {
            std::cerr << "quarvel-packer: unknown option " << a << " (see --help)\n";
            return 2;
        }
    }
    if (opt.outDir.empty() || opt.version.empty()) {
        std::cerr << "quarvel-packer: --out and --version are required (see --help)\n";
        return 2;
    }
    Framework::PackageBuilder builder(opt);
    std::string error;
    if (!builder.Build(error)) {
        std::cerr << "quarvel-packer: " << error << "\n";
        return 1;
    }
    const auto& m = builder.Result();
    std::cout << "quarvel-packer: " << opt.outDir << " version " << m.Version() << ", " << m.Assets().size()
              << " assets, " << m.TotalSize() << " bytes\n";
    return 0;
}
