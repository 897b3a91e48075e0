#include "GameLogic/app/Player.h"

#include "Framework/settings/SettingsStore.h"
#include "GameLogic/app/events/ICommonLogic.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/battle/BattleConfig.h"
#include "GameLogic/battle/Race.h"

#include <algorithm>

namespace GameLogic {

Player::Player() {
    CurRoleSkinID = 100;
    CurShipSkinID = 1000;
    LoadPlayerData();
}

void Player::LoadPlayerData() {
    auto& store = Framework::SettingsStore::Instance();
    m_Data = store.HasKey(StoreKey) ? PlayerData::FromJson(store.GetJson(StoreKey)) : PlayerData{};
}

void Player::SavePlayerData() {
    auto& store = Framework::SettingsStore::Instance();
    store.SetJson(StoreKey, m_Data.ToJson());
    store.Save();
}

void Player::SetPlayerCurLevel(int32_t curLevelID) {
    m_Data.CurLevelID = curLevelID;
    SavePlayerData();
}

void Player::SetCurRoleSkinIndex(int32_t i) {
    if (i == m_Data.CurRoleSkinIndex) return;
    m_Data.CurRoleSkinIndex = i;
    SavePlayerData();
}

void Player::SetCurShipSkinIndex(int32_t i) {
    if (i == m_Data.CurShipSkinIndex) return;
    m_Data.CurShipSkinIndex = i;
    SavePlayerData();
}

void Player::GainMoney(int32_t changedValue) {
    const int32_t oldValue = m_Data.Money;
    m_Data.Money = oldValue + changedValue;
    if (auto* e = GameEvent::Get<ICommonLogic>()) e->MoneyChanged(changedValue, oldValue);
    SavePlayerData();
}

void Player::CostMoney(int32_t costValue) {
    const int32_t oldValue = m_Data.Money;
    m_Data.Money = std::max(oldValue - costValue, 0);
    if (auto* e = GameEvent::Get<ICommonLogic>()) e->MoneyChanged(costValue, oldValue);
    SavePlayerData();
}

void Player::UnlockScience(int32_t scienceID) {
    m_Data.UnlockScience.push_back(scienceID);
    SavePlayerData();
}

bool Player::IsScienceUnlock(int32_t scienceID) const {
    return std::find(m_Data.UnlockScience.begin(), m_Data.UnlockScience.end(), scienceID) != m_Data.UnlockScience.end();
}

int32_t Player::GetPlayerRaceCfgID() { return BattleConfig::PlayerRace(); }
bool Player::IsPlayerRace(int32_t raceConfigID) { return raceConfigID == GetPlayerRaceCfgID(); }
bool Player::IsPlayerRace(const Race& race) { return IsPlayerRace(race.ConfigID); }

} // namespace GameLogic
