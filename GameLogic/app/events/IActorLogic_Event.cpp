/*
 * Gives each battle-object event its bus id by interning a fixed string during static
 * initialization. The order of that initialization across source files is not defined, so another
 * file's static initializer that reads one of these ids may still see 0.
 */
#include "GameLogic/app/events/IActorLogic_Event.h"

#include "GameLogic/app/events/GameEvent.h"

namespace GameLogic {

// The id follows from the string and not from the field, so two fields given the same text would
// share one id and mix their events.
const int IActorLogic_Event::PlayerMoveInput = GameEvent::Intern("IActorLogic_Event.PlayerMoveInput");
const int IActorLogic_Event::BeingIsDead = GameEvent::Intern("IActorLogic_Event.BeingIsDead");
const int IActorLogic_Event::BeingHurt = GameEvent::Intern("IActorLogic_Event.BeingHurt");
const int IActorLogic_Event::ShipLaunch = GameEvent::Intern("IActorLogic_Event.ShipLaunch");
const int IActorLogic_Event::ShipIsLand = GameEvent::Intern("IActorLogic_Event.ShipIsLand");
const int IActorLogic_Event::BeingIsCollide = GameEvent::Intern("IActorLogic_Event.BeingIsCollide");
const int IActorLogic_Event::BeingIsFight = GameEvent::Intern("IActorLogic_Event.BeingIsFight");
const int IActorLogic_Event::LoadCrewCompelet = GameEvent::Intern("IActorLogic_Event.LoadCrewCompelet");
const int IActorLogic_Event::PlanetSelected = GameEvent::Intern("IActorLogic_Event.PlanetSelected");
const int IActorLogic_Event::PlanetUnSelected = GameEvent::Intern("IActorLogic_Event.PlanetUnSelected");
// Both PlanetOwnerChanged overloads send under this one id, so listeners tell them apart by
// payload shape.
const int IActorLogic_Event::PlanetOwnerChanged = GameEvent::Intern("IActorLogic_Event.PlanetOwnerChanged");
const int IActorLogic_Event::PlanetBattleStateChanged = GameEvent::Intern("IActorLogic_Event.PlanetBattleStateChanged");
const int IActorLogic_Event::FactoryBuildComplete = GameEvent::Intern("IActorLogic_Event.FactoryBuildComplete");

} // namespace GameLogic
