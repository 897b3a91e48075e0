#pragma once
// ShipData: a ship's runtime record. A fresh record per ship life: the ship's view
// keeps reading it for its landing fade after the ship went back to the pool, so the
// level keeps retired records alive until it is destroyed.
#include "GameLogic/battle/BattleEnums.h"
#include "GameLogic/battle/BattleVector.h"

#include <cstdint>
#include <string>

namespace GameLogic {

struct ShipData {
    ShipData() = default;
    ShipData(int32_t uid, int32_t configID);  // reads the TbShip row

    int32_t UID = 0;
    int32_t ConfigID = 0;
    ShipState State = ShipState::Aim;
    float Speed = 0.f;
    float GravityModify = 1.f;
    int32_t RegisterCrewCount = 0;
    float Size = 0.f;
    Vec3 PlanetPosition;
    Vec3 Position;
    Quat Rotation;
    float RotateRadius = 0.f;
    std::string SpriteName;
};

} // namespace GameLogic
