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
    // Missing members keep their defaults. Members of the wrong type (or out of the
    // int32 range) keep them too, logged, and their names are added to unreadable
    // ("" when the text is no JSON object at all), so the caller can keep the
    // original aside before anything is saved over it.
    static PlayerData FromJson(const std::string& jsonText, std::vector<std::string>* unreadable = nullptr);
    bool operator==(const PlayerData&) const = default;
};

} // namespace GameLogic
