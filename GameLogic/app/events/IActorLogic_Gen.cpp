/*
 * Turns calls on the battle-object interface into event-bus sends. Each method pairs its id with
 * its own arguments, and the types and order of those arguments form the payload shape that a
 * listener's handler has to match.
 */
#include "GameLogic/app/events/IActorLogic_Gen.h"

#include "Framework/event/EventDispatcher.h"
#include "GameLogic/app/events/IActorLogic_Event.h"

namespace GameLogic {

// The move travels as one Vector2, not as two floats, so a handler takes a single vector
// parameter.
void IActorLogic_Gen::PlayerMoveInput(Engine::Vector2 move) { _dispatcher.Send(IActorLogic_Event::PlayerMoveInput, move); }
void IActorLogic_Gen::BeingIsDead() { _dispatcher.Send(IActorLogic_Event::BeingIsDead); }
void IActorLogic_Gen::BeingHurt(int uid) { _dispatcher.Send(IActorLogic_Event::BeingHurt, uid); }
void IActorLogic_Gen::ShipLaunch(int shipUID) { _dispatcher.Send(IActorLogic_Event::ShipLaunch, shipUID); }
// Ship first, planet second: both are ints, so swapping them would still compile and quietly hand
// listeners the wrong UIDs.
void IActorLogic_Gen::ShipIsLand(int shipUID, int planetUID) { _dispatcher.Send(IActorLogic_Event::ShipIsLand, shipUID, planetUID); }
void IActorLogic_Gen::BeingIsCollide(int uid, int other) { _dispatcher.Send(IActorLogic_Event::BeingIsCollide, uid, other); }
void IActorLogic_Gen::BeingIsFight(int planetUID) { _dispatcher.Send(IActorLogic_Event::BeingIsFight, planetUID); }
void IActorLogic_Gen::LoadCrewCompelet() { _dispatcher.Send(IActorLogic_Event::LoadCrewCompelet); }
void IActorLogic_Gen::PlanetSelected(int uid) { _dispatcher.Send(IActorLogic_Event::PlanetSelected, uid); }
void IActorLogic_Gen::PlanetUnSelected(int uid) { _dispatcher.Send(IActorLogic_Event::PlanetUnSelected, uid); }
// Sends no payload, so it suits handlers without parameters; the overload below uses the same id
// with one int.
void IActorLogic_Gen::PlanetOwnerChanged() { _dispatcher.Send(IActorLogic_Event::PlanetOwnerChanged); }
void IActorLogic_Gen::PlanetOwnerChanged(int uid) { _dispatcher.Send(IActorLogic_Event::PlanetOwnerChanged, uid); }
void IActorLogic_Gen::PlanetBattleStateChanged(int uid) { _dispatcher.Send(IActorLogic_Event::PlanetBattleStateChanged, uid); }
void IActorLogic_Gen::FactoryBuildComplete(int uid) { _dispatcher.Send(IActorLogic_Event::FactoryBuildComplete, uid); }

} // namespace GameLogic
