/*
 * Builds a science node by expanding its field list into buffer reads, the nested effect included;
 * ResolveRef does nothing, so prerequisites stay plain ids.
 */
#include "GameProto/Common/SkillTree.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::Common {

SkillTree::SkillTree(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_SkillTree(CONFIG_FIELD_READ) {}

SkillTree SkillTree::DeserializeSkillTree(ConfigBuffer& buf) { return SkillTree(buf); }

void SkillTree::ResolveRef(Tables&) const {}

std::string SkillTree::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::Common
