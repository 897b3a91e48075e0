#pragma once
// BeingData: a being's runtime record, owned by its Being and read by its view.
// Reset by every Being::Init (beings are pooled), so a view must check the UID.
#include "GameLogic/battle/BattleVector.h"

#include <cstdint>
#include <string>

namespace GameLogic {

class Race;

struct BeingData {
    BeingData() = default;
    // Fills the fields from the TbBeing row `configID` and the race's TbRace row.
    void Reset(int32_t uid, int32_t configID, const Race& race);

    int32_t UID = 0;
    int32_t ConfigID = 0;
    bool Clockwise = true;
    float Size = 0.f;
    int32_t CurHP = 0;
    float Speed = 0.f;
    float PlanetSpeedModify = 1.f;
    float Angle = 0.f;
    float BreedCD = 0.f;
    float PlanetBreedCDModify = 1.f;
    float GrowSpeed = 0.f;
    std::string SpriteName;
    Vec3 Position;
    float MoveRadius = 0.f;
};

} // namespace GameLogic
