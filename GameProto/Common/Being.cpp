/*
 * Reads a Being from a config buffer, field by field, and turns it into text.
 */
#include "GameProto/Common/Being.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

Being::Being(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_Being(CONFIG_FIELD_READ) {}

Being Being::DeserializeBeing(ConfigBuffer& buf) { return Being(buf); }

// No field names a row of another table.
void Being::ResolveRef(Tables&) const {}

std::string Being::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
