#pragma once
// RegisterEventInterface_UI: the second registration pass (UI-group senders).
#include "Framework/event/EventBus.h"

namespace GameLogic {

class RegisterEventInterface_UI {
public:
    static int Register(Framework::EventBus& mgr);
};

} // namespace GameLogic
