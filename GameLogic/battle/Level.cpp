/*
 * Owns one battle from build to teardown: planets, races, beings, ships, the opponents' AIs and
 * the gameplay state machine. The build runs as a chain of callbacks, fixed planets first, then
 * random ones, then races, events and the state machine. After that UpdateLevel drives races and
 * AIs each tick, bus events carry hurt, landing and collision reports to the objects, and the
 * input methods take the player from selecting a planet through loading crew to launching. Removed
 * objects are parked or retired instead of freed, since callers further up the stack may still
 * hold pointers to them.
 */
#include "GameLogic/battle/Level.h"

#include "Engine/app/Application.h"
#include "Engine/app/Random.h"
#include "Framework/core/Log.h"
#include "Framework/core/Random.h"
#include "Framework/event/EventBus.h"
#include "Framework/fsm/FsmService.h"
#include "GameBase/CodeTypes.h"
#include "GameLogic/app/Player.h"
#include "GameLogic/app/events/IActorLogic_Event.h"
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/BattlePause.h"
#include "GameLogic/battle/BattleServices.h"
#include "GameLogic/battle/Being.h"
#include "GameLogic/battle/HeroBeing.h"
#include "GameLogic/battle/IBattleEntities.h"
#include "GameLogic/battle/Planet.h"
#include "GameLogic/battle/Race.h"
#include "GameLogic/battle/RandomPlacement.h"
#include "GameLogic/battle/Ship.h"
#include "GameLogic/battle/ShipData.h"
#include "GameLogic/battle/TapAim.h"
#include "Framework/i18n/Localization.h"
#include "GameLogic/battle/ai/PlanningAI.h"
#include "GameLogic/battle/ai/SimpleAI.h"
#include "GameProto/Common/Level.h"
#include "GameProto/Common/Map.h"
#include "GameProto/Common/Planet.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace GameLogic {

namespace {
// Serials of the levels not yet torn down. A late callback compares a number here instead of
// trusting a Level pointer that may already dangle.
std::vector<uint64_t>& LiveSerials() {
    static std::vector<uint64_t> serials;
    return serials;
}
// Raised before use, so the first level gets 1. Serials are not reused, which keeps a new level at
// an old address from being taken for the old one.
uint64_t g_NextSerial = 0;

// The z of the given position is dropped, so a point off the battle plane is measured as if it lay
// on it.
float DistanceTo(const Planet* p, Vec3 position) { return Distance(p->Data.Position, {position.x, position.y, 0.f}); }
} // namespace

// Reads no member of the level, so a callback can ask before it touches its captured this.
bool Level::IsLive(uint64_t serial) {
    const auto& s = LiveSerials();
    return std::find(s.begin(), s.end(), serial) != s.end();
}

// These strings are the keys by which CreateFsm asks the type registry for states, so each must
// match a registered name exactly.
const std::vector<std::string>& Level::StateNames() {
    static const std::vector<std::string> names = {
        "GameLogic.LevelStart",         "GameLogic.LevelFinish",      "GameLogic.GamePlay_Pause",
        "GameLogic.SelectPlanetState",  "GameLogic.LaunchShipState",  "GameLogic.Guide_Introduce1",
        "GameLogic.Guide_LoadCrew",     "GameLogic.Guide_LaunchShip", "GameLogic.Guide_OccupyPlanet",
        "GameLogic.Guide_WinCondition", "GameLogic.Guide_Introduce2", "GameLogic.Guide_Introduce3"};
    return names;
}

Level::Level(int32_t configID) : Level(configID, BattleContext::Process()) {}

Level::Level(int32_t configID, const BattleContext& context)
    : ConfigID(configID), m_Context(context), m_Serial(++g_NextSerial) {
    // Held from outside (a hidden tab): the build ends frozen.
    for (int r = 0; r < PauseReasonCount; ++r)
        if (BattlePause::IsHeld(static_cast<PauseReason>(r))) m_Pauses.Add(static_cast<PauseReason>(r));
    LiveSerials().push_back(m_Serial);
    if (const GameConfig::Common::Level* row = BattleConfig::LevelRow(configID)) Name = row->Des;
    CreateFsm();
}

Level::~Level() {
    // Normally OnLevelDestroy has already run; this covers a level that is simply dropped. The
    // serial is erased again below, which does nothing the second time.
    if (!m_Destroyed) OnLevelDestroy();
    auto& s = LiveSerials();
    s.erase(std::remove(s.begin(), s.end(), m_Serial), s.end());
    // Cleared only when it points here, so destroying an old level leaves a newer current one in
    // place.
    if (s_Current == this) s_Current = nullptr;
}

void Level::CreateFsm() {
    std::vector<std::unique_ptr<Framework::FsmState<Level>>> states;
    // An unregistered state is logged and left out, so the machine can be built with a partial
    // set, or with no states at all.
    for (const std::string& name : StateNames()) {
        auto state = m_Context.Types.Create<Framework::FsmState<Level>>(name);
        if (state) states.push_back(std::move(state));
        else Framework::Log::Debug("level state {0} is not registered", name);
    }
    m_FSM = m_Context.Fsm.CreateFsm<Level>("Level", this, std::move(states));
}

void Level::LaunchGamePlayFsm() {
    // Without a registered LevelStart the machine stays unstarted and the level still ticks,
    // because UpdateLevel does not depend on it.
    if (m_FSM && m_FSM->FindState(std::string("GameLogic.LevelStart"))) m_FSM->Start("GameLogic.LevelStart");
}

// ---- build ------------------------------------------------------------------------

void Level::OnLevelBuild(const std::function<void()>& done) {
    Framework::Log::Info("当前关卡id={0}", ConfigID);
    BuildLevelBGSize();
    // Copied into the lambdas by value: reading m_Serial through this inside them would already
    // touch a level that may be gone.
    const uint64_t serial = m_Serial;
    // Every step checks that the level still exists: a planet view may finish loading
    // after the level was destroyed.
    BuildConstPlanetMap(0, [this, serial, done]() {
        if (!IsLive(serial)) return;
        const GameConfig::Common::Level* row = BattleConfig::LevelRow(ConfigID);
        const GameConfig::Common::Map* map = row ? BattleConfig::MapRow(row->MapID) : nullptr;
        // A level without a row or a map asks for 0 random planets, so the build goes straight on
        // to FinishBuild.
        BuildRandomPlanetMap(map ? map->RandomPlanetNum : 0, [this, serial, done]() {
            if (!IsLive(serial)) return;
            FinishBuild();
            if (done) done();
        });
    });
}

void Level::BuildLevelBGSize() {
    if (BattleServices::BuildLevelBackground) BattleServices::BuildLevelBackground(*this);
}

// Builds one planet per call and recurses from its view callback, so registry order follows the
// list order, which the home planets rely on. With three entries, indices 0, 1 and 2 each make a
// planet and index 3 calls next. A view that completes synchronously nests the calls.
void Level::BuildConstPlanetMap(size_t index, std::function<void()> next) {
    const GameConfig::Common::Level* row = BattleConfig::LevelRow(ConfigID);
    const GameConfig::Common::Map* map = row ? BattleConfig::MapRow(row->MapID) : nullptr;
    if (!map || index >= map->PlanetInfoList.size()) {
        next();
        return;
    }
    const auto& info = map->PlanetInfoList[index];
    Planet* planet = CreatePlanet(info.PlanetID, {info.Position.x, info.Position.y, 0.f});
    const uint64_t serial = m_Serial;
    // The bool is ignored: a planet whose view failed still exists for the rules, and the build
    // goes on.
    planet->SpawnEntity([this, serial, index, next = std::move(next)](bool) mutable {
        if (!IsLive(serial)) return;
        BuildConstPlanetMap(index + 1, std::move(next));
    });
}

// Counts down through the view callbacks like the fixed planets: a start of 2 places two planets,
// and the call with 0 runs next.
void Level::BuildRandomPlanetMap(int remaining, std::function<void()> next) {
    const auto& rows = BattleConfig::Planets();
    if (remaining <= 0 || rows.empty()) {
        next();
        return;
    }
    // The rows were checked for emptiness above; the pick is dereferenced without a further check.
    const GameConfig::Common::Planet* const* pick = Framework::Random::RandomPick(rows);
    // Clear of every planet already placed and inside the range (a row without a size
    // gets one of up to 2 when it is made: counted at its largest).
    std::vector<RandomPlacement::Disc> placed;
    for (const auto& [uid, p] : m_PlanetSet.Entries())
        placed.push_back({{p->Data.Position.x, p->Data.Position.y}, RandomPlacement::Reach(p->Data.Size, p->Data.Radius)});
    const float size = (*pick)->Size > 0.f ? (*pick)->Size : 2.f;
    // The draw is only the wish; Place settles the final spot from the discs already there,
    // including the random planets of earlier rounds.
    const Vec3 drawn = GetRandomPos();
    bool clear = true;
    const Vec2 at = RandomPlacement::Place({drawn.x, drawn.y}, RandomPlacement::Reach(size, (*pick)->Radius),
                                           LevelRange(), placed, &clear);
    if (!clear) Framework::Log::Warning("关卡 {0} 的随机星球找不到空位，放在最宽敞处", ConfigID);
    Planet* planet = CreatePlanet((*pick)->ID, {at.x, at.y, 0.f});
    const uint64_t serial = m_Serial;
    planet->SpawnEntity([this, serial, remaining, next = std::move(next)](bool) mutable {
        if (!IsLive(serial)) return;
        BuildRandomPlanetMap(remaining - 1, std::move(next));
    });
}

// The order matters here. Races must exist before homes are handed out, homes must be filled
// before events and the state machine start, and m_Built must be set before a freeze can take
// effect.
void Level::FinishBuild() {
    const GameConfig::Common::Level* row = BattleConfig::LevelRow(ConfigID);
    const int32_t playerRace = Player::GetPlayerRaceCfgID();
    // The player's race goes in first, so it takes the first planet as its home.
    AddRace(std::make_unique<Race>(playerRace, row ? row->StartBeingNum : 0, m_Context));
    if (row) {
        for (size_t i = 0; i < row->RaceList.size(); ++i)
            CreateRace(static_cast<int>(i), row->RaceList[i].RaceID, row->RaceList[i].StartNum);
    }
    // Home planets: the k-th race gets the k-th planet.
    const auto& planets = m_PlanetSet.Entries();
    if (planets.size() < m_RaceSet.size()) Framework::Log::Error("关卡{0}的星球数少于种族数", ConfigID);
    // Snapshot: a race may not yet own anything, but nothing removes races here.
    std::vector<Race*> races;
    for (auto& [id, race] : m_RaceSet) races.push_back(race.get());
    // With three planets and two races, planets 0 and 1 become homes and planet 2 gets no starting
    // beings. With fewer planets than races, the races at the end get no home.
    for (size_t k = 0; k < races.size() && k < planets.size(); ++k) {
        Planet* home = planets[k].second.get();
        for (int n = 0; n < races[k]->StartBeingNum; ++n) home->AddInitBeing(races[k]);
    }
    SubscribeEvents();
    m_Built = true;
    // Pause reasons that arrived during the build were only recorded; they take effect here, in a
    // single freeze.
    if (m_Pauses.Any()) FreezeBattle();
    if (BattleServices::LaunchCamera) BattleServices::LaunchCamera();
    LaunchGamePlayFsm();
}

// Needs the races in place, so it belongs after the build. It appends to m_AIList without clearing
// it, so each call adds another AI for every race that is not the player's.
void Level::SetAI() {
    for (auto& [id, race] : m_RaceSet) {
        if (Player::IsPlayerRace(race->ConfigID)) continue;
        // Easy and Normal share SimpleAI and differ only in the pace argument; Hard uses a
        // different class.
        switch (m_Difficulty) {
        case OpponentDifficulty::Easy:
            m_AIList.push_back(std::make_unique<SimpleAI>(race.get(), Difficulty::kEasyPace));
            break;
        case OpponentDifficulty::Hard: m_AIList.push_back(std::make_unique<PlanningAI>(race.get())); break;
        case OpponentDifficulty::Normal: m_AIList.push_back(std::make_unique<SimpleAI>(race.get())); break;
        }
    }
}

// The listeners are bound to this, so the kept ids must be used to remove them before the level
// goes away.
void Level::SubscribeEvents() {
    Framework::EventBus& bus = m_Context.Events;
    m_EventIds.push_back(bus.AddEventListener(IActorLogic_Event::BeingHurt, this, &Level::OnBeingHurt));
    m_EventIds.push_back(bus.AddEventListener(IActorLogic_Event::ShipIsLand, this, &Level::OnShipIsLand));
    m_EventIds.push_back(bus.AddEventListener(IActorLogic_Event::BeingIsCollide, this, &Level::OnBeingIsCollide));
}

void Level::UnsubscribeEvents() {
    Framework::EventBus& bus = m_Context.Events;
    for (int id : m_EventIds) bus.RemoveEventListener(id);
    m_EventIds.clear();
}

// Runs once; later calls return at the flag. Events go first so that nothing raised during the
// teardown comes back into a half-emptied level.
void Level::OnLevelDestroy() {
    if (m_Destroyed) return;
    m_Destroyed = true;
    UnsubscribeEvents();
    // Later timers and build steps of this level do nothing.
    auto& s = LiveSerials();
    s.erase(std::remove(s.begin(), s.end(), m_Serial), s.end());
    for (auto& [uid, planet] : m_PlanetSet.Entries()) planet->Destroy();
    m_PlanetSet.Clear();
    for (auto& [id, race] : m_RaceSet) race->Destroy();
    m_RaceSet.clear();
    // Two passes: every being is destroyed while the registry is still whole, and only then are
    // the pointers moved out to the pool. Merging the loops would let one Destroy run beside
    // entries already given away. Ships follow the same pattern.
    for (auto& [uid, being] : m_BeingSet.Entries()) being->Destroy();
    PoolManager& pool = m_Context.Pool;
    for (auto& [uid, being] : m_BeingSet.Entries()) pool.PushObject(std::move(being));
    m_BeingSet.Clear();
    for (auto& [uid, ship] : m_ShipSet.Entries()) ship->Destroy();
    for (auto& [uid, ship] : m_ShipSet.Entries()) pool.PushObject(std::move(ship));
    m_ShipSet.Clear();
    // Parked objects have already left the registries, so they need their own way back to the
    // pool.
    for (auto& being : m_ParkedBeings) pool.PushObject(std::move(being));
    m_ParkedBeings.clear();
    for (auto& ship : m_ParkedShips) pool.PushObject(std::move(ship));
    m_ParkedShips.clear();
    for (auto& race : m_RetiredRaces) race->Destroy();
    m_AIList.clear();
    // The state machine belongs to the service that made it; the level only holds a pointer and
    // must not use it afterwards.
    if (m_FSM) m_Context.Fsm.DestroyFsm(m_FSM);
    m_FSM = nullptr;
    CurSelectedPlanet = nullptr;
    if (IBattleEntities* entities = BattleServices::Entities()) entities->HideAllEntity();
    // Retired races and ship records stay until the level object itself is dropped.
}

// ---- registries -------------------------------------------------------------------

Planet* Level::CreatePlanet(int32_t configID, Vec3 pos) {
    // The planet is registered before its view is requested, so a lookup by UID works while the
    // view is still loading. The registry owns it and the returned pointer is borrowed.
    const int32_t uid = BattleServices::GenerateUID();
    auto planet = std::make_unique<Planet>();
    planet->SetLastClockwise(true);
    planet->Init(PlanetData(uid, configID, pos), m_Context);
    return m_PlanetSet.Add(uid, std::move(planet));
}

Race* Level::AddRace(std::unique_ptr<Race> race) {
    // Taken before the move, because the unique_ptr is empty once the race is in the set.
    Race* raw = race.get();
    m_RaceSet.emplace_back(raw->ConfigID, std::move(race));
    return raw;
}

Race* Level::CreateRace(int index, int32_t cfgID, int32_t stratNum) {
    auto race = std::make_unique<Race>(cfgID, stratNum, m_Context);
    // The index is the position in the level row's race list, so opponents count from 0. The
    // player's race does not pass through here.
    race->SetColor(index);
    return AddRace(std::move(race));
}

Being* Level::CreateBeing(Race* race) {
    const int32_t uid = BattleServices::GenerateUID();
    // A pooled object is initialised with a fresh UID on each use, so a UID kept from its former
    // life no longer finds it.
    std::unique_ptr<Being> being = m_Context.Pool.PopObject<Being>();
    being->Init(uid, race);
    return m_BeingSet.Add(uid, std::move(being));
}

HeroBeing* Level::CreateHeroBeing(Race* race) {
    const int32_t uid = BattleServices::GenerateUID();
    // Heroes are allocated directly instead of popped from the pool, but they join the same
    // registry, so lookups, events and teardown treat them as any being.
    auto hero = std::make_unique<HeroBeing>();
    hero->Init(uid, race);
    HeroBeing* raw = hero.get();
    m_BeingSet.Add(uid, std::move(hero));
    return raw;
}

Ship* Level::CreateShip(Race* race, Planet* planet) {
    const int32_t uid = BattleServices::GenerateUID();
    std::unique_ptr<Ship> ship = m_Context.Pool.PopObject<Ship>();
    ship->Init(uid, race, planet);
    return m_ShipSet.Add(uid, std::move(ship));
}

// Hands ownership to the caller, or null when no race has this id. The caller decides how long the
// object lives; RetireRace keeps it for code that still points to it.
std::unique_ptr<Race> Level::RemoveRace(int32_t cfgID) {
    for (auto it = m_RaceSet.begin(); it != m_RaceSet.end(); ++it) {
        if (it->first != cfgID) continue;
        std::unique_ptr<Race> race = std::move(it->second);
        m_RaceSet.erase(it);
        return race;
    }
    return nullptr;
}

// Only unregisters: the object stays alive in the returned pointer, ready for ParkBeing. Dropping
// the result frees it at once. RemoveShip works alike.
std::unique_ptr<Being> Level::RemoveBeing(int32_t uid) { return m_BeingSet.Remove(uid); }
std::unique_ptr<Ship> Level::RemoveShip(int32_t uid) { return m_ShipSet.Remove(uid); }

// The Get lookups log an error on a miss and still return null, so callers must check. Where a
// miss is normal, as with stale contacts, the code uses the quiet Find lookups.
Planet* Level::GetPlanet(int32_t uid) const {
    Planet* p = m_PlanetSet.Find(uid);
    if (!p) Framework::Log::Error("找不到星球实例,uid={0}", uid);
    return p;
}

Being* Level::GetBeing(int32_t uid) const {
    Being* b = m_BeingSet.Find(uid);
    if (!b) Framework::Log::Error("找不到生命实例,uid={0}", uid);
    return b;
}

Ship* Level::GetShip(int32_t uid) const {
    Ship* s = m_ShipSet.Find(uid);
    if (!s) Framework::Log::Error("找不到飞船实例,uid={0}", uid);
    return s;
}

// A linear walk, as the set is a short ordered list; null when the race has been removed.
Race* Level::FindRace(int32_t configID) const {
    for (const auto& [id, race] : m_RaceSet)
        if (id == configID) return race.get();
    return nullptr;
}

Race* Level::GetRace(int32_t configID) const {
    Race* r = FindRace(configID);
    if (!r) Framework::Log::Error("找不到种族实例,uid={0}", configID);
    return r;
}

void Level::RetireRace(std::unique_ptr<Race> race) { m_RetiredRaces.push_back(std::move(race)); }
void Level::RetireShipData(std::unique_ptr<ShipData> data) { m_RetiredShipData.push_back(std::move(data)); }
// A parked object stays allocated until the next unpaused UpdateLevel, so pointers held further up
// the current call stack remain usable after its removal.
void Level::ParkBeing(std::unique_ptr<Being> being) { m_ParkedBeings.push_back(std::move(being)); }
void Level::ParkShip(std::unique_ptr<Ship> ship) { m_ParkedShips.push_back(std::move(ship)); }

// ---- events -----------------------------------------------------------------------

void Level::OnBeingHurt(int32_t uid) {
    Being* being = GetBeing(uid);
    // The damage is already in CurHP when the event arrives; this only turns zero or less into a
    // death.
    if (being && being->Data.CurHP <= 0) being->Death();
}

void Level::OnShipIsLand(int32_t shipUID, int32_t planetUID) {
    Ship* ship = GetShip(shipUID);
    Planet* planet = GetPlanet(planetUID);
    if (ship && planet) ship->Land(planet);
}

void Level::OnBeingIsCollide(int32_t beingUID, int32_t otherBeingUID) {
    // For beings 4 and 9, the report (4, 9) is handled and (9, 4) is dropped, so one contact
    // counts once. Equal UIDs are dropped too.
    if (beingUID >= otherBeingUID) return; // the mirrored report
    Being* a = FindBeing(beingUID);
    Being* b = FindBeing(otherBeingUID);
    if (!a || !b) return; // one of them has already left: a stale contact
    // Each raise may end either being; the other is looked up again before it is told.
    if (a->GetRace() == b->GetRace()) {
        a->OnBeingCollide.Invoke(b);
        // Both lookups are repeated because the first raise may have removed either being; the
        // second is skipped when one has gone.
        if ((a = FindBeing(beingUID)) && (b = FindBeing(otherBeingUID))) b->OnBeingCollide.Invoke(a);
        return;
    }
    // The fight is announced before any damage handler runs, while a still has its planet.
    // Listeners may remove beings, hence the fresh lookups afterwards.
    if (a->LocationPlanet())
        if (auto* e = m_Context.ActorEvents()) e->BeingIsFight(a->LocationPlanet()->Data.UID);
    if (!(a = FindBeing(beingUID)) || !(b = FindBeing(otherBeingUID))) return;
    a->OnEnemyBeingCollide.Invoke(b);
    // b hears it even when a died of the meeting: both of a pair are hurt at once.
    b = FindBeing(otherBeingUID);
    // The a passed here may have left the registry during its own raise, so its object must
    // outlive that raise; parking instead of freeing provides for this.
    if (b) b->OnEnemyBeingCollide.Invoke(a);
}

// ---- input ------------------------------------------------------------------------

void Level::SelectPlanet(const std::function<void()>& onSelected) {
    // Polled by the gameplay state; without an installed input, or without a press on a planet
    // this frame, nothing changes.
    IBattleInput* input = BattleServices::Input();
    int uid = 0;
    if (!input || !input->GetMouseClickDown2DPlanet(uid)) return;
    Planet* pressed = m_PlanetSet.Find(uid);
    if (!pressed) return;
    if (!IsPlanerCanSelect(uid)) {
        // The player's own planet, refused: say why where the finger is.
        if (pressed->IsPlayerPlanet() && pressed->IsUnderAttack()) NotePlanet(*pressed, N_("正在交战，不能出兵"));
        return;
    }
    // The old selection is released before the new one is set, so two planets are not marked at
    // once.
    if (CurSelectedPlanet) CurSelectedPlanet->OnPlanetUnSelected();
    OnPlanetIsSelected(uid);
    if (onSelected) onSelected();
}

// True uses up the back action for the battle and records the frame, so other code can tell it was
// spent. Without a running application there is no frame count, and the stored number just grows
// by one.
bool Level::TakeBack() {
    IBattleInput* input = BattleServices::Input();
    if (!input || !input->GetBackDown()) return false;
    const Engine::Application& app = m_Context.App;
    m_BackUsedFrame = app.IsRunning() ? app.Time().frameCount : m_BackUsedFrame + 1;
    return true;
}

bool Level::IsPointerOverPlanet(const Planet& planet) const {
    IBattleInput* input = BattleServices::Input();
    if (!input) return false;
    const Vec3 p = input->GetPointerWorldPosition();
    const float dx = p.x - planet.Data.Position.x, dy = p.y - planet.Data.Position.y;
    const float r = planet.Data.Size * planet.Data.Radius;
    // Compares squares to avoid a root, and the rim counts as inside. With size 2 and radius 2.5,
    // r is 5, so an offset of (3, 4) gives 25 <= 25 and hits.
    return dx * dx + dy * dy <= r * r;
}

// Returns input to its idle state from any stage, and also works with nothing selected.
// CurSelectedPlanet is cleared before the planet is told, so whatever reacts to the call already
// sees no selection.
void Level::CancelSelection() {
    IsAim = false;
    ResetTapAim();
    m_CrewAll = false;
    CacheLoadCrewNum = 0;
    Planet* planet = CurSelectedPlanet;
    CurSelectedPlanet = nullptr;
    // -1 tells the interface that no crew amount is being chosen, as opposed to an amount of 0.
    if (auto* e = m_Context.BattleUIEvents()) e->LoadCrewAmountChange(-1);
    if (!planet) return;
    Framework::Log::Info("取消出兵，星球 {0}", planet->Data.UID);
    // Only the player's own aimed ship: the crew never left the planet.
    if (Ship* ship = planet->CurrentShip(); ship && ship->IsAlive() && Player::IsPlayerRace(ship->GetRace()->ConfigID))
        planet->CancelCurrentShip();
    planet->OnPlanetUnSelected();
}

void Level::LoadCrew(const std::function<void()>& onLoadComplete) {
    IBattleInput* input = BattleServices::Input();
    if (!input) return;
    // TakeBack comes last on purpose: it spends the back action, so it is asked only while the
    // planet is still the player's. A planet lost during the drag cancels without it.
    if (CurSelectedPlanet && (!CurSelectedPlanet->IsPlayerPlanet() || TakeBack())) {
        CancelSelection();
        return;
    }
    if (!input->GetPointerUp()) return;
    // Back over the middle of the planet the view reports no crew: called off.
    if (CurSelectedPlanet && CacheLoadCrewNum > 0) {
        if (auto* e = m_Context.ActorEvents()) e->LoadCrewCompelet();
        if (auto* e = m_Context.BattleUIEvents()) e->LoadCrewAmountChange(-1);
        CurSelectedPlanet->Data.State = PlanetState::Normal;
        // The ship must exist before its crew number can be set, so these two calls keep this
        // order.
        CurSelectedPlanet->SpawnShip();
        CurSelectedPlanet->SetCrewNumForCurShip(CacheLoadCrewNum);
        // With a population of 12, a load of 12 sets the flag and a load of 7 does not.
        // LaunchSelected reads it to decide whether later births board as well.
        m_CrewAll = CacheLoadCrewNum >= CurSelectedPlanet->Data.Population;
        if (onLoadComplete) onLoadComplete();
        return;
    }
    // Let go inside the first step of the drag: nothing loads; show how it is done.
    if (CurSelectedPlanet && CurSelectedPlanet->IsPlayerPlanet() && CurSelectedPlanet->Data.Population > 0)
        NotePlanet(*CurSelectedPlanet, N_("向外拖远一些来装载船员"));
    CancelSelection();
}

void Level::LaunchShip(const std::function<void()>& onLaunchComplete, const std::function<void()>& onCancel) {
    IBattleInput* input = BattleServices::Input();
    Planet* from = CurSelectedPlanet;
    if (!input || !from) return;
    const Ship* ship = from->CurrentShip();
    // The planet may have been captured, or the ship lost or moved out of aiming, since the last
    // frame; any of these ends the aim before input is read.
    const bool gone = !from->IsPlayerPlanet() || !ship || !ship->IsAlive() || ship->Data().State != ShipState::Aim;
    if (gone || TakeBack()) {
        CancelSelection();
        if (onCancel) onCancel();
        return;
    }
    // A negative value means no tapped launch is waiting. While it counts down, pointer input is
    // ignored, yet the check above still lets back or a lost ship cancel it.
    if (m_TapLaunchIn >= 0.f) {
        // A tapped launch: its path stays on screen a moment, then the ship goes.
        const Engine::Application& app = m_Context.App;
        // Without a running application the step handed to the last UpdateLevel is used, so the
        // delay also runs out in headless play.
        m_TapLaunchIn -= app.IsRunning() ? app.Time().deltaTime : m_FrameDelta;
        if (m_TapLaunchIn > 0.f) return;
        ResetTapAim();
        LaunchSelected(*from);
        if (onLaunchComplete) onLaunchComplete();
        return;
    }
    if (input->GetPointerDown() && !input->IsPointerOverUI()) {
        if (IsPointerOverPlanet(*from)) {
            // Pressing the source planet is the start of a new move from it.
            CancelSelection();
            // The fresh selection is made only if the planet still qualifies; one that came under
            // attack stays unselected. Either way onCancel takes the state back to selecting.
            if (IsPlanerCanSelect(from->Data.UID)) OnPlanetIsSelected(from->Data.UID);
            if (onCancel) onCancel();
            return;
        }
        // From here until the release the ship follows the pointer, even across the interface,
        // because only the press is tested against it.
        IsAim = true;
        AimAtPointer(*from);
    } else if (IsAim) {
        AimAtPointer(*from);
    }
    // A release without an aiming press is ignored, such as one whose press landed on the
    // interface.
    if (input->GetPointerUp() && IsAim) {
        IsAim = false;
        // Letting go over the source planet calls the launch off, and unlike a press there it does
        // not select the planet again.
        if (IsPointerOverPlanet(*from)) {
            CancelSelection();
            if (onCancel) onCancel();
            return;
        }
        // m_TapReachable is current here: IsAim was set, so AimAtPointer has already run for this
        // target in the same call.
        if (Planet* target = TapTarget(*from)) {
            if (!m_TapReachable) {
                // No direction lands there: nothing flies, the ship waits for another aim.
                Framework::Log::Info("点击的星球 {0} 无法到达，不出发", target->Data.UID);
                NotePlanet(*target, N_("从这里飞不到那里"));
                return;
            }
            // The launch itself happens in a later call, once the countdown above reaches zero.
            m_TapLaunchIn = kTapShowSeconds;
            return;
        }
        ResetTapAim();
        LaunchSelected(*from);
        if (onLaunchComplete) onLaunchComplete();
    }
}

void Level::LaunchSelected(Planet& from) {
    // Past the "all" mark the player asked for the whole planet: births since then go too.
    if (m_CrewAll) from.SetCrewNumForCurShip(from.Data.Population);
    m_CrewAll = false;
    from.LaunchShip();
    CurSelectedPlanet = nullptr;
}

// Null means free aim: no planet under the pointer, or the source planet itself, which cannot be
// its own target.
Planet* Level::TapTarget(const Planet& from) const {
    IBattleInput* input = BattleServices::Input();
    int uid = -1;
    if (!input || !input->GetPlanetUnderPointer(uid) || uid == from.Data.UID) return nullptr;
    return m_PlanetSet.Find(uid);
}

// Picks between two ways of aiming: over another planet the ship turns to the direction found for
// it, anywhere else it follows the pointer.
void Level::AimAtPointer(Planet& from) {
    Ship* ship = from.CurrentShip();
    Planet* target = TapTarget(from);
    if (!target || !ship) {
        // Forgetting the target makes a return to the same planet search again, since the battle
        // has moved on in the meantime.
        m_TapTargetUID = -1;
        from.AimLaunchDir();
        return;
    }
    // The search runs once per planet the finger comes to, not every frame.
    if (target->Data.UID != m_TapTargetUID) {
        m_TapTargetUID = target->Data.UID;
        const TapAimResult aim = TapAim::Find(*this, ship->Data(), *target);
        m_TapReachable = aim.Reachable;
        m_TapDirection = aim.Direction;
    }
    // With no direction that lands there, the ship goes on following the pointer, and the release
    // then shows the note instead of launching.
    if (m_TapReachable) ship->RotateShip(m_TapDirection);
    else from.AimLaunchDir();
}

void Level::ResetTapAim() {
    // -1 stands for no target, so the next planet under the pointer starts a new search.
    m_TapTargetUID = -1;
    m_TapReachable = false;
    m_TapLaunchIn = -1.f;
}

void Level::NotePlanet(const Planet& planet, const char* text) {
    Framework::Log::Info("星球 {0} 提示：{1}", planet.Data.UID, text);
    m_LastNote.PlanetUID = planet.Data.UID;
    m_LastNote.Text = text;
    // The count rises even when planet and text repeat, so a reader can tell a new note from the
    // old one.
    ++m_LastNote.Count;
    if (BattleServices::ShowPlanetNote) BattleServices::ShowPlanetNote(planet.Data.UID, text);
}

bool Level::IsPlanerCanSelect(int32_t uid) const {
    const Planet* planet = GetPlanet(uid);
    // An unknown UID counts as not selectable, and GetPlanet logs it. A planet under attack is
    // refused although it is still the player's.
    return planet && planet->IsPlayerPlanet() && !planet->IsUnderAttack();
}

void Level::OnPlanetIsSelected(int32_t uid) {
    Planet* planet = GetPlanet(uid);
    if (!planet) return;
    CurSelectedPlanet = planet;
    planet->OnPlanetSelected();
}

// ---- ticks ------------------------------------------------------------------------

void Level::UpdateLevel(float deltaTime) {
    // A negative step asks for the application's frame time, or 1/60 of a second when none is
    // running. Zero or more is taken as given.
    if (deltaTime < 0.f) {
        const Engine::Application& app = m_Context.App;
        deltaTime = app.IsRunning() ? app.Time().deltaTime : 1.f / 60.f;
    }
    // Stored before the pause check, so LaunchShip's countdown has the latest step even when the
    // battle is held.
    m_FrameDelta = deltaTime;
    if (IsPaused()) return; // whoever ticks, a held battle does not advance
    // Beings and ships removed during the last frame go back to the pool now.
    PoolManager& pool = m_Context.Pool;
    for (auto& being : m_ParkedBeings) pool.PushObject(std::move(being));
    m_ParkedBeings.clear();
    for (auto& ship : m_ParkedShips) pool.PushObject(std::move(ship));
    m_ParkedShips.clear();

    // A race may remove itself (or another) during the walk: walk a snapshot and skip
    // the removed, so no race is skipped or ticked twice.
    m_UpdateOrder.clear();
    for (auto& [id, race] : m_RaceSet) m_UpdateOrder.push_back(race.get());
    // The snapshot holds raw pointers, so a race removed during the walk must stay allocated for
    // IsRemoved to be read; the retired list provides for that.
    for (Race* race : m_UpdateOrder)
        if (!race->IsRemoved()) race->UpdateLogic();
    // The opponents' own cost is measured (the planning one has a budget per frame).
    const auto opponentsStart = std::chrono::steady_clock::now();
    // AIs act after all races have ticked, so they decide on this tick's state.
    for (size_t i = 0; i < m_AIList.size(); ++i) m_AIList[i]->Update();
    m_OpponentSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - opponentsStart).count();
}

void Level::AddPauseReason(PauseReason reason) {
    if (m_Destroyed || m_Pauses.Has(reason)) return;
    Framework::Log::Debug("关卡暂停原因 +{0}", PauseReasonName(reason));
    // Before the build ends the reason is only recorded, since races and views may not exist yet;
    // FinishBuild applies it.
    if (m_Pauses.Add(reason) && m_Built) FreezeBattle();
}

void Level::RemovePauseReason(PauseReason reason) {
    if (m_Destroyed || !m_Pauses.Has(reason)) return;
    Framework::Log::Debug("关卡暂停原因 -{0}", PauseReasonName(reason));
    // A reason lifted during the build needs no thaw, because nothing has been frozen yet.
    if (m_Pauses.Remove(reason) && m_Built) ThawBattle();
}

// Both calls work on one shared reason, so two pauses are undone by one resume, and a resume
// leaves holds for other reasons in place.
void Level::PauseLevel() { AddPauseReason(PauseReason::TutorialLesson); }

void Level::ResumeLevel() { RemovePauseReason(PauseReason::TutorialLesson); }

// The gameplay state hears the change (LevelPause / LevelResume) and stops or
// resumes taking the player's input.
void Level::FreezeBattle() {
    // The event goes out last, so its listeners find races and views already stopped. ThawBattle
    // keeps the same order.
    for (auto& [id, race] : m_RaceSet) race->PauseLogic();
    if (IBattleEntities* entities = BattleServices::Entities()) entities->PauseAllEntity();
    if (ICommonLogic* events = m_Context.CommonEvents()) events->LevelPause();
}

void Level::ThawBattle() {
    for (auto& [id, race] : m_RaceSet) race->ResumeLogic();
    if (IBattleEntities* entities = BattleServices::Entities()) entities->ResumeAllEntity();
    if (ICommonLogic* events = m_Context.CommonEvents()) events->LevelResume();
}

// ---- queries ----------------------------------------------------------------------

float Level::CameraRange() const {
    const GameConfig::Common::Level* row = BattleConfig::LevelRow(ConfigID);
    return row ? row->CameraRange : 0.f;
}

float Level::LevelRange() const {
    const GameConfig::Common::Level* row = BattleConfig::LevelRow(ConfigID);
    // A missing row gives 0 instead of an error, as CameraRange does.
    return row ? row->LevelRange : 0.f;
}

// A single planet that is not the player's makes this false. With no planets at all the loop finds
// none and the answer is true.
bool Level::CheckIskWin() const {
    for (const auto& [uid, planet] : m_PlanetSet.Entries())
        if (!planet->IsPlayerPlanet()) return false;
    return true;
}

// Looks at the races left, not at planets, so it can be true while some planets are still unowned.
bool Level::IsOnlyPlayer() const { return m_RaceSet.size() == 1 && Player::IsPlayerRace(m_RaceSet.front().first); }

Planet* Level::GetPlayerInitPlanet() const {
    Race* player = FindRace(Player::GetPlayerRaceCfgID());
    // Reads the race's present list, so it gives null once the player holds no planet or the race
    // itself is gone.
    return player && !player->PlanetList.empty() ? player->PlanetList.front() : nullptr;
}

bool Level::IsLastLevel() const {
    // A level outside the table (a quick battle) leads to no next level either.
    const auto& levels = BattleConfig::Levels();
    // This also catches an empty table, where none_of is true, so back() below is reached only
    // with at least one row.
    if (std::none_of(levels.begin(), levels.end(), [this](const auto* row) { return row->ID == ConfigID; }))
        return true;
    return levels.back()->ID == ConfigID;
}

int32_t Level::GetNextLevelID() const {
    const auto& levels = BattleConfig::Levels();
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i]->ID == ConfigID) return i + 1 < levels.size() ? levels[i + 1]->ID : ConfigID;
    return ConfigID;
}

bool Level::IsGuideLevel() const {
    const GameConfig::Common::Level* row = BattleConfig::LevelRow(ConfigID);
    return row && !row->GuideStart.empty();
}

// Scans the planets in registry order without a candidate list: this runs every
// opponent decision, and must not allocate.
template <class Pred>
Planet* Level::NearestWhere(Vec3 position, Pred pred) const {
    // Stays null when no planet passes pred, so callers must handle a missing result.
    Planet* best = nullptr;
    float bestDist = 0.f;
    for (const auto& [uid, planet] : m_PlanetSet.Entries()) {
        Planet* p = planet.get();
        if (!pred(p)) continue;
        const float d = DistanceTo(p, position); // the first of equals wins, as a stable sort would give
        if (!best || d < bestDist) {
            best = p;
            bestDist = d;
        }
    }
    return best;
}

Planet* Level::GetNearestPlanet(Vec3 position) const {
    // Every planet qualifies, so asking from a planet's own position returns that planet.
    return NearestWhere(position, [](Planet*) { return true; });
}

Vec3 Level::GetNearestPlanetPos(Vec3 position) const {
    Planet* p = GetNearestPlanet(position);
    // Without planets the result is the zero vector, which reads the same as a planet at the
    // origin.
    return p ? p->Data.Position : Vec3{};
}

Planet* Level::GetNearestEmptyPlanet(Vec3 position) const {
    return NearestWhere(position, [](Planet* p) { return p->Owner() == nullptr; });
}

Planet* Level::GetNearestEnemyPlanetPos(const Race* self, Vec3 position) const {
    // Unowned planets count as well, because their null owner differs from self.
    return NearestWhere(position, [self](Planet* p) { return p->Owner() != self; });
}

Vec3 Level::GetFarthestPlanetPos(Vec3 position) const {
    Planet* best = nullptr;
    float bestDist = 0.f;
    for (const auto& [uid, planet] : m_PlanetSet.Entries()) {
        const float d = DistanceTo(planet.get(), position);
        // The strict comparison keeps the first of equally far planets, matching the tie rule of
        // the nearest search.
        if (!best || d > bestDist) {
            best = planet.get();
            bestDist = d;
        }
    }
    return best ? best->Data.Position : Vec3{};
}

// Draws an angle over the full turn and a distance between 10 and the level range, which keeps
// planets off the centre. Angle 0 with radius 15 gives (15, 0, 0).
Vec3 Level::GetRandomPos() const {
    const float angle = Engine::Random::Range(0.f, 6.2831855f);
    const float radius = Engine::Random::Range(10.f, LevelRange());
    return {std::cos(angle) * radius, std::sin(angle) * radius, 0.f};
}

} // namespace GameLogic
