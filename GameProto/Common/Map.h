#pragma once
// The planet layout of a level: fixed planets plus a number of random ones.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/ConfigRecord.h"
#include "GameProto/Common/PlanetInfo.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class Map : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0004;

    explicit Map(ConfigBuffer& buf);
    static Map DeserializeMap(ConfigBuffer& buf);

    const int32_t ID;
    const std::string Name;
    const std::string Des;
    const std::vector<PlanetInfo> PlanetInfoList;
    const int32_t RandomPlanetNum;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("ID", ID);
        v("Name", Name);
        v("Des", Des);
        v("PlanetInfoList", PlanetInfoList);
        v("RandomPlanetNum", RandomPlanetNum);
    }
};

} // namespace GameConfig::Common
