#include "GameLogic/sim/GreedyPlayer.h"

#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameProto/Common/Race.h"
#include "GameProto/Common/Ship.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace GameLogic {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kAimStepDegrees = 3.f;
constexpr int kAimSteps = 15;     // up to 45 degrees off the direct line
constexpr float kAimReach = 15.f; // the finger's distance from the planet while aiming

float Distance(const Planet& a, const Planet& b) {
    const float dx = a.Data.Position.x - b.Data.Position.x, dy = a.Data.Position.y - b.Data.Position.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Hit points of the beings on `planet` that are not of `race`, and the race's own count.
void Strength(const Planet& planet, const Race* race, int& enemyHP, int& own) {
    enemyHP = 0;
    own = 0;
    for (const auto& [r, beings] : planet.RaceBeingSet()) {
        if (r == race) {
            own += static_cast<int>(beings.size());
            continue;
        }
        for (const Being* b : beings) enemyHP += std::max(1, b->Data.CurHP);
    }
}

} // namespace

int GreedyPlayer::KeepOn(const Planet& planet) {
    // A pair keeps a planet breeding; one being holds a planet that can breed no more.
    return planet.Owner() && planet.IsResourceEnough() ? 2 : 1;
}

int GreedyPlayer::ClassicCount(float sqrDistance, float size, int population) {
    // The camera's depth (10) went into and out of the distance once: kept so, to the
    // last bit, as the figures were made.
    const float x = std::clamp((sqrDistance + 100.f) - 100.f, 0.f, 100.f);
    const float q = size != 0.f ? x / (size * 10.f) : 0.f;
    if (q <= 0.5f) return -1;
    return static_cast<int>(
        std::floor(std::min((q - 0.5f) * static_cast<float>(population), static_cast<float>(population))));
}

float GreedyPlayer::DragFor(int crew, float size, int population, int& count) {
    // The view counts floor((q - 0.5) x population) crew for q = d^2 / (10 x size), d the
    // drag's length at the start zoom: aim at the middle of the step that gives `crew`,
    // then read the count back through this player's own count.
    count = -1;
    if (crew <= 0 || population <= 0 || size <= 0.f) return 0.f;
    crew = std::min(crew, population);
    const float q = 0.5f + (static_cast<float>(crew) + 0.5f) / static_cast<float>(population);
    const float d = std::sqrt(std::min(100.f, q * 10.f * size));
    count = ClassicCount(d * d, size, population);
    return d;
}

bool GreedyPlayer::BreedsLong(const Planet& planet) {
    if (!planet.Owner()) return false;
    return planet.Data.Resource < 0 || planet.Data.Resource >= kLongBreedBirths * std::max(1, planet.Owner()->BreedCost);
}

int GreedyPlayer::Keep(const Level& level, const Planet& planet) const {
    // A computer neighbour sends half of a planet at the nearest foreign planet: keep
    // enough at home to beat that crew.
    int threat = 0;
    for (const auto& [uid, p] : level.PlanetSet().Entries()) {
        const Planet* other = p.get();
        if (!other->Owner() || other->Owner() == m_Race || Distance(planet, *other) > kThreatRange) continue;
        threat = std::max(threat, other->Data.Population / 2 + 1);
    }
    int keep = std::max(KeepOn(planet), threat);
    // Births come from pairs meeting on the orbit, so a fuller planet breeds faster: one
    // that can still breed long stays at least half full.
    if (BreedsLong(planet)) keep = std::max(keep, planet.Data.MaxCapacity / 2);
    return keep;
}

GreedyPlayer::GreedyPlayer(std::unique_ptr<IFlightAim> aim) : m_Aim(std::move(aim)) {}

void GreedyPlayer::Start(Level&, Race& race) { m_Race = &race; }

FlightShip GreedyPlayer::ShipFor(const Planet& from) const {
    FlightShip ship;
    if (const auto* raceRow = BattleConfig::RaceRow(m_Race->ConfigID))
        if (const auto* shipRow = BattleConfig::ShipRow(raceRow->ShipID)) {
            ship.Speed = shipRow->MoveSpeed;
            ship.LaunchRadius = from.Data.Size * from.Data.Radius + shipRow->Size;
        }
    return ship;
}

bool GreedyPlayer::FindAim(const Level& level, const Planet& from, const Planet& to, Vec2& direction) const {
    const float dx = to.Data.Position.x - from.Data.Position.x, dy = to.Data.Position.y - from.Data.Position.y;
    const float base = std::atan2(dy, dx);
    const FlightShip ship = ShipFor(from);
    for (int k = 0; k <= 2 * kAimSteps; ++k) {
        // 0, +1, -1, +2, -2, ... steps off the direct line.
        const int step = (k + 1) / 2 * (k % 2 ? 1 : -1);
        const float a = base + static_cast<float>(step) * kAimStepDegrees * kPi / 180.f;
        const Vec2 d{std::cos(a), std::sin(a)};
        if (m_Aim->PredictLanding(level, from, d, ship) == &to) {
            direction = d;
            return true;
        }
    }
    return false;
}

int GreedyPlayer::Committed(const Planet& target) const {
    int crew = 0;
    for (const InFlight& f : m_InFlight)
        if (f.Target == &target && f.Until > m_Time) crew += f.Crew;
    return crew;
}

bool GreedyPlayer::MakePlan(const Level& level, Plan& plan) const {
    if (!m_Race || m_Race->IsRemoved()) return false;
    std::vector<Planet*> sources;
    for (Planet* p : m_Race->PlanetList)
        if (p->Owner() == m_Race && !p->IsUnderAttack() && p->Data.Population - Keep(level, *p) >= 1)
            sources.push_back(p);
    std::stable_sort(sources.begin(), sources.end(),
                     [](const Planet* a, const Planet* b) { return a->Data.Population > b->Data.Population; });

    struct Candidate {
        Planet* planet;
        float score;
        int enemyHP;
        int own;
    };
    for (Planet* source : sources) {
        const int available = source->Data.Population - Keep(level, *source);
        std::vector<Candidate> targets;
        for (const auto& [uid, p] : level.PlanetSet().Entries()) {
            Planet* planet = p.get();
            if (planet == source || planet->Data.MaxCapacity <= 0) continue;
            if (planet->Owner() == m_Race && !planet->IsUnderAttack()) continue;
            int enemyHP = 0, own = 0;
            Strength(*planet, m_Race, enemyHP, own);
            // Crews already on their way count as landed: no second ship for a planet
            // the first one takes.
            own += Committed(*planet);
            if (enemyHP == 0 ? own >= 2 : own > enemyHP) continue;
            const int need = enemyHP == 0 ? std::min(2, planet->Data.MaxCapacity) : enemyHP - own + 1;
            if (available < need) continue;
            targets.push_back({planet, static_cast<float>(enemyHP) + Distance(*source, *planet) * 0.05f, enemyHP, own});
        }
        std::stable_sort(targets.begin(), targets.end(),
                         [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
        for (const Candidate& c : targets) {
            Vec2 dir;
            if (!FindAim(level, *source, *c.planet, dir)) continue;
            plan.Source = source;
            plan.Target = c.planet;
            plan.Direction = dir;
            // Owner's beings beyond the capacity are lost on landing: send no more than fit.
            const int room = std::max(0, c.planet->Data.MaxCapacity - c.own);
            plan.Crew = std::min(available, c.enemyHP + room);
            if (plan.Crew <= 0) continue;
            return true;
        }
        if (StagePlan(level, *source, available, plan)) return true;
    }
    return JointPlan(level, sources, plan);
}

float GreedyPlayer::FrontDistance(const Level& level, const Planet& planet) const {
    float best = 1e9f;
    for (const auto& [uid, p] : level.PlanetSet().Entries())
        if (p->Owner() != m_Race && p->Data.MaxCapacity > 0) best = std::min(best, Distance(planet, *p));
    return best;
}

bool GreedyPlayer::StagePlan(const Level& level, Planet& source, int available, Plan& plan) const {
    // Nothing to take from here: a planet that can grow no more moves its spare beings to
    // an own planet nearer the front with room, so they fight there together.
    const bool saturated = source.Data.Population >= source.Data.MaxCapacity - 1 || !source.IsResourceEnough();
    if (!saturated || available < 3) return false;
    const float here = FrontDistance(level, source);
    Planet* best = nullptr;
    int bestRoom = 0;
    Vec2 bestDir;
    for (Planet* p : m_Race->PlanetList) {
        if (p == &source || p->Owner() != m_Race || p->IsUnderAttack()) continue;
        const int room = p->Data.MaxCapacity - p->Data.Population - Committed(*p) - 1;
        if (room < 3 || room <= bestRoom || FrontDistance(level, *p) > here - 5.f) continue;
        Vec2 dir;
        if (!FindAim(level, source, *p, dir)) continue;
        best = p;
        bestRoom = room;
        bestDir = dir;
    }
    if (!best) return false;
    plan.Source = &source;
    plan.Target = best;
    plan.Direction = bestDir;
    plan.Crew = std::min(available, bestRoom);
    return true;
}

bool GreedyPlayer::JointPlan(const Level& level, const std::vector<Planet*>& sources, Plan& plan) const {
    // No planet is strong enough alone: the planets together take the weakest planet
    // they can, one ship after the other, so the crews arrive while the fight lasts.
    Planet* focus = m_Focus;
    if (focus) {
        int enemyHP = 0, own = 0;
        Strength(*focus, m_Race, enemyHP, own);
        if (enemyHP == 0) focus = nullptr;
    }
    if (!focus) {
        int total = 0;
        for (Planet* s : sources) total += s->Data.Population - Keep(level, *s);
        float best = 0.f;
        for (const auto& [uid, p] : level.PlanetSet().Entries()) {
            Planet* planet = p.get();
            if (planet->Data.MaxCapacity <= 0 || (planet->Owner() == m_Race && !planet->IsUnderAttack())) continue;
            int enemyHP = 0, own = 0;
            Strength(*planet, m_Race, enemyHP, own);
            own += Committed(*planet);
            if (enemyHP == 0 || total < enemyHP - own + 1 + kJointMargin) continue;
            const float score = static_cast<float>(enemyHP);
            if (!focus || score < best) {
                focus = planet;
                best = score;
            }
        }
    }
    if (!focus) return false;
    for (Planet* source : sources) {
        // One ship from each planet: the attack is the sum of the planets, not a trickle.
        if (source == focus || std::find(m_JointSent.begin(), m_JointSent.end(), source) != m_JointSent.end()) continue;
        Vec2 dir;
        if (!FindAim(level, *source, *focus, dir)) continue;
        plan.Source = source;
        plan.Target = focus;
        plan.Direction = dir;
        plan.Crew = source->Data.Population - Keep(level, *source);
        plan.Joint = true;
        return plan.Crew > 0;
    }
    return false;
}

void GreedyPlayer::Reset(float wait) {
    m_Step = Step::Decide;
    m_Plan = {};
    m_Wait = wait;
}

void GreedyPlayer::Update(Level& level) {
    m_Pointer.Clear();
    const float dt = level.FrameDeltaTime();
    m_Time += dt;
    m_InFlight.erase(
        std::remove_if(m_InFlight.begin(), m_InFlight.end(), [this](const InFlight& f) { return f.Until <= m_Time; }),
        m_InFlight.end());
    switch (m_Step) {
    case Step::Decide: {
        m_Wait -= dt;
        if (m_Wait > 0.f) return;
        Plan plan;
        if (!MakePlan(level, plan)) {
            m_Wait = 0.25f;
            return;
        }
        // Press on the launch planet: the selection state's frame.
        m_Pointer.Press(plan.Source->Data.UID, plan.Source->Data.Position);
        level.SelectPlanet(nullptr);
        level.LoadCrew(nullptr);
        if (level.CurSelectedPlanet != plan.Source) {
            Reset(0.25f);
            return;
        }
        m_Plan = plan;
        if (!plan.Joint || plan.Target != m_Focus) m_JointSent.clear();
        m_Focus = plan.Joint ? plan.Target : nullptr;
        m_Step = Step::Release;
        return;
    }
    case Step::Release: {
        // Release where the drag gives the planned crew: the count is the one the planet
        // view reads off that drag distance.
        Planet* source = m_Plan.Source;
        const int crew = std::min(m_Plan.Crew, source->Data.Population - Keep(level, *source));
        int count = -1;
        const float drag = DragFor(crew, source->Data.Size, source->Data.Population, count);
        const Vec3 p = source->Data.Position;
        m_Pointer.Release({p.x + m_Plan.Direction.x * drag, p.y + m_Plan.Direction.y * drag, 0.f});
        level.CacheLoadCrewNum = std::max(0, count);
        m_Plan.Crew = std::max(0, count);
        bool loaded = false;
        level.SelectPlanet(nullptr);
        level.LoadCrew([&loaded] { loaded = true; });
        if (!loaded) {
            Reset(0.25f);
            return;
        }
        m_Step = Step::Aim;
        return;
    }
    case Step::Aim:
    case Step::Launch: {
        const Vec3 p = m_Plan.Source->Data.Position;
        const Vec3 at{p.x + m_Plan.Direction.x * kAimReach, p.y + m_Plan.Direction.y * kAimReach, 0.f};
        if (m_Step == Step::Aim) {
            m_Pointer.Press(-1, at);
            level.LaunchShip(nullptr, nullptr);
            m_Step = Step::Launch;
            return;
        }
        m_Pointer.Release(at);
        bool launched = false;
        level.LaunchShip([&launched] { launched = true; }, nullptr);
        if (launched) {
            ++m_Launches;
            // Counted as on its way until a little after it should have landed.
            const float speed = std::max(1.f, ShipFor(*m_Plan.Source).Speed);
            m_InFlight.push_back({m_Plan.Target, m_Plan.Crew,
                                  m_Time + Distance(*m_Plan.Source, *m_Plan.Target) / speed + kLandingSlack});
            if (m_Plan.Joint) m_JointSent.push_back(m_Plan.Source);
        }
        Reset(m_Plan.Joint ? kJointInterval : kDecisionInterval);
        return;
    }
    }
}

} // namespace GameLogic
