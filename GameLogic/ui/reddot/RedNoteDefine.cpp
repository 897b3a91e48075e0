/*
 * Gives each notice its key root; the manager builds strings from it, so listed values need a
 * case.
 */
#include "GameLogic/ui/reddot/RedNoteDefine.h"

namespace GameLogic {

const char* RedNoteNotifyName(RedNoteNotify notify) {
    switch (notify) {
    case RedNoteNotify::None: return "None";
    case RedNoteNotify::BookHand: return "BookHand";
    }
    return nullptr;
}

} // namespace GameLogic
