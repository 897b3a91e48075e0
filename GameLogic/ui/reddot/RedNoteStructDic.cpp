/*
 * Finds the structure for a parameter list by linear scan and appends a new one when none matches.
 */
#include "GameLogic/ui/reddot/RedNoteStructDic.h"

namespace GameLogic {

RedNoteKeyStruct& RedNoteStructDic::GetOrAdd(const std::string& notify, const std::vector<uint32_t>& params,
                                             bool& created) {
    for (auto& s : _keyStructList)
        if (s->SameParams(params)) {
            created = false;
            return *s;
        }
    created = true;
    // Held by pointer, so references returned earlier stay valid when the vector grows.
    _keyStructList.push_back(std::make_unique<RedNoteKeyStruct>(notify, params));
    return *_keyStructList.back();
}

} // namespace GameLogic
