#pragma once
// PlanetForecast: the next seconds of one planet, from what a player sees on the map:
// the beings of each race on it, births by the breeding rules (pairs, splits or
// factories; no births while contested, none beyond the capacity or the resource),
// the crews of ships in flight landing when their flight says, and fights by the
// damage rules (every meeting of two enemies costs each 1 HP). A small fixed-step
// model, cheap enough to run for every candidate move. Holds copies, owns nothing
// of the level.
#include <cstdint>
#include <vector>

namespace GameLogic {

class Planet;
class Race;

struct ForecastArrival {
    const Race* By = nullptr; // the race of the crew
    float Time = 0.f;         // seconds from now
    int Crew = 0;
    int HP = 0; // the crew's hit points
};

struct ForecastOutcome {
    const Race* Owner = nullptr; // the planet's owner at the end (null: none)
    int OwnerCount = 0;          // the owner's beings at the end
    int OwnerHP = 0;
    int EnemyHP = 0;     // hit points of every race but `self` at the end
    int SelfCount = 0;   // the asking race's beings at the end
    int SelfMin = 0;     // the fewest beings `self` had on the way
    float LostAt = -1.f; // when `self`, owner at the start, lost the planet (-1: never)
    bool Contested = false;
};

class PlanetForecast {
public:
    static constexpr float kStep = 0.5f;       // seconds per model step
    static constexpr float kFightRate = 0.6f;  // meetings per engaged being and second
    static constexpr float kMeetFactor = 0.7f; // share of a pair breeder's cooldowns that end in a birth

    enum class Growth { None, Pairs, Split, Factory };
    static Growth GrowthOf(const Race& race);

    // The planet from now to `until` seconds with `arrivals` (any order), as seen by `self`.
    static ForecastOutcome Run(const Planet& planet, const std::vector<ForecastArrival>& arrivals, float until,
                               const Race* self);
};

} // namespace GameLogic
