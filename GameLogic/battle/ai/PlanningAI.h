#pragma once
// PlanningAI: the hard computer opponent. Every few seconds it forecasts the planets
// that matter from what is on the map (PlanetForecast: births, crews in flight, fights,
// limits), lists candidate moves (defend an own planet that will fall unless helped,
// take a planet with the crew its forecast asks for plus a margin, take it with
// several planets whose ships land together, move spare beings toward the front, and
// wear a foreign planet down with the beings a full planet cannot use),
// scores each by what it gains for what it spends, and plays the best through the
// planet operations every side uses (make and aim a ship, set its crew, launch; half
// a second apart, as the plain opponent). It reads only what a player sees: beings on
// planets, ships and where their flight takes them.
// Its pace follows its share of the beings on the map: behind an even share it
// decides sooner and plays up to three moves with different targets at once, ahead
// it takes its time. It keeps a guard against what a rival planet in reach could send,
// and a rival crew seen on its way to one of its planets brings the next decision
// forward.
// A decision is spread over frames: every frame flies a bounded number of predicted
// flight steps (aim searches, the courses of ships seen) and runs a bounded number of
// forecasts, and the move found is checked against the map as it stands when the
// decision ends.
// References its race; owns its caches of aims and of the ships it has seen.
#include "GameLogic/battle/BattleVector.h"
#include "GameLogic/battle/ShipFlight.h"
#include "GameLogic/battle/ai/FlightRun.h"
#include "GameLogic/battle/ai/IOpponent.h"
#include "GameLogic/battle/ai/PlanetForecast.h"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace GameLogic {

class Level;
class Planet;

class PlanningAI final : public IOpponent {
public:
    // `decisionInterval`: game seconds between two decisions.
    explicit PlanningAI(Race* race, float decisionInterval = kDecisionInterval);

    void Update() override;
    Race* GetRace() const override { return m_Race; }
    int32_t LaunchCount() const override { return m_LaunchCount; }

    enum class Kind { Defend, Take, Joint, Stage, Wear };
    struct Move {
        Kind What = Kind::Take;
        Planet* Source = nullptr;
        Planet* Target = nullptr;
        int Crew = 0;
        Vec2 Direction;
        float Flight = 0.f;   // seconds from launch to landing
        float LaunchAt = 0.f; // game seconds of this opponent's clock
        float Score = 0.f;
    };
    // The moves it would start now, best first (a joint attack is several, in launch
    // order); empty when nothing is worth a ship. The whole decision in one call, its
    // flights and forecasts unbounded (tests call it); Update spreads the same work.
    std::vector<Move> Decide(const Level& level);

    static constexpr float kDecisionInterval = 2.5f;             // game seconds between decisions (times PaceOf)
    static constexpr float kOperationInterval = 0.5f;            // between the operations of a launch
    static constexpr float kSequence = 2.f * kOperationInterval; // decision to launch
    static constexpr float kHorizon = 12.f;                      // seconds a planet is forecast ahead
    static constexpr int kMargin = 2;                            // beings beyond what a capture needs
    static constexpr float kBreedKeep = 0.4f;                    // of the capacity, kept where pairs breed long
    static constexpr int kNewAimsPerDecision = 8;    // aim searches a decision may start (each is up to 17 flights)
    static constexpr int kMovesPerDecision = 3;      // moves with different targets one decision plays
    static constexpr int kFlightStepsPerFrame = 200; // predicted flight steps a frame may fly
    static constexpr int kForecastsPerFrame = 24;    // planet forecasts a frame may run (a target's are not split)
    static constexpr float kPlayerFocus = 1.f;       // worth of one of the player's beings won or worn down
    static constexpr float kFactoryValue = 8.f;      // worth of a planet to a race that grows by factories
    static constexpr float kGuardReach = 40.f;       // a rival planet this near may send half its beings at once
    static constexpr float kShareExponent = 1.f;     // decision interval x (share / even share) ^ this
    static constexpr float kShareFastest = 0.5f;     // bounds of that factor
    static constexpr float kShareSlowest = 2.f;
    static constexpr float kReaction = 0.3f; // seconds from seeing a crew bound for an own planet to a decision

    float Clock() const { return m_Time; }
    bool Deciding() const { return m_Decision.Active; }
    // The decision interval's factor for a race that grows this way.
    static float PaceOf(PlanetForecast::Growth growth);
    // Its share of the beings on the planets over an even share among the races on
    // the map (1: even, below 1: behind).
    float ShareRatio(const Level& level) const;
    // The moves a decision plays at that ratio.
    static int MovesFor(float ratio);

private:
    struct Track {
        const Race* By = nullptr;
        Vec2 Last;
        bool Predicted = false;
        int32_t Land = -1; // UID of the planet it lands on
        float LandAt = 0.f;
        int Crew = 0;
        int HP = 0;
        uint64_t SeenFrame = 0;
        bool Queued = false; // its course is being predicted
    };
    struct Aim {
        bool Pending = true; // searched in the frames to come
        bool Found = false;
        Vec2 Direction;
        float Flight = 0.f;
    };
    // An aim search in progress: directions off the direct line, one flight each.
    struct AimJob {
        uint64_t Key = 0;
        int32_t To = -1;
        Vec2 From;
        float Base = 0.f;   // radians, the direct line
        float Radius = 0.f; // where the ship stands off the planet's centre
        float Speed = 0.f;
        float Most = 0.f; // seconds a flight may take
        int Next = 0;     // the direction to try next
        bool Flying = false;
        Vec2 Direction; // of the flight in the air
        FlightRun Run;
    };
    struct TrackJob {
        int32_t UID = -1;
        float SeenAt = 0.f; // clock of the state the flight starts from
        FlightRun Run;
    };
    // The decision in progress.
    struct Decision {
        bool Active = false;
        int Phase = 0; // 0 sources, 1 targets, 2 fallback moves
        std::vector<Planet*> Sources;
        std::vector<int> Spare;
        std::vector<Planet*> Targets; // nearest first
        size_t Next = 0;
        int Moves = 1;                             // how many it plays
        std::vector<std::vector<Move>> Candidates; // single moves, and joint attacks (several)
    };

    void TrackShips(const Level& level, float dt);
    // Flies up to `steps` predicted steps: ships' courses first, then aim searches.
    void Work(int steps);
    bool AimJobStep(AimJob& job, int& steps);
    void BeginDecision(const Level& level);
    // Runs the decision on with about `forecasts` forecasts; true when it is complete.
    bool StepDecision(const Level& level, int forecasts);
    void EvaluateTarget(const Level& level, Planet& target);
    // The best moves, checked against the map as it is now (their crews and launch
    // times found again); empty when none stands.
    std::vector<Move> FinishDecision(const Level& level);
    ForecastOutcome Forecast(const Planet& planet, const std::vector<ForecastArrival>& arrivals, float until) const;
    void Execute(float dt);
    bool StartNext();
    std::vector<ForecastArrival> ArrivalsAt(const Planet& planet) const;
    const Aim* AimFor(const Level& level, const Planet& from, const Planet& to);
    int Spare(const Level& level, const Planet& planet, const std::vector<ForecastArrival>& arrivals) const;
    float Value(const Planet& planet) const;
    int ForeignHP(const Planet& planet) const; // hit points of the other races' beings on it
    // The fewest beings landing at `at` seconds that make the planet ours (0: none do
    // within `most`).
    int CrewToTake(const Planet& target, const std::vector<ForecastArrival>& arrivals, float at, int most) const;
    int CrewToHold(const Planet& target, const std::vector<ForecastArrival>& arrivals, float at, int most) const;
    bool JointMove(const Level& level, Planet& target, const std::vector<Planet*>& sources,
                   const std::vector<int>& spare, std::vector<Move>& out);
    bool StageMove(const Level& level, Planet& source, int spare, Move& out);
    bool WearMove(const Level& level, Planet& source, int spare, Move& out);
    float FrontDistance(const Level& level, const Planet& planet) const;
    float ShipSpeed() const;
    float LaunchRadius(const Planet& from) const;

    float m_DecisionInterval;
    PlanetForecast::Growth m_Growth = PlanetForecast::Growth::None;
    Race* m_Race;
    float m_Time = 0.f;
    float m_Wait = 0.f;
    uint64_t m_Frame = 0;
    int32_t m_LaunchCount = 0;
    std::deque<Move> m_Pending; // launches planned, in launch order
    // The launch in progress: 0 idle, 1 ship made, 2 crew set.
    int m_Operation = 0;
    float m_OperationTimer = 0.f;
    Move m_Current;
    std::unordered_map<int32_t, Track> m_Tracks; // ships in flight by UID
    std::unordered_map<uint64_t, Aim> m_Aims;    // (from UID, to UID)
    float m_GravitySum = -1.f;                   // the aims hold while the planets' pull is this
    int m_NewAims = 0;
    bool m_AimWait = false;         // the target in hand waits for an aim search
    mutable int m_ForecastRuns = 0; // forecasts run, for the frame's budget
    std::deque<AimJob> m_AimJobs;
    std::deque<TrackJob> m_TrackJobs;
    std::unordered_set<int32_t> m_Owned; // UIDs of its planets this frame
    Decision m_Decision;
    FlightWorld m_World;
};

} // namespace GameLogic
