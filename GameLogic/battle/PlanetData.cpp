/*
 * Fills a planet's runtime record once, at construction, by copying values out of its
 * configuration row. Population, colour and state keep the header's defaults.
 */
#include "GameLogic/battle/PlanetData.h"

#include "Engine/app/Random.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameProto/Common/Planet.h"

namespace GameLogic {

PlanetData::PlanetData(int32_t uid, int32_t configID, Vec3 position)
    : UID(uid), ConfigID(configID), Position(position) {
    const GameConfig::Common::Planet* row = BattleConfig::PlanetRow(configID);
    if (!row) return; // logged; an inert planet of capacity 0
    // The random draw is made only when the row gives no positive size, so a planet of fixed size
    // takes no number from the generator.
    Size = row->Size > 0.f ? row->Size : 1.f + Engine::Random::Range(0.f, 1.f);
    Radius = row->Radius;
    SpeedModify = row->MoveModify;
    BreedCDModify = row->BreedModify;
    Resource = row->Resource;
    Regeneration = row->Regeneration;
    GravityRange = row->GravityRange;
    MaxCapacity = row->Capacity;
}

} // namespace GameLogic
