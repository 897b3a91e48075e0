// quarvel-tablegen --source DIR --out DIR
// Validates the JSON table sources in DIR and writes <asset name>.bytes per table
// into the output folder; any problem is printed (file, row, field) and fails the
// run without writing anything.
#include <cstring>
#include <iostream>
#include <string>

#include "GameProto/TableCompiler.h"

int main(int argc, char** argv) {
    std::string source, out;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--source") && hasValue) source = argv[++i];
        else if (!std::strcmp(argv[i], "--out") && hasValue) out = argv[++i];
        else {
            std::cerr << "unknown argument " << argv[i] << "\nusage: quarvel-tablegen --source DIR --out DIR\n";
            return 2;
        }
    }
    if (source.empty() || out.empty()) {
        std::cerr << "usage: quarvel-tablegen --source DIR --out DIR\n";
        return 2;
    }
    return GameConfig::TableCompiler::Compile(source, out, std::cerr);
}
