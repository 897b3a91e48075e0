#pragma once
// DifficultySetting: the difficulty the player chose on the start menu, kept in the
// settings store as "Setting.Difficulty" (0 easy, 1 normal, 2 hard). Missing or
// unknown values read as Normal, so a fresh install and every test play Normal.
#include "GameLogic/battle/ai/OpponentDifficulty.h"

namespace GameLogic::DifficultySetting {

constexpr const char* Key = "Setting.Difficulty";

OpponentDifficulty Load();
// Stores the choice and writes the store to disk at once.
void Save(OpponentDifficulty difficulty);

} // namespace GameLogic::DifficultySetting
