#pragma once
// TbRace: The races.
// A map table keyed by ID, read from the asset "common_tbrace".
#include "GameProto/ConfigMapTable.h"
#include "GameProto/Common/Race.h"

namespace GameConfig::Common {

class TbRace : public ConfigMapTable<Race, &Race::ID> {
public:
    static constexpr const char* TableName = "TbRace";
    static constexpr const char* AssetName = "common_tbrace";

    explicit TbRace(ConfigBuffer& buf) : ConfigMapTable(buf, TableName) {}
};

} // namespace GameConfig::Common
