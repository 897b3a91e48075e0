#include "GameLogic/battle/flow/LevelFinish.h"

#include "Framework/core/Log.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/flow/LevelFlowServices.h"
#include "GameLogic/battle/quick/QuickBattle.h"
#include "GameProto/Common/Level.h"

namespace GameLogic {

void LevelFinish::OnEnter(Framework::Fsm<Level>& fsm) {
    const bool isWin = fsm.GetData<bool>("isWin", false);
    const bool isLast = Owner->IsLastLevel();
    GamePlayManager& session = Owner->Context().Session;
    Player* player = session.GetPlayer();
    if (isWin && !isLast && player) player->SetPlayerCurLevel(Owner->GetNextLevelID());
    Framework::Log::Debug("游戏结束，是否胜利：{0},是否是最后一关={1}。下一关id={2}", isWin, isLast,
                          player ? player->GetCurLevelID() : 0);
    const int32_t reward = AllocateLevelReward(isWin);
    LevelFlowServices::ShowWindow("BattleOverPopup", {std::any(isWin), std::any(isLast), std::any(int(reward))});
}

int32_t LevelFinish::AllocateLevelReward(bool isWin) {
    const GameConfig::Common::Level* row = BattleConfig::LevelRow(Owner->ConfigID);
    if (!row) return 0;
    // Hard pays more for a win; a level counts as won once, whatever the difficulty.
    // A quick battle pays its small fixed reward for the first win of the day only.
    const int32_t reward = QuickBattle::IsQuick(Owner->ConfigID)
                               ? QuickBattle::ClaimReward(isWin, Owner->Context().Store)
                           : isWin ? Difficulty::WinReward(row->WinReward, Owner->Difficulty())
                                   : row->LoseReward;
    Owner->Context().Session.AllocateReward(reward, 0);
    return reward;
}

} // namespace GameLogic
