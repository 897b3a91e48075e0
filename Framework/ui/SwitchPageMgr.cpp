/*
 * Switches between pages by id: a tab click passes the condition, shows the chosen page, updates
 * the tab states and then tells the listeners. A page object exists from binding on, but its view
 * is loaded by a coroutine when it is first shown. Until that load succeeds this manager owns the
 * page; afterwards the owner does and only a plain pointer stays in the slot. CurrentChildID links
 * the two paths, since a finished load compares it with its own id to decide on visibility.
 */
#include "Framework/ui/SwitchPageMgr.h"

#include "Framework/core/Log.h"

#include <algorithm>

namespace Framework {

SwitchPageMgr::SwitchPageMgr(Engine::Transform* grid, Engine::Transform* childPageParent, UIBase* owner,
                             bool needSetActive)
    : m_tabGrid(grid), ChildPageParent(childPageParent), _owner(owner), _needSetActive(needSetActive) {}

// Ends the lifetime under which the page loads were started, as they use this object's members
// after their wait.
SwitchPageMgr::~SwitchPageMgr() { m_lifetime.Reset(); }

void SwitchPageMgr::AddChildId(int id) {
    if (std::find(ChildIDList.begin(), ChildIDList.end(), id) == ChildIDList.end()) ChildIDList.push_back(id);
}

void SwitchPageMgr::BindPage(int childID, const std::string& tabName, std::unique_ptr<ChildPageBase> page,
                             const std::string& resourceName, std::vector<std::any> userDatas) {
    AddChildId(childID);
    page->InitData(std::move(userDatas));
    PageSlot& slot = m_ChildPageDic[childID];
    // Taken before the move below empties the pointer. It stays usable later, when ownership
    // passes on to the owner.
    slot.page = page.get();
    slot.unbound = std::move(page);
    slot.loading = false;
    m_ChildPageNameDic[childID] = resourceName;
    if (!tabName.empty()) _tabName[childID] = tabName;
}

void SwitchPageMgr::SetupTab(SwitchTabItem* tab, int childID, const std::string& tabName) {
    if (!tab) return;
    if (!tabName.empty()) _tabName[childID] = tabName;
    auto it = _tabName.find(childID);
    tab->UpdateTabName(it == _tabName.end() ? std::string() : it->second);
    // The id travels as the click's first parameter and TabOnClick reads it back. std::any_cast
    // needs the exact type, so it must be stored as an int.
    tab->BindClickEvent([this](SwitchTabItem* t) { TabOnClick(t); }, std::any(childID), {}, {},
                        Selectable::Transition::ColorTint);
    _tabDic[childID] = tab;
}

void SwitchPageMgr::TabOnClick(SwitchTabItem* tab) {
    if (!tab) return;
    if (const int* id = std::any_cast<int>(&tab->EventParam1())) SwitchPage(*id);
}

void SwitchPageMgr::SwitchPage(int selectID) {
    if (_switchTabCondition && !_switchTabCondition(selectID)) return;
    int old = CurrentChildID;
    if (selectID != CurrentChildID) {
        // Must come before CurrentChildID changes: ShowPage hands that field to OnPageShowed as
        // the page being left.
        ShowPage(selectID);
        CurrentChildID = selectID;
        SwitchTabAction.Invoke(old, selectID);
    } else {
        // Choosing the current page again does no page work but still notifies, with equal ids
        // such as (2, 2).
        SwitchTabAction.Invoke(selectID, selectID);
    }
}

void SwitchPageMgr::ShowPage(int childID) {
    auto it = m_ChildPageDic.find(childID);
    // The loading flag keeps a second call from starting another load while the first is waiting.
    if (it != m_ChildPageDic.end() && !it->second.page->IsViewLoaded() && !it->second.loading) {
        it->second.loading = true;
        LoadPageView(childID).Forget(m_lifetime);
    }
    if (_needSetActive) {
        for (auto& [id, slot] : m_ChildPageDic) {
            // Each page with a loaded view is told, including those being hidden, so a page must
            // compare the new id with its own.
            if (!slot.page->IsViewLoaded()) continue;
            slot.page->SetVisible(id == childID);
            slot.page->OnPageShowed(CurrentChildID, childID);
        }
    }
    for (int id : ChildIDList)
        if (SwitchTabItem* tab = GetTabItem(id)) tab->SetState(id == childID);
}

Task<> SwitchPageMgr::LoadPageView(int childID) {
    if (!_owner) co_return;
    std::string name = GetChildPageName(childID);
    Engine::GameObject* go = co_await _owner->InstantiateLayoutAsync(name, ChildPageParent.Get());
    // Looked up afresh, because the map may have changed during the wait.
    auto it = m_ChildPageDic.find(childID);
    if (it == m_ChildPageDic.end()) co_return;
    // Cleared before the failure check, so a layout that failed to load is tried again the next
    // time the page is shown.
    it->second.loading = false;
    // An empty unbound pointer means the page was already handed over.
    if (!go || !it->second.unbound) co_return;
    ChildPageBase* page = it->second.page;
    // Set before the page is attached. It is a pointer to the manager's own data, so later
    // SetShareParam calls are seen through it.
    page->InitShareData(&_shareData);
    // A page that loads after the user moved on stays hidden.
    bool show = !_needSetActive || CurrentChildID == childID;
    _owner->AttachWidget(std::move(it->second.unbound), go, show);
    // ShowPage skipped this page while its view was missing, so the call is made up here; the
    // switch is already done, hence the same id twice.
    if (_needSetActive && show) page->OnPageShowed(childID, childID);
}

void SwitchPageMgr::SetShareParam(int paramIdx, std::any param) {
    if (paramIdx < 0 || paramIdx >= 3) return;
    _shareData.m_arrParams[static_cast<size_t>(paramIdx)] = std::move(param);
}

ChildPageBase* SwitchPageMgr::GetChildPage(int childID) const {
    auto it = m_ChildPageDic.find(childID);
    return it == m_ChildPageDic.end() ? nullptr : it->second.page;
}

std::string SwitchPageMgr::GetChildPageName(int childID) const {
    auto it = m_ChildPageNameDic.find(childID);
    return it == m_ChildPageNameDic.end() ? std::string() : it->second;
}

SwitchTabItem* SwitchPageMgr::GetTabItem(int childId) const {
    auto it = _tabDic.find(childId);
    return it == _tabDic.end() ? nullptr : it->second;
}

void SwitchPageMgr::RefreshChildPage(int childID) {
    ChildPageBase* page = GetChildPage(childID);
    // A page without a view is skipped, and the request is not remembered.
    if (page && page->IsViewLoaded()) page->RefreshPage();
}

void SwitchPageMgr::SetTabRedNode(int tabId, bool isShow) {
    if (SwitchTabItem* tab = GetTabItem(tabId)) tab->SetRedNote(isShow);
}

void SwitchPageMgr::SetTabFontSize(int fontSize) {
    for (auto& [id, tab] : _tabDic) tab->SetITabTextFontSize(fontSize);
}

void SwitchPageMgr::SetCustomTabClickAction(int tabIdx, std::function<void(SwitchTabItem*)> clickAction, std::any p1,
                                            std::any p2, std::any p3) {
    if (SwitchTabItem* tab = GetTabItem(tabIdx))
        tab->BindClickEvent(std::move(clickAction), std::move(p1), std::move(p2), std::move(p3),
                            Selectable::Transition::ColorTint);
}

} // namespace Framework
