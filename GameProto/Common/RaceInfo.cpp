/*
 * Reads one RaceInfo of a level from a config buffer and gives its text form.
 */
#include "GameProto/Common/RaceInfo.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

RaceInfo::RaceInfo(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_RaceInfo(CONFIG_FIELD_READ) {}

RaceInfo RaceInfo::DeserializeRaceInfo(ConfigBuffer& buf) { return RaceInfo(buf); }

// Level::ResolveRef calls this per entry; RaceID stays an id.
void RaceInfo::ResolveRef(Tables&) const {}

std::string RaceInfo::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
