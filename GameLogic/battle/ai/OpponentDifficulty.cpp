/*
 * Converts difficulties to and from names and stored numbers, and works out the menu order and win
 * reward. Values outside the enum are treated as Normal by the name, number and text lookups.
 */
#include "GameLogic/battle/ai/OpponentDifficulty.h"

#include "Framework/i18n/Localization.h"

namespace GameLogic::Difficulty {

const char* Name(OpponentDifficulty d) {
    switch (d) {
    case OpponentDifficulty::Easy: return "easy";
    case OpponentDifficulty::Hard: return "hard";
    case OpponentDifficulty::Normal: break;
    }
    return "normal";
}

// Compares with Name's own results, so both directions agree; the match is exact and
// case-sensitive.
bool Parse(const std::string& name, OpponentDifficulty& out) {
    for (OpponentDifficulty d : {OpponentDifficulty::Easy, OpponentDifficulty::Normal, OpponentDifficulty::Hard})
        if (name == Name(d)) {
            out = d;
            return true;
        }
    return false;
}

OpponentDifficulty FromInt(int value) {
    if (value == static_cast<int>(OpponentDifficulty::Easy)) return OpponentDifficulty::Easy;
    if (value == static_cast<int>(OpponentDifficulty::Hard)) return OpponentDifficulty::Hard;
    return OpponentDifficulty::Normal;
}

// Returns the untranslated source text, so translating it is left to the caller.
const char* SourceText(OpponentDifficulty d) {
    switch (d) {
    case OpponentDifficulty::Easy: return N_("简单");
    case OpponentDifficulty::Hard: return N_("困难");
    case OpponentDifficulty::Normal: break;
    }
    return N_("普通");
}

OpponentDifficulty Next(OpponentDifficulty d) {
    switch (d) {
    case OpponentDifficulty::Easy: return OpponentDifficulty::Normal;
    case OpponentDifficulty::Normal: return OpponentDifficulty::Hard;
    case OpponentDifficulty::Hard: break;
    }
    return OpponentDifficulty::Easy;
}

// At Hard, a base of 15 pays 15 * 150 / 100 = 22. The product is 64-bit because a base above
// 14316557 would overflow 32 bits; zero and negative bases come back unchanged.
int32_t WinReward(int32_t base, OpponentDifficulty d) {
    if (d != OpponentDifficulty::Hard || base <= 0) return base;
    return static_cast<int32_t>(static_cast<int64_t>(base) * kHardRewardPercent / 100);
}

} // namespace GameLogic::Difficulty
