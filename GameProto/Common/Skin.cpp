/*
 * Reads one skin row from a config buffer and turns it into text.
 */
#include "GameProto/Common/Skin.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

// Four strings are read in a row, and only their declaration order in Skin.h decides which member
// gets which.
Skin::Skin(ConfigBuffer& buf)
    : ID(buf.ReadInt())
    , Name(buf.ReadString())
    , Icon(buf.ReadString())
    , Sprite(buf.ReadString())
    , IdleAniName(buf.ReadString())
    , Speed(buf.ReadFloat())
{}

Skin Skin::DeserializeSkin(ConfigBuffer& buf) { return Skin(buf); }

void Skin::ResolveRef(Tables&) const {}

std::string Skin::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
