#pragma once
// A race: breeding, its being, hero and ship types, portrait and race script.
// Immutable once read: fields in file order, set by the constructor.
#include <cstdint>
#include <string>

#include "GameProto/ConfigRecord.h"

namespace GameConfig {
class ConfigBuffer;
class Tables;
}

namespace GameConfig::Common {

class Race : public ConfigRecord {
public:
    static constexpr int32_t TypeId = 0x0C0A0006;

    explicit Race(ConfigBuffer& buf);
    static Race DeserializeRace(ConfigBuffer& buf);

    const int32_t ID;
    const std::string Name;
    const std::string Des;
    const int32_t StartBeingNum;
    const float BreedCooldown;
    const int32_t BreedCost;
    const std::string Color;
    const int32_t BeingID;
    const int32_t HeroBeingID;
    const int32_t ShipID;
    const std::string Portrait;
    const std::string RaceScript;

    int32_t GetTypeId() const override { return TypeId; }
    void ResolveRef(Tables& tables) const;
    std::string ToString() const override;

    // Calls v(name, value) for every field in file order (text form, JSON dump).
    template <class V>
    void VisitFields(V&& v) const {
        v("ID", ID);
        v("Name", Name);
        v("Des", Des);
        v("StartBeingNum", StartBeingNum);
        v("BreedCooldown", BreedCooldown);
        v("BreedCost", BreedCost);
        v("Color", Color);
        v("BeingID", BeingID);
        v("HeroBeingID", HeroBeingID);
        v("ShipID", ShipID);
        v("Portrait", Portrait);
        v("RaceScript", RaceScript);
    }
};

} // namespace GameConfig::Common
