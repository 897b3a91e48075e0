#pragma once
// ConfigJsonEncoder: turns one table's JSON source (an array of row objects, or one
// object for the one-row table) into its binary file in the canonical encoding,
// driven by ConfigSchema. Every member must be a field of its record and every
// field must be there (an optional may be null or left out); values must have the
// field's type and range. Problems name the file, row and field; when there is
// any, the output is left empty.
#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/ConfigProblem.h"
#include "GameProto/ConfigSchema.h"

namespace GameConfig {

class ConfigJsonEncoder {
public:
    // Returns true and fills out when the source had no problem.
    static bool EncodeTable(const ConfigTableSchema& table, const std::string& jsonText, const std::string& fileName,
                            std::vector<uint8_t>& out, std::vector<ConfigProblem>& problems);
};

} // namespace GameConfig
