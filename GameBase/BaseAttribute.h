#pragma once
// BaseAttribute: the base of every marker CodeTypes records for a registered type
// (EventInterfaceImpAttribute is the game's one). A marker may carry data.

namespace GameBase {

class BaseAttribute {
public:
    virtual ~BaseAttribute() = default;
};

} // namespace GameBase
