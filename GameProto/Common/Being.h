#pragma once
// A being type: view assets, size, hit points and speeds.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class Being : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0007;

    explicit Being(ConfigBuffer& buf);
    static Being DeserializeBeing(ConfigBuffer& buf);

    const int32_t ID;
    const std::string Name;
    const std::string Des;
    const std::string Asset;
    const std::string Sprite;
    const float Size;
    const int32_t HP;
    const float Speed;
    const float GrowSpeed;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("ID", ID);
        v("Name", Name);
        v("Des", Des);
        v("Asset", Asset);
        v("Sprite", Sprite);
        v("Size", Size);
        v("HP", HP);
        v("Speed", Speed);
        v("GrowSpeed", GrowSpeed);
    }
};

} // namespace GameConfig::Common
