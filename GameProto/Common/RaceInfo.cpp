/*
 * Reads one race entry of a level, which Level's constructor does once per RaceList element.
 */
#include "GameProto/Common/RaceInfo.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

RaceInfo::RaceInfo(ConfigBuffer& buf)
    : RaceID(buf.ReadInt())
    , StartNum(buf.ReadInt())
{}

RaceInfo RaceInfo::DeserializeRaceInfo(ConfigBuffer& buf) { return RaceInfo(buf); }

// Level calls this for each entry; RaceID stays a plain id.
void RaceInfo::ResolveRef(Tables&) const {}

std::string RaceInfo::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
