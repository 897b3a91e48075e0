#pragma once
// TbSkillTree: The science tree nodes; prerequisites stand before the nodes that need them.
// A map table keyed by ID, read from the asset "common_tbskilltree".
#include "GameProto/ConfigMapTable.h"
#include "GameProto/Common/SkillTree.h"

namespace GameConfig::Common {

class TbSkillTree : public ConfigMapTable<SkillTree, &SkillTree::ID> {
public:
    static constexpr const char* TableName = "TbSkillTree";
    static constexpr const char* AssetName = "common_tbskilltree";

    explicit TbSkillTree(ConfigBuffer& buf) : ConfigMapTable(buf, TableName) {}
};

} // namespace GameConfig::Common
