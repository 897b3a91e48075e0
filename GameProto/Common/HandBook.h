#pragma once
// One handbook entry: page, unlock rule, icon and what it describes.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"
#include "GameProto/Common/HandBookType.h"
#include "GameProto/ConfigFields.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

// Fields in file order: the members, VisitFields, the reader and the schema.
#define CONFIG_FIELDS_HandBook(X) \
    X(int32_t, ID)                \
    X(std::string, Name)          \
    X(std::string, Des)           \
    X(HandBookType, Type)         \
    X(int32_t, Cost)              \
    X(std::string, IconName)      \
    X(int32_t, ConfigID)          \
    X(int32_t, CustomData)

class HandBook : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A000C;

    explicit HandBook(ConfigBuffer& buf);
    static HandBook DeserializeHandBook(ConfigBuffer& buf);

    CONFIG_FIELDS_HandBook(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_HandBook(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Common
