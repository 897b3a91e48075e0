#include "GameProto/Common/Map.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

Map::Map(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_Map(CONFIG_FIELD_READ) {}

Map Map::DeserializeMap(ConfigBuffer& buf) { return Map(buf); }

void Map::ResolveRef(Tables& tables) const {
    // Nested records hold no references today; pass the call on so one that
    // gains a reference field is resolved without touching this row.
    for (const auto& e : PlanetInfoList) e.ResolveRef(tables);
}

std::string Map::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
