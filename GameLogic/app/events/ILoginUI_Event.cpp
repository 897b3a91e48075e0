/*
 * Interns the login and logout event names into two separate bus ids during static initialization.
 */
#include "GameLogic/app/events/ILoginUI_Event.h"

#include "GameLogic/app/events/GameEvent.h"

namespace GameLogic {

const int ILoginUI_Event::OnRoleLogin = GameEvent::Intern("ILoginUI_Event.OnRoleLogin");
const int ILoginUI_Event::OnRoleLoginOut = GameEvent::Intern("ILoginUI_Event.OnRoleLoginOut");

} // namespace GameLogic
