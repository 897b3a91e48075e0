// List, recycling list and grid widgets, item event bindings, tab pages and the
// multimap.
#include "unit/Framework/ui/UITestSupport.h"

#include "Framework/ui/Button.h"
#include "Framework/ui/LoopGridView.h"
#include "Framework/ui/LoopListView.h"
#include "Framework/ui/SelectItemBase.h"
#include "Framework/ui/SwitchPageMgr.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UIListWidget.h"
#include "Framework/ui/UILoopGridWidget.h"
#include "Framework/ui/UILoopListWidget.h"

using namespace Framework;
using UITest::Fixture;

namespace {

// Each test finds its nodes here by path, so renaming one breaks its lookup. The sizes feed the
// counts asserted below: the loop list shows 100-high rows in a 400-high view, and the grid fits
// three 100-wide cells across its 300 width.
const char* kHostLayout = R"({
  "name": "ListHost", "components": [{"type": "RectTransform", "stretch": true}],
  "children": [
    {"name": "PlainList", "components": [{"type": "RectTransform", "size": [400, 400]},
                                          {"type": "VerticalLayoutGroup"}],
     "children": [{"name": "m_itemRow", "components": [{"type": "RectTransform", "size": [400, 50]}, {"type": "Image"}]}]},
    {"name": "LoopList", "position": [0, 600, 0],
     "components": [{"type": "RectTransform", "size": [400, 400]}, {"type": "Image"},
                    {"type": "ScrollRect"}, {"type": "LoopListView"}],
     "children": [{"name": "Viewport", "components": [{"type": "RectTransform", "stretch": true}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform"}],
         "children": [{"name": "m_itemRow", "components": [{"type": "RectTransform", "size": [400, 100]}, {"type": "Image"}]}]}]}]},
    {"name": "LoopGrid", "position": [0, -600, 0],
     "components": [{"type": "RectTransform", "size": [300, 400]}, {"type": "Image"},
                    {"type": "ScrollRect"}, {"type": "LoopGridView", "fixedCount": 3}],
     "children": [{"name": "Viewport", "components": [{"type": "RectTransform", "stretch": true}],
       "children": [{"name": "Content", "components": [{"type": "RectTransform"}],
         "children": [{"name": "m_itemCell", "components": [{"type": "RectTransform", "size": [100, 100]}, {"type": "Image"}]}]}]}]},
    {"name": "Tabs", "position": [0, 900, 0], "components": [{"type": "RectTransform", "size": [1080, 100]}],
     "children": [{"name": "m_itemTab", "components": [{"type": "RectTransform", "size": [200, 100]}, {"type": "Image"}],
       "children": [
         {"name": "SelectNode", "components": [{"type": "RectTransform"}],
          "children": [{"name": "SelectText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
         {"name": "NoSelectNode", "components": [{"type": "RectTransform"}],
          "children": [{"name": "NoSelectText", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]},
         {"name": "m_goRedNote", "components": [{"type": "RectTransform"}]}]}]},
    {"name": "Pages", "components": [{"type": "RectTransform", "stretch": true}]}
  ]
})";

class ListHost : public UIWindow {};

// Records what the list hands to a row, so that tests can check filling and selection without
// looking at any graphics.
class Row : public SelectItemBase, public IListDataItem<int> {
public:
    int data = -1;
    bool hadData = false;
    int selectUpdates = 0;
    // A null pointer means there is no data for this row. Both fields are then reset, so a row
    // that held a value before cannot go on reporting it.
    void SetItemData(const int* d) override {
        hadData = d != nullptr;
        data = d ? *d : -1;
    }
    // Counted so that a test can tell a repeated selection, which must not redraw the row, from a
    // real change.
    void UpdateSelect() override { ++selectUpdates; }
};
class RowList : public UIListWidget<Row, int> {};

class LoopRow : public UILoopItemWidget, public IListDataItem<int> {
public:
    int data = -1;
    void SetItemData(const int* d) override { data = d ? *d : -1; }
};
class LoopRows : public UILoopListWidget<LoopRow, int> {};

class Cell : public UILoopGridItemWidget {};
class Cells : public UILoopGridWidget<Cell, int> {};

// Opens a new host window for each test. The tests create the widgets on it themselves, so each
// one exercises only the part of the layout it needs.
class ListWidgetTest : public Fixture {
protected:
    UIWindow* host = nullptr;
    // The layout has to be written before ShowUI asks for it, and two steps let the load finish. A
    // failed ASSERT here makes gtest skip the test body, so no test runs on a half-loaded window.
    void SetUp() override {
        Fixture::SetUp();
        assets.Write("ListHost.json", kHostLayout);
        UIModule::Instance().RegisterWindow<ListHost>("ListHost", {});
        host = UIModule::Instance().ShowUI("ListHost");
        Step(2);
        ASSERT_TRUE(host->IsLoadDone());
    }
    // The template is set before the list is returned because rows are built from it. Callers can
    // then go straight to SetDatas or SetDataNum.
    RowList* MakePlain() {
        auto* list = host->CreateWidget<RowList>("PlainList");
        list->itemBase = host->FindChild("PlainList/m_itemRow")->GetGameObject();
        return list;
    }
};

} // namespace

TEST_F(ListWidgetTest, SetDatasWithAStartOffsetShowsTheTail) {
    RowList* list = MakePlain();
    list->dataStartOffset = 2;
    std::vector<int> data{10, 11, 12, 13, 14};
    list->SetDatas(data);
    ASSERT_EQ(list->Items().size(), 3u);
    // Item indices start at 0 after the offset is applied: with offset 2, item 0 holds data[2] =
    // 12 and item 2 holds data[4] = 14.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->GetItem(i)->data, 12 + i);
        EXPECT_EQ(list->GetItem(i)->GetItemIndex(), i);
    }
    EXPECT_EQ(list->GetItem(3), nullptr);
    // GetData takes an item index, not a position in the vector. data[3] exists, but item 3 would
    // be data[5], past the end, so the result is null.
    EXPECT_EQ(list->GetData(3), nullptr);
    // The template sits among the list's own children, so it must be inactive or it would show as
    // an extra row.
    EXPECT_FALSE(list->itemBase->ActiveSelf());
    // A count without data: items get no data; a callback replaces the data step.
    list->SetDataNum(2, nullptr);
    EXPECT_FALSE(list->GetItem(0)->hadData);
    std::vector<int> seen;
    // The callback runs once per item in ascending order. The start offset is still 2 here, yet
    // the indices passed are 0 to 3, not shifted.
    list->SetDataNum(4, [&](Row*, int i) { seen.push_back(i); });
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    list->SetDatas(nullptr);
    EXPECT_TRUE(list->Items().empty());
}

TEST_F(ListWidgetTest, SelectionMovesOnClickAndTheSameIndexChangesNothing) {
    RowList* list = MakePlain();
    std::vector<int> data{1, 2, 3};
    list->SetDatas(data);
    int changes = 0, noChanges = 0;
    std::vector<int> clicks;
    // The two callbacks tell the outcomes apart: one counts real changes of selection, the other
    // requests for the index already selected.
    list->funcOnSelectChange = [&] { ++changes; };
    list->funcNoSelectChange = [&] { ++noChanges; };
    list->funcOnItemClick = [&](int i) { clicks.push_back(i); };

    list->SetSelectIndex(1);
    EXPECT_TRUE(list->GetItem(1)->IsSelected());
    EXPECT_EQ(changes, 1);
    // Snapshot taken after the first selection. Selecting index 1 again must leave it as it is,
    // which shows that the row was not updated a second time.
    int updates = list->GetItem(1)->selectUpdates;
    list->SetSelectIndex(1);
    EXPECT_EQ(noChanges, 1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(list->GetItem(1)->selectUpdates, updates);

    // A click on item 2 reports its index and moves the selection.
    list->GetItem(2)->gameObject()->GetComponent<Button>()->Press();
    // The layout gives m_itemRow no Button, so the one pressed here was added while the row was
    // set up.
    EXPECT_EQ(clicks, (std::vector<int>{2}));
    EXPECT_EQ(list->selectIndex(), 2);
    EXPECT_FALSE(list->GetItem(1)->IsSelected());
    EXPECT_TRUE(list->GetItem(2)->IsSelected());
    // With this off, a click on item 0 leaves the selection at 2.
    list->SelectByClick = false;
    list->GetItem(0)->gameObject()->GetComponent<Button>()->Press();
    EXPECT_EQ(list->selectIndex(), 2);
}

TEST_F(ListWidgetTest, BindingAClickTwiceKeepsOneListenerAndTheSecondAction) {
    RowList* list = MakePlain();
    std::vector<int> data{1};
    list->SetDatas(data);
    Row* row = list->GetItem(0);
    auto* button = row->gameObject()->GetComponent<Button>();
    // Taken as a baseline because the list may already listen to this button. The check below then
    // measures only what the two binds add.
    int listeners = button->onClick.ListenerCount();
    int first = 0, second = 0;
    row->BindClickEvent([&](SelectItemBase*) { ++first; }, 5);
    row->BindClickEvent([&](SelectItemBase*) { ++second; }, 6);
    EXPECT_EQ(button->onClick.ListenerCount(), listeners + 1);
    button->Press();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // The parameter is replaced together with the action: 6 from the second bind, not 5 from the
    // first.
    EXPECT_EQ(std::any_cast<int>(row->EventParam1()), 6);

    // Press bindings report down and up, once each, after a rebind too.
    std::vector<bool> presses;
    // This first handler records the inverted state on purpose. If it survived the rebind, the
    // result would be {false, true}, or four entries if both ran, instead of {true, false}.
    row->BindPressEvent([&](SelectItemBase*, bool down) { presses.push_back(!down); });
    row->BindPressEvent([&](SelectItemBase*, bool down) { presses.push_back(down); });
    Step(); // the list's layout group places the row
    Engine::Vector2 at = RectTransform::Of(row->gameObject())->ScreenCenter();
    // A real pointer click is used instead of Press() because the handler needs separate down and
    // up events, which come through hit testing at the row's position.
    Click(at);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

TEST_F(ListWidgetTest, RecyclingListMakesSlotsOnlyForVisibleRows) {
    auto* list = host->CreateWidget<LoopRows>("LoopList");
    ASSERT_NE(list->LoopRectView, nullptr);
    list->itemBase = host->FindChild("LoopList/Viewport/Content/m_itemRow")->GetGameObject();
    std::vector<int> data(100);
    for (int i = 0; i < 100; ++i) data[i] = i * 10;
    list->SetDatas(data);
    LoopListView* view = list->LoopRectView;
    EXPECT_EQ(view->ItemTotalCount(), 100);
    EXPECT_EQ(view->ShownItemCount(), 5); // 400 high, rows of 100: 0..4 touch the viewport
    ASSERT_NE(list->GetItem(3), nullptr);
    EXPECT_EQ(list->GetItem(3)->data, 30);
    // Kept to compare after the jump. Five rows are shown, so the limit of 6 allows one spare
    // slot, far below the 100 data items.
    int slots = static_cast<int>(list->GetItemList().size());
    EXPECT_LE(slots, 6);

    // Brings row 50 to the top of the viewport. Row 52 must then be filled with data[52] = 520, in
    // a slot that served an earlier row.
    view->MovePanelToItemIndex(50);
    EXPECT_EQ(view->FirstShownItemIndex(), 50);
    EXPECT_EQ(list->GetItemStartIndex(), 50);
    ASSERT_NE(list->GetItem(52), nullptr);
    EXPECT_EQ(list->GetItem(52)->data, 520);
    EXPECT_EQ(list->GetItem(52)->Index, 52);
    EXPECT_EQ(list->GetItem(0), nullptr);                           // its slot now shows another row
    EXPECT_EQ(static_cast<int>(list->GetItemList().size()), slots); // slots were reused

    // The selection follows the index, not the slot.
    list->SetSelectIndex(51);
    EXPECT_TRUE(list->GetItem(51)->IsSelected());
    view->MovePanelToItemIndex(0);
    list->UpdateAllItemSelect();
    for (auto* item : list->GetItemList()) {
        // A slot with a negative item index shows no row at the moment, so its selection state is
        // not checked. The others show rows near the top, and none of them is 51.
        if (item->LoopItem->ItemIndex() >= 0) { EXPECT_FALSE(item->IsSelected()) << item->Index; }
    }
}

TEST_F(ListWidgetTest, RecyclingGridLeavesCellsBeyondItsCountEmptyAndKeepsItsCallback) {
    auto* grid = host->CreateWidget<Cells>("LoopGrid");
    ASSERT_NE(grid->LoopRectView, nullptr);
    grid->itemBase = host->FindChild("LoopGrid/Viewport/Content/m_itemCell")->GetGameObject();
    // Seven cells in rows of three fill rows 0 and 1 and leave one cell in row 2.
    std::vector<int> data(7, 1);
    grid->SetDatas(data);
    LoopGridView* view = grid->LoopRectView;
    EXPECT_EQ(view->ShownItemCount(), 7);
    // The view asked for more cells than the widget has: those stay empty.
    view->SetListItemCount(9, false);
    EXPECT_EQ(view->ShownItemCount(), 7);
    EXPECT_EQ(view->GetShownItemByItemIndex(7), nullptr);
    EXPECT_EQ(view->GetShownItemByItemIndex(8), nullptr);
    LoopGridViewItem* sixth = view->GetShownItemByItemIndex(5);
    ASSERT_NE(sixth, nullptr);
    // With three columns, index 5 lies in row 5 / 3 = 1 and column 5 % 3 = 2.
    EXPECT_EQ(sixth->Row(), 1);
    EXPECT_EQ(sixth->Column(), 2);

    // The fill callback is kept for cells that scroll into view later.
    std::vector<int> filled;
    grid->SetDataNum(60, [&](Cell*, int i) { filled.push_back(i); });
    EXPECT_EQ(filled.size(), 15u); // rows 0..4 touch the 400-high viewport
    // Cell 45 starts row 15, so cell 50 in row 16 comes into view. SetDataNum filled only the
    // first 15 cells, so 50 can appear in the list only if the view still calls the stored
    // callback.
    view->MovePanelToItemIndex(45);
    EXPECT_NE(std::find(filled.begin(), filled.end(), 50), filled.end());
    ASSERT_NE(grid->GetItem(50), nullptr);
    EXPECT_EQ(grid->GetItem(50)->Index, 50);
}

namespace {

// Counts showing and refreshing separately, so a test can tell which of the two a call on the
// manager caused.
class PageAlpha : public ChildPageBase {
public:
    int shows = 0, refreshes = 0, created = 0;
    void OnPageShowed(int, int) override { ++shows; }
    void RefreshPage() override { ++refreshes; }

protected:
    void OnCreate() override { ++created; }
};
// A separate type gives the second page its own name and layout file, while deriving from
// PageAlpha keeps the same counters.
class PageBeta : public PageAlpha {};

const char* kPageLayout = R"({"name": "Page", "components": [{"type": "RectTransform", "stretch": true}]})";

} // namespace

TEST_F(ListWidgetTest, TabPagesLoadOnFirstShowAndAnnounceEverySwitch) {
    assets.Write("PageAlpha.json", kPageLayout);
    assets.Write("PageBeta.json", kPageLayout);
    SwitchPageMgr mgr(host->FindChild("Tabs"), host->FindChild("Pages"), host, true);
    std::vector<std::pair<int, int>> switches;
    // The action receives the id being left and then the id being entered. Every switch is logged,
    // so back() is the latest one.
    mgr.AddSwitchAction([&](int a, int b) { switches.emplace_back(a, b); });
    mgr.BindChildPage<PageAlpha>(1, "皮肤", {std::any(11)});
    mgr.BindChildPage<PageBeta>(2, "飞船");
    // Done after both pages are bound, and yields one tab for each. The tabs are copies of the
    // m_itemTab node, whose child nodes carry the labels.
    mgr.CreateAllTabByTemplate<SwitchTabItem>(host->FindChild("Tabs/m_itemTab")->GetGameObject());
    EXPECT_EQ(mgr.TabCount(), 2);
    // The page's name is that of its class, while the text given to BindChildPage goes to the tab
    // label, as checked below.
    EXPECT_EQ(mgr.GetChildPageName(2), "PageBeta");
    EXPECT_EQ(mgr.ChildIDList, (std::vector<int>{1, 2}));
    auto* label = mgr.GetTabItem(2)->FindChildComponent<Text>("NoSelectNode/NoSelectText");
    EXPECT_EQ(label->GetText(), "飞船");

    mgr.SwitchPage(1); // the first switch always shows: no page is -100
    EXPECT_EQ(switches.back(), std::make_pair(-100, 1));
    // Gives the page's view time to load before its state is read.
    Step(2);
    PageAlpha* a = nullptr;
    ASSERT_TRUE(mgr.TryGetChildPage(1, a));
    EXPECT_TRUE(a->IsViewLoaded());
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(a->UserDataAs<int>(0), 11);
    // The page object exists from binding on, but its view is not loaded until the page is first
    // shown.
    EXPECT_FALSE(mgr.GetChildPage(2)->IsViewLoaded());
    EXPECT_TRUE(mgr.GetTabItem(1)->IsSelect());

    // To the current page again: announced with the same id twice, nothing shown anew.
    int shows = a->shows;
    mgr.SwitchPage(1);
    EXPECT_EQ(switches.back(), std::make_pair(1, 1));
    EXPECT_EQ(a->shows, shows);

    // By a tab click; the other page hides, the tabs follow.
    mgr.GetTabItem(2)->gameObject()->GetComponent<Button>()->Press();
    // Pressing the tab goes through the same switch as a direct call, so listeners get the old and
    // the new id here too.
    EXPECT_EQ(switches.back(), std::make_pair(1, 2));
    Step(2);
    EXPECT_TRUE(mgr.GetChildPage(2)->Visible());
    EXPECT_FALSE(a->Visible());
    EXPECT_TRUE(mgr.GetTabItem(2)->IsSelect());
    EXPECT_FALSE(mgr.GetTabItem(1)->IsSelect());

    // Shared data reaches every page; a refused switch does nothing.
    mgr.SetShareParam(0, std::any(std::string("x")));
    mgr.SetShareParam(3, std::any(1)); // ignored
    // Read from page 1, which is hidden by now: shared data is not limited to the current page.
    // Index 0 is read back as ShareData1.
    EXPECT_EQ(std::any_cast<std::string>(a->ShareData1()), "x");
    // The condition gets the id of the target page, and returning false blocks the switch. Here
    // only page 1 is refused.
    mgr.AddSwitchCondition([](int id) { return id != 1; });
    size_t n = switches.size();
    mgr.SwitchPage(1);
    // A refused switch is not announced at all, unlike a switch to the current page, and the
    // current id stays 2.
    EXPECT_EQ(switches.size(), n);
    EXPECT_EQ(mgr.CurrentChildID, 2);
    mgr.RefreshCurrentChildPage();
    // The cast is valid because PageBeta derives from PageAlpha. A count of exactly 1 also shows
    // that switching to the page did not refresh it by itself.
    EXPECT_EQ(static_cast<PageAlpha*>(mgr.GetChildPage(2))->refreshes, 1);
}
