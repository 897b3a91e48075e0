#pragma once
// IActorLogic_Gen: the IActorLogic sender registered on the event bus (logic group).
// Every method sends its event id with exactly its arguments, in order, through
// the bus's dispatcher (not owned) and does nothing else.
#include "GameLogic/app/events/IActorLogic.h"

namespace Framework {
class EventDispatcher;
}

namespace GameLogic {

class IActorLogic_Gen final : public IActorLogic {
public:
    explicit IActorLogic_Gen(Framework::EventDispatcher& dispatcher) : _dispatcher(dispatcher) {}

    void PlayerMoveInput(Engine::Vector2 move) override;
    void BeingIsDead() override;
    void BeingHurt(int uid) override;
    void ShipLaunch(int shipUID) override;
    void ShipIsLand(int shipUID, int planetUID) override;
    void BeingIsCollide(int uid, int other) override;
    void BeingIsFight(int planetUID) override;
    void LoadCrewCompelet() override;
    void PlanetSelected(int uid) override;
    void PlanetUnSelected(int uid) override;
    void PlanetOwnerChanged() override;
    void PlanetOwnerChanged(int uid) override;
    void PlanetBattleStateChanged(int uid) override;
    void FactoryBuildComplete(int uid) override;

private:
    Framework::EventDispatcher& _dispatcher;
};

} // namespace GameLogic
