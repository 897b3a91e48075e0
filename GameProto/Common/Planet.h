#pragma once
// A planet type: view assets, size, capacity, gravity, modifiers and resource.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class Planet : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0005;

    explicit Planet(ConfigBuffer& buf);
    static Planet DeserializePlanet(ConfigBuffer& buf);

    const int32_t ID;
    const std::string Name;
    const std::string Des;
    const std::string AssetName;
    const std::string SpriteName;
    const float Radius;
    const float Size;
    const int32_t Capacity;
    const float GravityRange;
    const float MoveModify;
    const float BreedModify;
    const int32_t Resource;
    const float Regeneration;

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
        v("SpriteName", SpriteName);
        v("Radius", Radius);
        v("Size", Size);
        v("Capacity", Capacity);
        v("GravityRange", GravityRange);
        v("MoveModify", MoveModify);
        v("BreedModify", BreedModify);
        v("Resource", Resource);
        v("Regeneration", Regeneration);
    }
};

} // namespace GameConfig::Common
