#pragma once
// TbItem: The item sample table (no game rule reads it; its file may be absent).
// A map table keyed by Id, read from the asset "item_tbitem".
#include "GameProto/ConfigMapTable.h"
#include "GameProto/item/Item.h"

namespace GameConfig::item {

class TbItem : public ConfigMapTable<Item, &Item::Id> {
public:
    static constexpr const char* TableName = "TbItem";
    static constexpr const char* AssetName = "item_tbitem";

    explicit TbItem(ConfigBuffer& buf) : ConfigMapTable(buf, TableName) {}
};

} // namespace GameConfig::item
