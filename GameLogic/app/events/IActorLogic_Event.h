#pragma once
// IActorLogic_Event: the event-bus ids of battle objects and their views, one per event, interned from
// "IActorLogic_Event.<Field>" when the program starts. Ids are process-local: never store them.

namespace GameLogic {

class IActorLogic_Event {
public:
    static const int PlayerMoveInput;
    static const int BeingIsDead;
    static const int BeingHurt;
    static const int ShipLaunch;
    static const int ShipIsLand;
    static const int BeingIsCollide;
    static const int BeingIsFight;
    static const int LoadCrewCompelet;
    static const int PlanetSelected;
    static const int PlanetUnSelected;
    static const int PlanetOwnerChanged;
    static const int PlanetBattleStateChanged;
    static const int FactoryBuildComplete;
};

} // namespace GameLogic
