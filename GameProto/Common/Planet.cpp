/*
 * Reads one planet row from a config buffer and turns it into text.
 */
#include "GameProto/Common/Planet.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

// The reads follow the declaration order in Planet.h. Radius and Size are both floats, so swapping
// their declarations would still compile but exchange their values.
Planet::Planet(ConfigBuffer& buf)
    : ID(buf.ReadInt())
    , Name(buf.ReadString())
    , Des(buf.ReadString())
    , AssetName(buf.ReadString())
    , SpriteName(buf.ReadString())
    , Radius(buf.ReadFloat())
    , Size(buf.ReadFloat())
    , Capacity(buf.ReadInt())
    , GravityRange(buf.ReadFloat())
    , MoveModify(buf.ReadFloat())
    , BreedModify(buf.ReadFloat())
    , Resource(buf.ReadInt())
    , Regeneration(buf.ReadFloat())
{}

Planet Planet::DeserializePlanet(ConfigBuffer& buf) { return Planet(buf); }

void Planet::ResolveRef(Tables&) const {}

std::string Planet::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
