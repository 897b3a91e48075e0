#pragma once
// OpponentDifficulty: how the computer races of a battle play. Normal is the plain
// cycle opponent (SimpleAI), Easy the same opponent with every wait stretched, Hard
// the planning opponent (PlanningAI). Names for the command line and the settings
// store, the source texts shown to the player, and what each pays.
#include <cstdint>
#include <string>

namespace GameLogic {

enum class OpponentDifficulty : int32_t { Easy = 0, Normal = 1, Hard = 2 };

namespace Difficulty {

// Easy's opponent waits this many times longer between decisions and operations.
constexpr float kEasyPace = 1.6f;
// A won battle at Hard pays the level's win reward times this (rounded down).
constexpr int kHardRewardPercent = 150;

// "easy", "normal", "hard".
const char* Name(OpponentDifficulty d);
// Accepts the names above; false (and `out` untouched) for anything else.
bool Parse(const std::string& name, OpponentDifficulty& out);
// From a stored number; anything unknown is Normal.
OpponentDifficulty FromInt(int value);
// The Simplified Chinese source text of the difficulty's name ("简单", "普通", "困难").
const char* SourceText(OpponentDifficulty d);
// The next one in the start menu's cycle (Easy, Normal, Hard, Easy, ...).
OpponentDifficulty Next(OpponentDifficulty d);
// The reward a won battle pays at this difficulty for a base reward.
int32_t WinReward(int32_t base, OpponentDifficulty d);

} // namespace Difficulty
} // namespace GameLogic
