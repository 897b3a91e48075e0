#pragma once
// TbBeing: The being types.
// A map table keyed by ID, read from the asset "common_tbbeing".
#include "GameProto/ConfigMapTable.h"
#include "GameProto/Common/Being.h"

namespace GameConfig::Common {

class TbBeing : public ConfigMapTable<Being, &Being::ID> {
public:
    static constexpr const char* TableName = "TbBeing";
    static constexpr const char* AssetName = "common_tbbeing";

    explicit TbBeing(ConfigBuffer& buf) : ConfigMapTable(buf, TableName) {}
};

} // namespace GameConfig::Common
