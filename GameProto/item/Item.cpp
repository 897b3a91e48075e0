/*
 * Reads one item row and links it to the item it upgrades to.
 */
#include "GameProto/item/Item.h"

#include "GameProto/ConfigBuffer.h"
#include "GameProto/ConfigText.h"
#include "GameProto/Tables.h"
#include "GameProto/item/TbItem.h"

namespace GameConfig::item {

// Reads run in member declaration order. ExpireTime is a bool followed by a long only when true;
// after false, the next value is already BatchUseable.
Item::Item(ConfigBuffer& buf)
    : Id(buf.ReadInt())
    , Name(buf.ReadString())
    , Desc(buf.ReadString())
    , Price(buf.ReadInt())
    , UpgradeToItemId(buf.ReadInt())
    , ExpireTime(buf.ReadBool() ? std::optional<int64_t>(buf.ReadLong()) : std::nullopt)
    , BatchUseable(buf.ReadBool())
    , ExchangeStream(ItemExchange::DeserializeItemExchange(buf))
    , ExchangeList(buf.ReadList<ItemExchange>([](ConfigBuffer& b) { return ItemExchange::DeserializeItemExchange(b); }))
    , ExchangeColumn(ItemExchange::DeserializeItemExchange(buf))
{}

Item Item::DeserializeItem(ConfigBuffer& buf) { return Item(buf); }

// The item table must be in its slot by now, or TbItem() would start another load.
void Item::ResolveRef(Tables& tables) {
    UpgradeToItemId_Ref = tables.TbItem().GetOrDefault(UpgradeToItemId);
}

std::string Item::ToString() const { return ConfigText::Record(*this); }

} // namespace GameConfig::item
