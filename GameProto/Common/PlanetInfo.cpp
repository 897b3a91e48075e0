/*
 * Reads one fixed planet of a map from a config buffer and gives its text form.
 */
#include "GameProto/Common/PlanetInfo.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

PlanetInfo::PlanetInfo(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_PlanetInfo(CONFIG_FIELD_READ) {}

PlanetInfo PlanetInfo::DeserializePlanetInfo(ConfigBuffer& buf) { return PlanetInfo(buf); }

// Map::ResolveRef calls this per entry; PlanetID stays an id.
void PlanetInfo::ResolveRef(Tables&) const {}

std::string PlanetInfo::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
