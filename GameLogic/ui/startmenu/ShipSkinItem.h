#pragma once
// ShipSkinItem: one owned ship skin on the start menu's strip: its picture and the
// handbook entry it stands for (a copy).
#include "Framework/ui/UIWidget.h"
#include "GameLogic/app/events/HandBookData.h"

#include <string>

namespace Framework {
class Image;
}

namespace GameLogic {

class ShipSkinItem : public Framework::UIWidget {
public:
    void SetSkin(const std::string& spriteName, const HandBookData& handBookData);
    const HandBookData& Data() const { return m_Data; }

protected:
    void ScriptGenerator() override;

private:
    Framework::Image* m_imgShip = nullptr;
    HandBookData m_Data;
};

} // namespace GameLogic
