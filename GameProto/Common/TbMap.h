#pragma once
// TbMap: The planet layouts of the levels.
// A map table keyed by ID, read from the asset "common_tbmap".
#include "GameProto/ConfigMapTable.h"
#include "GameProto/Common/Map.h"

namespace GameConfig::Common {

class TbMap : public ConfigMapTable<Map, &Map::ID> {
public:
    static constexpr const char* TableName = "TbMap";
    static constexpr const char* AssetName = "common_tbmap";

    explicit TbMap(ConfigBuffer& buf) : ConfigMapTable(buf, TableName) {}
};

} // namespace GameConfig::Common
