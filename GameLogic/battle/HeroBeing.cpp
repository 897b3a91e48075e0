/*
 * Runs the shared being setup with the race's HeroBeingID as config.
 */
#include "GameLogic/battle/HeroBeing.h"

#include "GameLogic/battle/Race.h"

namespace GameLogic {

void HeroBeing::Init(int32_t uid, Race* race) { InitCommon(uid, race, race->HeroBeingID); }

} // namespace GameLogic
