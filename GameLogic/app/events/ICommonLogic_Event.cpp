/*
 * Interns the game-wide logic event names into bus ids, once each, during static initialization.
 */
#include "GameLogic/app/events/ICommonLogic_Event.h"

#include "GameLogic/app/events/GameEvent.h"

namespace GameLogic {

const int ICommonLogic_Event::GameComplete = GameEvent::Intern("ICommonLogic_Event.GameComplete");
const int ICommonLogic_Event::LevelWin = GameEvent::Intern("ICommonLogic_Event.LevelWin");
const int ICommonLogic_Event::LevelPause = GameEvent::Intern("ICommonLogic_Event.LevelPause");
const int ICommonLogic_Event::LevelResume = GameEvent::Intern("ICommonLogic_Event.LevelResume");
const int ICommonLogic_Event::LevelLose = GameEvent::Intern("ICommonLogic_Event.LevelLose");
const int ICommonLogic_Event::MoneyChanged = GameEvent::Intern("ICommonLogic_Event.MoneyChanged");
// One id serves two payloads, an int config id and a whole HandBookData, so a listener picks one
// through its handler's parameter.
const int ICommonLogic_Event::SkinBuySuccessful = GameEvent::Intern("ICommonLogic_Event.SkinBuySuccessful");

} // namespace GameLogic
