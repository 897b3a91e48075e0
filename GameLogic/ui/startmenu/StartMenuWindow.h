#pragma once
// StartMenuWindow: the home screen between levels. Shows the money, a wheel of role
// skins that turns left and right, a strip of the owned ship skins that slides, the
// game and content versions, and the buttons to the handbook, science, settings, the
// ad offer and the start of the game. The chosen role and ship reach the player
// profile only through the start button. Owns its cells (as widgets) and the two
// running tweens (by handle).
#include "Engine/anim/Tween.h"
#include "Framework/async/Task.h"
#include "Framework/ui/UIWindow.h"
#include "GameLogic/app/events/HandBookData.h"

#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Framework {
class Button;
class Text;
}

namespace GameLogic {

class RoleSkinItem;
class ShipSkinItem;
class RedNoteBehaviour;

class StartMenuWindow : public Framework::UIWindow {
public:
    // Local x of the ship strip showing cell `index`.
    static constexpr float ShipCellSpacing = -796.f;
    static constexpr float ShipStripOffset = -540.f;
    static constexpr float ShipSlideSeconds = 0.3f;
    static constexpr float WheelTurnSeconds = 1.f;
    static float ShipStripX(int index) { return index * ShipCellSpacing + ShipStripOffset; }

    const std::vector<RoleSkinItem*>& RoleSkinList() const { return m_RoleSkinList; }
    const std::vector<ShipSkinItem*>& ShipSkinList() const { return m_ShipSkinList; }
    float RoteAngle() const { return m_RoteAngle; }
    int CurRoleSkinIndex() const { return m_CurRoleSkinIndex; }
    int CurShipSkinIndex() const { return m_CurShipSkinIndex; }
    bool IsWheelTurning() const { return m_wheelTween.IsValid(); }
    bool IsStripMoving() const { return m_stripTween.IsValid(); }

    // The button actions (each waits one frame first, as a tap does).
    void OnClickBuyMoney();
    void OnClickHandbook();
    void OnClickScience();
    void OnClickSetting();
    void OnClickRoleLeft();
    void OnClickRoleRight();
    void OnClickShipLeft();
    void OnClickShipRight();
    void OnClickStart();
    // Cycles Easy, Normal, Hard; the choice is saved at once.
    void OnClickDifficulty();
    // Quick battle: the map's size and enemy count cycle (saved); the battle starts on
    // a fresh seed; the day's battle on the seed of the UTC date.
    void OnClickQuickSize();
    void OnClickQuickEnemies();
    void OnClickQuickBattle();
    void OnClickDailyBattle();
    static constexpr const char* QuickSizeKey = "Setting.QuickSize";
    static constexpr const char* QuickEnemiesKey = "Setting.QuickEnemies";

protected:
    void ScriptGenerator() override;
    bool OnBack() override; // the desktop asks "Quit?"
    void RegisterEvent() override;
    void OnCreate() override;
    void OnRefresh() override;

private:
    void ShowVersions();
    void ShowDifficulty();
    void ShowQuickChoice();
    void StartQuick(uint64_t seed, int size, int enemies);
    void BuildRoleWheel();
    void BuildShipStrip();
    void AddShipCell(const HandBookData& data);
    void PlaceRoleCell(RoleSkinItem* cell, int index);
    void RefreshShipButtons();
    void MoveStrip(bool animate);
    void TurnWheel(int step);
    void OnMoneyChanged(int changedValue, int oldValue);
    void OnSkinBuySuccessful(const HandBookData& data);

    Framework::Task<> OpenAfterFrame(std::string windowClass);
    Framework::Task<> TurnAfterFrame(int step);
    Framework::Task<> SlideAfterFrame(int step);
    Framework::Task<> StartAfterFrame();

    Engine::Transform* m_tfShipRoot = nullptr;
    Engine::Transform* m_itemShipSkin = nullptr;
    Engine::Transform* m_tfPlanet = nullptr;
    Engine::Transform* m_itemRoleSkinItem = nullptr;
    Framework::Text* m_tmpMoney = nullptr;
    Framework::Button* m_btnBuyMoney = nullptr;
    Framework::Button* m_btnHandbook = nullptr;
    RedNoteBehaviour* m_redPoint = nullptr;
    Framework::Button* m_btnScience = nullptr;
    Framework::Button* m_btnStart = nullptr;
    Framework::Button* m_btnDifficulty = nullptr; // beside Start: the computer's difficulty
    Framework::Text* m_tmpDifficulty = nullptr;
    Framework::Button* m_btnQuickSize = nullptr;
    Framework::Text* m_tmpQuickSize = nullptr;
    Framework::Button* m_btnQuickEnemies = nullptr;
    Framework::Text* m_tmpQuickEnemies = nullptr;
    Framework::Button* m_btnQuick = nullptr;
    Framework::Button* m_btnDaily = nullptr;
    Framework::Button* m_btnSetting = nullptr;
    Framework::Button* m_btnShipSwitchRight = nullptr;
    Framework::Button* m_btnShipSwitchLeft = nullptr;
    Framework::Button* m_btnLeft = nullptr;
    Framework::Button* m_btnRight = nullptr;
    Framework::Text* m_tmpGameVersion = nullptr;
    Framework::Text* m_tmpPackageVersion = nullptr;

    std::vector<RoleSkinItem*> m_RoleSkinList;
    std::vector<ShipSkinItem*> m_ShipSkinList;
    float m_RoteAngle = 360.f;
    int m_CurRoleSkinIndex = 0;
    int m_CurShipSkinIndex = 0;
    float m_roleRadius = 0.f;      // the wheel cells' distance from its centre
    float m_roleFrontAngle = 90.f; // where the selected cell stands, degrees
    bool m_starting = false;
    Engine::Tween m_wheelTween;
    Engine::Tween m_stripTween;
};

} // namespace GameLogic
