/*
 * Builds an item row from the buffer, then links it to its upgrade target in a separate pass.
 */
#include "GameProto/item/Item.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"
#include "GameProto/Tables.h"
#include "GameProto/item/TbItem.h"

namespace GameConfig::item {

Item::Item(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_Item(CONFIG_FIELD_READ) {}

Item Item::DeserializeItem(ConfigBuffer& buf) { return Item(buf); }

// Needs the item table's rows in place, since the target may be a later row; an unknown id leaves
// null.
void Item::ResolveRef(Tables& tables) { UpgradeToItemId_Ref = tables.TbItem().GetOrDefault(UpgradeToItemId); }

std::string Item::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::item
