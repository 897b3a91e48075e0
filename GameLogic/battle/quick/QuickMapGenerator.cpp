#include "GameLogic/battle/quick/QuickMapGenerator.h"

#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/ShipFlight.h"
#include "GameProto/Common/Planet.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int32_t kHomeKind = 111; // the home world kind every race starts on
constexpr int kPlacementTries = 200;

// splitmix64: the same numbers on every device and compiler.
struct Rng {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float Unit() { return static_cast<float>(Next() >> 40) * (1.f / 16777216.f); } // [0, 1)
    float Range(float a, float b) { return a + (b - a) * Unit(); }
    size_t Below(size_t n) { return static_cast<size_t>(Next() % n); }
};

struct Spec {
    float outer;  // every planet's view stays within it
    int neutrals; // neutral planets in all (rounded to a multiple of the races)
};

// The widest zoom shows about 76 units across on an upright phone, beneath the HUD:
// the large map fills it, whatever the number of races.
Spec SpecOf(QuickSize size) {
    switch (size) {
    case QuickSize::Small: return {27.f, 6};
    case QuickSize::Medium: return {32.f, 10};
    case QuickSize::Large: return {36.f, 14};
    }
    return {27.f, 6};
}

QuickPlanet Make(const GameConfig::Common::Planet& row, Vec2 at, int home) {
    QuickPlanet p;
    p.PlanetID = row.ID;
    p.Position = at;
    // A size of 0 or less is drawn at build in [1, 2]: space for the largest.
    const float size = row.Size > 0.f ? row.Size : 2.f;
    p.Body = size * row.Radius;
    p.Ring = p.Body + QuickMapGenerator::kOrbitMargin;
    p.Home = home;
    return p;
}

Vec2 Rotate(Vec2 v, float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Dist(Vec2 a, Vec2 b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

bool Fits(const std::vector<QuickPlanet>& placed, const QuickPlanet& p) {
    for (const QuickPlanet& q : placed)
        if (Dist(p.Position, q.Position) < p.Ring + q.Ring + QuickMapGenerator::kGap) return false;
    return true;
}

FlightWorld WorldOf(const QuickMap& map) {
    FlightWorld w;
    for (size_t i = 0; i < map.Planets.size(); ++i) {
        const QuickPlanet& p = map.Planets[i];
        const auto* row = BattleConfig::PlanetRow(p.PlanetID);
        // The smallest the body can be drawn at: a ship that lands on it lands on any.
        const float body = row && row->Size <= 0.f ? row->Radius : p.Body;
        w.Planets.push_back({static_cast<int32_t>(i), p.Position, body, row ? row->GravityRange : 0.f});
    }
    w.LevelRange = map.LevelRange;
    return w;
}

} // namespace

bool QuickMapGenerator::Generate(uint64_t seed, QuickSize size, int enemies, QuickMap& out, std::string* error) {
    out = QuickMap{};
    out.Seed = seed;
    out.Size = size;
    out.Enemies = std::clamp(enemies, 1, 3);
    const auto* home = BattleConfig::PlanetRow(kHomeKind);
    std::vector<const GameConfig::Common::Planet*> kinds;
    for (const auto* row : BattleConfig::Planets())
        if (row->ID != kHomeKind && row->Capacity > 0) kinds.push_back(row);
    if (!home || kinds.empty()) {
        if (error)
            *error = "the planet table has no home world kind " + std::to_string(kHomeKind) + " or no other kind";
        return false;
    }
    Rng rng{seed * 0x2545F4914F6CDD1Dull + static_cast<uint64_t>(size) * 131 + static_cast<uint64_t>(out.Enemies)};
    const Spec spec = SpecOf(size);
    const int races = 1 + out.Enemies;
    // How far from the middle a planet of this kind may stand.
    auto farthest = [&spec](const GameConfig::Common::Planet& row) {
        return spec.outer - kViewReach * (row.Size > 0.f ? row.Size : 2.f) * row.Radius;
    };
    const float step = 2.f * kPi / static_cast<float>(races);
    const float turn = rng.Range(0.f, 2.f * kPi);

    // A planet in the middle, on half the maps, belongs to every race's reach alike.
    const bool withCentre = rng.Unit() < 0.5f;
    const QuickPlanet centre = Make(*kinds[rng.Below(kinds.size())], {0.f, 0.f}, -1);
    // Homes at equal angles on one circle, the player's first: near the middle, so that
    // a lone enemy meets the player early too, but never so near that two homes' rings
    // (or a home's and the middle planet's) leave no room for a ship between them.
    const QuickPlanet homeProbe = Make(*home, {0.f, 0.f}, 0);
    float homeRadius = std::max(farthest(*home) * 0.4f,
                                (2.f * homeProbe.Ring + kGap) / (2.f * std::sin(kPi / static_cast<float>(races))));
    if (withCentre) homeRadius = std::max(homeRadius, homeProbe.Ring + centre.Ring + kGap);
    homeRadius += 0.01f;
    for (int r = 0; r < races; ++r) {
        const float a = turn + step * static_cast<float>(r);
        out.Planets.push_back(Make(*home, {std::cos(a) * homeRadius, std::sin(a) * homeRadius}, r));
    }
    if (withCentre) out.Planets.push_back(centre);
    // Neutral planets, each repeated once per race turned by the homes' angle. Two races
    // share as many as three would: with more, a lone enemy spreads over planets far
    // from the player and its attacks land on its own planets on the way.
    const int perRace = std::max(1, spec.neutrals / std::max(races, 3));
    for (int n = 0; n < perRace; ++n) {
        for (int t = 0; t < kPlacementTries; ++t) {
            // A kind too large for the room left gives way to another at the next try.
            const auto* kind = kinds[rng.Below(kinds.size())];
            const float a = turn + rng.Range(-0.5f, 0.5f) * step;
            const float d = rng.Range(spec.outer * 0.25f, farthest(*kind));
            std::vector<QuickPlanet> copies;
            copies.reserve(static_cast<size_t>(races));
            for (int r = 0; r < races; ++r)
                copies.push_back(
                    Make(*kind, Rotate({std::cos(a) * d, std::sin(a) * d}, step * static_cast<float>(r)), -1));
            std::vector<QuickPlanet> trial = out.Planets;
            bool fits = true;
            for (const QuickPlanet& c : copies) {
                if (!Fits(trial, c)) {
                    fits = false;
                    break;
                }
                trial.push_back(c);
            }
            if (!fits) continue;
            out.Planets = std::move(trial);
            break;
        }
    }
    float reach = 0.f;
    for (const QuickPlanet& p : out.Planets)
        reach = std::max(reach, std::sqrt(p.Position.x * p.Position.x + p.Position.y * p.Position.y) + p.Ring);
    out.LevelRange = reach + 8.f;
    out.CameraRange = reach + 2.f;
    // A planet no ship reaches is taken out (its copies too, to stay fair).
    for (int pass = 0; pass < 4; ++pass) {
        const std::vector<size_t> lost = Unreachable(out);
        if (lost.empty()) break;
        std::vector<QuickPlanet> kept;
        for (size_t i = 0; i < out.Planets.size(); ++i) {
            bool drop = false;
            for (size_t k : lost)
                if (out.Planets[k].Home < 0 && out.Planets[k].PlanetID == out.Planets[i].PlanetID &&
                    std::fabs(Dist(out.Planets[k].Position, {0.f, 0.f}) - Dist(out.Planets[i].Position, {0.f, 0.f})) <
                        0.01f)
                    drop = true;
            if (!drop) kept.push_back(out.Planets[i]);
        }
        if (kept.size() == out.Planets.size()) break; // a home is unreachable: nothing fair to take out
        out.Planets = std::move(kept);
    }
    if (!Unreachable(out).empty()) {
        if (error) *error = "seed " + std::to_string(seed) + " leaves a home no ship reaches";
        return false;
    }
    return true;
}

bool QuickMapGenerator::Overlaps(const QuickMap& map) {
    for (size_t i = 0; i < map.Planets.size(); ++i)
        for (size_t j = i + 1; j < map.Planets.size(); ++j)
            if (Dist(map.Planets[i].Position, map.Planets[j].Position) <
                map.Planets[i].Ring + map.Planets[j].Ring + kGap - 1e-3f)
                return true;
    return false;
}

std::vector<size_t> QuickMapGenerator::Unreachable(const QuickMap& map) {
    std::vector<size_t> lost;
    const FlightWorld world = WorldOf(map);
    for (size_t p = 0; p < map.Planets.size(); ++p) {
        // From the nearest planets, aimed at it or a little off the line.
        std::vector<size_t> from;
        for (size_t q = 0; q < map.Planets.size(); ++q)
            if (q != p) from.push_back(q);
        std::sort(from.begin(), from.end(), [&](size_t a, size_t b) {
            return Dist(map.Planets[a].Position, map.Planets[p].Position) <
                   Dist(map.Planets[b].Position, map.Planets[p].Position);
        });
        if (from.size() > 3) from.resize(3);
        bool reached = false;
        for (size_t q : from) {
            const Vec2 a = map.Planets[q].Position, b = map.Planets[p].Position;
            const float base = std::atan2(b.y - a.y, b.x - a.x);
            const float most = std::min(ShipFlight::kMaxPredictSeconds,
                                        3.f * Dist(a, b) / (kShipSpeed * ShipFlight::kLaunchPush) + 2.f);
            for (int k = 0; k <= 12 && !reached; ++k) {
                const int s = (k + 1) / 2 * (k % 2 ? 1 : -1);
                const float ang = base + static_cast<float>(s) * 4.f * kPi / 180.f;
                const Vec2 d{std::cos(ang), std::sin(ang)};
                const float r = world.Planets[q].ContactRadius + 1.f;
                const FlightState start = ShipFlight::LaunchState({a.x + d.x * r, a.y + d.y * r},
                                                                  ShipFlight::HeadingOf(d), kShipSpeed);
                const FlightPrediction f = ShipFlight::Predict(world, start, kShipSpeed, 1.f, most);
                reached = f.Landed && f.LandPlanetUID == static_cast<int32_t>(p);
            }
            if (reached) break;
        }
        if (!reached) lost.push_back(p);
    }
    return lost;
}

float QuickMapGenerator::Fairness(const QuickMap& map) {
    std::vector<float> nearest, second, enemy;
    for (const QuickPlanet& h : map.Planets) {
        if (h.Home < 0) continue;
        std::vector<float> neutral;
        float e = 1e9f;
        for (const QuickPlanet& q : map.Planets) {
            if (&q == &h) continue;
            const float d = Dist(h.Position, q.Position);
            if (q.Home >= 0) e = std::min(e, d);
            else neutral.push_back(d);
        }
        std::sort(neutral.begin(), neutral.end());
        nearest.push_back(neutral.empty() ? 0.f : neutral[0]);
        second.push_back(neutral.size() < 2 ? 0.f : neutral[1]);
        enemy.push_back(e);
    }
    float worst = 0.f;
    for (const std::vector<float>* v : {&nearest, &second, &enemy})
        if (!v->empty())
            worst = std::max(worst, *std::max_element(v->begin(), v->end()) - *std::min_element(v->begin(), v->end()));
    return worst;
}

const char* QuickMapGenerator::SizeName(QuickSize size) {
    switch (size) {
    case QuickSize::Medium: return "medium";
    case QuickSize::Large: return "large";
    case QuickSize::Small: break;
    }
    return "small";
}

bool QuickMapGenerator::ParseSize(const std::string& name, QuickSize& out) {
    for (QuickSize s : {QuickSize::Small, QuickSize::Medium, QuickSize::Large})
        if (name == SizeName(s)) {
            out = s;
            return true;
        }
    return false;
}

uint64_t QuickMapGenerator::DailySeed(int year, int month, int day) {
    return static_cast<uint64_t>(year) * 10000u + static_cast<uint64_t>(month) * 100u + static_cast<uint64_t>(day);
}

} // namespace GameLogic
