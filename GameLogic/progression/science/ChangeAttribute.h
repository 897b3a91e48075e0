#pragma once
// ChangeAttribute: the base of the effects that change every newborn being of the
// player's race. Active subscribes ChangeAttr to the race's OnBeingCreate; the
// subclasses say what changes.
#include "GameLogic/progression/science/ScienceEffectBase.h"

namespace GameLogic {

class Being;

class ChangeAttribute : public ScienceEffectBase {
public:
    void Active(Race* race) override;
    virtual void ChangeAttr(Being* being);

protected:
    // The first element of the node's EffectParams; false (logged) when there is none.
    // Spelled as in the design documents, where the game knows it by this name.
    bool EffecParam(float& out) const { return Param(0, out); }
};

} // namespace GameLogic
