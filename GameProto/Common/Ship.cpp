/*
 * Reads one ship row from a config buffer and turns it into text.
 */
#include "GameProto/Common/Ship.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

// MoveSpeed is read before Size because Ship.h declares them so; both are floats, so a swap would
// go unnoticed.
Ship::Ship(ConfigBuffer& buf)
    : ID(buf.ReadInt())
    , Name(buf.ReadString())
    , Des(buf.ReadString())
    , AssetName(buf.ReadString())
    , ShipSprite(buf.ReadString())
    , MoveSpeed(buf.ReadFloat())
    , Size(buf.ReadFloat())
{}

Ship Ship::DeserializeShip(ConfigBuffer& buf) { return Ship(buf); }

void Ship::ResolveRef(Tables&) const {}

std::string Ship::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
