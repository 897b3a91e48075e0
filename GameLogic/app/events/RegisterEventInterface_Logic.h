#pragma once
// RegisterEventInterface_Logic: the first registration pass (logic-group senders).
#include "Framework/event/EventBus.h"

namespace GameLogic {

class RegisterEventInterface_Logic {
public:
    static int Register(Framework::EventBus& mgr);
};

} // namespace GameLogic
