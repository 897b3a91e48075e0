#pragma once
// FactoryRaceScript: the shared body of InsectRace and MachineRace. Their beings only
// fight and land; the race grows from a factory with a view that it builds on every
// planet it takes (5 seconds of building, then a 3-second tick). Owns its factories,
// keyed by the factory view's UID; a lost planet loses its factory. Listens on its
// race's event bus.
#include "GameLogic/battle/BattleVector.h"
#include "GameLogic/battle/races/IRaceAbility.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Framework {
class EventBus;
}

namespace GameLogic {

class Being;
class Factory;
class Planet;

class FactoryRaceScript : public IRaceAbility {
public:
    ~FactoryRaceScript() override;
    void Setup(Race* race) override;
    void Pause() override;
    void Resume() override;
    void Unload() override;

    void SetupBeingAbility(Being* being);
    void CreateFactory(Planet* planet);
    void DestroyFactory(Planet* planet);
    void DestroyAllFactory();
    void SpawnFactoryEntity(int32_t uid, Vec3 factoryPos, Quat factoryRot);
    void OnFactoryBuildComplete(int32_t uid);

    const std::map<int32_t, std::unique_ptr<Factory>>& Factories() const { return m_FactorysInPlanet; }

    static constexpr const char* FactoryAsset = "FactoryEntity";

protected:
    FactoryRaceScript(float surfaceOffset, std::string spriteName, bool heroFactory);

private:
    std::map<int32_t, std::unique_ptr<Factory>> m_FactorysInPlanet;
    float m_SurfaceOffset;
    std::string m_SpriteName;
    bool m_HeroFactory;
    Framework::EventBus* m_Events = nullptr; // set with the listener
    int m_BuildCompleteListener = 0;
};

} // namespace GameLogic
