#pragma once
// The game-wide constants: the player race and the map size offset.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"
#include "GameProto/ConfigFields.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Const {

// Fields in file order: the members, VisitFields, the reader and the schema.
#define CONFIG_FIELDS_GlobalConst(X) \
    X(int32_t, PlayerRace)           \
    X(float, MapSizeOffset)

class GlobalConst : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0B0001;

    explicit GlobalConst(ConfigBuffer& buf);
    static GlobalConst DeserializeGlobalConst(ConfigBuffer& buf);

    CONFIG_FIELDS_GlobalConst(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_GlobalConst(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Const
