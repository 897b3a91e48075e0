/*
 * Lets a test play battle levels with no window, renderer or real scene. SetUp registers the types
 * once per process, installs the tables and points the flow hooks at recorders held in the
 * fixture; a test then starts a level by hand with StartLevel or through LevelManager. Time passes
 * only when Frames is called, and a camera sweep stays pending until the test runs its stored
 * callback, as RunOpening does. The services, tables, settings and logger are shared by the whole
 * process and hold pointers into the fixture, so TearDown has to detach them in order.
 */
#pragma once
// A headless level driven through its real state machine: the battle's small fixture
// tables (with rewards we choose), fake views and input, a fake camera, and window,
// scene and log recorders. Frames advance timers, machines and tasks as the
// application does.
#include "Engine/app/Logger.h"
#include "Framework/async/TaskScheduler.h"
#include "Framework/fsm/FsmService.h"
#include "Framework/settings/SettingsStore.h"
#include "GameLogic/GameLogicWiring.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/battle/flow/LevelFlowServices.h"
#include "GameLogic/battle/flow/LevelFlowTypes.h"
#include "GameLogic/battle/flow/LevelManager.h"
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include "tests/unit/GameLogic/battle/BattleFixture.h"
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <string>
#include <vector>

namespace FlowTest {

using namespace GameLogic;

// One row for InstallLevels. An empty guide makes an ordinary level; otherwise it names the state
// a tutorial level tries to enter first.
struct LevelRewards {
    int id;
    int win;
    int lose;
    std::string guide;
};

// Three ordinary levels (100 → 101 → 102, the last) on a one-planet map unless told
// otherwise, so the player owns everything from the start.
inline BattleTest::Tables FlowTables() {
    BattleTest::Tables t = BattleTest::StandardTables();
    // Map 2 holds a single planet of ID 1 at the origin and adds none at random.
    t.maps.push_back({2, {{0, 0, 1}}, 0});
    return t;
}

// Replaces the whole level table, so rows from an earlier call are gone. Any map other than 2 also
// gets one opponent entry.
inline void InstallLevels(const std::vector<LevelRewards>& rows, int map) {
    using namespace GameConfig;
    auto& tables = ConfigSystem::Instance().Tables();
    // The writes follow the record's field order. There are no names in the data, so a swapped or
    // missing write shifts every field after it.
    tables.SetTbLevel(BattleTest::Tables::Encode<Common::TbLevel>(rows, [map](ConfigWriter& w, const LevelRewards& r) {
        w.WriteInt(r.id);
        w.WriteString("L");
        w.WriteString("第一关");
        w.WriteInt(1080);
        w.WriteInt(1920);
        w.WriteFloat(30.f);
        w.WriteFloat(50.f);
        w.WriteInt(map);
        w.WriteInt(r.win);
        w.WriteInt(r.lose);
        // The list length goes first and must match what follows: zero entries on map 2, otherwise
        // one entry of two ints.
        w.WriteSize(map == 2 ? 0 : 1);
        if (map != 2) {
            w.WriteInt(2);
            w.WriteInt(0);
        }
        w.WriteInt(3);
        w.WriteString(r.guide);
    }));
}

// One recorded request, in the order made. op is "show" or "close", and args are filled only for
// "show".
struct WindowCall {
    std::string op, name;
    std::vector<std::any> args;
};

// The hooks capture this and the services point at the fake members, so nothing may call them once
// the fixture is gone.
class FlowTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered once per process, before Init takes the module. The module is
        // static because its address is handed over and has to outlive this call.
        static bool once = false;
        if (!once) {
            once = true;
            static GameBase::CodeModule module("GameLogic");
            EventInterfaceHelper::RegisterTypes(module);
            RegisterBattleTypes(module);
            RegisterLevelFlowTypes(module);
            WireLevelFlow();
            GameBase::CodeTypes::Instance().Init({&module});
            EventInterfaceHelper::Init();
        }
        // Debug level lets the lowest messages through to OnLog, where Logged can find them.
        Engine::Logger::SetLevel(Engine::LogLevel::Debug);
        m_LogId = Engine::Logger::AddListener(&FlowTestBase::OnLog, this);
        dir = std::filesystem::temp_directory_path() /
              ("quarvel-flow-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run of the same test may have left behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        Framework::SettingsStore::Instance().Load(dir.string());
        // Settings live in a process-wide store, so they are wiped before the new player is made.
        Framework::SettingsStore::Instance().DeleteAll();
        GamePlayManager::Instance().SetPlayer(std::make_unique<Player>());

        tables = FlowTables();
        tables.Install();
        // Level 101 pays nothing either way, which lets a test tell a zero reward from a granted
        // one.
        InstallLevels({{100, 10, 1, ""}, {101, 0, 0, ""}, {102, 7, 2, ""}}, 2);
        Framework::TimerService::Instance().RemoveAllTimer();
        Engine::Random::Seed(7);
        Framework::Random::Seed(7);
        BattleServices::SetEntities(&entities);
        BattleServices::SetInput(&input);

        // Drops hooks left by an earlier test before this one's recorders go in.
        LevelFlowServices::Reset();
        LevelFlowServices::SetCameraEnable = [this](bool on) { cameraEnabled.push_back(on); };
        // The sweep never finishes by itself: its callback is kept until a test chooses to run it.
        LevelFlowServices::MoveCameraToTarget = [this](Vec3 target, std::function<void()> arrived) {
            cameraTargets.push_back(target);
            pendingArrival = std::move(arrived);
        };
        LevelFlowServices::ShowWindowHook = [this](const std::string& n, std::vector<std::any> a) {
            windows.push_back({"show", n, std::move(a)});
            open.push_back(n);
        };
        LevelFlowServices::CloseWindowHook = [this](const std::string& n) {
            windows.push_back({"close", n, {}});
            // Removes every entry of that name, so one close undoes repeated shows.
            std::erase(open, n);
        };
        LevelFlowServices::IsWindowOpenHook = [this](const std::string& n) {
            return std::count(open.begin(), open.end(), n) > 0;
        };
        // Completes before returning. The scene name is set first, so code run by the callback
        // already sees the scene as loaded.
        LevelFlowServices::LoadSceneHook = [this](const std::string& n, std::function<void(bool)> done) {
            scenesLoaded.push_back(n);
            scene = n;
            done(true);
        };
        LevelFlowServices::IsSceneLoadedHook = [this](const std::string& n) { return scene == n; };
    }

    // Levels go first, while the fakes and hooks they may call still work. Only then are the
    // hooks, pools, timers, services and log listener released.
    void TearDown() override {
        level.reset();
        LevelManager::Instance().DestroyLevel();
        Level::SetCurrent(nullptr);
        Frames(2); // lets destroyed machines be freed
        LevelFlowServices::Reset();
        PoolManager::Instance().ClearAllObject();
        Framework::TimerService::Instance().RemoveAllTimer();
        BattleServices::SetEntities(nullptr);
        BattleServices::SetInput(nullptr);
        Engine::Logger::RemoveListener(m_LogId);
        std::filesystem::remove_all(dir);
    }

    // A level built by hand and started in LevelStart (no manager involved).
    Level& StartLevel(int id) {
        // The level is made current before it is built. The returned reference is valid only until
        // level is reset or replaced.
        level = std::make_unique<Level>(id);
        Level::SetCurrent(level.get());
        level->OnLevelBuild();
        return *level;
    }
    // Runs the opening: the one-second timer, then the camera arrival.
    void RunOpening() {
        // 61 frames of 1/60 s make about 1.017 s, one frame past the timer, so rounding in the sum
        // cannot leave it just short.
        Frames(61);
        ASSERT_TRUE(pendingArrival) << "the camera was never asked to move";
        // Moved out and cleared before the call, so a new sweep requested from inside the callback
        // is not overwritten.
        auto arrived = std::move(pendingArrival);
        pendingArrival = nullptr;
        arrived();
    }

    // State machines run before timers, and timers before tasks. A machine therefore updates on
    // what a timer did only in the next frame.
    void Frames(int n) {
        const float dt = 1.f / 60.f;
        for (int i = 0; i < n; ++i) {
            Framework::FsmService::Instance().Update(dt, dt);
            Framework::TimerService::Instance().Update(dt, dt);
            Framework::TaskScheduler::Instance().Update(dt, dt);
        }
    }

    // Gives an empty string when the level has no machine, so a comparison fails instead of
    // crashing.
    static std::string StateOf(const Level& l) { return l.Fsm() ? l.Fsm()->CurrentStateName() : std::string(); }

    bool Logged(const std::string& text) const {
        for (const auto& line : logs)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Searches from the newest call. The pointer goes into the windows vector, so another window
    // call or a clear makes it invalid.
    const WindowCall* LastShow(const std::string& name) const {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (it->op == "show" && it->name == name) return &*it;
        return nullptr;
    }
    int Count(const std::string& op, const std::string& name) const {
        int n = 0;
        for (const auto& w : windows) n += w.op == op && w.name == name;
        return n;
    }

    // Static because the logger takes a plain function; the fixture comes back through the user
    // pointer given in SetUp.
    static void OnLog(void* user, Engine::LogLevel, std::string_view message) {
        static_cast<FlowTestBase*>(user)->logs.emplace_back(message);
    }

    BattleTest::Tables tables;
    BattleTest::FakeEntities entities;
    BattleTest::FakeInput input;
    std::unique_ptr<Level> level;
    std::vector<bool> cameraEnabled;
    std::vector<Vec3> cameraTargets;
    // Empty while no sweep is waiting, which is how tests see whether the camera was asked to
    // move.
    std::function<void()> pendingArrival;
    std::vector<WindowCall> windows;
    std::vector<std::string> open;
    std::vector<std::string> scenesLoaded;
    // Starts on the menu, so a first load of GamePlay has to go through the load hook.
    std::string scene = "StartMenu";
    std::vector<std::string> logs;
    std::filesystem::path dir;
    int m_LogId = 0;
};

} // namespace FlowTest
