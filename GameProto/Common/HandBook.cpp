/*
 * Reads one handbook row from a config buffer and turns it into text.
 */
#include "GameProto/Common/HandBook.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

// The declaration order in HandBook.h sets the read order. Type is stored as an int and cast, so 4
// becomes HandBookType::PLANET.
HandBook::HandBook(ConfigBuffer& buf)
    : ID(buf.ReadInt())
    , Name(buf.ReadString())
    , Des(buf.ReadString())
    , Type(static_cast<HandBookType>(buf.ReadInt()))
    , Cost(buf.ReadInt())
    , IconName(buf.ReadString())
    , ConfigID(buf.ReadInt())
    , CustomData(buf.ReadInt())
{}

HandBook HandBook::DeserializeHandBook(ConfigBuffer& buf) { return HandBook(buf); }

void HandBook::ResolveRef(Tables&) const {}

std::string HandBook::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
