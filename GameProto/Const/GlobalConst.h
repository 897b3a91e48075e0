#pragma once
// The game-wide constants: the player race and the map size offset.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Const {

class GlobalConst : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0B0001;

    explicit GlobalConst(ConfigBuffer& buf);
    static GlobalConst DeserializeGlobalConst(ConfigBuffer& buf);

    const int32_t PlayerRace;
    const float MapSizeOffset;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("PlayerRace", PlayerRace);
        v("MapSizeOffset", MapSizeOffset);
    }
};

} // namespace GameConfig::Const
