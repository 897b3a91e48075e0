/*
 * Reads one race row from a config buffer and turns it into text.
 */
#include "GameProto/Common/Race.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

Race::Race(ConfigBuffer& buf)
    : ID(buf.ReadInt())
    , Name(buf.ReadString())
    , Des(buf.ReadString())
    , StartBeingNum(buf.ReadInt())
    , BreedCooldown(buf.ReadFloat())
    , BreedCost(buf.ReadInt())
    , Color(buf.ReadString())
    , BeingID(buf.ReadInt())
    , HeroBeingID(buf.ReadInt())
    , ShipID(buf.ReadInt())
    , Portrait(buf.ReadString())
    , RaceScript(buf.ReadString())
{}

Race Race::DeserializeRace(ConfigBuffer& buf) { return Race(buf); }

// BeingID, HeroBeingID and ShipID stay plain ints, so there is nothing to resolve and code that
// needs those rows looks them up by id.
void Race::ResolveRef(Tables&) const {}

std::string Race::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
