#pragma once
// TbPlanet: The planet types.
// A map table keyed by ID, read from the asset "common_tbplanet".
#include "GameProto/ConfigMapTable.h"
#include "GameProto/Common/Planet.h"

namespace GameConfig::Common {

class TbPlanet : public ConfigMapTable<Planet, &Planet::ID> {
public:
    static constexpr const char* TableName = "TbPlanet";
    static constexpr const char* AssetName = "common_tbplanet";

    explicit TbPlanet(ConfigBuffer& buf) : ConfigMapTable(buf, TableName) {}
};

} // namespace GameConfig::Common
