#pragma once
// ILoadingLogic_Gen: the ILoadingLogic sender registered on the event bus (logic group).
// Every method sends its event id with exactly its arguments, in order, through
// the bus's dispatcher (not owned) and does nothing else.
#include "GameLogic/app/events/ILoadingLogic.h"

namespace Framework {
class EventDispatcher;
}

namespace GameLogic {

class ILoadingLogic_Gen final : public ILoadingLogic {
public:
    explicit ILoadingLogic_Gen(Framework::EventDispatcher& dispatcher) : _dispatcher(dispatcher) {}

    void LoadingComplete() override;

private:
    Framework::EventDispatcher& _dispatcher;
};

} // namespace GameLogic
