/*
 * Reads and prints the constants record. Members initialise in declaration order, so the header
 * must keep the int before the float, as the bytes do.
 */
#include "GameProto/Const/GlobalConst.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Const {

GlobalConst::GlobalConst(ConfigBuffer& buf)
    : PlayerRace(buf.ReadInt())
    , MapSizeOffset(buf.ReadFloat())
{}

GlobalConst GlobalConst::DeserializeGlobalConst(ConfigBuffer& buf) { return GlobalConst(buf); }

void GlobalConst::ResolveRef(Tables&) const {}

std::string GlobalConst::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Const
