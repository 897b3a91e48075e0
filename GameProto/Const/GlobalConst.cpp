/*
 * Builds the constants record from a buffer, with its member initializers generated from the field
 * list.
 */
#include "GameProto/Const/GlobalConst.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Const {

// Members initialize in declaration order, which comes from the same list, so the reads follow
// file order.
GlobalConst::GlobalConst(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_GlobalConst(CONFIG_FIELD_READ) {}

GlobalConst GlobalConst::DeserializeGlobalConst(ConfigBuffer& buf) { return GlobalConst(buf); }

void GlobalConst::ResolveRef(Tables&) const {}

std::string GlobalConst::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Const
