#pragma once
// EventInterfaceImpAttribute: the marker of an event dispatcher class, with the
// group whose registration pass builds it (logic first, then UI).
#include "Framework/event/EventBus.h"
#include "GameBase/BaseAttribute.h"

namespace GameLogic {

// The bus's group enumeration: UI = 0, Logic = 1.
using EEventGroup = Framework::EventGroup;

class EventInterfaceImpAttribute : public GameBase::BaseAttribute {
public:
    explicit EventInterfaceImpAttribute(EEventGroup group) : _eGroup(group) {}
    EEventGroup EventGroup() const { return _eGroup; }

private:
    EEventGroup _eGroup;
};

} // namespace GameLogic
