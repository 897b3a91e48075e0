#pragma once
// A sample item row; UpgradeToItemId is resolved against the item table itself.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GameProto/ConfigRecord.h"
#include "GameProto/item/ItemExchange.h"
#include "GameProto/ConfigFields.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::item {

// Fields in file order: the members, VisitFields, the reader and the schema.
#define CONFIG_FIELDS_Item(X)                  \
    X(int32_t, Id)                             \
    X(std::string, Name)                       \
    X(std::string, Desc)                       \
    X(int32_t, Price)                          \
    X(int32_t, UpgradeToItemId)                \
    X(std::optional<int64_t>, ExpireTime)      \
    X(bool, BatchUseable)                      \
    X(ItemExchange, ExchangeStream)            \
    X(std::vector<ItemExchange>, ExchangeList) \
    X(ItemExchange, ExchangeColumn)

class Item : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0C0002;

    explicit Item(ConfigBuffer& buf);
    static Item DeserializeItem(ConfigBuffer& buf);

    CONFIG_FIELDS_Item(CONFIG_FIELD_MEMBER) const Item* UpgradeToItemId_Ref = nullptr; // resolved after loading; null when absent

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables);
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_Item(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::item
