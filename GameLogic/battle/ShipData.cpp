/*
 * Loads a ship record from its configuration row. Reset clears first, so an id without a row
 * leaves a default record carrying just the two ids.
 */
#include "GameLogic/battle/ShipData.h"

#include "GameLogic/app/BattleConfig.h"
#include "GameProto/Common/Ship.h"

namespace GameLogic {

ShipData::ShipData(int32_t uid, int32_t configID) { Reset(uid, configID); }

void ShipData::Clear() {
    // Moved out before the assignment below would replace it, then emptied and put back.
    std::string sprite = std::move(SpriteName);
    *this = ShipData{};
    sprite.clear();
    SpriteName = std::move(sprite);
}

void ShipData::Reset(int32_t uid, int32_t configID) {
    Clear();
    UID = uid;
    ConfigID = configID;
    const GameConfig::Common::Ship* row = BattleConfig::ShipRow(configID);
    if (!row) return;
    Speed = row->MoveSpeed;
    Size = row->Size;
    SpriteName = row->ShipSprite;
}

} // namespace GameLogic
