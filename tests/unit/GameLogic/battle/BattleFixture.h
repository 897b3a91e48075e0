/*
 * Builds a real level for rule tests out of plain row structs, in memory. The rows of a Tables
 * value are encoded and installed in the process-wide config system, then World constructs a Level
 * that reads them, with fake views and input plugged into BattleServices. A test drives the level
 * through Run, Collide or the fields of the fake input, and reads the outcome from the level, the
 * fakes or an EventLog. Config tables, timers, random generators, the current level and the
 * services are global, so a later World replaces what an earlier one installed, and its teardown
 * clears them for both.
 */
#pragma once
// Small in-memory config tables and a headless battle for the rule tests: the rows are
// encoded with the canonical writer and installed in the config system; events go
// over the real bus; time advances through the real timer service.
#include "Engine/app/Random.h"
#include "Framework/core/Random.h"
#include "Framework/event/EventBus.h"
#include "Framework/timer/TimerService.h"
#include "GameBase/CodeModule.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/app/events/EventInterfaceHelper.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/app/events/IBattleUI_Event.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/BattleTypes.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/IBattleEntities.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/Ship.h"
#include "GameProto/AllTables.h"
#include "GameProto/ConfigSystem.h"
#include "GameProto/ConfigWriter.h"

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace BattleTest {

using namespace GameLogic;

// The rows are aggregates filled by position: {2, 3, -1} means id 2, capacity 3, resource -1.
// Reordering members silently changes such lists. Member order is not the encoded order, which
// Install decides.
struct PlanetRow {
    int id;
    int capacity = 20;
    int resource = -1;
    float move = 0.f, breed = 0.f;
    float radius = 1.f, size = 1.f;
};
// being and hero hold BeingRow ids and ship a ShipRow id. {3, "InsectRace", 20, 11, 4} uses being
// 20, hero 11 and a start of 4; a hero of 0 matches no row in the standard tables.
struct RaceRow {
    int id;
    std::string script;
    int being;
    int hero = 0;
    int start = 3;
    float breedCD = 2.f;
    int breedCost = 1;
    int ship = 1;
};
struct BeingRow {
    int id;
    int hp = 1;
    float speed = 30.f;
    float size = 0.25f;
    std::string sprite = "being";
};
struct ShipRow {
    int id;
    std::string sprite = "ship";
    float speed = 5.f;
    float size = 0.5f;
};
struct MapPlanet {
    float x, y;
    int planet;
};
// random adds planets beyond the listed ones: {1, {}, 3} gives a level with three planets and no
// fixed position.
struct MapRow {
    int id;
    std::vector<MapPlanet> planets;
    int random = 0;
};
// races holds pairs led by a race id. The player's race is not listed here, as it comes from
// Tables::playerRace; {{2, 0}} still yields a level with races 1 and 2.
struct LevelRow {
    int id;
    int map;
    std::vector<std::pair<int, int>> races;
    int start = 0;
    std::string guide = {};
    float range = 50.f;
};
struct SkinRow {
    int id;
    std::string sprite;
};

struct Tables {
    int playerRace = 1;
    std::vector<PlanetRow> planets;
    std::vector<RaceRow> races;
    std::vector<BeingRow> beings;
    std::vector<ShipRow> ships;
    std::vector<MapRow> maps;
    std::vector<LevelRow> levels;
    std::vector<SkinRow> skins;

    // Writes the row count, then lets writeRow append each row's fields. The calls pass bare
    // values without field names, so writeRow must follow the exact order the table reads; one
    // swapped or missing call shifts what comes after it.
    template <class Table, class Rows, class Fn>
    static std::unique_ptr<Table> Encode(const Rows& rows, Fn&& writeRow) {
        GameConfig::ConfigWriter w;
        w.WriteSize(static_cast<int32_t>(rows.size()));
        for (const auto& r : rows) writeRow(w, r);
        // The buffer dies when Encode returns, so the table has to take what it needs during
        // construction.
        GameConfig::ConfigBuffer buf(w.Take());
        return std::make_unique<Table>(buf);
    }

    // Must run before a Level is constructed. It replaces all the tables listed here, so an empty
    // row list installs an empty table and nothing is left over from an earlier test.
    void Install() const {
        using namespace GameConfig;
        auto& t = ConfigSystem::Instance().Tables();
        t.SetTbPlanet(Encode<Common::TbPlanet>(planets, [](ConfigWriter& w, const PlanetRow& r) {
            w.WriteInt(r.id);
            w.WriteString("P");
            w.WriteString("");
            w.WriteString("PlanetEntity");
            w.WriteString("planet");
            // Radius and size go ahead of capacity here, unlike in PlanetRow. Row {2, 3, -1} is
            // written as radius 1, size 1, capacity 3, 16, move 0, breed 0, resource -1, 0.
            w.WriteFloat(r.radius);
            w.WriteFloat(r.size);
            w.WriteInt(r.capacity);
            w.WriteFloat(16.f);
            w.WriteFloat(r.move);
            w.WriteFloat(r.breed);
            w.WriteInt(r.resource);
            w.WriteFloat(0.f);
        }));
        t.SetTbRace(Encode<Common::TbRace>(races, [](ConfigWriter& w, const RaceRow& r) {
            w.WriteInt(r.id);
            w.WriteString("R");
            w.WriteString("");
            w.WriteInt(r.start);
            w.WriteFloat(r.breedCD);
            w.WriteInt(r.breedCost);
            w.WriteString("#ffffff");
            w.WriteInt(r.being);
            w.WriteInt(r.hero);
            w.WriteInt(r.ship);
            w.WriteString("portrait");
            // The script comes last in the encoded race although it is the second member of
            // RaceRow.
            w.WriteString(r.script);
        }));
        t.SetTbBeing(Encode<Common::TbBeing>(beings, [](ConfigWriter& w, const BeingRow& r) {
            w.WriteInt(r.id);
            w.WriteString("B");
            w.WriteString("");
            w.WriteString("BeingEntity");
            w.WriteString(r.sprite);
            w.WriteFloat(r.size);
            w.WriteInt(r.hp);
            w.WriteFloat(r.speed);
            w.WriteFloat(1.f);
        }));
        t.SetTbShip(Encode<Common::TbShip>(ships, [](ConfigWriter& w, const ShipRow& r) {
            w.WriteInt(r.id);
            w.WriteString("S");
            w.WriteString("");
            w.WriteString("ShipEntity");
            w.WriteString(r.sprite);
            // Ships put speed before size, while beings put size first with hp and speed after it.
            w.WriteFloat(r.speed);
            w.WriteFloat(r.size);
        }));
        t.SetTbMap(Encode<Common::TbMap>(maps, [](ConfigWriter& w, const MapRow& r) {
            w.WriteInt(r.id);
            w.WriteString("M");
            w.WriteString("");
            // A nested list carries its own count. Standard map 1 becomes 4, then four x, y,
            // planet triples, then the random count 0.
            w.WriteSize(static_cast<int32_t>(r.planets.size()));
            for (const MapPlanet& p : r.planets) {
                w.WriteFloat(p.x);
                w.WriteFloat(p.y);
                w.WriteInt(p.planet);
            }
            w.WriteInt(r.random);
        }));
        t.SetTbLevel(Encode<Common::TbLevel>(levels, [](ConfigWriter& w, const LevelRow& r) {
            w.WriteInt(r.id);
            w.WriteString("L");
            w.WriteString("关卡");
            w.WriteInt(1080);
            w.WriteInt(1920);
            w.WriteFloat(30.f);
            w.WriteFloat(r.range);
            w.WriteInt(r.map);
            w.WriteInt(10);
            w.WriteInt(1);
            w.WriteSize(static_cast<int32_t>(r.races.size()));
            for (auto [race, num] : r.races) {
                w.WriteInt(race);
                w.WriteInt(num);
            }
            w.WriteInt(r.start);
            w.WriteString(r.guide);
        }));
        t.SetTbSkin(Encode<Common::TbSkin>(skins, [](ConfigWriter& w, const SkinRow& r) {
            w.WriteInt(r.id);
            w.WriteString("K");
            w.WriteString("icon");
            w.WriteString(r.sprite);
            w.WriteString("idle");
            w.WriteFloat(1.f);
        }));
        // A table of a single row, hence the count of 1. This is where the level's player race is
        // set.
        GameConfig::ConfigWriter g;
        g.WriteSize(1);
        g.WriteInt(playerRace);
        g.WriteFloat(0.f);
        GameConfig::ConfigBuffer gb(g.Take());
        t.SetTbGlobalConst(std::make_unique<Const::TbGlobalConst>(gb));
    }
};

// The usual fixture: player race 1 (HumanRace), enemy races 2.. with the given scripts.
inline Tables StandardTables() {
    Tables t;
    t.planets = {{1, 20, -1}, {2, 3, -1}, {3, 20, 5}};
    // Beings 10 and 20 have 1 hp, so one point of damage kills them; being 11, the hero of race 3,
    // has 3.
    t.beings = {{10, 1}, {11, 3}, {20, 1}};
    t.ships = {{1, "ship"}, {1000, "skinShip", 99.f, 9.f}};
    // Race 9 names a script that matches no race, which leaves it without an ability.
    t.races = {{1, "HumanRace", 10, 0, 4},   {2, "HumanRace", 20, 0, 4},   {3, "InsectRace", 20, 11, 4},
               {4, "MachineRace", 20, 0, 4}, {5, "StoneRace", 20, 0, 4},   {6, "GreenRace", 20, 0, 4},
               {7, "QuantumRace", 20, 0, 4}, {8, "Trisolarans", 20, 0, 4}, {9, "NoSuchRace", 20, 0, 4}};
    // List order decides the index used by PlanetAt: 0 is the player's home at the origin, 1 the
    // enemy's at (20, 0), 2 and 3 start empty. Tests depend on these indexes and distances.
    t.maps = {{1, {{0, 0, 1}, {20, 0, 1}, {0, 20, 1}, {-20, 0, 2}}, 0}};
    // Three levels share one map so that 100 has a successor, 101, and 102 is the last.
    t.levels = {{100, 1, {{2, 0}}}, {101, 1, {{2, 0}}}, {102, 1, {{2, 0}}}};
    t.skins = {{100, "skinSprite"}};
    return t;
}

// Records every battle event in the order it was sent.
struct EventLog {
    // names and values grow together: entry i of one belongs to entry i of the other.
    std::vector<std::string> names;
    std::vector<int> values;
    // Listens with three signatures because the arguments of a send decide which listener matches.
    // Two ints are packed into one value, so (2, 7) is stored as 2007; a second argument of 1000
    // or more becomes ambiguous, as (1, 1000) and (2, 0) both give 2000. The listeners capture
    // this and the bare name pointer, so the log must stay in place and the name must outlive it;
    // a literal does.
    void Hook(int id, const char* name) {
        auto& bus = Framework::EventBus::Instance();
        handles.push_back(bus.AddEventListener<>(id, [this, name]() { Push(name, 0); }));
        handles.push_back(bus.AddEventListener<int>(id, [this, name](int v) { Push(name, v); }));
        handles.push_back(bus.AddEventListener<int, int>(id, [this, name](int a, int b) { Push(name, a * 1000 + b); }));
    }
    void Push(const char* name, int v) {
        names.emplace_back(name);
        values.push_back(v);
    }
    // The listeners stay hooked, so recording goes on after a clear.
    void Clear() {
        names.clear();
        values.clear();
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (auto& s : names) n += s == name;
        return n;
    }
    // The listeners point at this log, so they have to leave the bus before it goes.
    ~EventLog() {
        for (int h : handles) Framework::EventBus::Instance().RemoveEventListener(h);
    }
    std::vector<int> handles;
};

// A fake view service: planets show at once; remembers what is shown and hidden.
struct FakeEntities : IBattleEntities {
    std::vector<int> shown, hidden;
    int pauses = 0, resumes = 0, hideAll = 0;
    void ShowPlanet(PlanetData& d, const std::string&, std::function<void(bool)> done) override {
        shown.push_back(d.UID);
        // Reporting success before returning lets the whole build finish inside OnLevelBuild,
        // which is why World can hand out a ready level. A view that holds done back leaves the
        // build waiting.
        done(true);
    }
    void ShowBeing(BeingData& d, const std::string&) override { shown.push_back(d.UID); }
    void ShowShip(ShipData& d, const std::string&) override { shown.push_back(d.UID); }
    void ShowFactory(int uid, const std::string&, Vec3, Quat, const std::string&) override { shown.push_back(uid); }
    void HideEntity(int uid) override { hidden.push_back(uid); }
    void HideAllEntity() override { ++hideAll; }
    void PauseAllEntity() override { ++pauses; }
    void ResumeAllEntity() override { ++resumes; }
};

// Values hold until the test changes them; nothing resets a press after a frame. A test that
// releases must clear down itself as well as set up.
struct FakeInput : IBattleInput {
    bool down = false, up = false;
    int planet = -1;
    Vec3 pointer;
    bool GetPointerDown() override { return down; }
    bool GetPointerUp() override { return up; }
    bool GetMouseClickDown2DPlanet(int& uid) override {
        // Needs a press as well as a planet, unlike GetPlanetUnderPointer, and leaves uid
        // untouched on failure.
        if (!down || planet < 0) return false;
        uid = planet;
        return true;
    }
    Vec3 GetPointerWorldPosition() override { return pointer; }
    bool back = false, overUI = false;
    bool GetBackDown() override { return back; }
    bool IsPointerOverUI() override { return overUI; }
    int under = -1; // the planet under the pointer (pressed or not)
    bool GetPlanetUnderPointer(int& uid) override {
        if (under < 0) return false;
        uid = under;
        return true;
    }
};

// Registers the battle types and event senders once per process.
inline void EnsureTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    // Static because its address is handed to CodeTypes, which outlives this call.
    static GameBase::CodeModule module("GameLogic");
    GameLogic::EventInterfaceHelper::RegisterTypes(module);
    GameLogic::RegisterBattleTypes(module);
    GameBase::CodeTypes::Instance().Init({&module});
    GameLogic::EventInterfaceHelper::Init();
}

// One headless battle built from the tables, with fake views and input.
class World {
public:
    // The order matters: tables before the Level that reads them, and services and the current
    // level before the build that uses them. Timers left by an earlier test are dropped, and both
    // random generators get the same seed so a run can be repeated.
    explicit World(const Tables& tables = StandardTables(), int levelID = 100, uint64_t seed = 7) {
        EnsureTypes();
        tables.Install();
        Framework::TimerService::Instance().RemoveAllTimer();
        Engine::Random::Seed(seed);
        Framework::Random::Seed(seed);
        BattleServices::SetEntities(&entities);
        BattleServices::SetInput(&input);
        level = std::make_unique<Level>(levelID);
        Level::SetCurrent(level.get());
        level->OnLevelBuild();
    }
    ~World() {
        // Runs while the level is still current and the fakes are still attached, so hide calls
        // made during teardown have somewhere to go.
        level->OnLevelDestroy();
        level.reset();
        Level::SetCurrent(nullptr);
        PoolManager::Instance().ClearAllObject();
        Framework::TimerService::Instance().RemoveAllTimer();
        BattleServices::SetEntities(nullptr);
        BattleServices::SetInput(nullptr);
    }
    // Advances game time frame by frame: timers, then the level's tick.
    void Run(float seconds, bool tickLevel = true) {
        const float dt = 1.f / 60.f;
        // The small margin absorbs float rounding in the sum, so Run(0.05f) makes 3 frames and not
        // 4. A partial frame counts as a whole one: Run(0.02f) makes 2. Zero seconds makes none.
        for (float t = 0.f; t < seconds - 1e-4f; t += dt) {
            Framework::TimerService::Instance().Update(dt, dt);
            if (tickLevel) level->UpdateLevel(dt);
        }
    }
    // k is a position in the planet set, not a UID, and must be below its size.
    Planet* PlanetAt(size_t k) const { return level->PlanetSet().Entries()[k].second.get(); }
    Race* RaceById(int id) const { return level->FindRace(id); }
    std::vector<Being*> BeingsOf(Race* race, Planet* planet) const {
        const auto* list = planet->BeingsOf(race);
        // Returns a copy, so a test can kill or move beings while looping over it. A race with no
        // list on the planet gives an empty vector.
        return list ? *list : std::vector<Being*>{};
    }
    // Sends the collision from both sides, a first. The UIDs are read again for the second send,
    // so both objects must remain valid even if the first send kills one.
    void Collide(Being* a, Being* b) {
        Framework::EventBus::Instance().Send(IActorLogic_Event::BeingIsCollide, a->Data.UID, b->Data.UID);
        Framework::EventBus::Instance().Send(IActorLogic_Event::BeingIsCollide, b->Data.UID, a->Data.UID);
    }

    // BattleServices keeps the addresses of these two members. level is declared after them, so it
    // would also be destroyed before them.
    FakeEntities entities;
    FakeInput input;
    std::unique_ptr<Level> level;
};

} // namespace BattleTest
