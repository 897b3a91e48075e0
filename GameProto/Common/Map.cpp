#include "GameProto/Common/Map.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

Map::Map(ConfigBuffer& buf)
    : ID(buf.ReadInt())
    , Name(buf.ReadString())
    , Des(buf.ReadString())
    , PlanetInfoList(buf.ReadList<PlanetInfo>([](ConfigBuffer& b) { return PlanetInfo::DeserializePlanetInfo(b); }))
    , RandomPlanetNum(buf.ReadInt())
{}

Map Map::DeserializeMap(ConfigBuffer& buf) { return Map(buf); }

void Map::ResolveRef(Tables& tables) const {
    // Nested records hold no references today; pass the call on so one that
    // gains a reference field is resolved without touching this row.
    for (const auto& e : PlanetInfoList) e.ResolveRef(tables);
}

std::string Map::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
