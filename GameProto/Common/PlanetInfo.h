#pragma once
// A fixed planet of a map: where it stands and which TbPlanet row it is.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"
#include "Engine/math/Vector.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class PlanetInfo : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0003;

    explicit PlanetInfo(ConfigBuffer& buf);
    static PlanetInfo DeserializePlanetInfo(ConfigBuffer& buf);

    const Engine::Vector2 Position;
    const int32_t PlanetID;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("Position", Position);
        v("PlanetID", PlanetID);
    }
};

} // namespace GameConfig::Common
