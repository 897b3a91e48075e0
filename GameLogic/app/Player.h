#pragma once
// Player: wraps the persisted profile (money, current level, chosen skins, bought
// science) and saves it after every change; also answers which race is the player's.
// A stored profile with a field it cannot read is first copied aside to a file of
// its own, so that no default is ever saved over the only copy of it.
#include "GameLogic/app/PlayerData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GameLogic {

class Player {
public:
    Player();

    void LoadPlayerData();
    void SavePlayerData();

    bool IsNewPlayer() const { return m_Data.isNew; }
    void MarkOldPlayer() { m_Data.isNew = false; }
    void SetPlayerCurLevel(int32_t curLevelID);
    int32_t GetCurLevelID() const { return m_Data.CurLevelID; }
    void SetCurRoleSkinIndex(int32_t i);
    void SetCurShipSkinIndex(int32_t i);
    int32_t GetCurRoleSkinIndex() const { return m_Data.CurRoleSkinIndex; }
    int32_t GetCurShipSkinIndex() const { return m_Data.CurShipSkinIndex; }

    void GainMoney(int32_t changedValue);
    void CostMoney(int32_t costValue);
    int32_t GetMoney() const { return m_Data.Money; }
    bool IsMoneyEnough(int32_t cost) const { return m_Data.Money >= cost; }

    void UnlockScience(int32_t scienceID);
    bool IsScienceUnlock(int32_t scienceID) const;

    // These read only the config, so they answer before any profile is loaded.
    static int32_t GetPlayerRaceCfgID();
    static bool IsPlayerRace(int32_t raceConfigID);

    const PlayerData& Data() const { return m_Data; }

    // Where the last load kept an unreadable stored profile ("" when it was fine),
    // and whether keeping it failed, in which case the profile is never saved.
    const std::string& KeptAsidePath() const { return m_KeptAside; }
    bool SavesBlocked() const { return m_SavesBlocked; }

    int32_t CurRoleSkinID = 100;
    int32_t CurShipSkinID = 1000;

    static constexpr const char* StoreKey = "Player";

private:
    void KeepAside(const std::string& storedJson, const std::vector<std::string>& unreadable);

    PlayerData m_Data;
    std::string m_KeptAside;
    bool m_SavesBlocked = false;
};

} // namespace GameLogic
