#pragma once
// ILoginUI_Gen: the ILoginUI sender registered on the event bus (ui group).
// Every method sends its event id with exactly its arguments, in order, through
// the bus's dispatcher (not owned) and does nothing else.
#include "GameLogic/app/events/ILoginUI.h"

namespace Framework {
class EventDispatcher;
}

namespace GameLogic {

class ILoginUI_Gen final : public ILoginUI {
public:
    explicit ILoginUI_Gen(Framework::EventDispatcher& dispatcher) : _dispatcher(dispatcher) {}

    void OnRoleLogin(bool isReconnect) override;
    void OnRoleLoginOut() override;

private:
    Framework::EventDispatcher& _dispatcher;
};

} // namespace GameLogic
