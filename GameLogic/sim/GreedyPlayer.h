#pragma once
// GreedyPlayer: a simple strong player for measuring balance. About once a second it
// takes its fullest planet that is not under attack, picks the weakest planet it can
// take from there (fewest enemy hit points, then nearest; empty planets count as
// weakest), aims with the flight prediction so the ship lands there, and sends a full
// crew (all it can spare, no more than the target can hold). A planet that has nothing
// to take and cannot grow moves its spare beings to an own planet nearer the front;
// planets too weak alone attack together. It plays through the level's touch
// operations (press a planet, drag out and release where the planet view's count is the
// crew, press and release to aim and launch) with a scripted pointer.
// Owns the pointer and the aim; references the level's race.
#include "GameLogic/battle/BattleVector.h"
#include "GameLogic/sim/ISimPlayer.h"
#include "GameLogic/sim/IFlightAim.h"
#include "GameLogic/sim/SimPointer.h"

#include <memory>
#include <vector>

namespace GameLogic {

class Planet;

class GreedyPlayer final : public ISimPlayer {
public:
    explicit GreedyPlayer(std::unique_ptr<IFlightAim> aim);
    void Start(Level& level, Race& race) override;
    void Update(Level& level) override;
    int Launches() const override { return m_Launches; }

    struct Plan {
        Planet* Source = nullptr;
        Planet* Target = nullptr;
        int Crew = 0;
        Vec2 Direction;
        bool Joint = false; // one of several ships sent together at a planet too strong for one
    };
    // The launch it would make now, if any (tests read it).
    bool MakePlan(const Level& level, Plan& plan) const;

    static constexpr float kDecisionInterval = 1.f; // game seconds between launches
    static constexpr float kJointInterval = 0.25f;  // between the ships of a joint attack
    static constexpr int kJointMargin = 4;          // beings beyond the defenders' hit points
    static constexpr float kLandingSlack = 0.5f;    // seconds a launched crew still counts after its expected landing
    // Beings left on the launch planet: two while it can breed, else one.
    static int KeepOn(const Planet& planet);
    // Beings left on a launch planet: KeepOn, or more when a foreign planet within
    // kThreatRange could send a larger crew at it, and half the capacity on a planet
    // that BreedsLong.
    int Keep(const Level& level, const Planet& planet) const;
    static constexpr float kThreatRange = 40.f;
    // Unlimited resource, or enough for kLongBreedBirths more births.
    static bool BreedsLong(const Planet& planet);
    static constexpr int kLongBreedBirths = 10;
    // The drag length (world units at the start zoom) that picks `crew` of `population`
    // on a planet of `size`, and in `count` the crew ClassicCount reads off it.
    static float DragFor(int crew, float size, int population, int& count);
    // The crew this player counts for a drag of squared world length sqrDistance at the
    // start zoom: the rule the balance figures were made with, kept as the player's own
    // (the planet view counts by CrewDrag's screen drag). -1: no crew.
    static int ClassicCount(float sqrDistance, float size, int population);

private:
    enum class Step { Decide, Release, Aim, Launch };
    bool FindAim(const Level& level, const Planet& from, const Planet& to, Vec2& direction) const;
    FlightShip ShipFor(const Planet& from) const;
    int Committed(const Planet& target) const;                           // crew of own ships on their way to it
    float FrontDistance(const Level& level, const Planet& planet) const; // to the nearest planet not ours
    // A move of spare beings to an own planet nearer the front, from a planet that has
    // nothing to take and cannot grow.
    bool StagePlan(const Level& level, Planet& source, int available, Plan& plan) const;
    bool JointPlan(const Level& level, const std::vector<Planet*>& sources, Plan& plan) const;
    void Reset(float wait);

    std::unique_ptr<IFlightAim> m_Aim;
    SimPointer m_Pointer;
    Race* m_Race = nullptr;
    Step m_Step = Step::Decide;
    Plan m_Plan;
    Planet* m_Focus = nullptr;        // the planet a joint attack is on
    std::vector<Planet*> m_JointSent; // planets whose ship has joined that attack
    struct InFlight {
        Planet* Target;
        int Crew;
        float Until;
    };
    std::vector<InFlight> m_InFlight;
    float m_Time = 0.f; // game seconds since the start
    float m_Wait = 0.f;
    int m_Launches = 0;
};

} // namespace GameLogic
