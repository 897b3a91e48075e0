#pragma once
// PlayerData: the persisted player profile, stored under "Player" in the settings
// store as a JSON object whose members are these field names.
#include <cstdint>
#include <string>
#include <vector>

namespace GameLogic {

struct PlayerData {
    bool isNew = true;
    int32_t Money = 0;
    int32_t CurLevelID = 0;
    int32_t CurRoleSkinIndex = 0;
    int32_t CurShipSkinIndex = 0;
    std::vector<int32_t> UnlockScience;

    std::string ToJson() const;
    // Members that are missing or of the wrong type keep their defaults (logged).
    static PlayerData FromJson(const std::string& jsonText);
    bool operator==(const PlayerData&) const = default;
};

} // namespace GameLogic
