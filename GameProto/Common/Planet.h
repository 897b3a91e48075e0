#pragma once
// A planet type: view assets, size, capacity, gravity, modifiers and resource.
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
#define CONFIG_FIELDS_Planet(X) \
    X(int32_t, ID)              \
    X(std::string, Name)        \
    X(std::string, Des)         \
    X(std::string, AssetName)   \
    X(std::string, SpriteName)  \
    X(float, Radius)            \
    X(float, Size)              \
    X(int32_t, Capacity)        \
    X(float, GravityRange)      \
    X(float, MoveModify)        \
    X(float, BreedModify)       \
    X(int32_t, Resource)        \
    X(float, Regeneration)

class Planet : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0005;

    explicit Planet(ConfigBuffer& buf);
    static Planet DeserializePlanet(ConfigBuffer& buf);

    CONFIG_FIELDS_Planet(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_Planet(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Common
