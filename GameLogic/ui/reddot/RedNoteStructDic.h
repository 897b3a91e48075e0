#pragma once
// RedNoteStructDic: the key structures of one notify name; equal parameter lists
// (same length, same elements in order) share one structure. Owns them.
#include "GameLogic/ui/reddot/RedNoteKeyStruct.h"

#include <memory>
#include <vector>

namespace GameLogic {

class RedNoteStructDic {
public:
    // The structure for params, made on first use; `created` tells which.
    RedNoteKeyStruct& GetOrAdd(const std::string& notify, const std::vector<uint32_t>& params, bool& created);

private:
    std::vector<std::unique_ptr<RedNoteKeyStruct>> _keyStructList;
};

} // namespace GameLogic
