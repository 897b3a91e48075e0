#pragma once
// OperateTerm: one cell of a skin or ship page: the entry's icon (grey while
// locked), its price on a buy button that shows whether the player can afford it,
// the equipped mark once unlocked, the selection frame and the entry's red dot.
// Holds a copy of its entry; the lock state is re-read from the handbook.
#include "Framework/async/Task.h"
#include "Framework/ui/SelectItemBase.h"
#include "GameLogic/app/events/HandBookData.h"

namespace Framework {
class Button;
class Image;
class Text;
}

namespace GameLogic {

class RedNoteBehaviour;

class OperateTerm : public Framework::UILoopGridItemWidget {
public:
    static constexpr const char* CanBuySprite = "Ui_Button_Handbook_4";
    static constexpr const char* CannotBuySprite = "Ui_Button_Handbook_3";

    void UpdateData(const HandBookData& data);
    void RefreshLockState();
    void RefreshBuyBtn();
    void UpdateSelect() override;

    const HandBookData& BindData() const { return m_BindData; }

protected:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;

private:
    Framework::Task<> OnClickBuyBtn();
    void OnSkinBuySuccessful(int id);

    Engine::GameObject* m_goSelectedFrame = nullptr;
    Framework::Image* m_imgIcon = nullptr;
    Framework::Button* m_btnEquipped = nullptr;
    Framework::Button* m_btnBuy = nullptr;
    Framework::Text* m_tmpCost = nullptr;
    Framework::Button* m_btnLock = nullptr;
    RedNoteBehaviour* m_redPoint = nullptr; // a widget of this item
    HandBookData m_BindData;
};

} // namespace GameLogic
