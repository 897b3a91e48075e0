#pragma once
// TableFiles: compiled table files on disk (<asset name>.bytes), for the table
// compiler and for reading a tables folder given on the command line.
#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/ConfigBuffer.h"

namespace GameConfig {

class TableFiles {
public:
    static std::string PathIn(const std::string& dir, const std::string& assetName);
    // Throws std::runtime_error naming the file when it cannot be read.
    static ConfigBuffer Read(const std::string& path);
    // Writes through a temporary file renamed over the target, so a reader never
    // sees half a table. False with a reason when it fails.
    static bool Write(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error);
};

} // namespace GameConfig
