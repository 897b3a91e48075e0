#pragma once
// An item id and a count.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::item {

class ItemExchange : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0C0001;

    explicit ItemExchange(ConfigBuffer& buf);
    static ItemExchange DeserializeItemExchange(ConfigBuffer& buf);

    const int32_t Id;
    const int32_t Num;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("Id", Id);
        v("Num", Num);
    }
};

} // namespace GameConfig::item
