/*
 * Derives a node's state in two steps: Init sets it from the row, then Load raises it to Unlock if
 * bought. Load needs the Config that Init stores.
 */
#include "GameLogic/progression/science/ScienceData.h"

#include "GameLogic/app/GamePlayManager.h"
#include "GameProto/Common/SkillTree.h"

namespace GameLogic {

void ScienceData::Init(const GameConfig::Common::SkillTree* config) {
    Config = config;
    // A null config gives Disable, as && binds before the ?: choice.
    State = config && config->PrefixScience.empty() ? ScienceItemState::Lock : ScienceItemState::Disable;
}

void ScienceData::Load() {
    const Player* player = GamePlayManager::Instance().GetPlayer();
    if (player && Config && player->IsScienceUnlock(Config->ID)) State = ScienceItemState::Unlock;
}

int32_t ScienceData::Cost() const { return Config ? Config->Cost : 0; }
int32_t ScienceData::ID() const { return Config ? Config->ID : 0; }

} // namespace GameLogic
