/*
 * Keeps the difficulty as its integer enum value in the shared settings store; reading passes
 * Normal as the default and converts the number through Difficulty::FromInt.
 */
#include "GameLogic/battle/flow/DifficultySetting.h"

#include "Framework/settings/SettingsStore.h"

namespace GameLogic::DifficultySetting {

OpponentDifficulty Load() {
    return Difficulty::FromInt(
        Framework::SettingsStore::Instance().GetInt(Key, static_cast<int>(OpponentDifficulty::Normal)));
}

void Save(OpponentDifficulty difficulty) {
    auto& store = Framework::SettingsStore::Instance();
    store.SetInt(Key, static_cast<int>(difficulty));
    store.Save();
}

} // namespace GameLogic::DifficultySetting
