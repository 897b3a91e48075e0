#pragma once
// EventInterfaceImpAttribute: the marker of an event dispatcher class, with the
// group whose registration pass builds it (logic first, then UI).
#include "GameBase/BaseAttribute.h"

namespace GameLogic {

enum class EEventGroup : int {
    GroupUI = 0,
    GroupLogic = 1,
};

class EventInterfaceImpAttribute : public GameBase::BaseAttribute {
public:
    explicit EventInterfaceImpAttribute(EEventGroup group) : _eGroup(group) {}
    EEventGroup EventGroup() const { return _eGroup; }

private:
    EEventGroup _eGroup;
};

} // namespace GameLogic
