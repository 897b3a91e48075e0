#pragma once
// A computer race of a level and the beings it starts with.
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
#define CONFIG_FIELDS_RaceInfo(X) \
    X(int32_t, RaceID)            \
    X(int32_t, StartNum)

class RaceInfo : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0001;

    explicit RaceInfo(ConfigBuffer& buf);
    static RaceInfo DeserializeRaceInfo(ConfigBuffer& buf);

    CONFIG_FIELDS_RaceInfo(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_RaceInfo(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Common
