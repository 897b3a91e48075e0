/*
 * Runs the shared registration pass for the logic group on the given bus and returns its result
 * unchanged.
 */
#include "GameLogic/app/events/RegisterEventInterface_Logic.h"

#include "GameLogic/app/events/EventInterfaceHelper.h"

namespace GameLogic {

int RegisterEventInterface_Logic::Register(Framework::EventBus& mgr) {
    return EventInterfaceHelper::RegisterPass(mgr, EEventGroup::Logic);
}

} // namespace GameLogic
