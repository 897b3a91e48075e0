/*
 * Reads one being row from a config buffer and turns it into text.
 */
#include "GameProto/Common/Being.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

// Members are initialised in the order Being.h declares them, whatever the order here, so moving a
// declaration changes which value it reads.
Being::Being(ConfigBuffer& buf)
    : ID(buf.ReadInt())
    , Name(buf.ReadString())
    , Des(buf.ReadString())
    , Asset(buf.ReadString())
    , Sprite(buf.ReadString())
    , Size(buf.ReadFloat())
    , HP(buf.ReadInt())
    , Speed(buf.ReadFloat())
    , GrowSpeed(buf.ReadFloat())
{}

Being Being::DeserializeBeing(ConfigBuffer& buf) { return Being(buf); }

void Being::ResolveRef(Tables&) const {}

std::string Being::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
