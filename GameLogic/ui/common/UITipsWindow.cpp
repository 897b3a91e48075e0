/*
 * Turns tip events into animated widgets on pooled objects. Each event goes through TakeTip, which
 * pairs a pooled object with its widget, and the widget then runs and returns the object by
 * itself. Widgets stay in the child list between uses, so being in the list doesn't mean being on
 * screen.
 */
#include "GameLogic/ui/common/UITipsWindow.h"

#include "Framework/ui/UIWidget.h"
#include "GameLogic/app/events/ICommonUI_Event.h"
#include "GameLogic/app/pool/PoolManager.h"
#include "GameLogic/ui/common/UITipsWidget.h"

namespace GameLogic {

void UITipsWindow::ScriptGenerator() { m_tfRoot = FindChild("m_tfRoot"); }

void UITipsWindow::RegisterEvent() {
    // Both subscriptions use the same event id; the argument types tell a text tip from an icon
    // tip and must match what the sender raises.
    AddUIEvent<const std::string&, const std::string&, int>(
        ICommonUI_Event::ShowSingleTips,
        [this](const std::string& info, const std::string& color, int size) { OnShowTextTips(info, color, size); });
    AddUIEvent<const std::string&, int, const std::string&, int>(
        ICommonUI_Event::ShowSingleTips, [this](const std::string& icon, int num, const std::string& color, int size) {
            OnShowItemTips(icon, num, color, size);
        });
}

UITipsWidget* UITipsWindow::TakeTip() {
    Engine::Transform* parent = m_tfRoot ? m_tfRoot : transform();
    Engine::GameObject* go = PoolManager::Instance().PopSceneObject(TipAssetName, parent);
    if (!go) return nullptr; // the pool logged the missing asset
    go->SetActive(true);
    // A pooled object keeps the widget bound to it last time; widgets whose object
    // the pool has since destroyed (level end) are dropped here.
    UITipsWidget* found = nullptr;
    // Collected first and destroyed after the loop, because destroying a widget while walking
    // ChildWidgets would change the list under the iterator.
    std::vector<Framework::UIWidget*> dead;
    for (const auto& w : ChildWidgets()) {
        auto* tip = dynamic_cast<UITipsWidget*>(w.get());
        if (!tip) continue;
        if (!tip->gameObject()) dead.push_back(tip);
        else if (tip->gameObject() == go) found = tip;
    }
    for (Framework::UIWidget* w : dead) DestroyWidget(w);
    // A widget is created only for an object that none of the present ones is bound to.
    return found ? found : CreateWidget<UITipsWidget>(go);
}

void UITipsWindow::OnShowTextTips(const std::string& info, const std::string& color, int fontsize) {
    if (UITipsWidget* tip = TakeTip()) tip->ShowTextTips(info, color, fontsize);
}

void UITipsWindow::OnShowItemTips(const std::string& icon, int num, const std::string& color, int fontsize) {
    if (UITipsWidget* tip = TakeTip()) tip->ShowItemTips(icon, num, color, fontsize);
}

// Idle widgets waiting for reuse are left out: a tip counts only with a live object and a valid
// sequence.
int UITipsWindow::RunningTipCount() const {
    int n = 0;
    for (const auto& w : ChildWidgets())
        if (auto* tip = dynamic_cast<UITipsWidget*>(w.get()); tip && tip->gameObject() && tip->IsRunning()) ++n;
    return n;
}

void UITipsWindow::ClearTips() {
    // Finish leaves the widget in the child list, so this loop can call it directly.
    for (const auto& w : ChildWidgets())
        if (auto* tip = dynamic_cast<UITipsWidget*>(w.get()); tip && tip->gameObject() && tip->IsRunning())
            tip->Finish();
}

} // namespace GameLogic
