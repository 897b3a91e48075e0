#pragma once
// HandBookData: one handbook entry as the game uses it (a TbHandBook row plus
// whether it is still locked). Passed by value in handbook events.
#include "GameProto/Common/HandBookType.h"

#include <cstdint>
#include <string>

namespace GameConfig::Common {
class HandBook;
}

namespace GameLogic {

using HandBookType = GameConfig::Common::HandBookType;

class HandBookData {
public:
    HandBookData() = default;
    HandBookData(const GameConfig::Common::HandBook& row, bool isLock);

    int32_t ConfigID = 0;
    HandBookType BookType = HandBookType::SKIN;
    std::string Name;
    std::string Des;
    std::string SpriteName;
    int32_t Cost = 0;
    int32_t ConfigData = 0; // the skin or ship the entry stands for
    int32_t UserData = 0;   // the unlocking level for level-unlocked entries
    bool IsLock = true;
};

} // namespace GameLogic
