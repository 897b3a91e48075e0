/*
 * Fills one enemy race's panel and keeps its counts current. SetRace ties the panel to a race and
 * must come first, because both event handlers drop events whose race is not the stored one. When
 * that race's population reaches zero, the panel plays its hide animation.
 */
#include "GameLogic/ui/battle/EnemyStatUIItem.h"

#include "Engine/anim/Animator.h"
#include "Framework/core/Color.h"
#include "Framework/core/Log.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/Text.h"
#include "GameLogic/app/GameConst.h"
#include "GameLogic/app/events/IBattleUI_Event.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/battle/Level.h"
#include "GameLogic/battle/Race.h"
#include "GameProto/Common/Race.h"

#include <string>

namespace GameLogic {

void EnemyStatUIItem::ScriptGenerator() {
    m_tmpPlanetsNum = FindChildComponent<Framework::Text>("StatBg/Planets/m_tmpPlanetsNum");
    m_tmpBeingsNum = FindChildComponent<Framework::Text>("StatBg/Beings/m_tmpBeingsNum");
    m_imgBg = FindChildComponent<Framework::Image>("HeadBg/m_imgBg");
    m_imgPortrait = FindChildComponent<Framework::Image>("HeadBg/m_imgBg/m_imgPortrait");
    m_imgColor = FindChildComponent<Framework::Image>("m_imgColor");
    m_Animator = gameObject() ? gameObject()->GetComponent<Engine::Animator>() : nullptr;
}

void EnemyStatUIItem::RegisterEvent() {
    AddUIEvent(IBattleUI_Event::RacePlanetChanged, this, &EnemyStatUIItem::OnRacePlanetChanged);
    AddUIEvent(IBattleUI_Event::RacePopulationChanged, this, &EnemyStatUIItem::OnRacePopulationChanged);
}

// Start values stand until events arrive: planets begin at a fixed 1, beings at the race's
// StartBeingNum, or 0 if the level or race is not found.
void EnemyStatUIItem::SetRace(int32_t raceCfgID, int index) {
    m_RaceCfgID = raceCfgID;
    if (m_tmpPlanetsNum) m_tmpPlanetsNum->SetText("1");
    const Level* level = Level::Current();
    const Race* race = level ? level->FindRace(raceCfgID) : nullptr;
    if (m_tmpBeingsNum) m_tmpBeingsNum->SetText(std::to_string(race ? race->StartBeingNum : 0));
    if (const GameConfig::Common::Race* row = BattleConfig::RaceRow(raceCfgID); row && m_imgPortrait)
        m_imgPortrait->SetSprite(row->Portrait);

    // The index must lie within EnemyColorCode: with 4 codes, 0 to 3 would pass. Outside that the
    // error is logged and the colours stay as laid out, but the race, counts and portrait above
    // are already set.
    if (index < 0 || index >= static_cast<int>(GameConst::EnemyColorCode.size())) {
        Framework::Log::Error("敌方种族数量配置错误");
        return;
    }
    if (m_imgBg) {
        const Framework::Color c = Framework::Color::FromHex(GameConst::EnemyColorCode[index]);
        m_imgBg->SetColor(Engine::Color(c.r, c.g, c.b, c.a));
    }
    if (m_imgColor) m_imgColor->SetSprite(GameConst::EnemyColorAsset[index]);
}

void EnemyStatUIItem::OnRacePlanetChanged(int raceID, int curVal) {
    if (raceID != m_RaceCfgID || !m_tmpPlanetsNum) return;
    m_tmpPlanetsNum->SetText(std::to_string(curVal));
}

void EnemyStatUIItem::OnRacePopulationChanged(int raceID, int curVal) {
    // The label is checked apart from the race, so a panel without a beings label still gets to
    // the animation.
    if (raceID != m_RaceCfgID) return;
    if (m_tmpBeingsNum) m_tmpBeingsNum->SetText(std::to_string(curVal));
    if (curVal <= 0 && m_Animator) m_Animator->Play(HideAnimation);
}

} // namespace GameLogic
