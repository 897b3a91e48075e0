/*
 * Reads one fixed planet of a map, its position and planet id, from a config buffer.
 */
#include "GameProto/Common/PlanetInfo.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"
#include "GameProto/ConfigTypeUtils.h"
#include "GameProto/vector2.h"

namespace GameConfig::Common {

namespace {
// Engine vectors are stored as config vector2 values.
Engine::Vector2 ReadVector2(ConfigBuffer& buf) {
    const vector2 v = vector2::Deserializevector2(buf);
    return ConfigTypeUtils::NewVector2(v.X, v.Y);
}
} // namespace

// Position is declared first in PlanetInfo.h, so the whole vector is consumed before PlanetID is
// read; the reverse order would misread both.
PlanetInfo::PlanetInfo(ConfigBuffer& buf)
    : Position(ReadVector2(buf))
    , PlanetID(buf.ReadInt())
{}

PlanetInfo PlanetInfo::DeserializePlanetInfo(ConfigBuffer& buf) { return PlanetInfo(buf); }

void PlanetInfo::ResolveRef(Tables&) const {}

std::string PlanetInfo::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
