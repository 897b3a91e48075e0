#pragma once
// A ship type (also a ship skin): view assets, speed and size.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class Ship : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0008;

    explicit Ship(ConfigBuffer& buf);
    static Ship DeserializeShip(ConfigBuffer& buf);

    const int32_t ID;
    const std::string Name;
    const std::string Des;
    const std::string AssetName;
    const std::string ShipSprite;
    const float MoveSpeed;
    const float Size;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("ID", ID);
        v("Name", Name);
        v("Des", Des);
        v("AssetName", AssetName);
        v("ShipSprite", ShipSprite);
        v("MoveSpeed", MoveSpeed);
        v("Size", Size);
    }
};

} // namespace GameConfig::Common
