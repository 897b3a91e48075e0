/*
 * Fills a fixed grid of science cells from the skill tree table, joins them with lines and lets
 * the player buy the selected one. The cells are created hidden once, and a refresh then binds and
 * shows the cells named by the table rows and lays the lines anew. A click changes the shared
 * selection, which the buttons, the description and the purchase all read. ScienceTreeManager
 * holds the state and decides whether a purchase succeeds; the window only redraws from the
 * answer. Button handlers are coroutines that wait at least a frame before they act.
 */
#include "GameLogic/ui/science/ScienceWindow.h"
#include "Framework/i18n/Localization.h"

#include "Engine/audio/Audio.h"
#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/LayoutGroup.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UIModule.h"
#include "GameLogic/progression/science/ScienceTreeManager.h"
#include "GameLogic/ui/behaviours/TouchButtonAni.h"
#include "GameLogic/ui/common/UITipsHelper.h"
#include "GameLogic/ui/science/ScienceLineItem.h"
#include "GameLogic/ui/science/ScienceTreeItem.h"
#include "GameProto/Common/SkillTree.h"
#include "GameProto/Common/TbSkillTree.h"
#include "GameProto/ConfigSystem.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <cmath>
#include <exception>
#include <string>

namespace GameLogic {

namespace {
// Null passes through, so a child missing from the layout ends as a null object that the callers
// test for.
Engine::GameObject* ObjectOf(Engine::Transform* t) { return t ? t->GetGameObject() : nullptr; }
void SetShown(Framework::Button* b, bool shown) {
    if (b && b->GetGameObject()) b->GetGameObject()->SetActive(shown);
}
// The hook may be unset, and then the tip is dropped without a message.
void Tip(const char* text) {
    if (auto& show = ScienceTreeManager::Hooks().ShowTips) show(text, "#ffffff", 68);
}
// Des with the sizes of the node's parameters as {0}, {1}, ...: the text says the
// direction in words ("缩短{0}秒", "提高{0}"), as a player reads it, so a -0.5 shows
// as 0.5 and never as "变化-0.5". A text that does not format is shown as it stands.
// A placeholder written "{0}%" is a chance (0.2 in the table) and shows as a
// percentage ("20%"). The label keeps Des and the values, so it shows them in the
// current language.
void Describe(Framework::Text& label, const GameConfig::Common::SkillTree& row) {
    std::vector<std::string> values;
    for (size_t i = 0; i < row.Effect.EffectParams.size(); ++i) {
        const float p = std::fabs(row.Effect.EffectParams[i]);
        // The search looks for this parameter's own placeholder followed by a percent sign, so one
        // text can mix plain numbers and chances. Rounding at the thousandth keeps one decimal:
        // 0.125 becomes 125, then 12.5.
        const bool percent = row.Des.find("{" + std::to_string(i) + "}%") != std::string::npos;
        values.push_back(percent ? fmt::format("{}", std::round(p * 1000.f) / 10.f) : fmt::format("{}", p));
    }
    // A trial run whose result is thrown away: it only finds out whether Des formats with these
    // values. They are passed as strings, so a numeric format such as {0:.1f} also throws and
    // lands in the catch.
    try {
        fmt::dynamic_format_arg_store<fmt::format_context> args;
        for (const auto& v : values) args.push_back(v);
        (void)fmt::vformat(row.Des, args);
    } catch (const std::exception& e) {
        Framework::Log::Warning("science {0}: description does not format: {1}", row.ID, e.what());
        label.SetText(row.Des);
        return;
    }
    label.SetText(row.Des, std::move(values));
}
// LinesFrom returns a reference, so its empty answer has to outlive the call.
const std::vector<ScienceLineItem*> kNoLines;
} // namespace

void ScienceWindow::Register() {
    Framework::WindowAttribute attribute;
    attribute.layer = Framework::UILayer::UI;
    Framework::UIModule::Instance().RegisterWindow<ScienceWindow>("ScienceWindow", attribute);
}

void ScienceWindow::ScriptGenerator() {
    m_btnClose = FindChildComponent<Framework::Button>("Root/Window/m_btnClose");
    m_tmpDescript = FindChildComponent<Framework::Text>("Root/Window/m_tmpDescript");
    m_itemLine = ObjectOf(FindChild("Root/Window/m_itemLine"));
    m_itemSkillTree = ObjectOf(FindChild("Root/Window/m_itemSkillTree"));
    m_tfContent = FindChild("Root/Window/SkillTreeView/Viewport/m_tfContent");
    m_tfLineRoot = FindChild("Root/Window/SkillTreeView/Viewport/m_tfContent/m_tfLineRoot");
    m_btnBuy = FindChildComponent<Framework::Button>("Root/Window/m_btnBuy");
    m_tmpCost = FindChildComponent<Framework::Text>("Root/Window/m_btnBuy/m_tmpCost");
    m_btnLock = FindChildComponent<Framework::Button>("Root/Window/m_btnLock");
    m_btnUnLock = FindChildComponent<Framework::Button>("Root/Window/m_btnUnLock");
}

void ScienceWindow::RegisterEvent() {
    // Takes a member coroutine and starts it on each click without waiting for it. A button that
    // was not found is skipped, so the others still work.
    const auto bind = [this](Framework::Button* b, Framework::Task<> (ScienceWindow::*handler)()) {
        if (b) b->onClick.AddListener([this, handler] { (this->*handler)().Forget(Lifetime()); }, this);
    };
    bind(m_btnClose, &ScienceWindow::OnClickCloseBtn);
    bind(m_btnBuy, &ScienceWindow::OnClickBuyBtn);
    bind(m_btnLock, &ScienceWindow::OnClickLockBtn);
    bind(m_btnUnLock, &ScienceWindow::OnClickUnLockBtn);
}

void ScienceWindow::OnCreate() {
    // Both objects are templates that the widgets are made from, so they stay hidden themselves.
    if (m_itemSkillTree) m_itemSkillTree->SetActive(false);
    if (m_itemLine) m_itemLine->SetActive(false);
    if (!m_itemSkillTree || !m_tfContent) return;
    // Cells are made row by row: (0,0), (1,0), (2,0), then (0,1), so cell (x, y) is number y * 3 +
    // x of 21. Each stays hidden until RefreshShow finds a table row for its place.
    for (int y = 0; y < Rows; ++y) {
        for (int x = 0; x < Columns; ++x) {
            ScienceTreeItem* item = CreateWidgetByPrefab<ScienceTreeItem>(m_itemSkillTree, m_tfContent, true);
            if (!item) continue;
            item->Init(x, y);
            item->Hide();
            m_ScienceTreeDic[{x, y}] = item;
        }
    }
}

// Buttons and description follow the kept selection at once; the cells and lines come at least a
// frame later, from the coroutine.
void ScienceWindow::OnRefresh() {
    RefreshBtn();
    RefreshDescript();
    RefreshShow().Forget(Lifetime());
}

ScienceTreeItem* ScienceWindow::Cell(int x, int y) const {
    auto it = m_ScienceTreeDic.find({x, y});
    return it == m_ScienceTreeDic.end() ? nullptr : it->second;
}

const std::vector<ScienceLineItem*>& ScienceWindow::LinesFrom(int32_t scienceID) const {
    auto it = m_ScienceTreeLineDic.find(scienceID);
    return it == m_ScienceTreeLineDic.end() ? kNoLines : it->second;
}

// The widgets are destroyed while the map still knows them. Clearing the map afterwards keeps
// LinesFrom from handing out pointers to destroyed lines.
void ScienceWindow::ClearLines() {
    for (auto& [id, lines] : m_ScienceTreeLineDic)
        for (ScienceLineItem* line : lines) DestroyWidget(line);
    m_ScienceTreeLineDic.clear();
}

Framework::Task<> ScienceWindow::RefreshShow() {
    // This is the only suspension here. Clearing and rebuilding then run in one go, so two
    // refreshes started close together cannot mix their lines.
    co_await Framework::Async::NextFrame();
    const std::vector<const GameConfig::Common::SkillTree*>* rows = nullptr;
    try {
        rows = &GameConfig::ConfigSystem::Instance().Tables().TbSkillTree().DataList();
    } catch (const std::exception& e) {
        Framework::Log::Error("science tree table cannot be read: {0}", e.what());
        co_return;
    }
    // A refresh of a window already shown lays its lines anew instead of doubling them.
    ClearLines();
    // The grid places the cells before drawing; the lines need their places now.
    if (m_tfContent)
        if (auto* grid = m_tfContent->GetGameObject()->GetComponent<Framework::LayoutGroup>()) grid->SetLayout();
    const auto cellAt = [this](const GameConfig::Common::SkillTree& row) -> ScienceTreeItem* {
        // Table positions are floating point and are rounded to the nearest cell, so 1.9999 means
        // column 2 and not 1.
        const int x = static_cast<int>(std::lround(row.Pos.x)), y = static_cast<int>(std::lround(row.Pos.y));
        ScienceTreeItem* cell = Cell(x, y);
        if (!cell)
            Framework::Log::Error("science {0}: cell ({1}, {2}) is not in the grid", row.ID, row.Pos.x, row.Pos.y);
        return cell;
    };
    for (const GameConfig::Common::SkillTree* row : *rows) {
        ScienceTreeItem* item = cellAt(*row);
        if (!item) co_return; // the rows before it stay shown
        // The binding also gives the cell its science id, which ConfigID returns from here on. The
        // prerequisite check below, the selection and the purchase depend on it.
        item->BindClickEvent([this](ScienceTreeItem* clicked) { ItemOnClick(clicked); }, row->ID, {}, {},
                             Framework::Selectable::Transition::ColorTint);
        item->Show();
        for (int32_t preID : row->PrefixScience) {
            // The scan does not stop at a match, so if two rows share an id the later one is
            // taken.
            const GameConfig::Common::SkillTree* pre = nullptr;
            for (const GameConfig::Common::SkillTree* r : *rows)
                if (r->ID == preID) pre = r;
            ScienceTreeItem* start = pre ? cellAt(*pre) : nullptr;
            // On the first pass a cell has its id only once its own row has been handled, so
            // prerequisites must stand earlier in the table. If row 5 needs 7 and 7 comes later,
            // that cell still answers 0 and the loop ends there.
            if (!start || start->ConfigID() != preID) {
                Framework::Log::Error("science {0}: prerequisite {1} is missing or stands after it", row->ID, preID);
                co_return;
            }
            // Without a line template or layer the cells are still bound and shown, just not
            // joined.
            if (!m_itemLine || !m_tfLineRoot) continue;
            ScienceLineItem* line = CreateWidgetByPrefab<ScienceLineItem>(m_itemLine, m_tfLineRoot, true);
            if (!line) continue;
            // Init has to come before DrawLine, which returns without laying anything when it has
            // no start node.
            line->Init(start);
            line->DrawLine(item->rectTransform());
            // Filed under the prerequisite's id, so that buying a node finds the lines leading out
            // of it.
            m_ScienceTreeLineDic[start->ConfigID()].push_back(line);
        }
    }
}

void ScienceWindow::ItemOnClick(ScienceTreeItem* item) {
    // Clicking the selected cell again changes nothing; there is no way to deselect by clicking.
    if (!item || item == m_CurSelectItem) return;
    item->SetSelectState(true);
    if (m_CurSelectItem) m_CurSelectItem->SetSelectState(false);
    // Must be set before the two refreshes, since both read the selection from this member.
    m_CurSelectItem = item;
    RefreshBtn();
    RefreshDescript();
}

void ScienceWindow::RefreshBtn() {
    const ScienceData* data = m_CurSelectItem ? ScienceTreeManager::Instance().GetData(m_CurSelectItem->ConfigID())
                                              : nullptr;
    // Nothing selected, or an id the manager has no data for: no button is offered.
    if (!data) {
        SetShown(m_btnBuy, false);
        SetShown(m_btnLock, false);
        SetShown(m_btnUnLock, false);
        return;
    }
    // At most one of the three shows. Lock means the node can be tried for purchase, Disable that
    // its prerequisites are not yet unlocked, and Unlock that it is already owned.
    SetShown(m_btnBuy, data->State == ScienceItemState::Lock);
    SetShown(m_btnLock, data->State == ScienceItemState::Disable);
    SetShown(m_btnUnLock, data->State == ScienceItemState::Unlock);
    if (m_tmpCost) m_tmpCost->SetText(std::to_string(data->Cost()));
}

void ScienceWindow::RefreshDescript() {
    if (!m_tmpDescript) return;
    const ScienceData* data = m_CurSelectItem ? ScienceTreeManager::Instance().GetData(m_CurSelectItem->ConfigID())
                                              : nullptr;
    // Without a selection or a table row the text is emptied, so no earlier description stays
    // behind.
    if (data && data->Config) Describe(*m_tmpDescript, *data->Config);
    else m_tmpDescript->SetText(std::string());
}

Framework::Task<> ScienceWindow::OnClickCloseBtn() {
    // Lets the button's press animation play before the window goes, as the other windows do.
    const auto* ani = m_btnClose ? m_btnClose->GetGameObject()->GetComponent<TouchButtonAni>() : nullptr;
    if (ani) co_await Framework::Async::Delay(ani->Duration);
    else co_await Framework::Async::NextFrame();
    UITipsHelper::ClearTips(); // "科技升级成功" and the like belong to this window
    Close();
}

Framework::Task<> ScienceWindow::OnClickBuyBtn() {
    co_await Framework::Async::NextFrame();
    // Read after the wait, so the purchase goes to the cell selected at that moment. Nothing
    // suspends after this, so the same cell is used to the end.
    ScienceTreeItem* item = m_CurSelectItem;
    if (!item) co_return;
    // A refusal only plays a sound; the cell, buttons and lines stay as they were.
    if (!ScienceTreeManager::Instance().BuyScience(item->ConfigID())) {
        Engine::Audio::Instance().Play(Engine::AudioType::UISound, "ui_back");
        co_return;
    }
    // The manager's state has changed by now, so the cell and the buttons are redrawn from it.
    item->RefreshState();
    RefreshBtn();
    // DrawLine left these lines empty while the node was not unlocked; they now fill to 1 over one
    // second. A node that nothing depends on gives an empty list.
    for (ScienceLineItem* line : LinesFrom(item->ConfigID())) line->ShowUnlockAni(UnlockAniDuration);
    Engine::Audio::Instance().Play(Engine::AudioType::UISound, "ui_unlock");
}

// Runs from the button shown for the Disable state, so it only explains why the node cannot be
// bought yet.
Framework::Task<> ScienceWindow::OnClickLockBtn() {
    co_await Framework::Async::NextFrame();
    Tip(N_("请先解锁前置科技"));
}

Framework::Task<> ScienceWindow::OnClickUnLockBtn() {
    co_await Framework::Async::NextFrame();
    Tip(N_("该科技已经解锁"));
}

// Takes the same path as the close button, including its wait and the clearing of tips. It returns
// true at once, while the closing is still under way.
bool ScienceWindow::OnBack() {
    OnClickCloseBtn().Forget(Lifetime());
    return true;
}

} // namespace GameLogic
