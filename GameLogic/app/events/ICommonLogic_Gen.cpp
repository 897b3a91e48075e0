/*
 * Forwards level flow, money and purchase events to the event bus, each under its own id except
 * the two purchase overloads, which share one.
 */
#include "GameLogic/app/events/ICommonLogic_Gen.h"

#include "Framework/event/EventDispatcher.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"

namespace GameLogic {

void ICommonLogic_Gen::GameComplete() { _dispatcher.Send(ICommonLogic_Event::GameComplete); }
void ICommonLogic_Gen::LevelWin() { _dispatcher.Send(ICommonLogic_Event::LevelWin); }
void ICommonLogic_Gen::LevelPause() { _dispatcher.Send(ICommonLogic_Event::LevelPause); }
void ICommonLogic_Gen::LevelResume() { _dispatcher.Send(ICommonLogic_Event::LevelResume); }
void ICommonLogic_Gen::LevelLose() { _dispatcher.Send(ICommonLogic_Event::LevelLose); }
// The changed value precedes the old one. Both are ints, so the compiler would not notice a swap
// here or in a handler.
void ICommonLogic_Gen::MoneyChanged(int changedValue, int oldValue) { _dispatcher.Send(ICommonLogic_Event::MoneyChanged, changedValue, oldValue); }
void ICommonLogic_Gen::SkinBuySuccessful(int id) { _dispatcher.Send(ICommonLogic_Event::SkinBuySuccessful, id); }
// Sends the entry itself under the id used above for the plain int, which makes it a separate
// payload shape.
void ICommonLogic_Gen::SkinBuySuccessful(const HandBookData& data) { _dispatcher.Send(ICommonLogic_Event::SkinBuySuccessful, data); }

} // namespace GameLogic
