#pragma once
// One level; the row order of TbLevel is the level sequence.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/ConfigRecord.h"
#include "GameProto/Common/RaceInfo.h"
#include "GameProto/ConfigFields.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

// Fields in file order: the members, VisitFields, the reader and the schema.
#define CONFIG_FIELDS_Level(X)         \
    X(int32_t, ID)                     \
    X(std::string, Name)               \
    X(std::string, Des)                \
    X(int32_t, BGWidth)                \
    X(int32_t, BGHeight)               \
    X(float, CameraRange)              \
    X(float, LevelRange)               \
    X(int32_t, MapID)                  \
    X(int32_t, WinReward)              \
    X(int32_t, LoseReward)             \
    X(std::vector<RaceInfo>, RaceList) \
    X(int32_t, StartBeingNum)          \
    X(std::string, GuideStart)

class Level : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0002;

    explicit Level(ConfigBuffer& buf);
    static Level DeserializeLevel(ConfigBuffer& buf);

    CONFIG_FIELDS_Level(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_Level(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Common
