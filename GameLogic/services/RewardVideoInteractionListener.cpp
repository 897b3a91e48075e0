#include "GameLogic/services/RewardVideoInteractionListener.h"

#include "Framework/core/Log.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/battle/BattlePause.h"
#include "GameLogic/services/StoreAdManager.h"

namespace GameLogic {

void RewardVideoInteractionListener::OnRewardVerified(IAdvertisement&, bool verified, int, const std::string&, int,
                                                      const std::string&) {
    if (!verified) return;
    // The game's reward is fixed, whatever amount the platform reports.
    GamePlayManager::Instance().AllocateReward(StoreAdManager::RewardMoney, 0);
    if (ShowRewardTips) ShowRewardTips("Icon_Ore_small", StoreAdManager::RewardMoney, "#ffffff", 46);
}

void RewardVideoInteractionListener::OnAdClick(IAdvertisement&) { Framework::Log::Debug("激励视频 点击"); }

void RewardVideoInteractionListener::OnAdShow(IAdvertisement&) {
    if (m_Holding) return;
    m_Holding = true;
    BattlePause::Hold(PauseReason::Advertisement);
}

void RewardVideoInteractionListener::OnAdClose(IAdvertisement&) {
    if (!m_Holding) return;
    m_Holding = false;
    BattlePause::Release(PauseReason::Advertisement);
}

void RewardVideoInteractionListener::OnVideoError(IAdvertisement& ad) { OnAdClose(ad); }

// A listener replaced or dropped before the close must not leave the battle held.
RewardVideoInteractionListener::~RewardVideoInteractionListener() {
    if (m_Holding) BattlePause::Release(PauseReason::Advertisement);
}

} // namespace GameLogic
