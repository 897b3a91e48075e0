#pragma once
// ILoginUI_Event: the event-bus ids of login, one per event, interned from
// "ILoginUI_Event.<Field>" when the program starts. Ids are process-local: never store them.

namespace GameLogic {

class ILoginUI_Event {
public:
    static const int OnRoleLogin;
    static const int OnRoleLoginOut;
};

} // namespace GameLogic
