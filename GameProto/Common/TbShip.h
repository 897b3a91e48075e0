#pragma once
// TbShip: The ship types (also the ship skins).
// A map table keyed by ID, read from the asset "common_tbship".
#include "GameProto/ConfigMapTable.h"
#include "GameProto/Common/Ship.h"

namespace GameConfig::Common {

class TbShip : public ConfigMapTable<Ship, &Ship::ID> {
public:
    static constexpr const char* TableName = "TbShip";
    static constexpr const char* AssetName = "common_tbship";

    explicit TbShip(ConfigBuffer& buf) : ConfigMapTable(buf, TableName) {}
};

} // namespace GameConfig::Common
