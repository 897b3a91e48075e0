#pragma once
// The planet layout of a level: fixed planets plus a number of random ones.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/ConfigRecord.h"
#include "GameProto/Common/PlanetInfo.h"
#include "GameProto/ConfigFields.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

// Fields in file order: the members, VisitFields, the reader and the schema.
#define CONFIG_FIELDS_Map(X)                   \
    X(int32_t, ID)                             \
    X(std::string, Name)                       \
    X(std::string, Des)                        \
    X(std::vector<PlanetInfo>, PlanetInfoList) \
    X(int32_t, RandomPlanetNum)

class Map : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0004;

    explicit Map(ConfigBuffer& buf);
    static Map DeserializeMap(ConfigBuffer& buf);

    CONFIG_FIELDS_Map(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_Map(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Common
