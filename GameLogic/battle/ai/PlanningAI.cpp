#include "GameLogic/battle/ai/PlanningAI.h"

#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/Ship.h"
#include "GameProto/Common/Ship.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GameLogic {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kAimStepDegrees = 4.f;
constexpr int kAimSteps = 8;          // up to 32 degrees off the direct line
constexpr float kTakeSettle = 4.f;    // seconds after the landing by which a capture must stand
constexpr float kTimeWeight = 0.5f;   // one second of flight costs as much as half a being
constexpr float kMoveCost = 4.f;      // what any launch costs (a ship, the planet's breeding)
constexpr float kDefendWeight = 1.3f; // a planet kept is worth more than one taken
constexpr float kJointWeight = 0.9f;  // several ships may miss their moment
constexpr size_t kJointMost = 6;      // planets in one joint attack
constexpr float kCaptureFocus = 1.5f; // the player's beings are worth more taken with their planet than worn down

float Distance(const Planet& a, const Planet& b) {
    const float dx = a.Data.Position.x - b.Data.Position.x, dy = a.Data.Position.y - b.Data.Position.y;
    return std::sqrt(dx * dx + dy * dy);
}

bool BreedsLong(const Planet& planet, const Race& race) {
    return planet.Data.Resource < 0 || planet.Data.Resource >= 10 * std::max(1, race.BreedCost);
}

} // namespace

float PlanningAI::PaceOf(PlanetForecast::Growth growth) {
    // The forecast serves the races unequally: pairs that breed faster the fuller their
    // planets keep a strong base and outgrow the player, splits and factories do not.
    // Their decisions are paced so that each makes a contest (measured by the sweep).
    switch (growth) {
    case PlanetForecast::Growth::Pairs: return 2.2f;
    case PlanetForecast::Growth::Factory: return 0.7f;
    case PlanetForecast::Growth::Split: return 0.5f;
    case PlanetForecast::Growth::None: break;
    }
    return 1.f;
}

PlanningAI::PlanningAI(Race* race, float decisionInterval)
    : m_DecisionInterval(decisionInterval * PaceOf(race ? PlanetForecast::GrowthOf(*race) : PlanetForecast::Growth::None)),
      m_Growth(race ? PlanetForecast::GrowthOf(*race) : PlanetForecast::Growth::None),
      m_Race(race),
      // The races of a level make their first decisions in different frames.
      m_Wait(race ? 0.2f * static_cast<float>(race->ConfigID % 5) : 0.f) {}

float PlanningAI::ShipSpeed() const {
    const auto* row = BattleConfig::ShipRow(m_Race->ShipID);
    return row ? row->MoveSpeed : 10.f;
}

float PlanningAI::LaunchRadius(const Planet& from) const {
    const auto* row = BattleConfig::ShipRow(m_Race->ShipID);
    return from.Data.Size * from.Data.Radius + (row ? row->Size : 1.f);
}

void PlanningAI::Update() {
    Level* level = Level::Current();
    if (!level || !m_Race || m_Race->IsRemoved()) return;
    const float dt = level->FrameDeltaTime();
    m_Time += dt;
    ++m_Frame;
    TrackShips(*level, dt);
    Work(kFlightStepsPerFrame);
    if (m_Operation != 0 || !m_Pending.empty()) {
        Execute(dt);
        return;
    }
    if (!m_Decision.Active) {
        m_Wait -= dt;
        if (m_Wait > 0.f) return;
        // Behind its even share it decides sooner, ahead it takes its time.
        const float ratio = ShareRatio(*level);
        m_Wait = m_DecisionInterval * std::clamp(std::pow(ratio, kShareExponent), kShareFastest, kShareSlowest);
        BeginDecision(*level);
        m_Decision.Moves = MovesFor(ratio);
    }
    if (!StepDecision(*level, kForecastsPerFrame)) return;
    for (const Move& m : FinishDecision(*level)) m_Pending.push_back(m);
    StartNext();
}

std::vector<PlanningAI::Move> PlanningAI::Decide(const Level& level) {
    BeginDecision(level);
    m_Decision.Moves = MovesFor(ShareRatio(level));
    while (m_Decision.Active) {
        Work(std::numeric_limits<int>::max());
        if (StepDecision(level, std::numeric_limits<int>::max())) return FinishDecision(level);
    }
    return {};
}

// ---- what is on the map ------------------------------------------------------------

float PlanningAI::ShareRatio(const Level& level) const {
    // Its share of the beings on the planets against an even share among the races
    // still on the map: 1 even, below 1 behind.
    std::unordered_map<const Race*, int> held;
    int total = 0;
    for (const auto& [uid, p] : level.PlanetSet().Entries())
        for (const auto& [race, set] : p->RaceBeingSet()) {
            held[race] += static_cast<int>(set.size());
            total += static_cast<int>(set.size());
        }
    int alive = 0;
    for (const auto& [race, n] : held) alive += n > 0 ? 1 : 0;
    if (total <= 0 || alive <= 1) return 1.f;
    const float share = static_cast<float>(held[m_Race]) / static_cast<float>(total);
    return share * static_cast<float>(alive);
}

int PlanningAI::MovesFor(float ratio) {
    // Behind, it runs more attacks at once: one at an even share or ahead, two below
    // two thirds of it, three below two fifths.
    if (ratio <= 0.f) return kMovesPerDecision;
    return std::clamp(static_cast<int>(std::lround(1.f / ratio)), 1, kMovesPerDecision);
}

void PlanningAI::TrackShips(const Level& level, float dt) {
    m_Owned.clear();
    for (const Planet* p : m_Race->PlanetList) m_Owned.insert(p->Data.UID);
    // A ship's course is read off two frames of its flight, then predicted once by the
    // flight function the ships fly by: where and when its crew lands.
    if (m_World.Planets.empty()) m_World.Fill(level);
    for (const auto& [uid, ship] : level.ShipSet().Entries()) {
        const ShipData& d = ship->Data();
        if (d.State != ShipState::Fly) continue;
        const Vec2 at{d.Position.x, d.Position.y};
        auto it = m_Tracks.find(uid);
        if (it == m_Tracks.end()) {
            Track t;
            t.By = ship->GetRace();
            t.Last = at;
            t.Crew = static_cast<int>(ship->CrewList.size());
            for (const Being* b : ship->CrewList) t.HP += std::max(1, b->Data.CurHP);
            t.SeenFrame = m_Frame;
            m_Tracks.emplace(uid, t);
            continue;
        }
        Track& t = it->second;
        t.SeenFrame = m_Frame;
        if (t.Predicted || t.Queued || dt <= 0.f) continue;
        const Vec2 v{(at.x - t.Last.x) / dt, (at.y - t.Last.y) / dt};
        t.Last = at;
        if (v.x * v.x + v.y * v.y < 1e-8f) continue;
        FlightState s{at, v, d.Rotation.ZDegrees()};
        s.StartedIn = ShipFlight::kNoPlanet;
        t.Queued = true;
        m_TrackJobs.push_back({uid, m_Time, FlightRun::Start(s, d.Speed, d.GravityModify)});
    }
    for (auto it = m_Tracks.begin(); it != m_Tracks.end();)
        it = it->second.SeenFrame == m_Frame ? std::next(it) : m_Tracks.erase(it);
}

std::vector<ForecastArrival> PlanningAI::ArrivalsAt(const Planet& planet) const {
    std::vector<ForecastArrival> out;
    for (const auto& [uid, t] : m_Tracks)
        if (t.Predicted && t.Land == planet.Data.UID)
            out.push_back({t.By, std::max(0.f, t.LandAt - m_Time), t.Crew, t.HP});
    return out;
}

const PlanningAI::Aim* PlanningAI::AimFor(const Level& level, const Planet& from, const Planet& to) {
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint32_t>(from.Data.UID)) << 32) |
                         static_cast<uint32_t>(to.Data.UID);
    if (auto it = m_Aims.find(key); it != m_Aims.end()) {
        if (!it->second.Pending) return &it->second;
        m_AimWait = true;
        return nullptr;
    }
    if (m_NewAims >= kNewAimsPerDecision) return nullptr; // searched at a later decision
    ++m_NewAims;
    (void)level;
    AimJob job;
    job.Key = key;
    job.To = to.Data.UID;
    job.From = {from.Data.Position.x, from.Data.Position.y};
    job.Speed = ShipSpeed();
    job.Radius = LaunchRadius(from);
    // A flight that has not landed by then has missed.
    job.Most = std::min(ShipFlight::kMaxPredictSeconds,
                        3.f * Distance(from, to) / std::max(0.1f, job.Speed * ShipFlight::kLaunchPush) + 2.f);
    job.Base = std::atan2(to.Data.Position.y - from.Data.Position.y, to.Data.Position.x - from.Data.Position.x);
    m_Aims.emplace(key, Aim{});
    m_AimJobs.push_back(job);
    m_AimWait = true;
    return nullptr;
}

bool PlanningAI::AimJobStep(AimJob& job, int& steps) {
    while (steps > 0) {
        if (!job.Flying) {
            if (job.Next > 2 * kAimSteps) return true; // no direction lands there
            const int k = job.Next++;
            const int step = (k + 1) / 2 * (k % 2 ? 1 : -1); // 0, +1, -1, +2, ...
            const float a = job.Base + static_cast<float>(step) * kAimStepDegrees * kPi / 180.f;
            job.Direction = {std::cos(a), std::sin(a)};
            // As the ship stands when aimed along the direction (Ship::RotateShip), nose outward.
            const Vec2 at{job.From.x + job.Direction.x * job.Radius, job.From.y + job.Direction.y * job.Radius};
            const FlightState start = ShipFlight::LaunchState(
                at, Quat::FromZDegrees(ShipFlight::HeadingOf(job.Direction)).ZDegrees(), job.Speed);
            job.Run = FlightRun::Start(start, job.Speed, 1.f, job.Most);
            job.Flying = true;
        }
        steps -= job.Run.Advance(m_World, steps);
        if (!job.Run.Done) return false;
        job.Flying = false;
        if (job.Run.Landed && job.Run.LandPlanetUID == job.To) {
            Aim& aim = m_Aims[job.Key];
            aim.Found = true;
            aim.Direction = job.Direction;
            aim.Flight = job.Run.Time();
            return true;
        }
    }
    return false;
}

void PlanningAI::Work(int steps) {
    // The courses of ships in flight first: a planet under attack cannot wait.
    while (steps > 0 && !m_TrackJobs.empty()) {
        TrackJob& job = m_TrackJobs.front();
        steps -= job.Run.Advance(m_World, steps);
        if (!job.Run.Done) return;
        if (auto it = m_Tracks.find(job.UID); it != m_Tracks.end()) {
            Track& t = it->second;
            t.Queued = false;
            t.Predicted = true;
            t.Land = job.Run.Landed ? job.Run.LandPlanetUID : -1;
            t.LandAt = job.SeenAt + job.Run.Time();
            // A rival crew on its way to one of ours: decide soon rather than at the next turn.
            if (t.By != m_Race && t.Land >= 0 && m_Owned.count(t.Land)) m_Wait = std::min(m_Wait, kReaction);
        }
        m_TrackJobs.pop_front();
    }
    while (steps > 0 && !m_AimJobs.empty()) {
        AimJob& job = m_AimJobs.front();
        if (!AimJobStep(job, steps)) return;
        m_Aims[job.Key].Pending = false;
        m_AimJobs.pop_front();
    }
}

ForecastOutcome PlanningAI::Forecast(const Planet& planet, const std::vector<ForecastArrival>& arrivals,
                                     float until) const {
    ++m_ForecastRuns;
    return PlanetForecast::Run(planet, arrivals, until, m_Race);
}

// ---- judging moves -----------------------------------------------------------------

int PlanningAI::Spare(const Level& level, const Planet& planet, const std::vector<ForecastArrival>& arrivals) const {
    if (planet.Owner() != m_Race || planet.IsUnderAttack()) return 0;
    const ForecastOutcome f = Forecast(planet, arrivals, kHorizon);
    if (f.LostAt >= 0.f) return 0; // it needs help, not a launch
    int keep = planet.IsResourceEnough() ? 2 : 1;
    const PlanetForecast::Growth g = PlanetForecast::GrowthOf(*m_Race);
    // Pairs and splits breed faster the fuller the planet: keep a base where they can go on long.
    if ((g == PlanetForecast::Growth::Pairs || g == PlanetForecast::Growth::Split) && BreedsLong(planet, *m_Race))
        keep = std::max(keep, static_cast<int>(static_cast<float>(planet.Data.MaxCapacity) * kBreedKeep));
    // A guard against what a rival's planet in reach could send at once: half its beings.
    for (const auto& [uid, p] : level.PlanetSet().Entries())
        if (p->Owner() && p->Owner() != m_Race && Distance(planet, *p) <= kGuardReach)
            keep = std::max(keep, p->Data.Population / 2 + 1);
    return std::max(0, std::min(planet.Data.Population, f.SelfMin) - keep);
}

int PlanningAI::ForeignHP(const Planet& planet) const {
    int hp = 0;
    for (const auto& [r, beings] : planet.RaceBeingSet())
        if (r != m_Race)
            for (const Being* b : beings) hp += std::max(1, b->Data.CurHP);
    return hp;
}

float PlanningAI::Value(const Planet& planet) const {
    float v = static_cast<float>(std::min(planet.Data.MaxCapacity, 40)) * 0.25f;
    if (planet.Data.Resource < 0) v += 8.f;
    else
        v += std::min(30.f,
                      static_cast<float>(planet.Data.Resource) / static_cast<float>(std::max(1, m_Race->BreedCost))) *
             0.2f;
    if (planet.Owner() && planet.Owner() != m_Race) v += 3.f; // what the enemy loses
    // A factory race grows by its planets, not by its numbers: every planet is a factory.
    if (m_Growth == PlanetForecast::Growth::Factory) v += kFactoryValue;
    // The player's beings count as what a move wins: taking their planet is worth at
    // least what wearing it down is.
    if (planet.IsPlayerPlanet()) v += kCaptureFocus * kPlayerFocus * static_cast<float>(ForeignHP(planet));
    return v;
}

int PlanningAI::CrewToTake(const Planet& target, const std::vector<ForecastArrival>& arrivals, float at, int most) const {
    if (most <= 0) return 0;
    std::vector<ForecastArrival> a = arrivals;
    a.push_back({m_Race, at, 0, 0});
    auto takes = [&](int crew) {
        a.back().Crew = crew;
        a.back().HP = crew;
        const ForecastOutcome f = Forecast(target, a, at + kTakeSettle);
        return f.Owner == m_Race && !f.Contested;
    };
    // Already ours by the crews on their way: nothing more to send.
    if (takes(0) || !takes(most)) return 0;
    int lo = 1, hi = most;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (takes(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

int PlanningAI::CrewToHold(const Planet& target, const std::vector<ForecastArrival>& arrivals, float at, int most) const {
    if (most <= 0) return 0;
    std::vector<ForecastArrival> a = arrivals;
    a.push_back({m_Race, at, 0, 0});
    auto holds = [&](int crew) {
        a.back().Crew = crew;
        a.back().HP = crew;
        const ForecastOutcome f = Forecast(target, a, kHorizon);
        return f.LostAt < 0.f && f.Owner == m_Race;
    };
    if (!holds(most)) return 0;
    int lo = 1, hi = most;
    while (lo < hi) {
        const int mid = (lo + hi) / 2;
        if (holds(mid)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

bool PlanningAI::JointMove(const Level& level, Planet& target, const std::vector<Planet*>& sources,
                           const std::vector<int>& spare, std::vector<Move>& out) {
    struct Part {
        Planet* source;
        const Aim* aim;
        int crew;
    };
    std::vector<Part> parts;
    for (size_t i = 0; i < sources.size(); ++i) {
        if (sources[i] == &target || spare[i] <= 0) continue;
        const Aim* aim = AimFor(level, *sources[i], target);
        if (aim && aim->Found) parts.push_back({sources[i], aim, spare[i]});
    }
    // The nearest planets first, as few as the forecast needs.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const Part& a, const Part& b) { return a.aim->Flight < b.aim->Flight; });
    const std::vector<ForecastArrival> arrivals = ArrivalsAt(target);
    for (size_t n = 2; n <= std::min(parts.size(), kJointMost); ++n) {
        // Launch the longest flight first; every launch takes one sequence, and each
        // waits so that all land together.
        std::vector<Part> use(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(n));
        std::stable_sort(use.begin(), use.end(),
                         [](const Part& a, const Part& b) { return a.aim->Flight > b.aim->Flight; });
        float land = 0.f;
        for (size_t k = 0; k < use.size(); ++k)
            land = std::max(land, kSequence * static_cast<float>(k + 1) + use[k].aim->Flight);
        std::vector<float> launch(use.size());
        std::vector<ForecastArrival> a = arrivals;
        float last = 0.f;
        for (size_t k = 0; k < use.size(); ++k) {
            launch[k] = std::max(land - use[k].aim->Flight, (k ? launch[k - 1] : 0.f) + kSequence);
            a.push_back({m_Race, launch[k] + use[k].aim->Flight, use[k].crew, use[k].crew});
            last = std::max(last, launch[k] + use[k].aim->Flight);
        }
        const ForecastOutcome f = Forecast(target, a, last + kTakeSettle);
        if (f.Owner != m_Race || f.Contested) continue;
        int total = 0;
        for (const Part& p : use) total += p.crew;
        const float score = kJointWeight * Value(target) /
                            (static_cast<float>(total) + kTimeWeight * last + kMoveCost * static_cast<float>(n));
        out.clear();
        for (size_t k = 0; k < use.size(); ++k) {
            Move m;
            m.What = Kind::Joint;
            m.Source = use[k].source;
            m.Target = &target;
            m.Crew = use[k].crew;
            m.Direction = use[k].aim->Direction;
            m.Flight = use[k].aim->Flight;
            m.LaunchAt = m_Time + launch[k];
            m.Score = score;
            out.push_back(m);
        }
        return true;
    }
    return false;
}

float PlanningAI::FrontDistance(const Level& level, const Planet& planet) const {
    float best = 1e9f;
    for (const auto& [uid, p] : level.PlanetSet().Entries())
        if (p->Owner() != m_Race && p->Data.MaxCapacity > 0) best = std::min(best, Distance(planet, *p));
    return best;
}

bool PlanningAI::StageMove(const Level& level, Planet& source, int spare, Move& out) {
    // A planet that can grow no more and has nothing to take sends its spare beings to
    // an own planet nearer the front, to attack from there.
    const bool saturated = source.Data.Population >= source.Data.MaxCapacity - 1 || !source.IsResourceEnough();
    if (!saturated || spare < 3) return false;
    const float here = FrontDistance(level, source);
    int bestRoom = 0;
    for (Planet* p : m_Race->PlanetList) {
        if (p == &source || p->Owner() != m_Race || p->IsUnderAttack()) continue;
        int incoming = 0;
        for (const ForecastArrival& a : ArrivalsAt(*p)) incoming += a.By == m_Race ? a.Crew : 0;
        const int room = p->Data.MaxCapacity - p->Data.Population - incoming - 1;
        if (room < 3 || room <= bestRoom || FrontDistance(level, *p) > here - 5.f) continue;
        const Aim* aim = AimFor(level, source, *p);
        if (!aim || !aim->Found) continue;
        bestRoom = room;
        out = Move{Kind::Stage,        &source, p, std::min(spare, room), aim->Direction, aim->Flight,
                   m_Time + kSequence, 0.01f};
    }
    return bestRoom > 0;
}

bool PlanningAI::WearMove(const Level& level, Planet& source, int spare, Move& out) {
    // A full planet at the front with nothing it can take trades its spare beings one
    // for one against the nearest foreign planet: they breed no more where they are,
    // and a contested planet breeds nothing either.
    const bool saturated = source.Data.Population >= source.Data.MaxCapacity - 1 || !source.IsResourceEnough();
    if (!saturated || spare < 3) return false;
    float bestScore = 0.f;
    for (const auto& [uid, p] : level.PlanetSet().Entries()) {
        Planet& target = *p;
        if (&target == &source || target.Owner() == m_Race || !target.Owner() || target.Data.MaxCapacity <= 0) continue;
        const Aim* aim = AimFor(level, source, target);
        if (!aim || !aim->Found) continue;
        const float score = Value(target) / (kTimeWeight * aim->Flight + kMoveCost) * 0.001f;
        if (score <= bestScore) continue;
        bestScore = score;
        out = Move{Kind::Wear, &source, &target, spare, aim->Direction, aim->Flight, m_Time + kSequence, score};
    }
    return bestScore > 0.f;
}

void PlanningAI::BeginDecision(const Level& level) {
    m_Decision = Decision{};
    if (!m_Race || m_Race->IsRemoved()) return;
    float gravity = 0.f;
    for (const auto& [uid, p] : level.PlanetSet().Entries()) gravity += p->Data.GravityRange;
    if (gravity != m_GravitySum) {
        // A planet's pull changed (or the first decision): every flight is judged anew.
        m_GravitySum = gravity;
        m_Aims.clear();
        m_AimJobs.clear();
        m_TrackJobs.clear();
        for (auto& [uid, t] : m_Tracks)
            if (t.Queued) t.Queued = false;
        m_World.Fill(level);
    }
    m_NewAims = 0;
    m_AimWait = false;
    m_Decision.Active = true;
}

bool PlanningAI::StepDecision(const Level& level, int forecasts) {
    Decision& d = m_Decision;
    if (!d.Active) return true;
    m_ForecastRuns = 0;
    if (d.Phase == 0) {
        for (Planet* p : m_Race->PlanetList) {
            const int s = Spare(level, *p, ArrivalsAt(*p));
            if (s > 0) {
                d.Sources.push_back(p);
                d.Spare.push_back(s);
            }
        }
        if (d.Sources.empty()) return true;
        // The nearest planets first: they are the ones worth a new aim search.
        std::vector<std::pair<float, Planet*>> targets;
        for (const auto& [uid, p] : level.PlanetSet().Entries()) {
            if (p->Data.MaxCapacity <= 0) continue;
            float nearest = 1e9f;
            for (Planet* s : d.Sources) nearest = std::min(nearest, Distance(*s, *p));
            targets.emplace_back(nearest, p.get());
        }
        std::stable_sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& t : targets) d.Targets.push_back(t.second);
        d.Phase = 1;
    }
    // A target, or a fallback source, whose aims are being searched is judged again
    // when they are known.
    auto waiting = [&] {
        if (m_AimWait && !m_AimJobs.empty()) return true;
        m_AimWait = false;
        return false;
    };
    while (d.Phase == 1) {
        if (d.Next >= d.Targets.size()) {
            d.Phase = d.Candidates.empty() ? 2 : 3;
            d.Next = 0;
            break;
        }
        if (waiting() || m_ForecastRuns >= forecasts) return false;
        EvaluateTarget(level, *d.Targets[d.Next]);
        if (m_AimWait) return false;
        ++d.Next;
    }
    while (d.Phase == 2) {
        if (d.Next >= d.Sources.size()) {
            d.Phase = 3;
            break;
        }
        if (waiting() || m_ForecastRuns >= forecasts) return false;
        Move m;
        const bool found = StageMove(level, *d.Sources[d.Next], d.Spare[d.Next], m) ||
                           WearMove(level, *d.Sources[d.Next], d.Spare[d.Next], m);
        if (m_AimWait) return false;
        if (found) {
            d.Candidates.push_back({m});
            d.Phase = 3;
            break;
        }
        ++d.Next;
    }
    return true;
}

void PlanningAI::EvaluateTarget(const Level& level, Planet& target) {
    Decision& d = m_Decision;
    // A target judged again (its aims were being searched) replaces what it gave before.
    d.Candidates.erase(std::remove_if(d.Candidates.begin(), d.Candidates.end(),
                                      [&](const std::vector<Move>& c) { return c.front().Target == &target; }),
                       d.Candidates.end());
    auto consider = [&](const Move& m) { d.Candidates.push_back({m}); };
    const std::vector<ForecastArrival> arrivals = ArrivalsAt(target);
    const bool own = target.Owner() == m_Race;
    float lostAt = -1.f;
    if (own) {
        lostAt = Forecast(target, arrivals, kHorizon).LostAt;
        if (lostAt < 0.f) return; // holds by itself
    }
    bool single = false;
    int reachable = 0;
    for (size_t i = 0; i < d.Sources.size(); ++i) {
        Planet& source = *d.Sources[i];
        if (&source == &target) continue;
        const Aim* aim = AimFor(level, source, target);
        if (!aim || !aim->Found) continue;
        ++reachable;
        const float at = kSequence + aim->Flight;
        int crew = 0;
        float worth = Value(target);
        if (own) {
            if (at > lostAt + kTakeSettle) continue; // too late to help
            crew = CrewToHold(target, arrivals, at, d.Spare[i]);
            worth = kDefendWeight * (worth + 0.5f * static_cast<float>(target.Data.Population));
        } else {
            crew = CrewToTake(target, arrivals, at, d.Spare[i]);
        }
        if (crew <= 0) {
            // The player's planets are worn down even when one ship cannot take them:
            // every meeting costs both sides a being, and a contested planet breeds nothing.
            if (!own && target.IsPlayerPlanet() && d.Spare[i] >= 4) {
                const float killed = static_cast<float>(std::min(d.Spare[i], ForeignHP(target)));
                consider(Move{Kind::Wear, &source, &target, d.Spare[i], aim->Direction, aim->Flight, m_Time + kSequence,
                              kPlayerFocus * killed / (static_cast<float>(d.Spare[i]) + kTimeWeight * at + kMoveCost)});
            }
            continue;
        }
        single = true;
        crew = std::min(d.Spare[i], crew + kMargin);
        consider(Move{own ? Kind::Defend : Kind::Take, &source, &target, crew, aim->Direction, aim->Flight,
                      m_Time + kSequence, worth / (static_cast<float>(crew) + kTimeWeight * at + kMoveCost)});
    }
    if (!own && !single && reachable >= 2) {
        std::vector<Move> joint;
        if (JointMove(level, target, d.Sources, d.Spare, joint)) d.Candidates.push_back(joint);
    }
}

std::vector<PlanningAI::Move> PlanningAI::FinishDecision(const Level& level) {
    Decision& d = m_Decision;
    d.Active = false;
    // The best moves with different targets, as many as a decision plays, each sized
    // again from the map as it stands now (it has moved on while the decision was
    // made) and from what the moves before it left of their sources' spare beings.
    std::stable_sort(
        d.Candidates.begin(), d.Candidates.end(),
        [](const std::vector<Move>& a, const std::vector<Move>& b) { return a.front().Score > b.front().Score; });
    std::unordered_map<const Planet*, int> left;
    auto spareOf = [&](Planet* p) {
        auto it = left.find(p);
        if (it == left.end()) it = left.emplace(p, Spare(level, *p, ArrivalsAt(*p))).first;
        return it->second;
    };
    std::vector<Move> out;
    std::vector<const Planet*> taken;
    bool joint = false;
    int played = 0;
    for (const std::vector<Move>& c : d.Candidates) {
        if (played >= d.Moves) break;
        Move m = c.front();
        Planet& target = *m.Target;
        if (std::find(taken.begin(), taken.end(), &target) != taken.end()) continue;
        const int spare = spareOf(m.Source);
        const std::vector<ForecastArrival> arrivals = ArrivalsAt(target);
        const float at = kSequence + m.Flight;
        switch (m.What) {
        case Kind::Take:
        case Kind::Defend: {
            if (m.What == Kind::Defend && Forecast(target, arrivals, kHorizon).LostAt < 0.f) continue;
            const int crew = m.What == Kind::Defend ? CrewToHold(target, arrivals, at, spare)
                                                    : CrewToTake(target, arrivals, at, spare);
            if (crew <= 0) continue;
            m.Crew = std::min(spare, crew + kMargin);
            break;
        }
        case Kind::Joint: {
            // One joint attack a decision, played first: its launches are timed from now.
            if (joint || played > 0) continue;
            std::vector<int> now(d.Sources.size());
            for (size_t i = 0; i < d.Sources.size(); ++i) now[i] = spareOf(d.Sources[i]);
            std::vector<Move> group;
            if (!JointMove(level, target, d.Sources, now, group)) continue;
            for (const Move& g : group) left[g.Source] -= g.Crew;
            out.insert(out.end(), group.begin(), group.end());
            taken.push_back(&target);
            joint = true;
            ++played;
            continue;
        }
        case Kind::Stage:
        case Kind::Wear:
            if (spare < 3) continue;
            m.Crew = m.What == Kind::Stage ? std::min(spare, m.Crew) : spare;
            break;
        }
        left[m.Source] -= m.Crew;
        m.LaunchAt = m_Time + kSequence;
        out.push_back(m);
        taken.push_back(&target);
        ++played;
    }
    return out;
}

// ---- playing a move ----------------------------------------------------------------

bool PlanningAI::StartNext() {
    while (!m_Pending.empty()) {
        const Move& m = m_Pending.front();
        if (m.LaunchAt - kSequence > m_Time + 0.001f) return false; // its moment has not come
        Move move = m;
        m_Pending.pop_front();
        Planet* s = move.Source;
        if (!s || s->Owner() != m_Race || s->IsUnderAttack() || !s->HasCrewAvailable() || s->CurrentShip()) {
            m_Pending.clear(); // the plan no longer stands: decide again
            return false;
        }
        s->SpawnShipAndRotation(move.Direction);
        m_Current = move;
        m_Operation = 1;
        m_OperationTimer = 0.f;
        return true;
    }
    return false;
}

void PlanningAI::Execute(float dt) {
    if (m_Operation == 0) {
        StartNext();
        return;
    }
    m_OperationTimer += dt;
    if (m_OperationTimer < kOperationInterval) return;
    m_OperationTimer = 0.f;
    Planet* s = m_Current.Source;
    Ship* ship = s ? s->CurrentShip() : nullptr;
    if (!s || s->Owner() != m_Race || s->IsUnderAttack() || !s->HasCrewAvailable() || !ship || ship->GetRace() != m_Race) {
        // The launch planet changed hands, came under attack or ran dry: drop the ship
        // and the rest of the plan.
        if (ship && ship->GetRace() == m_Race) s->CancelCurrentShip();
        m_Operation = 0;
        m_Pending.clear();
        m_Wait = 0.f;
        return;
    }
    if (m_Operation == 1) {
        m_Current.Crew = std::max(1, std::min(m_Current.Crew, s->Data.Population - 1));
        s->SetCrewNumForCurShip(m_Current.Crew);
        m_Operation = 2;
        return;
    }
    const int32_t uid = ship->Data().UID;
    s->LaunchShip();
    ++m_LaunchCount;
    // Its own crew is on the map from now on: counted where it lands.
    Track t;
    t.By = m_Race;
    t.Predicted = true;
    t.Land = m_Current.Target ? m_Current.Target->Data.UID : -1;
    t.LandAt = m_Time + m_Current.Flight;
    t.Crew = m_Current.Crew;
    t.HP = m_Current.Crew;
    t.SeenFrame = m_Frame;
    m_Tracks[uid] = t;
    m_Operation = 0;
    m_Wait = m_Pending.empty() ? m_DecisionInterval : 0.f;
    StartNext();
}

} // namespace GameLogic
