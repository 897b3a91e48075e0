/*
 * Refills a being's record for a new life from fixed defaults, the race's breed cooldown and the
 * config row.
 */
#include "GameLogic/battle/BeingData.h"

#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/Race.h"
#include "GameProto/Common/Being.h"

namespace GameLogic {

void BeingData::Reset(int32_t uid, int32_t configID, const Race& race) {
    UID = uid;
    ConfigID = configID;
    Clockwise = true;
    PlanetSpeedModify = 1.f;
    Angle = 0.f;
    BreedCD = race.BreedCooldown;
    PlanetBreedCDModify = 1.f;
    Position = {};
    MoveRadius = 0.f;
    // Without a row HP is 0, so the being counts as dead by IsDead although IsAlive still holds.
    const GameConfig::Common::Being* row = BattleConfig::BeingRow(configID);
    Size = row ? row->Size : 0.f;
    CurHP = row ? row->HP : 0;
    Speed = row ? row->Speed : 0.f;
    GrowSpeed = row ? row->GrowSpeed : 0.f;
    if (row) SpriteName.assign(row->Sprite); // keeps the string's capacity
    else SpriteName.clear();
}

} // namespace GameLogic
