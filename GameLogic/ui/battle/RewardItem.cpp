/*
 * Finds the icon and label in ScriptGenerator, then Show fills whichever of them exist; a
 * rewardNum of 5 reads "x5".
 */
#include "GameLogic/ui/battle/RewardItem.h"

#include "Framework/ui/Image.h"
#include "Framework/ui/Text.h"

namespace GameLogic {

void RewardItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Framework::Image>("IconBg/m_imgIcon");
    m_tmpNum = FindChildComponent<Framework::Text>("IconBg/m_tmpNum");
}

void RewardItem::Show(const std::string& rewardIcon, int rewardNum) {
    if (m_imgIcon) m_imgIcon->SetSprite(rewardIcon);
    if (m_tmpNum) m_tmpNum->SetText("x" + std::to_string(rewardNum));
}

} // namespace GameLogic
