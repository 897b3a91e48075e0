/*
 * Reads a Planet from a config buffer and gives its text form.
 */
#include "GameProto/Common/Planet.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

// The field list sets the reading order, so it must match the data.
Planet::Planet(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_Planet(CONFIG_FIELD_READ) {}

Planet Planet::DeserializePlanet(ConfigBuffer& buf) { return Planet(buf); }

void Planet::ResolveRef(Tables&) const {}

std::string Planet::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
