#pragma once
// PauseReasons: the set of reasons holding the battle still. Add and Remove report
// whether the set went from empty to held or back, so the owner freezes and thaws the
// battle exactly once per pause whatever the order of the reasons.
#include "GameLogic/battle/PauseReason.h"

namespace GameLogic {

class PauseReasons {
public:
    // True when this reason made the set go from empty to held.
    bool Add(PauseReason reason);
    // True when removing it left the set empty.
    bool Remove(PauseReason reason);
    bool Has(PauseReason reason) const { return (m_Bits & Bit(reason)) != 0; }
    bool Any() const { return m_Bits != 0; }
    // True when a reason other than the given one holds.
    bool AnyBut(PauseReason reason) const { return (m_Bits & ~Bit(reason)) != 0; }
    void Clear() { m_Bits = 0; }

private:
    static uint32_t Bit(PauseReason reason) { return 1u << static_cast<unsigned>(reason); }
    uint32_t m_Bits = 0;
};

} // namespace GameLogic
