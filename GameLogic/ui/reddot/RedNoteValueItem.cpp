/*
 * Keeps the bound widgets free of nulls and duplicates: a repeated bind changes nothing, and so
 * does removing a widget that is not bound.
 */
#include "GameLogic/ui/reddot/RedNoteValueItem.h"

#include <algorithm>

namespace GameLogic {

void RedNoteValueItem::AddWidget(RedNoteBehaviour* w) {
    if (w && std::find(m_redNoteDic.begin(), m_redNoteDic.end(), w) == m_redNoteDic.end()) m_redNoteDic.push_back(w);
}

void RedNoteValueItem::RemoveWidget(RedNoteBehaviour* w) {
    m_redNoteDic.erase(std::remove(m_redNoteDic.begin(), m_redNoteDic.end(), w), m_redNoteDic.end());
}

} // namespace GameLogic
