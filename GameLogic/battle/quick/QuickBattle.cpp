/*
 * Turns a seed into a playable level without a table entry of its own. Start generates the map,
 * Install picks the opponents and encodes a map row and a level row, and BattleConfig then holds
 * both as the extra level. The seed drives both the map and the choice of races. ClaimReward
 * stands apart and keeps the last paid day in the settings store.
 */
#include "GameLogic/battle/quick/QuickBattle.h"

#include "Framework/i18n/Localization.h"
#include "Framework/core/Log.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameProto/AllTables.h"
#include "GameProto/ConfigWriter.h"

#include "Framework/settings/SettingsStore.h"

#include <algorithm>
#include <ctime>
#include <memory>

namespace GameLogic {

namespace {
uint64_t g_Seed = 0;
} // namespace

uint64_t QuickBattle::CurrentSeed() { return g_Seed; }

// The day is taken in UTC, so it changes at the same moment everywhere. gmtime_r counts years from
// 1900 and months from 0: 5 March 2024 arrives as 124, 2, 5 and is passed on as 2024, 3, 5.
uint64_t QuickBattle::TodaySeed() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return QuickMapGenerator::DailySeed(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday);
}

int32_t QuickBattle::ClaimReward(bool won, Framework::SettingsStore& store) {
    // A loss returns before the day is stored, so a later win that day still pays.
    if (!won) return 0;
    const int today = static_cast<int>(TodaySeed());
    if (store.GetInt(RewardDayKey, 0) == today) return 0;
    store.SetInt(RewardDayKey, today);
    store.Save();
    return kWinReward;
}

std::vector<int32_t> QuickBattle::EnemyRaces(uint64_t seed, int enemies) {
    std::vector<int32_t> pool;
    for (const auto* row : BattleConfig::Races())
        if (row->ID != BattleConfig::PlayerRace() && !row->RaceScript.empty()) pool.push_back(row->ID);
    // A Fisher-Yates shuffle on the seed's own numbers: the same races on every device.
    uint64_t s = seed ^ 0xA0761D6478BD642Full;
    // With three races, i=3 swaps index 2 with one of 0 to 2, then i=2 swaps index 1 with 0 or 1.
    // The shift drops the low bits, which repeat quickly in this kind of generator.
    for (size_t i = pool.size(); i > 1; --i) {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        std::swap(pool[i - 1], pool[static_cast<size_t>((s >> 33) % i)]);
    }
    // Never grows the pool: 5 races and 7 enemies leave 5, which Install rejects. A negative count
    // becomes 0 before the cast, which would otherwise make it huge.
    pool.resize(std::min(pool.size(), static_cast<size_t>(std::max(0, enemies))));
    return pool;
}

bool QuickBattle::Start(uint64_t seed, int32_t size, int enemies) {
    QuickMap map;
    std::string error;
    // Size is clamped before the cast, so 7 becomes 2. Install runs only on a generated map, and 0
    // from either step means failure.
    const int32_t level = QuickMapGenerator::Generate(seed, static_cast<QuickSize>(std::clamp(size, 0, 2)), enemies,
                                                      map, &error)
                              ? QuickBattle::Install(map, &error)
                              : 0;
    if (!level) {
        Framework::Log::Error("Quick battle {0}: {1}", seed, error);
        return false;
    }
    Framework::Log::Info("快速战斗 seed={0}", seed);
    if (GamePlayManager::Hooks().StartLevel) GamePlayManager::Hooks().StartLevel(level);
    else Framework::Log::Error("LevelManager.StartLevel: not installed in this build");
    return true;
}

int32_t QuickBattle::Install(const QuickMap& map, std::string* error) {
    const std::vector<int32_t> enemies = EnemyRaces(map.Seed, map.Enemies);
    // Needs one planet per enemy and one more: 3 enemies need at least 4 planets.
    if (static_cast<int>(enemies.size()) < map.Enemies || map.Planets.size() < enemies.size() + 1) {
        if (error) *error = "not enough computer races or planets for " + std::to_string(map.Enemies) + " enemies";
        return 0;
    }
    // The rows in the tables' own encoding, so they read exactly as table rows do.
    GameConfig::ConfigWriter m;
    // No field names are written, so the order and type of these calls are the format and must
    // match what the row's constructor reads.
    m.WriteInt(kLevelID);
    m.WriteString("Quick");
    m.WriteString("");
    m.WriteSize(static_cast<int32_t>(map.Planets.size()));
    for (const QuickPlanet& p : map.Planets) {
        m.WriteFloat(p.Position.x);
        m.WriteFloat(p.Position.y);
        m.WriteInt(p.PlanetID);
    }
    m.WriteInt(0); // no random planets: the map is the seed's
    GameConfig::ConfigBuffer mapBuf(m.Take());
    auto mapRow = std::make_unique<GameConfig::Common::Map>(mapBuf);

    GameConfig::ConfigWriter l;
    l.WriteInt(kLevelID);
    l.WriteString("Quick");
    l.WriteString(N_("快速战斗"));
    l.WriteInt(1080);
    l.WriteInt(1920);
    l.WriteFloat(map.CameraRange);
    l.WriteFloat(map.LevelRange);
    l.WriteInt(kLevelID);
    l.WriteInt(kWinReward);
    l.WriteInt(0);
    // The count goes first, then one pair of race and starting beings per enemy.
    l.WriteSize(static_cast<int32_t>(enemies.size()));
    for (int32_t race : enemies) {
        l.WriteInt(race);
        l.WriteInt(kStartBeings);
    }
    l.WriteInt(kStartBeings);
    l.WriteString("");
    GameConfig::ConfigBuffer levelBuf(l.Take());
    auto levelRow = std::make_unique<GameConfig::Common::Level>(levelBuf);
    BattleConfig::SetExtraLevel(std::move(levelRow), std::move(mapRow));
    // Set last, so a rejected map leaves the installed level and its seed as they were.
    g_Seed = map.Seed;
    return kLevelID;
}

void QuickBattle::Clear() {
    BattleConfig::SetExtraLevel(nullptr, nullptr);
    g_Seed = 0;
}

} // namespace GameLogic
