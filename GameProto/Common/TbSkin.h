#pragma once
// TbSkin: The role skins of the player race.
// A map table keyed by ID, read from the asset "common_tbskin".
#include "GameProto/ConfigMapTable.h"
#include "GameProto/Common/Skin.h"

namespace GameConfig::Common {

class TbSkin : public ConfigMapTable<Skin, &Skin::ID> {
public:
    static constexpr const char* TableName = "TbSkin";
    static constexpr const char* AssetName = "common_tbskin";

    explicit TbSkin(ConfigBuffer& buf) : ConfigMapTable(buf, TableName) {}
};

} // namespace GameConfig::Common
