#pragma once
// A fixed planet of a map: where it stands and which TbPlanet row it is.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"
#include "Engine/math/Vector.h"
#include "GameProto/ConfigFields.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

// Fields in file order: the members, VisitFields, the reader and the schema.
#define CONFIG_FIELDS_PlanetInfo(X) \
    X(Engine::Vector2, Position)    \
    X(int32_t, PlanetID)

class PlanetInfo : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0003;

    explicit PlanetInfo(ConfigBuffer& buf);
    static PlanetInfo DeserializePlanetInfo(ConfigBuffer& buf);

    CONFIG_FIELDS_PlanetInfo(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_PlanetInfo(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Common
