/*
 * Lists each child once; the returned flag tells callers whether the link to the parent is new.
 */
#include "GameLogic/ui/reddot/RedNoteCheckMgr.h"

#include <algorithm>

namespace GameLogic {

bool RedNoteCheckMgr::AddChild(const std::string& child) {
    if (std::find(m_childList.begin(), m_childList.end(), child) != m_childList.end()) return false;
    m_childList.push_back(child);
    return true;
}

} // namespace GameLogic
