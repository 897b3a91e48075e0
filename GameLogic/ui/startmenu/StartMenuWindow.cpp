/*
 * Builds and drives the home screen. ScriptGenerator looks up the controls, RegisterEvent wires
 * them, OnCreate builds the cells once, and OnRefresh renews what may have changed between
 * showings. The role wheel and ship strip each pair a selected index with a tween: the index moves
 * at once, the picture follows, and new steps are dropped while the tween runs. Both selections
 * stay in the window until OnClickStart writes them to the player. m_starting is shared by the
 * normal and quick starts, so only one of them can be under way.
 */
#include "GameLogic/ui/startmenu/StartMenuWindow.h"
#include "Framework/i18n/Localization.h"

#include "Engine/anim/Tweens.h"
#include "Engine/app/Application.h"
#include "Engine/input/Input.h"
#include "Engine/math/Mathf.h"
#include "Engine/scene/GameObject.h"
#include "Engine/scene/Transform.h"
#include "Framework/ui/Graphic.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/Text.h"
#include "Framework/core/Random.h"
#include "Framework/settings/SettingsStore.h"
#include "GameLogic/battle/flow/DifficultySetting.h"
#include "GameLogic/battle/quick/QuickBattle.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/app/BattleConfig.h"
#include "GameLogic/ui/common/BackGesture.h"
#include "GameLogic/ui/startmenu/RoleSkinItem.h"
#include "GameLogic/ui/startmenu/ShipSkinItem.h"
#include "GameLogic/ui/startmenu/StartMenuServices.h"
#include "GameProto/Common/Ship.h"

#include <algorithm>
#include <cmath>

namespace GameLogic {

namespace {

constexpr const char* LockedRoleTip = N_("当前选中的角色未解锁");
constexpr const char* LockedRoleTipColor = "#ffffff";
constexpr int LockedRoleTipFontSize = 68;

// Can be null, so each caller tests the result and falls back to zero money, the first cell or no
// start.
Player* CurPlayer() { return GamePlayManager::Instance().GetPlayer(); }

// A stored index outside the list (the table shrank since it was saved) selects
// the first cell rather than a cell that does not exist.
int ClampIndex(int index, size_t count) { return index >= 0 && static_cast<size_t>(index) < count ? index : 0; }

void ShowButton(Framework::Button* button, bool visible) {
    if (button) button->GetGameObject()->SetActive(visible);
}

// A null button is skipped, so a layout without one of the controls still gets the others wired.
void OnClick(Framework::Button* button, std::function<void()> fn, const void* owner) {
    if (button) button->onClick.AddListener(std::move(fn), owner);
}

} // namespace

// The paths must match the prefab's hierarchy exactly. The members found here are tested for null
// where they are used, so a control that was not found loses its own function and the rest of the
// menu goes on.
void StartMenuWindow::ScriptGenerator() {
    m_tfShipRoot = FindChild("Root/m_tfShipRoot");
    m_itemShipSkin = FindChild("Root/m_tfShipRoot/m_itemShipSkin");
    m_tfPlanet = FindChild("Root/m_tfPlanet");
    m_itemRoleSkinItem = FindChild("Root/m_tfPlanet/m_itemRoleSkinItem");
    m_tmpMoney = FindChildComponent<Framework::Text>("Root/TopColumn/Frame/Money/Icon/m_tmpMoney");
    m_btnBuyMoney = FindChildComponent<Framework::Button>("Root/TopColumn/Frame/Money/m_btnBuyMoney");
    m_btnHandbook = FindChildComponent<Framework::Button>("Root/RightColumn/m_btnHandbook");
    // Only created here; OnRefresh binds it to the handbook notice on each showing.
    m_redPoint = StartMenuServices::CreateRedDot(*this, FindChild("Root/RightColumn/m_btnHandbook/m_redPoint"));
    m_btnScience = FindChildComponent<Framework::Button>("Root/RightColumn/m_btnScience");
    m_btnStart = FindChildComponent<Framework::Button>("Root/m_btnStart");
    m_btnDifficulty = FindChildComponent<Framework::Button>("Root/m_btnDifficulty");
    m_tmpDifficulty = FindChildComponent<Framework::Text>("Root/m_btnDifficulty/m_tmpDifficulty");
    m_btnQuickSize = FindChildComponent<Framework::Button>("Root/m_btnQuickSize");
    m_tmpQuickSize = FindChildComponent<Framework::Text>("Root/m_btnQuickSize/m_tmpQuickSize");
    m_btnQuickEnemies = FindChildComponent<Framework::Button>("Root/m_btnQuickEnemies");
    m_tmpQuickEnemies = FindChildComponent<Framework::Text>("Root/m_btnQuickEnemies/m_tmpQuickEnemies");
    m_btnQuick = FindChildComponent<Framework::Button>("Root/m_btnQuick");
    m_btnDaily = FindChildComponent<Framework::Button>("Root/m_btnDaily");
    m_btnSetting = FindChildComponent<Framework::Button>("Root/m_btnSetting");
    m_btnShipSwitchRight = FindChildComponent<Framework::Button>("Root/m_btnShipSwitchRight");
    m_btnShipSwitchLeft = FindChildComponent<Framework::Button>("Root/m_btnShipSwitchLeft");
    m_btnLeft = FindChildComponent<Framework::Button>("Root/m_btnLeft");
    m_btnRight = FindChildComponent<Framework::Button>("Root/m_btnRight");
    m_tmpGameVersion = FindChildComponent<Framework::Text>("Root/m_tmpGameVersion");
    m_tmpPackageVersion = FindChildComponent<Framework::Text>("Root/m_tmpPackageVersion");

    // The templates only lend their looks and spot to the cells.
    if (m_itemShipSkin) m_itemShipSkin->GetGameObject()->SetActive(false);
    if (m_itemRoleSkinItem) m_itemRoleSkinItem->GetGameObject()->SetActive(false);
}

void StartMenuWindow::RegisterEvent() {
    OnClick(
        m_btnBuyMoney, [this] { OnClickBuyMoney(); }, this);
    OnClick(
        m_btnHandbook, [this] { OnClickHandbook(); }, this);
    OnClick(
        m_btnScience, [this] { OnClickScience(); }, this);
    OnClick(
        m_btnSetting, [this] { OnClickSetting(); }, this);
    OnClick(
        m_btnLeft, [this] { OnClickRoleLeft(); }, this);
    OnClick(
        m_btnRight, [this] { OnClickRoleRight(); }, this);
    OnClick(
        m_btnShipSwitchLeft, [this] { OnClickShipLeft(); }, this);
    OnClick(
        m_btnShipSwitchRight, [this] { OnClickShipRight(); }, this);
    OnClick(
        m_btnStart, [this] { OnClickStart(); }, this);
    OnClick(
        m_btnDifficulty, [this] { OnClickDifficulty(); }, this);
    OnClick(
        m_btnQuickSize, [this] { OnClickQuickSize(); }, this);
    OnClick(
        m_btnQuickEnemies, [this] { OnClickQuickEnemies(); }, this);
    OnClick(
        m_btnQuick, [this] { OnClickQuickBattle(); }, this);
    OnClick(
        m_btnDaily, [this] { OnClickDailyBattle(); }, this);

    AddUIEvent<int, int>(ICommonLogic_Event::MoneyChanged,
                         [this](int changed, int old) { OnMoneyChanged(changed, old); });
    // A purchase comes as the entry's id (for the role cells) and then as the entry
    // (for the strip). One subscription serves every cell: the bus's shutdown clear
    // trips over a list of many listeners of one shape.
    AddUIEvent<int>(ICommonLogic_Event::SkinBuySuccessful, [this](int id) {
        for (RoleSkinItem* cell : m_RoleSkinList) cell->OnSkinBuySuccessful(id);
    });
    AddUIEvent<HandBookData>(ICommonLogic_Event::SkinBuySuccessful,
                             [this](const HandBookData& data) { OnSkinBuySuccessful(data); });
}

// The cells are built here and not in OnRefresh, because both builders append to their lists and a
// second run would double every cell. They need the templates that ScriptGenerator found.
void StartMenuWindow::OnCreate() {
    ShowVersions();
    ShowDifficulty();
    ShowQuickChoice();
    BuildRoleWheel();
    BuildShipStrip();
}

void StartMenuWindow::OnRefresh() {
    // Releases the latch a successful start leaves set; without this the start buttons would stay
    // dead when the menu is shown again.
    m_starting = false;
    if (m_tmpMoney) {
        const Player* player = CurPlayer();
        m_tmpMoney->SetText(std::to_string(player ? player->GetMoney() : 0));
    }
    RefreshShipButtons();
    StartMenuServices::BindHandbookRedDot(m_redPoint);
}

void StartMenuWindow::ShowVersions() {
    const std::string package = StartMenuServices::PackageVersion();
    Framework::Log::Info("当前资源版本: {0}", package);
    if (m_tmpGameVersion) m_tmpGameVersion->SetText(N_("游戏版本: {0}"), {StartMenuServices::AppVersion()});
    if (m_tmpPackageVersion) m_tmpPackageVersion->SetText(N_("资源版本: {0}"), {package});
}

void StartMenuWindow::ShowDifficulty() {
    if (m_tmpDifficulty) m_tmpDifficulty->SetText(N_("难度：{0}"), {Difficulty::SourceText(DifficultySetting::Load())});
}

void StartMenuWindow::OnClickDifficulty() {
    // Acts at once (no frame's wait): the label must never show another choice than the saved one.
    DifficultySetting::Save(Difficulty::Next(DifficultySetting::Load()));
    ShowDifficulty();
}

namespace {
// The position in this array is the size number that is stored and passed to QuickBattle::Start: 0
// small, 1 medium, 2 large.
constexpr const char* QuickSizeTexts[] = {N_("小"), N_("中"), N_("大")};
// Medium when nothing is stored. The clamp keeps the result a valid index into QuickSizeTexts even
// if the store holds something else: a stored 7 gives 2, a stored -1 gives 0.
int StoredQuickSize() {
    return std::clamp(Framework::SettingsStore::Instance().GetInt(StartMenuWindow::QuickSizeKey, 1), 0, 2);
}
// Two enemies when nothing is stored, and one to three in any case: a stored 0 gives 1, a stored 9
// gives 3.
int StoredQuickEnemies() {
    return std::clamp(Framework::SettingsStore::Instance().GetInt(StartMenuWindow::QuickEnemiesKey, 2), 1, 3);
}
} // namespace

void StartMenuWindow::ShowQuickChoice() {
    if (m_tmpQuickSize) m_tmpQuickSize->SetText(N_("地图：{0}"), {QuickSizeTexts[StoredQuickSize()]});
    if (m_tmpQuickEnemies) m_tmpQuickEnemies->SetText(N_("敌人：{0}"), {std::to_string(StoredQuickEnemies())});
}

void StartMenuWindow::OnClickQuickSize() {
    auto& store = Framework::SettingsStore::Instance();
    // Steps 0, 1, 2 and back to 0. The step starts from the clamped value, so a stray stored
    // number is put right by the first tap.
    store.SetInt(QuickSizeKey, (StoredQuickSize() + 1) % 3);
    store.Save();
    ShowQuickChoice();
}

void StartMenuWindow::OnClickQuickEnemies() {
    auto& store = Framework::SettingsStore::Instance();
    // Counts from one, so the remainder is taken before adding: 1 gives 2, 2 gives 3, and 3 gives
    // 0 + 1 = 1.
    store.SetInt(QuickEnemiesKey, StoredQuickEnemies() % 3 + 1);
    store.Save();
    ShowQuickChoice();
}

void StartMenuWindow::OnClickQuickBattle() {
    // A fresh map each time, shown in the battle; drawn from the framework's generator,
    // so a run started with --seed meets the same maps.
    const uint64_t seed = static_cast<uint64_t>(Framework::Random::Range(1, 1000000000));
    StartQuick(seed, StoredQuickSize(), StoredQuickEnemies());
}

void StartMenuWindow::OnClickDailyBattle() {
    // The same map for every player on the same UTC day: a medium map with two enemies.
    StartQuick(QuickBattle::TodaySeed(), 1, 2);
}

// Sets the latch before calling Start and releases it only when Start reports failure, so the
// player can try again. After a success it stays set until OnRefresh, which also blocks
// OnClickStart.
void StartMenuWindow::StartQuick(uint64_t seed, int size, int enemies) {
    if (m_starting) return;
    m_starting = true;
    if (!QuickBattle::Start(seed, size, enemies)) m_starting = false;
}

void StartMenuWindow::BuildRoleWheel() {
    const std::vector<HandBookData> entries = StartMenuServices::HandBookEntries(HandBookType::SKIN);
    // The full circle is shared evenly among the entries, locked ones included: 8 entries stand 45
    // degrees apart. It must be set before the loop, as PlaceRoleCell reads it.
    m_RoteAngle = entries.empty() ? 360.f : 360.f / static_cast<float>(entries.size());
    if (m_itemRoleSkinItem) {
        // The template's spot, taken relative to the wheel's centre, defines the circle and its
        // front. A template at (0, 500) gives radius 500 and front angle 90; one at (500, 0) gives
        // the same radius and front angle 0. A template on the centre has no direction, so 90 is
        // used.
        const Engine::Vector3 p = m_itemRoleSkinItem->LocalPosition();
        m_roleRadius = std::sqrt(p.x * p.x + p.y * p.y);
        m_roleFrontAngle = m_roleRadius > 0.f ? std::atan2(p.y, p.x) * Engine::Mathf::Rad2Deg : 90.f;
    }
    for (const HandBookData& entry : entries) {
        if (!m_itemRoleSkinItem) break;
        auto* cell = CreateWidgetByPrefab<RoleSkinItem>(m_itemRoleSkinItem->GetGameObject(), m_tfPlanet, true);
        if (!cell) break;
        // Cells are named by position so scripts and tests can address each one.
        cell->gameObject()->SetName(Framework::Log::Format("m_itemRoleSkinItem({0})", m_RoleSkinList.size()));
        // The list's size before the push is the new cell's index, so cell 0 lands on the
        // template's own spot.
        PlaceRoleCell(cell, static_cast<int>(m_RoleSkinList.size()));
        // The entry carries two ids: ConfigData picks the skin row to draw, while the cell
        // compares ConfigID with the id of a purchase.
        cell->SetSkin(entry.ConfigData, entry);
        m_RoleSkinList.push_back(cell);
    }
    const Player* player = CurPlayer();
    m_CurRoleSkinIndex = ClampIndex(player ? player->GetCurRoleSkinIndex() : 0, m_RoleSkinList.size());
    // Set directly, without a tween, so the menu opens with the chosen role already in front:
    // index 3 of 8 turns the wheel to 135 degrees.
    if (m_tfPlanet) m_tfPlanet->SetLocalRotation(m_RoteAngle * static_cast<float>(m_CurRoleSkinIndex));
}

// Cell i stands m_RoteAngle * i degrees clockwise of the template's spot, so that
// turning the wheel by +m_RoteAngle * i brings it to the front, upright.
void StartMenuWindow::PlaceRoleCell(RoleSkinItem* cell, int index) {
    // With 4 entries, radius 500 and front angle 90, cell 1 gets degrees = -90 and a = 0, so it
    // stands at (500, 0) tilted by -90. Turning the wheel by +90 carries it to (0, 500) and
    // cancels the tilt.
    Engine::Transform* t = cell->transform();
    if (!t) return;
    const float degrees = -m_RoteAngle * static_cast<float>(index);
    const float a = (m_roleFrontAngle + degrees) * Engine::Mathf::Deg2Rad;
    const float z = m_itemRoleSkinItem->LocalPosition().z;
    t->SetLocalPosition({m_roleRadius * std::cos(a), m_roleRadius * std::sin(a), z});
    t->SetLocalRotation(m_itemRoleSkinItem->LocalRotation() + degrees);
}

void StartMenuWindow::BuildShipStrip() {
    // Locked ships get no cell, so a strip index counts owned ships only and is not a position in
    // the handbook.
    for (const HandBookData& entry : StartMenuServices::HandBookEntries(HandBookType::SHIP))
        if (!entry.IsLock) AddShipCell(entry);
    const Player* player = CurPlayer();
    m_CurShipSkinIndex = ClampIndex(player ? player->GetCurShipSkinIndex() : 0, m_ShipSkinList.size());
    MoveStrip(true);
}

void StartMenuWindow::AddShipCell(const HandBookData& data) {
    if (!m_itemShipSkin) return;
    // The row may be null. The cell is still added, with an empty sprite name, because its entry
    // is what OnClickStart reads.
    const auto* ship = BattleConfig::ShipRow(data.ConfigData); // a missing row is logged there
    auto* cell = CreateWidgetByPrefab<ShipSkinItem>(m_itemShipSkin->GetGameObject(), m_tfShipRoot, true);
    if (!cell) return;
    cell->gameObject()->SetName(Framework::Log::Format("m_itemShipSkin({0})", m_ShipSkinList.size()));
    // The strip's cells stand ShipCellSpacing apart, the first on the template's spot.
    if (Engine::Transform* t = cell->transform()) {
        Engine::Vector3 p = m_itemShipSkin->LocalPosition();
        // ShipCellSpacing is negative, so subtracting it places later cells to the right: cell 2
        // stands 1592 units right of the template.
        p.x -= ShipCellSpacing * static_cast<float>(m_ShipSkinList.size());
        t->SetLocalPosition(p);
    }
    cell->SetSkin(ship ? ship->ShipSprite : std::string(), data);
    m_ShipSkinList.push_back(cell);
}

// Hides the arrow that has nowhere to go. With three ships, index 0 shows only the right arrow and
// index 2 only the left; with one ship or none both are hidden.
void StartMenuWindow::RefreshShipButtons() {
    ShowButton(m_btnShipSwitchLeft, m_CurShipSkinIndex > 0);
    ShowButton(m_btnShipSwitchRight, m_CurShipSkinIndex + 1 < static_cast<int>(m_ShipSkinList.size()));
}

void StartMenuWindow::MoveStrip(bool animate) {
    if (!m_tfShipRoot) return;
    // Only x changes; y and z stay as the layout has them. The strip moves against the cell's own
    // offset: for index 2, ShipStripX gives -1592 - 540 = -2132, which cancels the cell's +1592
    // and leaves -540, the same place as for index 0.
    Engine::Vector3 to = m_tfShipRoot->LocalPosition();
    to.x = ShipStripX(m_CurShipSkinIndex);
    if (!animate) {
        m_tfShipRoot->SetLocalPosition(to);
        return;
    }
    // Unscaled, so the slide does not depend on the game's time scale. The kept handle is what
    // IsStripMoving asks.
    m_stripTween =
        Engine::Tweens::LocalMove(m_tfShipRoot, to, ShipSlideSeconds).SetEase(Engine::Ease::Linear).SetUnscaled();
}

void StartMenuWindow::TurnWheel(int step) {
    const int n = static_cast<int>(m_RoleSkinList.size());
    if (!m_tfPlanet || n == 0) return;
    // Adds to the present rotation, which is a whole step only when the wheel is at rest. Call
    // this only after checking IsWheelTurning, as TurnAfterFrame does, or the wheel would stop
    // between two cells.
    const float to = m_tfPlanet->LocalRotation() + static_cast<float>(step) * m_RoteAngle;
    m_wheelTween = Engine::Tweens::Rotate(m_tfPlanet, to, WheelTurnSeconds).SetEase(Engine::Ease::InOutBack).SetUnscaled();
    // Wraps both ways. The added n is needed because the remainder of a negative number is
    // negative in C++: with n = 5, index 0 and step -1 give -1, then 4.
    m_CurRoleSkinIndex = ((m_CurRoleSkinIndex + step) % n + n) % n;
}

void StartMenuWindow::OnMoneyChanged(int, int) {
    // Takes the amount from the player and not from the event's values, so the label shows the
    // present balance.
    if (const Player* player = CurPlayer(); player && m_tmpMoney)
        m_tmpMoney->SetText(std::to_string(player->GetMoney()));
}

void StartMenuWindow::OnSkinBuySuccessful(const HandBookData& data) {
    // Role purchases are handled by the cells, which exist even while locked. A ship has no cell
    // until it is owned, so it is added at the end; the selection stays, but the right arrow may
    // now be needed.
    if (data.BookType != HandBookType::SHIP) return;
    AddShipCell(data);
    RefreshShipButtons();
}

// Buttons. Each acts one frame after the tap.

void StartMenuWindow::OnClickBuyMoney() { OpenAfterFrame("TVADWindow").Forget(Lifetime()); }
void StartMenuWindow::OnClickHandbook() { OpenAfterFrame("HandBookWindow").Forget(Lifetime()); }
void StartMenuWindow::OnClickScience() { OpenAfterFrame("ScienceWindow").Forget(Lifetime()); }
// The desktop asks before it ends; a browser tab offers no quit: there the phone's
// back leaves the site on a second press.
bool StartMenuWindow::OnBack() {
    // The key test comes first, so BackGesture is asked only for the phone's back key; any other
    // back request is reported as not handled.
    if (!Engine::Application::CanQuit()) return Engine::Input::GetKeyDown("AC Back") && BackGesture::AtStartMenu();
    OpenAfterFrame("QuitPopup").Forget(Lifetime());
    return true;
}

void StartMenuWindow::OnClickSetting() { OpenAfterFrame("GameSettingPopup").Forget(Lifetime()); }
void StartMenuWindow::OnClickRoleLeft() { TurnAfterFrame(-1).Forget(Lifetime()); }
void StartMenuWindow::OnClickRoleRight() { TurnAfterFrame(+1).Forget(Lifetime()); }
void StartMenuWindow::OnClickShipLeft() { SlideAfterFrame(-1).Forget(Lifetime()); }
void StartMenuWindow::OnClickShipRight() { SlideAfterFrame(+1).Forget(Lifetime()); }

// The name is taken by value because the coroutine reads it after its wait; a reference to the
// caller's temporary string would be dangling by then.
Framework::Task<> StartMenuWindow::OpenAfterFrame(std::string windowClass) {
    co_await Framework::Async::NextFrame();
    StartMenuServices::ShowWindow(windowClass);
}

Framework::Task<> StartMenuWindow::TurnAfterFrame(int step) {
    co_await Framework::Async::NextFrame();
    // Tested after the wait, not at the tap: of two taps in one frame, the first starts the turn
    // and the second finds it running and is dropped.
    if (!IsWheelTurning()) TurnWheel(step);
}

Framework::Task<> StartMenuWindow::SlideAfterFrame(int step) {
    co_await Framework::Async::NextFrame();
    if (IsStripMoving()) co_return;
    // The strip has ends where the wheel goes round, so a step past either end is ignored instead
    // of wrapped.
    const int next = m_CurShipSkinIndex + step;
    if (next >= 0 && next < static_cast<int>(m_ShipSkinList.size())) {
        m_CurShipSkinIndex = next;
        MoveStrip(true);
    }
    RefreshShipButtons();
}

void StartMenuWindow::OnClickStart() {
    // The index already names the next role while the wheel is still turning, so a start now could
    // pick a role the player does not yet see in front.
    if (IsWheelTurning() || m_starting) return;
    Player* player = CurPlayer();
    if (!player || m_RoleSkinList.empty()) {
        Framework::Log::Error("StartMenuWindow: no profile or no role skin to start with");
        return;
    }
    // The list is not empty here, and the index is kept inside it by ClampIndex and by the wrap in
    // TurnWheel.
    const RoleSkinItem* role = m_RoleSkinList[m_CurRoleSkinIndex];
    if (role->IsLock()) {
        StartMenuServices::ShowTips(LockedRoleTip, LockedRoleTipColor, LockedRoleTipFontSize);
        return;
    }
    // The profile gets both the config ids of the chosen skins and, below, their list positions,
    // which the builders ask for when they select a cell. A role is required, but with no owned
    // ship the ship id already in the profile stands.
    player->CurRoleSkinID = role->Data().ConfigData;
    if (!m_ShipSkinList.empty()) player->CurShipSkinID = m_ShipSkinList[m_CurShipSkinIndex]->Data().ConfigData;
    else
        Framework::Log::Warning("StartMenuWindow: no ship skin is owned; the default ship {0} is used",
                                player->CurShipSkinID);
    player->SetCurRoleSkinIndex(m_CurRoleSkinIndex);
    player->SetCurShipSkinIndex(m_CurShipSkinIndex);
    // One start per showing: a second tap before the level closes the menu would
    // load the level twice.
    m_starting = true;
    StartAfterFrame().Forget(Lifetime());
}

// The profile was filled before this wait, so GameStart finds the new choice in place.
Framework::Task<> StartMenuWindow::StartAfterFrame() {
    co_await Framework::Async::NextFrame();
    GamePlayManager::Instance().GameStart();
}

} // namespace GameLogic
