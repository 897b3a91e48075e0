#pragma once
// A being type: view assets, size, hit points and speeds.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"
#include "GameProto/ConfigFields.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

// Fields in file order: the members, VisitFields, the reader and the schema.
#define CONFIG_FIELDS_Being(X) \
    X(int32_t, ID)             \
    X(std::string, Name)       \
    X(std::string, Des)        \
    X(std::string, Asset)      \
    X(std::string, Sprite)     \
    X(float, Size)             \
    X(int32_t, HP)             \
    X(float, Speed)            \
    X(float, GrowSpeed)

class Being : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0007;

    explicit Being(ConfigBuffer& buf);
    static Being DeserializeBeing(ConfigBuffer& buf);

    CONFIG_FIELDS_Being(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_Being(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Common
