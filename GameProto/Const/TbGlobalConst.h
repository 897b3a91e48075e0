#pragma once
// TbGlobalConst: the one-row table of game-wide constants (asset "const_tbglobalconst").
// Owns its single GlobalConst; the file must hold exactly one row.
#include <cstdint>

#include "GameProto/Const/GlobalConst.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Const {

class TbGlobalConst {
public:
    static constexpr const char* TableName = "TbGlobalConst";
    static constexpr const char* AssetName = "const_tbglobalconst";

    // Raises ConfigFormatError("table mode=one, but size != 1") when the count is not 1.
    explicit TbGlobalConst(ConfigBuffer& buf);

    const GlobalConst& Data() const { return _data; }
    int32_t PlayerRace() const { return _data.PlayerRace; }
    float MapSizeOffset() const { return _data.MapSizeOffset; }

    void ResolveRef(Tables&) {}

private:
    static GlobalConst ReadSingle(ConfigBuffer& buf);
    GlobalConst _data;
};

} // namespace GameConfig::Const
