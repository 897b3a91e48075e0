/*
 * Builds the key text on first request; later changes to Notify or ParamList don't alter it.
 */
#include "GameLogic/ui/reddot/RedNoteKeyStruct.h"

#include "GameLogic/ui/reddot/RedNoteMgr.h"

namespace GameLogic {

const std::string& RedNoteKeyStruct::Key() {
    if (!_built) {
        _key = RedNoteMgr::GetKeyString(Notify, ParamList);
        _built = true;
    }
    return _key;
}

} // namespace GameLogic
