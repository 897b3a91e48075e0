/*
 * Reads a Race from a config buffer and gives its text form.
 */
#include "GameProto/Common/Race.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

Race::Race(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_Race(CONFIG_FIELD_READ) {}

Race Race::DeserializeRace(ConfigBuffer& buf) { return Race(buf); }

// BeingID, HeroBeingID and ShipID stay plain ids for the caller to look up.
void Race::ResolveRef(Tables&) const {}

std::string Race::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
