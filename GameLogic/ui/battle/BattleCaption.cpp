/*
 * Writes one line of text into a label, picking among three forms: difficulty with reward bonus,
 * difficulty with seed, or difficulty alone.
 */
#include "GameLogic/ui/battle/BattleCaption.h"

#include "Framework/i18n/Localization.h"
#include "Framework/ui/Text.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/quick/QuickBattle.h"

#include <string>

namespace GameLogic {

void BattleCaption::Show(Framework::Text* label, const Level* level, bool won) {
    if (!label || !level) return;
    const OpponentDifficulty d = level->Difficulty();
    const std::string name = Difficulty::SourceText(d);
    // Quick battles are left out here, so one won at Hard still shows its seed. The bonus is the
    // part above 100: a percent of 150 would print +50%.
    if (won && d == OpponentDifficulty::Hard && !QuickBattle::IsQuick(level->ConfigID)) {
        const int bonus = Difficulty::kHardRewardPercent - 100;
        label->SetText(N_("难度：{0}  奖励 +{1}%"), {name, std::to_string(bonus)});
        return;
    }
    if (QuickBattle::IsQuick(level->ConfigID)) {
        label->SetText(N_("难度：{0}  种子 {1}"), {name, std::to_string(QuickBattle::CurrentSeed())});
        return;
    }
    label->SetText(N_("难度：{0}"), {name});
}

} // namespace GameLogic
