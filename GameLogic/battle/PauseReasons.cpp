/*
 * Holds the pause reasons as bits of one word and reports only the changes between empty and held.
 */
#include "GameLogic/battle/PauseReasons.h"

namespace GameLogic {

const char* PauseReasonName(PauseReason reason) {
    switch (reason) {
    case PauseReason::OptionsPopup: return "OptionsPopup";
    case PauseReason::TutorialLesson: return "TutorialLesson";
    case PauseReason::TopBarButton: return "TopBarButton";
    case PauseReason::Advertisement: return "Advertisement";
    case PauseReason::HiddenTab: return "HiddenTab";
    }
    return "?";
}

bool PauseReasons::Add(PauseReason reason) {
    const bool wasEmpty = m_Bits == 0;
    m_Bits |= Bit(reason);
    return wasEmpty;
}

bool PauseReasons::Remove(PauseReason reason) {
    // Without this test, removing a reason from an already empty set would return true and report
    // a second thaw.
    if (!Has(reason)) return false;
    m_Bits &= ~Bit(reason);
    return m_Bits == 0;
}

} // namespace GameLogic
