#pragma once
// One level; the row order of TbLevel is the level sequence.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/ConfigRecord.h"
#include "GameProto/Common/RaceInfo.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class Level : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0002;

    explicit Level(ConfigBuffer& buf);
    static Level DeserializeLevel(ConfigBuffer& buf);

    const int32_t ID;
    const std::string Name;
    const std::string Des;
    const int32_t BGWidth;
    const int32_t BGHeight;
    const float CameraRange;
    const float LevelRange;
    const int32_t MapID;
    const int32_t WinReward;
    const int32_t LoseReward;
    const std::vector<RaceInfo> RaceList;
    const int32_t StartBeingNum;
    const std::string GuideStart;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("ID", ID);
        v("Name", Name);
        v("Des", Des);
        v("BGWidth", BGWidth);
        v("BGHeight", BGHeight);
        v("CameraRange", CameraRange);
        v("LevelRange", LevelRange);
        v("MapID", MapID);
        v("WinReward", WinReward);
        v("LoseReward", LoseReward);
        v("RaceList", RaceList);
        v("StartBeingNum", StartBeingNum);
        v("GuideStart", GuideStart);
    }
};

} // namespace GameConfig::Common
