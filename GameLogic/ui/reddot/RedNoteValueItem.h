#pragma once
// RedNoteValueItem: the value of one notice key: the applied state, a pending state
// waiting for the next RedNoteMgr::OnUpdate, the count of a WithNum notice, and the
// dot widgets bound to the key (not owned: a widget unbinds itself when destroyed).
#include "GameLogic/ui/reddot/RedNoteDefine.h"

#include <string>
#include <vector>

namespace GameLogic {

class RedNoteBehaviour;

class RedNoteValueItem {
public:
    RedNoteValueItem(std::string key, RedNoteType type) : m_key(std::move(key)), m_noteType(type) {}

    const std::string& Key() const { return m_key; }
    RedNoteType NoteType() const { return m_noteType; }
    // The pending value while dirty, else the applied one.
    bool CurrentValue() const { return m_dirty ? m_tmpState : m_state; }

    std::string m_key;
    RedNoteType m_noteType = RedNoteType::Simple;
    int32_t m_pointNum = 0;
    bool m_state = false;
    bool m_dirty = false;
    bool m_tmpState = false;
    std::vector<RedNoteBehaviour*> m_redNoteDic; // a set: no duplicates, bind order kept

    void AddWidget(RedNoteBehaviour* w);
    void RemoveWidget(RedNoteBehaviour* w);
};

} // namespace GameLogic
