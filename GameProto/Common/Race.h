#pragma once
// A race: breeding, its being, hero and ship types, portrait and race script.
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
#define CONFIG_FIELDS_Race(X) \
    X(int32_t, ID)            \
    X(std::string, Name)      \
    X(std::string, Des)       \
    X(int32_t, StartBeingNum) \
    X(float, BreedCooldown)   \
    X(int32_t, BreedCost)     \
    X(std::string, Color)     \
    X(int32_t, BeingID)       \
    X(int32_t, HeroBeingID)   \
    X(int32_t, ShipID)        \
    X(std::string, Portrait)  \
    X(std::string, RaceScript)

class Race : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0006;

    explicit Race(ConfigBuffer& buf);
    static Race DeserializeRace(ConfigBuffer& buf);

    CONFIG_FIELDS_Race(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_Race(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Common
