/*
 * Steps one planet forward in half-second steps and reports who holds it at the end and what is
 * left. Run first folds the planet's beings into one Side per race, then each step lands crews,
 * fights, settles the owner and adds births, in that order. Landings therefore use the owner
 * settled by the step before, and births see only a planet left with a single side. GrowthOf picks
 * the birth rule for a race. Nothing is kept between calls.
 */
#include "GameLogic/battle/ai/PlanetForecast.h"

#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameProto/Common/Race.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {

// Totals are floats so that losses smaller than one being add up over the steps. hpPer is set when
// the side is created and stays, even if stronger or weaker crews join later.
struct Side {
    const Race* race = nullptr;
    float hp = 0.f;
    float count = 0.f;
    float hpPer = 1.f;   // hit points of one being
    float breedCD = 1.f; // seconds
    PlanetForecast::Growth growth = PlanetForecast::Growth::None;
    float births = 0.f; // fractional births carried to the next step
};

constexpr float kFactoryPeriod = 3.f; // a race factory makes one being every 3 seconds

// The pointer goes stale once sides grows or is erased from.
Side* Find(std::vector<Side>& sides, const Race* race) {
    for (Side& s : sides)
        if (s.race == race) return &s;
    return nullptr;
}

// Rounds up, so a started being counts as one: 2.3 gives 3. The small offset keeps float drift
// such as 2.0005 at 2.
int Whole(float v) { return std::max(0, static_cast<int>(std::ceil(v - 0.001f))); }

} // namespace

PlanetForecast::Growth PlanetForecast::GrowthOf(const Race& race) {
    const auto* row = BattleConfig::RaceRow(race.ConfigID);
    if (!row) return Growth::None;
    const std::string& s = row->RaceScript;
    if (s == "GreenRace") return Growth::Split;
    if (s == "InsectRace" || s == "MachineRace" || s == "StoneRace") return Growth::Factory;
    if (s == "HumanRace" || s == "QuantumRace" || s == "Trisolarans") return Growth::Pairs;
    return Growth::None;
}

ForecastOutcome PlanetForecast::Run(const Planet& planet, const std::vector<ForecastArrival>& arrivalsIn, float until,
                                    const Race* self) {
    const int cap = planet.Data.MaxCapacity;
    float resource = static_cast<float>(planet.Data.Resource);
    const bool unlimited = planet.Data.Resource < 0;
    const Race* owner = planet.Owner();
    std::vector<Side> sides;
    sides.reserve(planet.RaceBeingSet().size() + 2);
    for (const auto& [race, beings] : planet.RaceBeingSet()) {
        // An empty entry would count as a side and make the planet look contested.
        if (beings.empty()) continue;
        Side s;
        s.race = race;
        float cd = 0.f;
        for (const Being* b : beings) {
            s.hp += static_cast<float>(std::max(1, b->Data.CurHP));
            cd += b->Data.BreedCD;
        }
        s.count = static_cast<float>(beings.size());
        s.hpPer = s.hp / s.count;
        s.breedCD = std::max(0.1f, cd / s.count);
        s.growth = GrowthOf(*race);
        sides.push_back(s);
    }
    std::vector<ForecastArrival> arrivals = arrivalsIn;
    std::stable_sort(arrivals.begin(), arrivals.end(),
                     [](const ForecastArrival& a, const ForecastArrival& b) { return a.Time < b.Time; });

    ForecastOutcome out;
    const bool selfOwned = self && owner == self;
    auto selfCount = [&] {
        const Side* s = nullptr;
        for (const Side& x : sides)
            if (x.race == self) s = &x;
        return s ? Whole(s->count) : 0;
    };
    out.SelfMin = selfCount();
    size_t next = 0;
    // A step that begins before until runs in full: 5.2 seconds takes 11 steps and ends at 5.5.
    // With until at zero, the outcome is the present state.
    for (float t = 0.f; t < until; t += kStep) {
        // Landings: the owner's beings beyond the capacity are lost, foreign crews all stay.
        for (; next < arrivals.size() && arrivals[next].Time <= t + kStep; ++next) {
            const ForecastArrival& a = arrivals[next];
            // Callers may pass a crew of 0 to ask what happens without it; it must not reach the
            // division below.
            if (a.Crew <= 0 || !a.By) continue;
            const float hpPer = static_cast<float>(std::max(a.HP, a.Crew)) / static_cast<float>(a.Crew);
            Side* s = Find(sides, a.By);
            float crew = static_cast<float>(a.Crew);
            // With a capacity of 20 and 18 beings there, only 2 of an owner's crew of 5 stay.
            if (sides.empty() || a.By == owner) {
                const float have = s ? s->count : 0.f;
                crew = std::clamp(static_cast<float>(cap) - have, 0.f, crew);
            }
            if (crew <= 0.f) continue;
            if (!s) {
                Side n;
                n.race = a.By;
                n.hpPer = hpPer;
                n.breedCD = std::max(0.1f, a.By->BreedCooldown);
                n.growth = GrowthOf(*a.By);
                sides.push_back(n);
                // push_back may have moved the sides, so the pointer is taken anew.
                s = &sides.back();
            }
            s->count += crew;
            s->hp += crew * hpPer;
        }
        if (sides.size() >= 2) {
            // Every side meets the others' beings; each meeting costs both sides 1 HP.
            float total = 0.f;
            for (const Side& s : sides) total += s.count;
            // All losses are worked out before one is applied, so the order of the sides doesn't
            // matter. With 10 against 4, each loses 0.6 * 0.5 * 4 = 1.2 HP.
            std::vector<float> loss(sides.size());
            for (size_t i = 0; i < sides.size(); ++i)
                // The last few beings still meet every other second or so.
                loss[i] = std::max(0.5f, kFightRate * kStep * std::min(sides[i].count, total - sides[i].count));
            for (size_t i = 0; i < sides.size(); ++i) {
                sides[i].hp -= loss[i];
                // Four beings of 2 HP that lose 1.2 keep 6.8 HP, still 4 beings. The min stops the
                // count from rising when tougher crews have joined.
                sides[i].count = std::min(sides[i].count, std::ceil(std::max(0.f, sides[i].hp) / sides[i].hpPer));
            }
            sides.erase(std::remove_if(sides.begin(), sides.end(), [](const Side& s) { return s.hp <= 0.01f; }),
                        sides.end());
        }
        // While two or more sides remain, the owner stays as it was.
        if (sides.size() == 1) owner = sides[0].race;
        else if (sides.empty()) owner = nullptr;
        if (sides.size() == 1 && owner) {
            // Births on an uncontested planet with room and resource.
            Side& s = sides[0];
            float rate = 0.f;
            switch (s.growth) {
            // Ten beings with a cooldown of 5 give 0.7 births a second, 0.35 a step: the first
            // birth comes in the third step and 0.05 is carried over.
            case Growth::Pairs: rate = s.count >= 2.f ? kMeetFactor * 0.5f * s.count / s.breedCD : 0.f; break;
            case Growth::Split: rate = s.count / s.breedCD; break;
            case Growth::Factory: rate = 1.f / kFactoryPeriod; break;
            case Growth::None: break;
            }
            const float cost = static_cast<float>(std::max(1, owner->BreedCost));
            s.births += rate * kStep;
            while (s.births >= 1.f && s.count < static_cast<float>(cap) && (unlimited || resource >= cost)) {
                s.births -= 1.f;
                s.count += 1.f;
                s.hp += s.hpPer;
                if (!unlimited) resource -= cost;
            }
            // Births that found no room or resource are dropped, so they can't all appear at once
            // when room opens.
            if (s.count >= static_cast<float>(cap) || (!unlimited && resource < cost)) s.births = 0.f;
        }
        const int mine = selfCount();
        out.SelfMin = std::min(out.SelfMin, mine);
        // Only the first loss is recorded, at the end of its step. Having no beings left counts as
        // lost even if the owner hasn't changed yet.
        if (selfOwned && out.LostAt < 0.f && (owner != self || mine == 0)) out.LostAt = t + kStep;
    }
    out.Owner = owner;
    out.Contested = sides.size() >= 2;
    for (const Side& s : sides) {
        if (s.race == owner) {
            out.OwnerCount = Whole(s.count);
            out.OwnerHP = Whole(s.hp);
        }
        // A rival owner's hit points count in both OwnerHP and EnemyHP.
        if (s.race == self) out.SelfCount = Whole(s.count);
        else out.EnemyHP += Whole(s.hp);
    }
    return out;
}

} // namespace GameLogic
