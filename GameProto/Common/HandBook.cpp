/*
 * Reads a HandBook entry from a config buffer and gives its text form.
 */
#include "GameProto/Common/HandBook.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

HandBook::HandBook(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_HandBook(CONFIG_FIELD_READ) {}

HandBook HandBook::DeserializeHandBook(ConfigBuffer& buf) { return HandBook(buf); }

// ConfigID stays a plain number; no row is looked up for it.
void HandBook::ResolveRef(Tables&) const {}

std::string HandBook::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
