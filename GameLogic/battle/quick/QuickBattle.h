#pragma once
// QuickBattle: turns a generated map into a level the battle builds like any other:
// a level row and a map row made at run time (registered with BattleConfig, outside
// the campaign's table, so it leads to no next level), with the map's planets, the
// player's home first, and enemy races drawn by the seed from the shipped computer
// races. Owns nothing; the rows live in BattleConfig until the next quick battle.
// Also the day's seed and the once-a-day reward.
#include "GameLogic/battle/quick/QuickMapGenerator.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Framework {
class SettingsStore;
}

namespace GameLogic {

class QuickBattle {
public:
    static constexpr int32_t kLevelID = 9900; // the rows' ids (none of the campaign's)
    static constexpr int kStartBeings = 12;   // every race starts with as many
    static constexpr int32_t kWinReward = 20; // small and fixed (paid once a day by the menu)

    // Makes the rows for `map`; returns the level id, or 0 with a message.
    static int32_t Install(const QuickMap& map, std::string* error = nullptr);
    // The computer races of a map: `enemies` of the shipped races but the player's,
    // drawn by the seed.
    static std::vector<int32_t> EnemyRaces(uint64_t seed, int enemies);
    static void Clear();
    // Installs the map the seed makes and starts it through the session; the
    // profile's level stays. False (logged) when no map could be made.
    static bool Start(uint64_t seed, int32_t size, int enemies);

    static bool IsQuick(int32_t levelID) { return levelID == kLevelID; }
    // The seed of the map installed last (0 before any).
    static uint64_t CurrentSeed();
    // The seed of today's battle, from the UTC date (yyyymmdd).
    static uint64_t TodaySeed();
    // What a quick battle pays: the fixed win reward for the first win of the UTC day,
    // else nothing. A paid win is recorded in `store` ("QuickBattle.RewardDay").
    static int32_t ClaimReward(bool won, Framework::SettingsStore& store);
    static constexpr const char* RewardDayKey = "QuickBattle.RewardDay";
};

} // namespace GameLogic
