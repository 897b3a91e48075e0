/*
 * Runs the shared registration pass for the UI group on the given bus and returns its result
 * unchanged.
 */
#include "GameLogic/app/events/RegisterEventInterface_UI.h"

#include "GameLogic/app/events/EventInterfaceHelper.h"

namespace GameLogic {

int RegisterEventInterface_UI::Register(Framework::EventBus& mgr) {
    return EventInterfaceHelper::RegisterPass(mgr, EEventGroup::UI);
}

} // namespace GameLogic
