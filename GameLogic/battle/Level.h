#pragma once
// Level: one running battle. Built from a TbLevel row (planets, races, starting
// beings), it owns every planet, race, being and ship of the battle keyed by id,
// routes the views' events (landings, contacts, hurts) to the rules, ticks the races
// and the computer opponents once per frame, and turns the player's taps into
// selection, crew loading and launches. At most one exists at a time. Keeps the
// BattleContext it is started with and hands it to its races and planets (beings
// and ships take it from their race).
#include "GameLogic/battle/BattleContext.h"
#include "GameLogic/battle/BattleVector.h"
#include "GameLogic/battle/PauseReasons.h"
#include "GameLogic/battle/UidMap.h"
#include "GameLogic/battle/ai/OpponentDifficulty.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Framework {
template <class TOwner>
class Fsm;
}

namespace GameLogic {

class Being;
class HeroBeing;
class Planet;
class Race;
class Ship;
class IOpponent;
struct ShipData;

class Level {
public:
    Level(int32_t configID, const BattleContext& context);
    // With the process's services (BattleContext::Process).
    explicit Level(int32_t configID);
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // The level being played (set by the level manager, and by tests); null otherwise.
    static Level* Current() { return s_Current; }
    static void SetCurrent(Level* level) { s_Current = level; }

    // Build: planets (awaiting each view), races, home planets, event handlers, camera,
    // then the state machine. `done` runs when the build has finished (it may run at
    // once when no view is asynchronous). A level destroyed meanwhile stops building.
    void OnLevelBuild(const std::function<void()>& done = {});
    void LaunchGamePlayFsm();
    // One computer opponent per computer race, of the level's difficulty.
    void SetAI();
    // How the computer races play (Normal unless set before SetAI).
    void SetDifficulty(OpponentDifficulty difficulty) { m_Difficulty = difficulty; }
    OpponentDifficulty Difficulty() const { return m_Difficulty; }
    void OnLevelDestroy();

    // Registries.
    Planet* CreatePlanet(int32_t configID, Vec3 pos);
    // stratNum: spelled as in the design documents.
    Race* CreateRace(int index, int32_t cfgID, int32_t stratNum);
    Race* AddRace(std::unique_ptr<Race> race); // registers under its ConfigID
    Being* CreateBeing(Race* race);
    HeroBeing* CreateHeroBeing(Race* race);
    Ship* CreateShip(Race* race, Planet* planet);
    std::unique_ptr<Race> RemoveRace(int32_t cfgID);
    std::unique_ptr<Being> RemoveBeing(int32_t uid);
    std::unique_ptr<Ship> RemoveShip(int32_t uid);
    Planet* GetPlanet(int32_t uid) const;
    Being* GetBeing(int32_t uid) const;
    Ship* GetShip(int32_t uid) const;
    Race* GetRace(int32_t configID) const;
    // Silent lookups (no error line) for callers that expect a miss.
    Being* FindBeing(int32_t uid) const { return m_BeingSet.Find(uid); }
    Race* FindRace(int32_t configID) const;

    // Keeps objects that left play alive until the level ends, so late callers
    // (a computer opponent of a dead race, a ship view fading out) never see freed memory.
    void RetireRace(std::unique_ptr<Race> race);
    void RetireShipData(std::unique_ptr<ShipData> data);
    // A removed being waits here until the next UpdateLevel, then goes to the pool.
    void ParkBeing(std::unique_ptr<Being> being);
    void ParkShip(std::unique_ptr<Ship> ship);

    // Event handlers (subscribed at the end of the build, unsubscribed at destroy).
    void OnBeingHurt(int32_t uid);
    void OnShipIsLand(int32_t shipUID, int32_t planetUID);
    void OnBeingIsCollide(int32_t beingUID, int32_t otherBeingUID);

    // Per-frame input operations. A crew drag released back over the middle of its
    // planet (no crew counted there), the back
    // action (Esc, right button, the system back) or the planet changing hands
    // cancels: the crew stays, an aimed ship goes, the selection ends (onCancel).
    // A launch takes a tap outside the source planet; pressing the source planet
    // instead cancels and starts a new crew drag there.
    void SelectPlanet(const std::function<void()>& onSelected);
    void LoadCrew(const std::function<void()>& onLoadComplete);
    void LaunchShip(const std::function<void()>& onLaunchComplete, const std::function<void()>& onCancel);
    void CancelSelection();
    // The pointer is over this planet's body (the area a tap selects it by).
    bool IsPointerOverPlanet(const Planet& planet) const;
    // A release over another planet aims the launch at it (TapAim): the path is shown
    // for kTapShowSeconds, then the ship goes; a planet no direction reaches gets a
    // note and the ship stays aimed.
    static constexpr float kTapShowSeconds = 0.45f;
    bool IsTapLaunchPending() const { return m_TapLaunchIn >= 0.f; }
    // A note at a planet (BattleServices::ShowPlanetNote); the last one is kept for tests.
    void NotePlanet(const Planet& planet, const char* text);
    struct Note {
        int32_t PlanetUID = -1;
        std::string Text;
        int Count = 0;
    };
    const Note& LastNote() const { return m_LastNote; }
    // The frame whose back action the battle used (the HUD leaves that one alone).
    uint64_t BackUsedFrame() const { return m_BackUsedFrame; }

    // Spelled as in the design documents, where the game knows it by this name.
    bool IsPlanerCanSelect(int32_t uid) const;
    void OnPlanetIsSelected(int32_t uid);
    bool HasSelectedPlanet() const { return CurSelectedPlanet != nullptr; }

    // Ticks.
    // Ticks races, then opponents. deltaTime: game seconds of this frame; negative
    // takes the application's frame time (1/60 s when no application runs).
    void UpdateLevel(float deltaTime = -1.f);
    // Pause as a set of reasons: the battle freezes when the first reason is added
    // and thaws when the last is removed, in whatever order they come. A reason added
    // again, or removed when not held, changes nothing.
    void AddPauseReason(PauseReason reason);
    void RemovePauseReason(PauseReason reason);
    bool HasPauseReason(PauseReason reason) const { return m_Pauses.Has(reason); }
    const PauseReasons& Pauses() const { return m_Pauses; }
    // The tutorial steps' pause (PauseReason::TutorialLesson).
    void PauseLevel();
    void ResumeLevel();
    bool IsPaused() const { return m_Pauses.Any(); }

    // Queries.
    float CameraRange() const;
    float LevelRange() const;
    // Spelled as in the design documents, where the game knows it by this name.
    bool CheckIskWin() const;
    bool IsOnlyPlayer() const;
    Planet* GetPlayerInitPlanet() const;
    bool IsLastLevel() const;
    int32_t GetNextLevelID() const;
    bool IsGuideLevel() const;
    Planet* GetNearestPlanet(Vec3 position) const;
    Vec3 GetNearestPlanetPos(Vec3 position) const;
    Planet* GetNearestEmptyPlanet(Vec3 position) const;
    Planet* GetNearestEnemyPlanetPos(const Race* self, Vec3 position) const;
    Vec3 GetFarthestPlanetPos(Vec3 position) const;
    Vec3 GetRandomPos() const;

    int32_t ConfigID;
    std::string Name;
    Planet* CurSelectedPlanet = nullptr;
    int32_t CacheLoadCrewNum = 0;
    bool IsAim = false;

    const UidMap<Planet>& PlanetSet() const { return m_PlanetSet; }
    const std::vector<std::pair<int32_t, std::unique_ptr<Race>>>& RaceSet() const { return m_RaceSet; }
    const UidMap<Being>& BeingSet() const { return m_BeingSet; }
    const UidMap<Ship>& ShipSet() const { return m_ShipSet; }
    const std::vector<std::unique_ptr<IOpponent>>& AIList() const { return m_AIList; }
    Framework::Fsm<Level>* Fsm() const { return m_FSM; }
    // The session and services this level was started with.
    const BattleContext& Context() const { return m_Context; }
    // The state names of the level's machine, in order ("GameLogic.LevelStart", ...).
    static const std::vector<std::string>& StateNames();
    // Seconds of game time of the running frame (the computer opponents advance by it).
    float FrameDeltaTime() const { return m_FrameDelta; }
    void SetFrameDeltaTime(float dt) { m_FrameDelta = dt; }
    // Wall seconds the computer opponents took in the last UpdateLevel (benchmarks).
    double OpponentSeconds() const { return m_OpponentSeconds; }

private:
    void CreateFsm();
    void FreezeBattle();
    void ThawBattle();
    void BuildLevelBGSize();
    void BuildConstPlanetMap(size_t index, std::function<void()> next);
    void BuildRandomPlanetMap(int remaining, std::function<void()> next);
    void FinishBuild();
    void SubscribeEvents();
    void UnsubscribeEvents();
    template <class Pred>
    Planet* NearestWhere(Vec3 position, Pred pred) const;
    bool TakeBack();                 // the back action this frame, marked as used
    void AimAtPointer(Planet& from); // toward the finger, or at the planet under it
    Planet* TapTarget(const Planet& from) const;
    void ResetTapAim();
    void LaunchSelected(Planet& from);

    static inline Level* s_Current = nullptr;

public:
    // True while the level with this serial exists: timers and build steps check it.
    static bool IsLive(uint64_t serial);
    uint64_t Serial() const { return m_Serial; }

private:
    // First: everything below (races, beings, ships, states) may use it while it goes.
    const BattleContext m_Context;
    Framework::Fsm<Level>* m_FSM = nullptr; // owned by the state-machine service
    std::vector<std::unique_ptr<IOpponent>> m_AIList;
    OpponentDifficulty m_Difficulty = OpponentDifficulty::Normal;
    UidMap<Planet> m_PlanetSet;
    uint64_t m_BackUsedFrame = 0;
    std::vector<std::pair<int32_t, std::unique_ptr<Race>>> m_RaceSet; // insertion order
    UidMap<Being> m_BeingSet;
    UidMap<Ship> m_ShipSet;

    std::vector<std::unique_ptr<Race>> m_RetiredRaces;
    std::vector<std::unique_ptr<ShipData>> m_RetiredShipData;
    std::vector<Race*> m_UpdateOrder; // reused every frame
    std::vector<std::unique_ptr<Being>> m_ParkedBeings;
    std::vector<std::unique_ptr<Ship>> m_ParkedShips;
    std::vector<int> m_EventIds;
    uint64_t m_Serial; // identifies this level to callbacks that may outlive it
    float m_FrameDelta = 1.f / 60.f;
    PauseReasons m_Pauses;
    bool m_Built = false; // reasons added before the build freeze it when it ends
    double m_OpponentSeconds = 0.0;
    bool m_Destroyed = false;
    // The search for the planet under the finger, kept while it stays there.
    int32_t m_TapTargetUID = -1;
    bool m_TapReachable = false;
    Vec2 m_TapDirection;
    float m_TapLaunchIn = -1.f; // >= 0: a tapped launch waits this long, showing its path
    bool m_CrewAll = false;     // the loaded crew was the whole planet
    Note m_LastNote;
};

} // namespace GameLogic
