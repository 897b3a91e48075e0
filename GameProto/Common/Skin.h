#pragma once
// A role skin of the player race.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class Skin : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A000B;

    explicit Skin(ConfigBuffer& buf);
    static Skin DeserializeSkin(ConfigBuffer& buf);

    const int32_t ID;
    const std::string Name;
    const std::string Icon;
    const std::string Sprite;
    const std::string IdleAniName;
    const float Speed;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("ID", ID);
        v("Name", Name);
        v("Icon", Icon);
        v("Sprite", Sprite);
        v("IdleAniName", IdleAniName);
        v("Speed", Speed);
    }
};

} // namespace GameConfig::Common
