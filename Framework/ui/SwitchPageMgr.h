#pragma once
// SwitchPageMgr: pairs tab buttons with child pages inside a window. Pages are
// bound by id with their layout name (the page class name); a page's view loads
// the first time it is shown; tabs switch pages, optionally under a condition, and
// every switch is announced with the old and the new page id. Owned by its window
// (a member); the pages and tabs are widgets of that window.
#include "Framework/core/Utility.h"
#include "Framework/event/Notification.h"
#include "Framework/ui/ChildPageBase.h"
#include "Framework/ui/SwitchTabItem.h"
#include "Framework/ui/UIWindow.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Framework {

class SwitchPageMgr {
public:
    SwitchPageMgr(Engine::Transform* grid, Engine::Transform* childPageParent, UIBase* owner, bool needSetActive = true);
    virtual ~SwitchPageMgr();
    SwitchPageMgr(const SwitchPageMgr&) = delete;
    SwitchPageMgr& operator=(const SwitchPageMgr&) = delete;

    Notification<int, int> SwitchTabAction; // (old id, new id)

    template <class TPage>
    void BindChildPage(int childID, const std::string& tabName = {}, std::vector<std::any> userDatas = {}) {
        // The type's parts first, so the call itself does not depend on TPage.
        std::unique_ptr<ChildPageBase> page = std::make_unique<TPage>();
        const std::string resourceName = Utility::TypeShortName(typeid(TPage));
        BindPage(childID, tabName, std::move(page), resourceName, std::move(userDatas));
    }
    template <class TTab>
    // The CreatTab family: spelled as in the design documents, which know them so.
    TTab* CreatTab(TTab* tab, int childID, const std::string& tabName = {}) {
        SetupTab(tab, childID, tabName);
        return tab;
    }
    template <class TTab>
    TTab* CreatTabByTemplate(int childID, const std::string& tabName, Engine::GameObject* go) {
        if (auto* t = GetTabItem(childID)) return dynamic_cast<TTab*>(t);
        if (!_owner || !go) return nullptr;
        TTab* tab = _owner->CreateWidgetByPrefab<TTab>(go, m_tabGrid.Get(), true);
        return tab ? CreatTab(tab, childID, tabName) : nullptr;
    }
    template <class TTab>
    TTab* CreatTabByType(int childID, const std::string& tabName = {}) {
        if (auto* t = GetTabItem(childID)) return dynamic_cast<TTab*>(t);
        if (!_owner) return nullptr;
        TTab* tab = _owner->CreateWidgetByType<TTab>(m_tabGrid.Get(), true);
        return tab ? CreatTab(tab, childID, tabName) : nullptr;
    }
    template <class TTab>
    Task<TTab*> CreatTabByTypeAsync(int childID, std::string tabName = {}) {
        if (auto* t = GetTabItem(childID)) co_return dynamic_cast<TTab*>(t);
        if (!_owner) co_return nullptr;
        TTab* tab = co_await _owner->CreateWidgetByTypeAsync<TTab>(m_tabGrid.Get(), true);
        co_return tab ? CreatTab(tab, childID, tabName) : nullptr;
    }
    template <class TTab>
    void CreateAllTabByTemplate(Engine::GameObject* tabTemp) {
        for (int id : ChildIDList) CreatTabByTemplate<TTab>(id, std::string(), tabTemp);
        if (tabTemp) tabTemp->SetActive(false);
    }
    template <class TTab>
    void CreateJumpTab(int initChildID, const std::string& tabName, Engine::GameObject* tabTemp = nullptr) {
        AddChildId(initChildID);
        if (!tabName.empty()) _tabName[initChildID] = tabName;
        for (int id : ChildIDList) {
            if (tabTemp) CreatTabByTemplate<TTab>(id, std::string(), tabTemp);
            else CreatTabByType<TTab>(id);
        }
        SwitchPage(initChildID);
    }

    virtual void SwitchPage(int selectID);
    // Shows the page and marks its tab without asking the condition, changing CurrentChildID or
    // notifying; SwitchPage adds those three.
    virtual void ShowPage(int childID);
    void TabOnClick(SwitchTabItem* tab);

    // Returns the handle that RemoveSwitchAction takes.
    int AddSwitchAction(std::function<void(int, int)> action, const void* owner = nullptr) {
        return SwitchTabAction.Add(std::move(action), owner);
    }
    bool RemoveSwitchAction(int handle) { return SwitchTabAction.Remove(handle); }
    // Holds a single condition: a new one replaces the old, and an empty function lets every
    // switch through.
    void AddSwitchCondition(std::function<bool(int)> action) { _switchTabCondition = std::move(action); }

    void SetShareParam(int paramIdx, std::any param);
    // A reference into the data that loaded pages point to, so writing through it changes what
    // they read.
    std::any& ShareData1() { return _shareData.m_arrParams[0]; }
    std::any& ShareData2() { return _shareData.m_arrParams[1]; }
    std::any& ShareData3() { return _shareData.m_arrParams[2]; }

    ChildPageBase* GetChildPage(int childID) const;
    template <class T>
    bool TryGetChildPage(int childID, T*& page) const {
        // Null for an unknown id as well as for a page of another type, so the caller's pointer is
        // overwritten in both cases.
        page = dynamic_cast<T*>(GetChildPage(childID));
        return page != nullptr;
    }
    std::string GetChildPageName(int childID) const;
    SwitchTabItem* GetTabItem(int childId) const;
    int TabCount() const { return static_cast<int>(_tabDic.size()); }

    void RefreshCurrentChildPage() { RefreshChildPage(CurrentChildID); }
    void RefreshChildPage(int childID);
    void SetTabRedNode(int tabId, bool isShow);
    void SetTabFontSize(int fontSize);
    void SetCustomTabClickAction(int tabIdx, std::function<void(SwitchTabItem*)> clickAction, std::any param1 = {},
                                 std::any param2 = {}, std::any param3 = {});

    // Its order is the order in which the bulk helpers create tabs. AddChildId keeps the ids
    // unique; code that appends directly must do so itself.
    std::vector<int32_t> ChildIDList;
    // No page may use the starting value as its id: SwitchPage would take that page as already
    // current and never call ShowPage for it.
    int32_t CurrentChildID = -100;

private:
    struct PageSlot {
        ChildPageBase* page = nullptr;          // the page, wherever it is owned
        std::unique_ptr<ChildPageBase> unbound; // owned here until its view loads
        bool loading = false;
    };
    void BindPage(int childID, const std::string& tabName, std::unique_ptr<ChildPageBase> page,
                  const std::string& resourceName, std::vector<std::any> userDatas);
    void AddChildId(int id);
    void SetupTab(SwitchTabItem* tab, int childID, const std::string& tabName);
    Task<> LoadPageView(int childID);
    void ApplyPageVisibility(int childID);

    std::function<bool(int)> _switchTabCondition;
    Engine::Handle<Engine::Transform> m_tabGrid;
    Engine::Handle<Engine::Transform> ChildPageParent;
    std::map<int, std::string> m_ChildPageNameDic;
    std::map<int, PageSlot> m_ChildPageDic;
    std::map<int, std::string> _tabName;
    std::map<int, SwitchTabItem*> _tabDic; // widgets of the owner
    UIBase* _owner;                        // the owning window: outlives this manager's use
    bool _needSetActive;
    ChildPageSharData _shareData;
    LifetimeToken m_lifetime;
};

} // namespace Framework
