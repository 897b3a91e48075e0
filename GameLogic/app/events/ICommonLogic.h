#pragma once
// ICommonLogic: game-wide logic events (level flow, money, purchases).
#include "GameLogic/app/events/HandBookData.h"

namespace GameLogic {

class ICommonLogic {
public:
    virtual ~ICommonLogic() = default;
    virtual void GameComplete() = 0;
    virtual void LevelWin() = 0;
    virtual void LevelPause() = 0;
    virtual void LevelResume() = 0;
    virtual void LevelLose() = 0;
    virtual void MoneyChanged(int changedValue, int oldValue) = 0;
    // Sent twice on a purchase: with the entry's config id first, then with the entry.
    virtual void SkinBuySuccessful(int id) = 0;
    virtual void SkinBuySuccessful(const HandBookData& data) = 0;
};

} // namespace GameLogic
