#pragma once
// PlanetData: the planet's runtime record, owned by its Planet and read every frame
// by the planet's view. Built from (uid, configID, position) and the TbPlanet row.
#include "GameLogic/battle/BattleEnums.h"
#include "GameLogic/battle/BattleVector.h"

#include <cstdint>

namespace GameLogic {

struct PlanetData {
    PlanetData() = default;
    // Reads the TbPlanet row; a Size of 0 or less becomes 1 + a uniform draw in [0, 1].
    PlanetData(int32_t uid, int32_t configID, Vec3 position);

    int32_t UID = 0;
    int32_t ConfigID = 0;
    float Size = 1.f;
    float Radius = 0.f;
    float SpeedModify = 0.f;
    float BreedCDModify = 0.f;
    int32_t Resource = 0; // negative: unlimited
    float Regeneration = 0.f;
    float GravityRange = 0.f;
    int32_t Population = 0;
    int32_t MaxCapacity = 0;
    Vec3 Position;
    RGBA TargetColor;
    PlanetState State = PlanetState::Normal;
    bool IsUnderAttack = false;
};

} // namespace GameLogic
