#pragma once
// QuickMapGenerator: a battle map made from a seed, for quick battles. The homes of
// the 1 + enemies races stand on a circle at equal angles and every neutral planet
// is repeated once per race, turned by the same angle, so each home is as far from
// its nearest neutral planets and its nearest enemy as every other (fair by
// construction; the fairness figure measures it). Planets are of the shipped kinds,
// their orbit rings never overlap, every planet is reachable by a ship (checked with
// the flight function the ships fly by), and the map's size fits the battle view's
// zoom. Its own random generator (splitmix64), so a seed gives the same map on every
// device. Reads the planet table; owns nothing.
#include "GameLogic/battle/BattleVector.h"

#include <cstdint>
#include <string>
#include <vector>

namespace GameLogic {

enum class QuickSize : int32_t { Small = 0, Medium = 1, Large = 2 };

struct QuickPlanet {
    int32_t PlanetID = 0; // TbPlanet row
    Vec2 Position;
    float Body = 1.f; // planet Size x Radius (the size a ship lands on; nebula kinds at their largest)
    float Ring = 1.f; // the body and the orbit of its beings
    int Home = -1;    // race slot (0 the player's) whose home it is, or -1
};

struct QuickMap {
    uint64_t Seed = 0;
    QuickSize Size = QuickSize::Small;
    int Enemies = 1;
    float LevelRange = 0.f;           // every planet within it
    float CameraRange = 0.f;          // the view's zoom range that shows the whole map
    std::vector<QuickPlanet> Planets; // the homes first, in race slot order
};

class QuickMapGenerator {
public:
    static constexpr float kOrbitMargin = 1.6f; // beings orbit this far outside the body
    static constexpr float kGap = 2.f;          // room for a ship between two rings
    static constexpr float kShipSpeed = 10.f;   // the flight used for the reachability test
    static constexpr float kViewReach = 1.7f;   // a planet's view (flag, selection ring) per body size

    // False (with a message) when the planet table cannot give a map.
    static bool Generate(uint64_t seed, QuickSize size, int enemies, QuickMap& out, std::string* error = nullptr);
    // The largest difference, between any two races, of the distance from their home to
    // its nearest neutral planet, to its second nearest, and to the nearest enemy home
    // (world units; 0 is perfectly fair).
    static float Fairness(const QuickMap& map);
    // Two rings overlap (or stand closer than kGap).
    static bool Overlaps(const QuickMap& map);
    // Planets no ship from another planet lands on (indices).
    static std::vector<size_t> Unreachable(const QuickMap& map);

    static const char* SizeName(QuickSize size); // "small", "medium", "large"
    static bool ParseSize(const std::string& name, QuickSize& out);
    // The seed of the day's battle: the UTC date as yyyymmdd.
    static uint64_t DailySeed(int year, int month, int day);
};

} // namespace GameLogic
