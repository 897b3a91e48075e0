#pragma once
// RedNoteKeyStruct: a notify name with its own copy of the parameters; the key
// text is built once, on first use.
#include <cstdint>
#include <string>
#include <vector>

namespace GameLogic {

class RedNoteKeyStruct {
public:
    RedNoteKeyStruct(std::string notify, std::vector<uint32_t> params)
        : Notify(std::move(notify)), ParamList(std::move(params)) {}
    const std::string& Key();
    bool SameParams(const std::vector<uint32_t>& params) const { return params == ParamList; }

    std::string Notify;
    std::vector<uint32_t> ParamList;

private:
    std::string _key;
    bool _built = false;
};

} // namespace GameLogic
