/*
 * Reads a ScienceEffect from a config buffer and gives its text form.
 */
#include "GameProto/Common/ScienceEffect.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

// The macros supply the rest of the initialiser list, leading comma included, so none follows
// ConfigRecord().
ScienceEffect::ScienceEffect(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_ScienceEffect(CONFIG_FIELD_READ) {}

ScienceEffect ScienceEffect::DeserializeScienceEffect(ConfigBuffer& buf) { return ScienceEffect(buf); }

void ScienceEffect::ResolveRef(Tables&) const {}

std::string ScienceEffect::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
