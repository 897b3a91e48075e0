#pragma once
// What a science node does: the effect class name and its parameters.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/ConfigRecord.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class ScienceEffect : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0009;

    explicit ScienceEffect(ConfigBuffer& buf);
    static ScienceEffect DeserializeScienceEffect(ConfigBuffer& buf);

    const std::string Name;
    const std::vector<float> EffectParams;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("Name", Name);
        v("EffectParams", EffectParams);
    }
};

} // namespace GameConfig::Common
