#pragma once
// ShipData: a ship's runtime record. A fresh record per ship life when a view was
// shown for it: the view keeps reading it for its landing fade after the ship went
// back to the pool, so the level keeps retired records alive until it is destroyed.
// A ship that never had a view reuses its record (see Ship::Destroy).
#include "GameLogic/battle/BattleEnums.h"
#include "GameLogic/battle/BattleVector.h"

#include <cstdint>
#include <string>

namespace GameLogic {

struct ShipData {
    ShipData() = default;
    ShipData(int32_t uid, int32_t configID); // reads the TbShip row

    // In place, keeping the sprite name's buffer: a reused record allocates nothing.
    void Reset(int32_t uid, int32_t configID); // as the constructor
    void Clear();                              // as a default record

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
