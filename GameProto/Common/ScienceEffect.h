#pragma once
// What a science node does: the effect class name and its parameters.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>
#include <vector>

#include "GameProto/ConfigRecord.h"
#include "GameProto/ConfigFields.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

// Fields in file order: the members, VisitFields, the reader and the schema.
#define CONFIG_FIELDS_ScienceEffect(X) \
    X(std::string, Name)               \
    X(std::vector<float>, EffectParams)

class ScienceEffect : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0009;

    explicit ScienceEffect(ConfigBuffer& buf);
    static ScienceEffect DeserializeScienceEffect(ConfigBuffer& buf);

    CONFIG_FIELDS_ScienceEffect(CONFIG_FIELD_MEMBER)

        int32_t GetTypeId() const override {
        return TypeId;
    }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        CONFIG_FIELDS_ScienceEffect(CONFIG_FIELD_VISIT)
    }
};

} // namespace GameConfig::Common
