/*
 * Holds the profile in memory and writes it whole to the settings store after a change. The
 * constructor loads it, and the setters here end in SavePlayerData, the one place that writes the
 * profile's key. MarkOldPlayer changes memory alone and relies on a later save. If a load meets
 * unreadable fields, KeepAside copies the raw text to its own file; when that fails,
 * m_SavesBlocked makes SavePlayerData refuse.
 */
#include "GameLogic/app/Player.h"

#include "Framework/core/DurableFile.h"
#include "Framework/core/Log.h"
#include "Framework/core/Utility.h"
#include "Framework/settings/SettingsStore.h"
#include "GameLogic/app/events/ICommonLogic.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/BattleConfig.h"

#include <algorithm>
#include <filesystem>

namespace GameLogic {

Player::Player() {
    CurRoleSkinID = 100;
    CurShipSkinID = 1000;
    LoadPlayerData();
}

namespace {
int32_t Saturate(int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX)); }
} // namespace

void Player::LoadPlayerData() {
    auto& store = Framework::SettingsStore::Instance();
    m_KeptAside.clear();
    m_SavesBlocked = false;
    // No stored key means a new player, not damage: the defaults stand and nothing is copied
    // aside.
    if (!store.HasKey(StoreKey)) {
        m_Data = PlayerData{};
        return;
    }
    const std::string stored = store.GetJson(StoreKey);
    std::vector<std::string> unreadable;
    m_Data = PlayerData::FromJson(stored, &unreadable);
    if (!unreadable.empty()) KeepAside(stored, unreadable);
}

namespace {
// Copies of unreadable profiles kept at once; the oldest go first.
constexpr size_t kMaxKeptProfiles = 3;
} // namespace

void Player::KeepAside(const std::string& storedJson, const std::vector<std::string>& unreadable) {
    namespace fs = std::filesystem;
    std::string fields;
    // Money and UnlockScience give "Money,UnlockScience"; the empty name, which FromJson reports
    // for text that is no JSON object, shows as "*".
    for (const std::string& name : unreadable) fields += (fields.empty() ? "" : ",") + (name.empty() ? "*" : name);
    const std::string dir = Framework::SettingsStore::Instance().Directory();
    const std::string prefix = std::string(StoreKey) + ".broken-";
    const std::string text = storedJson + "\n";
    std::error_code ec;
    fs::create_directories(dir, ec);
    // The same unreadable profile at every start (nothing rewrites it until the next
    // save) is kept once: a copy with these bytes already there serves.
    std::vector<fs::path> kept;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        // Keeps other files out of the kept list, so the trimming at the end cannot delete them.
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        kept.push_back(entry.path());
        if (fs::file_size(entry.path(), ec) == text.size() && !ec &&
            Framework::DurableFile::ReadAll(entry.path().string()) == text) {
            m_KeptAside = entry.path().string();
            Framework::Log::Error("玩家数据字段{0}无法读取：原存档已保留在{1}", fields, m_KeptAside);
            return;
        }
    }
    const std::string base = dir + "/" + prefix + Framework::Utility::TimestampForFileName();
    std::string path = base + ".json";
    for (int n = 1; fs::exists(path, ec) && n < 1000; ++n) path = base + "-" + std::to_string(n) + ".json";
    std::string error;
    if (!Framework::DurableFile::WriteAtomic(path, text, error, ".tmp", 0600)) {
        m_SavesBlocked = true;
        Framework::Log::Error("玩家数据字段{0}无法读取，原存档也无法另存（{1}）：本次运行不保存玩家数据", fields, error);
        return;
    }
    m_KeptAside = path;
    Framework::Log::Error("玩家数据字段{0}无法读取：原存档已另存为{1}", fields, path);
    // At most a few copies in all: the oldest (names sort by time) make room.
    std::sort(kept.begin(), kept.end());
    // The list leaves out the copy just written, hence the + 1. With 5 older copies, i runs from 0
    // to 2 and removes three, leaving 2 plus the new one. Adding instead of subtracting keeps the
    // unsigned arithmetic from wrapping when few copies exist.
    for (size_t i = 0; i + kMaxKeptProfiles < kept.size() + 1; ++i) fs::remove(kept[i], ec);
}

void Player::SavePlayerData() {
    if (m_SavesBlocked) {
        Framework::Log::Warning("玩家数据未保存：无法读取的原存档不能被覆盖");
        return;
    }
    auto& store = Framework::SettingsStore::Instance();
    store.SetJson(StoreKey, m_Data.ToJson());
    store.Save();
}

// Saves even when the id is unchanged, because StartNewGame counts on this call to store the
// cleared isNew flag.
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

// The sum is taken in 64 bits and then clamped: 2147483000 + 1000 becomes 2147483647 instead of
// overflowing. The event goes out after the change, so a listener that reads GetMoney sees the new
// balance.
void Player::GainMoney(int32_t changedValue) {
    const int32_t oldValue = m_Data.Money;
    m_Data.Money = Saturate(int64_t(oldValue) + changedValue);
    if (auto* e = GameEvent::Get<ICommonLogic>()) e->MoneyChanged(changedValue, oldValue);
    SavePlayerData();
}

// Does not check that the money is there; IsMoneyEnough is the test for that. A balance of 30 with
// a cost of 50 ends at 0, while the event still carries 50 and the old 30.
void Player::CostMoney(int32_t costValue) {
    const int32_t oldValue = m_Data.Money;
    m_Data.Money = std::max(Saturate(int64_t(oldValue) - costValue), 0);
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

// An unreadable table makes this -1, and IsPlayerRace then matches no id but -1.
int32_t Player::GetPlayerRaceCfgID() { return BattleConfig::PlayerRace(); }
bool Player::IsPlayerRace(int32_t raceConfigID) { return raceConfigID == GetPlayerRaceCfgID(); }

} // namespace GameLogic
