/*
 * Fills one strip cell: ScriptGenerator looks up the picture, and SetSkin stores the entry even
 * when that picture is absent.
 */
#include "GameLogic/ui/startmenu/ShipSkinItem.h"

#include "Framework/ui/Image.h"

namespace GameLogic {

void ShipSkinItem::ScriptGenerator() { m_imgShip = FindChildComponent<Framework::Image>("m_imgShip"); }

void ShipSkinItem::SetSkin(const std::string& spriteName, const HandBookData& handBookData) {
    m_Data = handBookData;
    if (m_imgShip) m_imgShip->SetSprite(spriteName);
}

} // namespace GameLogic
