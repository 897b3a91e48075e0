#pragma once
// A sample item row; UpgradeToItemId is resolved against the item table itself.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameProto/ConfigRecord.h"
#include "GameProto/item/ItemExchange.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::item {

class Item : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0C0002;

    explicit Item(ConfigBuffer& buf);
    static Item DeserializeItem(ConfigBuffer& buf);

    const int32_t Id;
    const std::string Name;
    const std::string Desc;
    const int32_t Price;
    const int32_t UpgradeToItemId;
    const std::optional<int64_t> ExpireTime;
    const bool BatchUseable;
    const ItemExchange ExchangeStream;
    const std::vector<ItemExchange> ExchangeList;
    const ItemExchange ExchangeColumn;
    const Item* UpgradeToItemId_Ref = nullptr;  // resolved after loading; null when absent

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables);
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("Id", Id);
        v("Name", Name);
        v("Desc", Desc);
        v("Price", Price);
        v("UpgradeToItemId", UpgradeToItemId);
        v("ExpireTime", ExpireTime);
        v("BatchUseable", BatchUseable);
        v("ExchangeStream", ExchangeStream);
        v("ExchangeList", ExchangeList);
        v("ExchangeColumn", ExchangeColumn);
    }
};

} // namespace GameConfig::item
