/*
 * Builds a ship row by expanding its field list into buffer reads; nothing needs resolving
 * afterwards, and the text form comes from ConfigText::Record.
 */
#include "GameProto/Common/Ship.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

Ship::Ship(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_Ship(CONFIG_FIELD_READ) {}

Ship Ship::DeserializeShip(ConfigBuffer& buf) { return Ship(buf); }

void Ship::ResolveRef(Tables&) const {}

std::string Ship::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
