/*
 * Reads and prints an id and count pair, which Item embeds singly and in a list.
 */
#include "GameProto/item/ItemExchange.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigFieldRead.h"
#include "GameProto/ConfigText.h"

namespace GameConfig::item {

ItemExchange::ItemExchange(ConfigBuffer& buf) : ConfigRecord() CONFIG_FIELDS_ItemExchange(CONFIG_FIELD_READ) {}

ItemExchange ItemExchange::DeserializeItemExchange(ConfigBuffer& buf) { return ItemExchange(buf); }

// Nothing to link here; Item::ResolveRef does not call this for its nested exchanges.
void ItemExchange::ResolveRef(Tables&) const {}

std::string ItemExchange::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::item
