#pragma once
// TbLevel: The levels; row order is the level sequence.
// A map table keyed by ID, read from the asset "common_tblevel".
#include "GameProto/ConfigMapTable.h"
#include "GameProto/Common/Level.h"

namespace GameConfig::Common {

class TbLevel : public ConfigMapTable<Level, &Level::ID> {
public:
    static constexpr const char* TableName = "TbLevel";
    static constexpr const char* AssetName = "common_tblevel";

    explicit TbLevel(ConfigBuffer& buf) : ConfigMapTable(buf, TableName) {}
};

} // namespace GameConfig::Common
