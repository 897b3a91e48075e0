/*
 * Puts a dialog's text, style and actions into the state shared through UILoadMgr::Tip(), then
 * asks UILoadMgr to show the window. The window draws its text and buttons from that state, not
 * from the values handed to ShowTip. Clicks go to the static Press, which applies them to the same
 * state and then either closes the window or has it draw again. Both overloads fill the state
 * before showing, since a window drawn earlier would present the previous dialog.
 */
#include "GameMain/launcher/UILoadTip.h"

#include "Framework/i18n/Localization.h"

#include "Framework/core/Log.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"
#include "Framework/ui/UIModule.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UILoadMgr.h"

#include <any>

namespace GameMain {

void UILoadTip::ShowMessageBox(const std::string& desc, MessageShowType showtype, LoadStyle::StyleEnum style,
                               std::function<void()> onOk, std::function<void()> onCancel) {
    // The callbacks are passed as copies here because the ShowTip call below moves them away;
    // swapping the two calls would leave the state with moved-from functions.
    UILoadMgr::Tip().Show(desc, showtype, style, onOk, onCancel);
    // A box that cannot be drawn (no layout) must still say what went wrong.
    Framework::Log::Info("Launcher message: {0}", desc);
    UILoadMgr::ShowTip({std::any(desc), std::any(std::move(onOk)), std::any(std::move(onCancel)), std::any(showtype),
                        std::any(style)});
}

void UILoadTip::ShowMessageBox(const std::string& desc, LoadStyle::StyleEnum style, std::function<void()> onOk,
                               std::function<void()> onCancel, const std::string& thirdCaption,
                               std::function<void()> onThird) {
    UILoadMgr::Tip().Show(desc, MessageShowType::ThreeButton, style, onOk, onCancel);
    // Show has no parameters for the third button, so its action and caption follow separately,
    // still before ShowTip so that the first drawing has them.
    UILoadMgr::Tip().SetPackageButton(std::move(onThird), thirdCaption);
    Framework::Log::Info("Launcher message: {0}", desc);
    UILoadMgr::ShowTip({std::any(desc), std::any(std::move(onOk)), std::any(std::move(onCancel)),
                        std::any(MessageShowType::ThreeButton), std::any(style)});
}

void UILoadTip::Press(LoadTipLogic::Button button) {
    LoadTipLogic& tip = UILoadMgr::Tip();
    // A press the state does not accept ends here, leaving the window as it is.
    if (!tip.Press(button)) return;
    // Asked only after the press was handled, because an action may itself call ShowMessageBox and
    // open the state again; closing without this check would take the new dialog away.
    if (!tip.IsOpen()) {
        UILoadMgr::CloseTip();
        return;
    }
    // The lookup may yield null while the state is open, and then there is nothing to redraw.
    if (auto* w = static_cast<UILoadTip*>(Framework::UIModule::Instance().FindWindowAnyState(UIDefine::UILoadTip)))
        w->Present(); // the warning text, or the dialog the action opened
}

void UILoadTip::ScriptGenerator() {
    m_btnPackage = FindChildComponent<Framework::Button>("BgImage/m_btnPackage");
    m_textTittle = FindChildComponent<Framework::Text>("BgImage/m_textTittle");
    m_textInfo = FindChildComponent<Framework::Text>("BgImage/m_textInfo");
    m_btnIgnore = FindChildComponent<Framework::Button>("BgImage/Group/m_btnIgnore");
    m_btnUpdate = FindChildComponent<Framework::Button>("BgImage/Group/m_btnUpdate");
}

void UILoadTip::OnCreate() {
    UILoadMgr::SliceBorderedImages(gameObject());
    const LoadStyle::Captions c = LoadStyle::CaptionsFor(UILoadMgr::Tip().Style());
    auto caption = [this](Framework::Button* b, const std::string& text) {
        if (!b) return;
        if (auto* t = FindChildComponent<Framework::Text>(b->GetGameObject()->GetTransform(), "Text")) t->SetText(text);
    };
    caption(m_btnIgnore, c.cancel);
    caption(m_btnUpdate, c.confirm);
    caption(m_btnPackage, c.package);
    // The handlers capture nothing and go through the static Press, so a click and a scripted
    // press take the same path.
    if (m_btnUpdate) m_btnUpdate->onClick.AddListener([] { Press(LoadTipLogic::Button::Confirm); }, this);
    if (m_btnIgnore) m_btnIgnore->onClick.AddListener([] { Press(LoadTipLogic::Button::Cancel); }, this);
    if (m_btnPackage) m_btnPackage->onClick.AddListener([] { Press(LoadTipLogic::Button::Package); }, this);
}

void UILoadTip::OnRefresh() { Present(); }

// Can run repeatedly on one window, so each call sets visibility both ways instead of only hiding
// or only showing.
void UILoadTip::Present() {
    const LoadTipLogic& tip = UILoadMgr::Tip();
    auto show = [](Framework::Button* b, bool visible) {
        if (b) b->GetGameObject()->SetActive(visible);
    };
    show(m_btnUpdate, tip.ButtonVisible(LoadTipLogic::Button::Confirm));
    show(m_btnIgnore, tip.ButtonVisible(LoadTipLogic::Button::Cancel));
    show(m_btnPackage, tip.ButtonVisible(LoadTipLogic::Button::Package));
    // A lone confirm button sits in the middle; with cancel they share the row.
    if (auto* rect = m_btnUpdate ? Framework::RectTransform::Of(m_btnUpdate->GetGameObject()) : nullptr) {
        // Only x changes: 0 when cancel is hidden, 200 when it is visible. The layout's y is read
        // back and kept.
        const bool alone = !tip.ButtonVisible(LoadTipLogic::Button::Cancel);
        rect->SetAnchoredPosition({alone ? 0.f : 200.f, rect->AnchoredPosition().y});
    }
    // An empty caption falls back to the style's own. This is repeated here after OnCreate because
    // the third button's caption belongs to the dialog, which can change while the window stays
    // open.
    if (m_btnPackage)
        if (auto* t = FindChildComponent<Framework::Text>(m_btnPackage->GetGameObject()->GetTransform(), "Text"))
            t->SetText(tip.PackageCaption().empty() ? LoadStyle::CaptionsFor(tip.Style()).package : tip.PackageCaption());
    // The message comes translated (a reason is composed into it).
    if (m_textInfo) {
        m_textInfo->translate = false;
        m_textInfo->SetText(Framework::Tr(tip.Text()));
    }
}

} // namespace GameMain
