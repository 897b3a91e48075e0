#pragma once
// RedNoteCheckMgr: the children of one parent key, in the order they appeared;
// the parent's value is derived from them.
#include <string>
#include <vector>

namespace GameLogic {

class RedNoteCheckMgr {
public:
    explicit RedNoteCheckMgr(std::string owner) : m_ownerStr(std::move(owner)) {}
    // False when the child was already listed.
    bool AddChild(const std::string& child);

    std::string m_ownerStr;
    std::vector<std::string> m_childList;
};

} // namespace GameLogic
