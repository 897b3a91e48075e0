/*
 * Forwards login and logout to the event bus; login carries the reconnect flag as a bool, logout
 * carries nothing.
 */
#include "GameLogic/app/events/ILoginUI_Gen.h"

#include "Framework/event/EventDispatcher.h"
#include "GameLogic/app/events/ILoginUI_Event.h"

namespace GameLogic {

void ILoginUI_Gen::OnRoleLogin(bool isReconnect) { _dispatcher.Send(ILoginUI_Event::OnRoleLogin, isReconnect); }
void ILoginUI_Gen::OnRoleLoginOut() { _dispatcher.Send(ILoginUI_Event::OnRoleLoginOut); }

} // namespace GameLogic
