#pragma once
// BattleCaption: the small line the battle window shows under the level's name and
// the result popup above the reward: the computer's difficulty, a quick battle's seed, and after a won
// battle at Hard how much more it pays. One place so both read the same.
namespace Framework {
class Text;
}

namespace GameLogic {

class Level;

class BattleCaption {
public:
    // Fills `label` for `level` (nothing without either); `won` adds Hard's bonus note.
    static void Show(Framework::Text* label, const Level* level, bool won = false);
};

} // namespace GameLogic
