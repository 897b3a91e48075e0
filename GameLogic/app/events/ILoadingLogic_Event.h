#pragma once
// ILoadingLogic_Event: the event-bus ids of the loading screen, one per event, interned from
// "ILoadingLogic_Event.<Field>" when the program starts. Ids are process-local: never store them.

namespace GameLogic {

class ILoadingLogic_Event {
public:
    static const int LoadingComplete;
};

} // namespace GameLogic
