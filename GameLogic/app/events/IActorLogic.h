#pragma once
// IActorLogic: how battle objects send their events (planets, beings, ships and
// their views). Get the registered sender with GameEvent::Get<IActorLogic>().
#include "Engine/math/Vector.h"

namespace GameLogic {

class IActorLogic {
public:
    virtual ~IActorLogic() = default;
    virtual void PlayerMoveInput(Engine::Vector2 move) = 0;
    virtual void BeingIsDead() = 0;
    virtual void BeingHurt(int uid) = 0;
    virtual void ShipLaunch(int shipUID) = 0;
    virtual void ShipIsLand(int shipUID, int planetUID) = 0;
    virtual void BeingIsCollide(int uid, int other) = 0;
    virtual void BeingIsFight(int planetUID) = 0;
    // Spelled as in the design documents, where the game knows it by this name.
    virtual void LoadCrewCompelet() = 0;
    virtual void PlanetSelected(int uid) = 0;
    virtual void PlanetUnSelected(int uid) = 0;
    // Sent twice on an owner change: without payload first, then with the planet UID.
    virtual void PlanetOwnerChanged() = 0;
    virtual void PlanetOwnerChanged(int uid) = 0;
    virtual void PlanetBattleStateChanged(int uid) = 0;
    virtual void FactoryBuildComplete(int uid) = 0;
};

} // namespace GameLogic
