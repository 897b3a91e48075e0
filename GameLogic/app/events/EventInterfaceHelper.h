#pragma once
// EventInterfaceHelper: builds the event senders of Events.list at game entry and registers
// each on the bus under its interface's full name, logic group first, then UI.
// The senders are found through CodeTypes by their EventInterfaceImpAttribute.
#include "GameLogic/app/events/EventInterfaceImpAttribute.h"

namespace GameBase {
class CodeModule;
}

namespace GameLogic {

class EventInterfaceHelper {
public:
    // RegisterEventInterface_Logic, then RegisterEventInterface_UI, with the bus.
    static void Init();

    // One pass: every CodeTypes type marked EventInterfaceImpAttribute whose first
    // such marker has this group is constructed with the bus's dispatcher and
    // registered under its first interface's full name. Returns how many were.
    static int RegisterPass(Framework::EventBus& mgr, EEventGroup group);

    // Adds every listed interface's *_Gen sender (with its marker) to the game-logic module.
    static void RegisterTypes(GameBase::CodeModule& module);
};

} // namespace GameLogic
