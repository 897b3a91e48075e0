/*
 * Plays one battle in the running engine until a side wins or the time is up, and formats the
 * figures as a text line or a JSON object. Run first resets what battles share (object ids, both
 * random generators, timers and tweens), then loads the scene and builds the level. From there it
 * only steps the application: a frame callback ticks the level and the player's strategy, and two
 * event listeners write the outcome that ends the loop. Callback, listeners and loop work on Run's
 * local variables, so the callback and listeners must be removed before Run tears the level down
 * and returns.
 */
#include "GameLogic/sim/SimRunner.h"

#include "Engine/anim/TweenManager.h"
#include "Engine/app/Application.h"
#include "Engine/app/Logger.h"
#include "Engine/app/Random.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Object.h"
#include "Engine/scene/SceneManager.h"
#include "Framework/core/Random.h"
#include "Framework/event/EventBus.h"
#include "Framework/timer/TimerService.h"
#include "GameLogic/app/Player.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/HeadlessLevelTeardown.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/ai/IOpponent.h"
#include "GameLogic/sim/ISimPlayer.h"
#include "GameLogic/view/EntityManager.h"
#include "GameProto/Common/Level.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace GameLogic {

namespace {

constexpr int kBuildFrameLimit = 600; // a level whose planets never finish loading

// Points the cameras at the planets for a screenshot: their bounding box, with a
// margin, on the portrait screen.
void FrameLevelForShot(const Level& level) {
    // Without planets the box below would stay inverted at its 1e9 start values, so the cameras
    // are left as they are.
    Engine::Camera* main = Engine::Camera::Main();
    if (!main || level.PlanetSet().Empty()) return;
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& [uid, planet] : level.PlanetSet().Entries()) {
        const Vec3 p = planet->Data.Position;
        const float r = planet->Data.Size * planet->Data.Radius + 3.f;
        minX = std::min(minX, p.x - r), maxX = std::max(maxX, p.x + r);
        minY = std::min(minY, p.y - r), maxY = std::max(maxY, p.y + r);
    }
    const float aspect = 1080.f / 1920.f;
    // The size is half the visible height, so half the width is divided by the aspect (0.5625) to
    // get the height that shows it. A box 36 wide and 50 high gives max(20, 25, 32) = 32; 20 keeps
    // a small map from filling the picture.
    const float size = std::max({20.f, (maxY - minY) * 0.5f, (maxX - minX) * 0.5f / aspect});
    main->GetTransform()->SetPosition({(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, -10.f});
    main->SetOrthographicSize(size);
    // The child camera gets the same size, so both cover the same extent.
    if (Engine::Transform* t = main->GetTransform()->FindDeep("EntityCamera"))
        if (auto* cam = t->GetGameObject()->GetComponent<Engine::Camera>()) cam->SetOrthographicSize(size);
}

// Joins the pairs in list order, without the braces, which the JSON caller adds: (1, 5) and (0, 2)
// become 1:5,none:2 as text. Id 0 is written as none, and PairsOf in the sweep turns it back into
// 0.
std::string Pairs(const std::vector<std::pair<int, int>>& list, bool json) {
    std::string s;
    for (auto& [id, n] : list) {
        if (!s.empty()) s += ",";
        const std::string key = id == 0 ? "none" : std::to_string(id);
        s += json ? "\"" + key + "\":" + std::to_string(n) : key + ":" + std::to_string(n);
    }
    return s;
}

std::string Seconds(double s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", s);
    return buf;
}

} // namespace

// The error returns all come before the level exists and need no teardown. Once it is made, every
// path runs on to the cleanup at the end.
SimResult SimRunner::Run(int levelID, uint64_t seed, double maxSeconds, const std::vector<Shot>& shots,
                         const std::string& playerName) {
    SimResult result;
    result.Seed = seed;
    result.Player = playerName;
    result.Opponent = Difficulty::Name(m_Opponent);
    // Made first, so an unknown name fails before any shared state is reset.
    std::unique_ptr<ISimPlayer> player = MakeSimPlayer(playerName);
    if (!player) {
        result.Result = "error";
        result.Error = "no player strategy " + playerName;
        return result;
    }
    Engine::Application& app = Engine::Application::Instance();
    const GameConfig::Common::Level* row = BattleConfig::LevelRow(levelID);
    if (!app.IsRunning() || !row) {
        result.Result = "error";
        result.Error = !row ? "no level " + std::to_string(levelID) : "the engine is not running";
        return result;
    }

    // A fresh battle scene and a fresh start for everything a run draws from. Object
    // ids included: the beings' contacts are dispatched in id order, so a later run
    // must get the ids the first run of a process gets.
    if (!Engine::Object::RestartIds())
        Engine::Logger::Write(Engine::LogLevel::Warning,
                              "sim: objects are alive before the run, so it may not "
                              "match the same seed played alone");
    // Seeded before the scene load and the level build, so whatever these draw already comes from
    // the run's seed.
    Engine::Random::Seed(seed);
    Framework::Random::Seed(seed);
    // Timers and tweens left by an earlier run would otherwise fire during this one.
    Framework::TimerService::Instance().RemoveAllTimer();
    Engine::TweenManager::Instance().KillAll();
    if (!Engine::SceneManager::Instance().LoadScene("GamePlay")) {
        result.Result = "error";
        result.Error = "the scene GamePlay cannot be loaded";
        return result;
    }
    EntityManager& entities = EntityManager::Instance();
    entities.SetEntityRoot(Engine::GameObject::Create("GameEntityRoot"));

    auto level = std::make_unique<Level>(levelID);
    Level::SetCurrent(level.get());

    // The result, as the gameplay states decide it.
    std::string outcome;
    // An empty outcome means the battle is still on. Both listeners write only while it is empty,
    // so the first result stands: a planet changing hands after a loss cannot turn it into a win.
    auto& bus = Framework::EventBus::Instance();
    std::vector<int> listeners;
    listeners.push_back(bus.AddEventListener<>(ICommonLogic_Event::LevelLose, [&outcome] {
        if (outcome.empty()) outcome = "lost";
    }));
    listeners.push_back(bus.AddEventListener<>(IActorLogic_Event::PlanetOwnerChanged, [&outcome, &level] {
        if (outcome.empty() && level && level->CheckIskWin()) outcome = "won";
    }));

    bool built = false;
    bool started = false;
    // The player's race first, then the level's races in row order. Samples, launches and planets
    // are all listed in this order.
    std::vector<int> raceOrder{Player::GetPlayerRaceCfgID()};
    for (const auto& info : row->RaceList) raceOrder.push_back(info.RaceID);
    auto sample = [&](double at) {
        SimResult::Sample s;
        s.Seconds = at;
        // A race that is not found still adds a (0, 0) pair, so every sample has the same number
        // of pairs.
        for (int id : raceOrder) {
            const Race* race = level->FindRace(id);
            s.BeingsPlanets.emplace_back(race ? static_cast<int>(race->BeingList.size()) : 0,
                                         race ? static_cast<int>(race->PlanetList.size()) : 0);
        }
        result.Timeline.push_back(std::move(s));
    };
    double nextSample = 0.0;
    int64_t frames = 0;
    double seconds = 0.0;
    size_t nextShot = 0;
    // Sorted copy: nextShot only moves forward, so the times must ascend.
    std::vector<Shot> pendingShots = shots;
    std::sort(pendingShots.begin(), pendingShots.end(),
              [](const Shot& a, const Shot& b) { return a.atSeconds < b.atSeconds; });

    // The level's tick runs where the gameplay states run it: once per frame, before
    // the views' updates.
    const int tick = app.AddCallback(Engine::Phase::Frame, [&] {
        // Does nothing before the build is done, and nothing more once the outcome is known, so
        // the counted time stops at the deciding tick.
        if (!built || !outcome.empty()) return;
        // On the first tick only: the opponents are set up and the strategy gets its race before
        // the level is updated for the first time.
        if (!started) {
            started = true;
            level->SetDifficulty(m_Opponent);
            level->SetAI();
            if (Race* race = level->FindRace(Player::GetPlayerRaceCfgID())) player->Start(*level, *race);
        }
        // Taken before the update, so the first sample shows the starting state. The due time
        // advances by whole steps, so a late frame does not shift later samples: with a step of 5
        // they fall on the first frames at or past 0, 5 and 10.
        if (m_TimelineStep > 0.0 && seconds >= nextSample) {
            sample(seconds);
            nextSample += m_TimelineStep;
        }
        level->UpdateLevel();
        // The player's side acts where the gameplay states run the player's input.
        if (outcome.empty()) player->Update(*level);
        // Game time, summed only over ticks of the built level; time spent building does not
        // count.
        seconds += app.Time().deltaTime;
        result.PeakBeings = std::max(result.PeakBeings, static_cast<int>(level->BeingSet().Size()));
    });

    level->OnLevelBuild([&built] { built = true; });
    for (int i = 0; !built && i < kBuildFrameLimit; ++i) app.Step();
    // No return here: the callback, the listeners and the level still have to be taken down below.
    if (!built) {
        result.Result = "error";
        result.Error = "the level build did not finish";
    }
    // The time is tested between frames, so a timeout can end slightly past maxSeconds.
    while (built && outcome.empty() && seconds < maxSeconds) {
        app.Step();
        ++frames;
        if (m_Probe) m_Probe(seconds);
        // At most one shot a frame: two with the same time are taken in successive frames, and
        // times the battle does not reach give no file.
        if (nextShot < pendingShots.size() && seconds >= pendingShots[nextShot].atSeconds) {
            FrameLevelForShot(*level);
            app.CaptureScreenshot(pendingShots[nextShot].path);
            ++nextShot;
        }
    }
    // These hold references to local variables and to the level, so they go before the teardown
    // can raise another event.
    app.RemoveCallback(tick);
    for (int h : listeners) bus.RemoveEventListener(h);
    // The closing state, which would be lost when the battle ends between two steps.
    if (built && m_TimelineStep > 0.0) sample(seconds);

    if (built) result.Result = outcome.empty() ? "timeout" : outcome;
    result.GameSeconds = seconds;
    result.Frames = frames;
    // Launches per race in the level's race order (the player's first).
    for (int id : raceOrder) {
        // The player's race counts its strategy's launches, plus those of any opponent in the
        // level's list that plays the same race.
        int launches = id == raceOrder.front() ? player->Launches() : 0;
        for (auto& ai : level->AIList())
            if (ai->GetRace() && ai->GetRace()->ConfigID == id) launches += ai->LaunchCount();
        result.LaunchesPerRace.emplace_back(id, launches);
        int planets = 0;
        for (const auto& [uid, planet] : level->PlanetSet().Entries())
            if (planet->Owner() && planet->Owner()->ConfigID == id) ++planets;
        result.PlanetsPerRace.emplace_back(id, planets);
    }
    int unowned = 0;
    for (const auto& [uid, planet] : level->PlanetSet().Entries()) unowned += planet->Owner() ? 0 : 1;
    // Id 0 stands for planets without an owner and comes last.
    result.PlanetsPerRace.emplace_back(0, unowned);

    // The strategy was given the level and its race in Start, so it is destroyed while both still
    // exist.
    player.reset();
    TearDownHeadlessLevel(level);
    return result;
}

// Player and opponent are named only when they differ from the defaults, as in seed=7 result=won
// seconds=120.50 launches=1:40,2:31 peak_beings=90 planets=1:5,2:0,none:1.
std::string FormatSimLine(const SimResult& r) {
    if (r.Result == "error") return "seed=" + std::to_string(r.Seed) + " result=error error=\"" + r.Error + "\"";
    return "seed=" + std::to_string(r.Seed) + (r.Player == "opponent" ? "" : " player=" + r.Player) +
           (r.Opponent == "normal" ? "" : " opponent=" + r.Opponent) + " result=" + r.Result +
           " seconds=" + Seconds(r.GameSeconds) + " launches=" + Pairs(r.LaunchesPerRace, false) +
           " peak_beings=" + std::to_string(r.PeakBeings) + " planets=" + Pairs(r.PlanetsPerRace, false);
}

// The seed must stay the first key: ParseRunLine recognises a result line by it.
std::string FormatSimJson(const SimResult& r) {
    // The normal opponent's lines stay as they were before there were difficulties.
    std::string s = "{\"seed\":" + std::to_string(r.Seed) + ",\"player\":\"" + r.Player + "\"" +
                    (r.Opponent == "normal" ? "" : ",\"opponent\":\"" + r.Opponent + "\"") + ",\"result\":\"" +
                    r.Result + "\"";
    if (r.Result == "error") return s + ",\"error\":\"" + r.Error + "\"}";
    s += ",\"seconds\":" + Seconds(r.GameSeconds) + ",\"launches\":{" + Pairs(r.LaunchesPerRace, true) +
         "},\"peak_beings\":" + std::to_string(r.PeakBeings) + ",\"planets\":{" + Pairs(r.PlanetsPerRace, true) + "}";
    if (!r.Timeline.empty()) {
        // [seconds, beings of each race..., planets of each race...] per sample.
        s += ",\"timeline\":[";
        // Two races with 12 and 8 beings and 3 and 2 planets at 10 seconds give [10.00,12,8,3,2];
        // ParseRunLine splits the row by the same layout.
        for (size_t i = 0; i < r.Timeline.size(); ++i) {
            const SimResult::Sample& t = r.Timeline[i];
            s += (i ? ",[" : "[") + Seconds(t.Seconds);
            for (auto& bp : t.BeingsPlanets) s += "," + std::to_string(bp.first);
            for (auto& bp : t.BeingsPlanets) s += "," + std::to_string(bp.second);
            s += "]";
        }
        s += "]";
    }
    return s + "}";
}

} // namespace GameLogic
