#pragma once
// One node of the science tree: grid cell, prerequisites, cost and effect.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/ConfigRecord.h"
#include "Engine/math/Vector.h"
#include "GameProto/Common/ScienceEffect.h"
#include "GameProto/ConfigFields.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

// Fields in file order: the members, VisitFields, the reader and the schema.
#define CONFIG_FIELDS_SkillTree(X)         \
    X(int32_t, ID)                         \
    X(std::string, Name)                   \
    X(std::string, Des)                    \
    X(std::string, SpriteName)             \
    X(Engine::Vector2, Pos)                \
    X(std::vector<int32_t>, PostScience)   \
    X(std::vector<int32_t>, PrefixScience) \
    X(int32_t, Cost)                       \
    X(ScienceEffect, Effect)

class SkillTree : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A000A;

    explicit SkillTree(ConfigBuffer& buf);
    static SkillTree DeserializeSkillTree(ConfigBuffer& buf);

    CONFIG_FIELDS_SkillTree(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_SkillTree(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Common
