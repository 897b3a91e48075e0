#pragma once
// One node of the science tree: grid cell, prerequisites, cost and effect.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/ConfigRecord.h"
#include "Engine/math/Vector.h"
#include "GameProto/Common/ScienceEffect.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class SkillTree : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A000A;

    explicit SkillTree(ConfigBuffer& buf);
    static SkillTree DeserializeSkillTree(ConfigBuffer& buf);

    const int32_t ID;
    const std::string Name;
    const std::string Des;
    const std::string SpriteName;
    const Engine::Vector2 Pos;
    const std::vector<int32_t> PostScience;
    const std::vector<int32_t> PrefixScience;
    const int32_t Cost;
    const ScienceEffect Effect;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("ID", ID);
        v("Name", Name);
        v("Des", Des);
        v("SpriteName", SpriteName);
        v("Pos", Pos);
        v("PostScience", PostScience);
        v("PrefixScience", PrefixScience);
        v("Cost", Cost);
        v("Effect", Effect);
    }
};

} // namespace GameConfig::Common
