/*
 * Binds one purchasable handbook entry to a recycled grid cell. UpdateData copies the entry, takes
 * the current lock flag from HandBookManager and draws the icon, price, red dot and buttons; money
 * and purchase events later redraw just the parts they affect. Selecting the cell turns its red
 * dot off and sends the description out through ICommonUI. Index has to be right before UpdateData
 * and UpdateSelect run, since the red-dot key is made from the page type and Index.
 */
#include "GameLogic/ui/handbook/OperateTerm.h"

#include "Framework/async/Async.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/Text.h"
#include "GameLogic/app/GamePlayManager.h"
#include "GameLogic/app/events/GameEvent.h"
#include "GameLogic/app/events/ICommonLogic_Event.h"
#include "GameLogic/app/events/ICommonUI.h"
#include "GameLogic/progression/handbook/HandBookManager.h"
#include "GameLogic/ui/reddot/RedNoteBehaviour.h"
#include "GameLogic/ui/reddot/RedNoteMgr.h"

namespace GameLogic {

namespace {
void SetShown(Framework::Button* b, bool shown) {
    if (b && b->GetGameObject()) b->GetGameObject()->SetActive(shown);
}
Engine::GameObject* ObjectOf(Engine::Transform* t) { return t ? t->GetGameObject() : nullptr; }
} // namespace

void OperateTerm::ScriptGenerator() {
    m_goSelectedFrame = ObjectOf(FindChild("m_goSelectedFrame"));
    m_imgIcon = FindChildComponent<Framework::Image>("IconBg/m_imgIcon");
    m_btnEquipped = FindChildComponent<Framework::Button>("m_btnEquipped");
    m_btnBuy = FindChildComponent<Framework::Button>("m_btnBuy");
    m_tmpCost = FindChildComponent<Framework::Text>("m_btnBuy/m_tmpCost");
    m_btnLock = FindChildComponent<Framework::Button>("m_btnLock");
    if (Engine::Transform* dot = FindChild("m_redPoint"))
        m_redPoint = CreateWidget<RedNoteBehaviour>(dot->GetGameObject());
}

void OperateTerm::RegisterEvent() {
    UILoopGridItemWidget::RegisterEvent(); // the selection click
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn().Forget(Lifetime()); }, this);
    // The equipped mark only marks; choosing the skin happens in the start menu.
    AddUIEvent<int, int>(ICommonLogic_Event::MoneyChanged, [this](int, int) { RefreshBuyBtn(); });
    AddUIEvent<int>(ICommonLogic_Event::SkinBuySuccessful, [this](int id) { OnSkinBuySuccessful(id); });
}

void OperateTerm::OnCreate() { SetShown(m_btnLock, false); }

void OperateTerm::UpdateData(const HandBookData& data) {
    m_BindData = data;
    // Recycled slots share the template's name: named by index so scripts can find a cell.
    if (gameObject()) gameObject()->SetName("m_itemOperateTerm(" + std::to_string(Index) + ")");
    // The grid keeps copies made when it was filled; the handbook has the live state.
    if (const HandBookData* live = HandBookManager::Instance().GetData(data.ConfigID)) m_BindData.IsLock = live->IsLock;
    if (m_imgIcon) m_imgIcon->SetSprite(m_BindData.SpriteName);
    if (m_tmpCost) m_tmpCost->SetText(std::to_string(m_BindData.Cost));
    // Rebinding drops the key of the entry this slot held before. Page type 4 with Index 3 gives
    // the key "BookHand-4-3".
    if (m_redPoint)
        m_redPoint->SetNotifyType(RedNoteNotify::BookHand, static_cast<uint32_t>(m_BindData.BookType),
                                  static_cast<uint32_t>(Index));
    RefreshLockState();
}

// Each bound cell hears the event, so cells holding another entry drop out first. The lock flag is
// read again instead of being assumed open, so the handbook must be updated before the event is
// sent.
void OperateTerm::OnSkinBuySuccessful(int id) {
    if (id != m_BindData.ConfigID) return;
    if (const HandBookData* live = HandBookManager::Instance().GetData(id)) m_BindData.IsLock = live->IsLock;
    RefreshLockState();
}

// The equipped mark and the buy button exclude each other, as both follow IsLock. Call this after
// any change to the flag.
void OperateTerm::RefreshLockState() {
    if (m_imgIcon)
        m_imgIcon->SetColor(m_BindData.IsLock ? Engine::Color{0.5f, 0.5f, 0.5f, 1.f} : Engine::Color::White());
    SetShown(m_btnEquipped, !m_BindData.IsLock);
    RefreshBuyBtn();
}

// A locked entry keeps its button even when it costs too much; only the sprite changes. Having no
// player counts as not enough money.
void OperateTerm::RefreshBuyBtn() {
    SetShown(m_btnBuy, m_BindData.IsLock);
    if (!m_btnBuy) return;
    const Player* player = GamePlayManager::Instance().GetPlayer();
    const bool enough = player && player->IsMoneyEnough(m_BindData.Cost);
    if (auto* image = m_btnBuy->GetGameObject()->GetComponent<Framework::Image>())
        image->SetSprite(enough ? CanBuySprite : CannotBuySprite);
}

void OperateTerm::UpdateSelect() {
    if (m_goSelectedFrame) m_goSelectedFrame->SetActive(IsSelected());
    if (!IsSelected()) return;
    auto& notes = RedNoteMgr::Instance();
    notes.SetNotifyValue(RedNoteNotify::BookHand, false, static_cast<uint32_t>(m_BindData.BookType),
                         static_cast<uint32_t>(Index));
    // Applies the value now, so the dot and the tab above it change with the click instead of at
    // the manager's next update.
    notes.OnUpdate();
    // Skins are described in full even while locked: the player is choosing what to buy.
    if (ICommonUI* ui = GameEvent::Get<ICommonUI>()) ui->OnHandBookDesChanged(m_BindData.Des);
}

Framework::Task<> OperateTerm::OnClickBuyBtn() {
    co_await Framework::Async::NextFrame();
    const HandBookData data = m_BindData; // this item may be rebound while the purchase runs
    HandBookManager::Instance().BuyHandBookItem(data);
}

} // namespace GameLogic
