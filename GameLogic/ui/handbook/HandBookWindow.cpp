#include "GameLogic/ui/handbook/HandBookWindow.h"
#include "Framework/i18n/Localization.h"

#include "Framework/async/Async.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/SwitchPageMgr.h"
#include "Framework/ui/SwitchTabItem.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/app/events/ICommonUI_Event.h"
#include "GameLogic/progression/handbook/HandBookManager.h"
#include "GameLogic/ui/behaviours/TouchButtonAni.h"
#include "GameLogic/ui/handbook/OperateChildPage.h"
#include "GameLogic/ui/handbook/ShowChildPage.h"
#include "GameLogic/ui/reddot/RedNoteDefine.h"

namespace GameLogic {

// Defined here because the header only forward-declares SwitchPageMgr, and destroying a unique_ptr
// needs the complete type.
HandBookWindow::HandBookWindow() = default;
HandBookWindow::~HandBookWindow() = default;

void HandBookWindow::Register() {
    Framework::WindowAttribute attribute;
    attribute.layer = Framework::UILayer::UI;
    Framework::UIModule::Instance().RegisterWindow<HandBookWindow>("HandBookWindow", attribute);
}

std::string HandBookWindow::TabName(int pageID) {
    switch (static_cast<HandBookType>(pageID)) {
    case HandBookType::SKIN: return N_("皮肤");
    case HandBookType::SHIP: return N_("飞船");
    case HandBookType::RACE: return N_("种族");
    case HandBookType::PLANET: return N_("星球");
    case HandBookType::ENEMY: return N_("敌舰");
    }
    return {};
}

void HandBookWindow::ScriptGenerator() {
    m_tfTabList = FindChild("Root/Window/m_tfTabList");
    if (Engine::Transform* t = FindChild("Root/Window/m_tfTabList/m_itemTab")) m_itemTab = t->GetGameObject();
    m_tfChildPageRoot = FindChild("Root/Window/m_tfChildPageRoot");
    m_btnClose = FindChildComponent<Framework::Button>("Root/Window/m_btnClose");
    m_tmpDescript = FindChildComponent<Framework::Text>("Root/Window/Scroll View/Viewport/m_tmpDescript");
}

void HandBookWindow::RegisterEvent() {
    AddUIEvent<const std::string&>(ICommonUI_Event::OnHandBookDesChanged, [this](const std::string& text) {
        // Kept per page: coming back to a tab shows what was chosen there.
        if (m_HandBookSwitchPageMgr) m_PageDescriptions[m_HandBookSwitchPageMgr->CurrentChildID] = text;
        if (m_tmpDescript) m_tmpDescript->SetText(text);
    });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn().Forget(Lifetime()); }, this);
}

void HandBookWindow::OnCreate() {
    m_HandBookSwitchPageMgr = std::make_unique<Framework::SwitchPageMgr>(m_tfTabList, m_tfChildPageRoot, this, true);
    m_HandBookSwitchPageMgr->AddSwitchAction([this](int oldID, int newID) { OnHandBookTabSwitch(oldID, newID); }, this);
    for (const auto& [type, entries] : HandBookManager::Instance().HandBookDataSet()) {
        const int pageID = static_cast<int>(type);
        std::vector<std::any> userData{std::any(type)};
        switch (type) {
        case HandBookType::SKIN:
        case HandBookType::SHIP:
            m_HandBookSwitchPageMgr->BindChildPage<OperateChildPage>(pageID, TabName(pageID), std::move(userData));
            break;
        case HandBookType::RACE:
        case HandBookType::PLANET:
        case HandBookType::ENEMY:
            m_HandBookSwitchPageMgr->BindChildPage<ShowChildPage>(pageID, TabName(pageID), std::move(userData));
            break;
        }
    }
    m_HandBookSwitchPageMgr->CreateAllTabByTemplate<Framework::SwitchTabItem>(m_itemTab);
    // Every tab is a copy of one template: named by page id so scripts can tell them apart.
    for (int id : m_HandBookSwitchPageMgr->ChildIDList)
        if (Framework::SwitchTabItem* tab = m_HandBookSwitchPageMgr->GetTabItem(id); tab && tab->gameObject())
            tab->gameObject()->SetName("m_itemTab(" + std::to_string(id) + ")");
    m_HandBookSwitchPageMgr->SwitchPage(static_cast<int>(HandBookType::SKIN));
}

// Walks the ids from SKIN to ENEMY, which relies on these being the lowest and highest types; an
// id without a tab is skipped. The id is also the dot's key, the same book type under which
// OperateTerm files its own dots.
void HandBookWindow::OnRefresh() {
    if (!m_HandBookSwitchPageMgr) return;
    for (int id = static_cast<int>(HandBookType::SKIN); id <= static_cast<int>(HandBookType::ENEMY); ++id)
        if (Framework::SwitchTabItem* tab = m_HandBookSwitchPageMgr->GetTabItem(id))
            tab->SetRedNoteType(static_cast<int>(RedNoteNotify::BookHand), {static_cast<uint32_t>(id)});
}

void HandBookWindow::OnDestroy() {
    // The pages and tabs are gone by now; the manager goes with the window's close,
    // not with the window object, which the window manager may free late at exit.
    m_HandBookSwitchPageMgr.reset();
}

// A new tab shows its own choice's description, or the prompt until something is
// chosen there: never the text of the tab left.
void HandBookWindow::OnHandBookTabSwitch(int oldID, int newID) {
    if (oldID == newID || !m_tmpDescript) return;
    auto it = m_PageDescriptions.find(newID);
    if (it != m_PageDescriptions.end()) m_tmpDescript->SetText(it->second);
    else m_tmpDescript->SetText(N_("点击图鉴查看介绍"));
}

Framework::Task<> HandBookWindow::OnClickCloseBtn() {
    // Lets the button's press animation play before the window goes.
    const auto* ani = m_btnClose ? m_btnClose->GetGameObject()->GetComponent<TouchButtonAni>() : nullptr;
    if (ani) co_await Framework::Async::Delay(ani->Duration);
    else co_await Framework::Async::NextFrame();
    Close();
}

bool HandBookWindow::OnBack() {
    OnClickCloseBtn().Forget(Lifetime());
    return true;
}

} // namespace GameLogic
