#pragma once
// Guide_Introduce2: the second tutorial level, alone from start to result: the
// enemy counters, then free play in which the first fight and the first contested
// planet are each explained once. All planets the player's: won; LevelLose: lost.
// No computer opponent is started and the races are not ticked.
#include "GameLogic/battle/BattleVector.h"
#include "Framework/i18n/Localization.h"
#include "GameLogic/progression/guide/GuideStep.h"

namespace GameLogic {

class Guide_Introduce2 : public GuideStep {
public:
    bool stateFlag = false;

    static constexpr const char* FightText = N_(
        "在激烈交战的星球上，两个不同种族的生命交战后都会死亡。\n只有一些强大的生命个体在战斗后才能幸存。");
    static constexpr const char* UnderAttackText = N_(
        "星球升起了【交战旗帜】。这颗星球正处于激烈争夺中！！\n星球各种功能已经瘫痪！直到争夺结束前，无法繁殖和发射飞船。");

protected:
    void OnEnter(Framework::Fsm<Level>& fsm) override;
    void OnUpdate(Framework::Fsm<Level>& fsm, float elapseSeconds, float realElapseSeconds) override;
    void OnCloseGuideTips(GuideTarget target) override;

private:
    void OnPlanetBattleStateChanged(int planetUID);
    void OnBeingIsFight(int planetUID);
    void OnPlanetOwnerChanged();
    void OnShipIsLand(int shipUID, int planetUID);
    void OnLevelLose();
    // Stops play and shows a popup over planet position pos.
    void ShowPlanetLesson(GuideTarget target, Vec3 pos, int32_t planetUID, const char* text);

    bool m_IsCanInput = false;
    int m_BattleStateHandle = 0;
    int m_FightHandle = 0;
    Vec3 m_AttackedPos{};
    int32_t m_AttackedUID = -1;
};

} // namespace GameLogic
