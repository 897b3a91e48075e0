#pragma once
// TableCompiler: content/tables/*.json -> <asset name>.bytes. Encodes every table's
// source, decodes the result with the game's own readers and runs ConfigCheck on
// it; only when no table has a problem are the binary files written.
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "GameProto/ConfigProblem.h"

namespace GameConfig {

class TableCompiler {
public:
    // Encodes and checks the sources in sourceDir (<asset name>.json). Fills
    // binaries (asset name -> bytes) only when there is no problem.
    static std::vector<ConfigProblem> Build(const std::string& sourceDir,
                                            std::map<std::string, std::vector<uint8_t>>& binaries);

    // Build, then write the files into outDir. Problems go to err, one per line;
    // returns 0 on success, 1 on any problem (and then writes nothing).
    static int Compile(const std::string& sourceDir, const std::string& outDir, std::ostream& err);
};

} // namespace GameConfig
