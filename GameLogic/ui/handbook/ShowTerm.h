#pragma once
// ShowTerm: one cell of a race, planet or enemy page: the entry's icon, or a
// placeholder while it is locked, the selection background and the entry's red
// dot. Holds a copy of its entry.
#include "Framework/ui/SelectItemBase.h"
#include "GameLogic/app/events/HandBookData.h"

namespace Framework {
class Image;
}

namespace GameLogic {

class RedNoteBehaviour;

class ShowTerm : public Framework::UILoopGridItemWidget {
public:
    static constexpr const char* LockPlanetSprite = "Icon_LockPlanet";
    static constexpr const char* LockOtherSprite = "Icon_QuestionMark";
    static constexpr const char* LockedDes = "???";

    void UpdateData(const HandBookData& data);
    void UpdateSelect() override;

    const HandBookData& BindData() const { return m_BindData; }

protected:
    void ScriptGenerator() override;

private:
    Engine::GameObject* m_goSelectBG = nullptr;
    Framework::Image* m_imgIcon = nullptr;
    RedNoteBehaviour* m_redPoint = nullptr; // a widget of this item
    HandBookData m_BindData;
};

} // namespace GameLogic
