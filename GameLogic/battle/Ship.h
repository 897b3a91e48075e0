#pragma once
// Ship: carries crew from one planet of its race to another. Aimed beside its home
// planet, launched with its crew, flown by its view, and removed when it lands.
// Owns its ShipData (retired to the level on Destroy when a view was shown for it,
// reused otherwise);
// crew, race and the level's BattleContext (taken from the race at Init) are
// referenced. Ships are pooled.
#include "GameLogic/app/pool/PoolObject.h"
#include "GameLogic/battle/ShipData.h"

#include <memory>
#include <vector>

namespace GameLogic {

struct BattleContext;
class Being;
class Planet;
class Race;

class Ship : public PoolObject {
public:
    Ship() = default;
    ~Ship() override;

    void Init(int32_t uid, Race* race, Planet* planet);
    void SetupSkin();
    void SpawnEntity();
    void RotateShipWithMouse();
    void RotateShip(Vec2 direction);
    void SetRegisterCrewNum(int num) { m_Data->RegisterCrewCount = num; }
    void LoadCrew(Being* crew) { CrewList.push_back(crew); }
    void Launch();
    // landPanet: spelled as in the design documents.
    void Land(Planet* landPanet);
    void RemoveShip();
    // Forgets the race and hands the record to the level (the caller pools the object).
    void Destroy();

    ShipData& Data() { return *m_Data; }
    const ShipData& Data() const { return *m_Data; }
    Race* GetRace() const { return m_Race; }
    bool IsAlive() const { return m_Race != nullptr; }

    std::vector<Being*> CrewList;

private:
    std::unique_ptr<ShipData> m_Data = std::make_unique<ShipData>();
    const BattleContext* m_Context = nullptr;
    Race* m_Race = nullptr;
    bool m_ViewShown = false; // this life's record was handed to a view
};

} // namespace GameLogic
