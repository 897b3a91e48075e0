/*
 * Builds a skin row by expanding its field list into buffer reads; ResolveRef has nothing to do,
 * and ConfigText::Record makes the text form.
 */
#include "GameProto/Common/Skin.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

Skin::Skin(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_Skin(CONFIG_FIELD_READ) {}

Skin Skin::DeserializeSkin(ConfigBuffer& buf) { return Skin(buf); }

void Skin::ResolveRef(Tables&) const {}

std::string Skin::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
