/*
 * Shows launcher progress from two sources: the status text arrives as window data through
 * OnRefresh, while the bar follows the progress notification of LoadUpdateLogic. OnCreate
 * subscribes and then draws the last known progress and the versions, so a window opened midway
 * starts with current values. OnDestroy ends the subscription, and the version labels are read
 * again whenever RefreshVersionEvent is sent.
 */
#include "GameMain/launcher/UILoadUpdate.h"

#include "Framework/i18n/Localization.h"

#include "Framework/core/Log.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/ui/UIWidget.h"
#include "Framework/ui/Button.h"
#include "Framework/ui/Image.h"
#include "Framework/ui/RectTransform.h"
#include "Framework/ui/Text.h"
#include "GameMain/launcher/LauncherSettings.h"
#include "GameMain/launcher/LoadText.h"
#include "GameMain/launcher/LoadUpdateLogic.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "GameMain/launcher/UILoadTip.h"

namespace GameMain {

void UILoadUpdate::ClearDownloadedContent() {
    Framework::ResourceManager::Instance().ClearCacheFiles();
    LauncherSettings::Current().Quit(0);
}

void UILoadUpdate::ScriptGenerator() {
    m_scrollBarProgress = FindChildComponent<Framework::Image>("Root/m_scrollBarProgress");
    // The fill is looked up as a transform first, so m_fill stays null when the layout has none,
    // and OnProgress checks for that.
    if (Engine::Transform* fill = FindChild("Root/m_scrollBarProgress/Fill"))
        m_fill = Framework::RectTransform::Of(fill);
    m_textDesc = FindChildComponent<Framework::Text>("Root/m_scrollBarProgress/m_textDesc");
    m_btnClear = FindChildComponent<Framework::Button>("Root/TopNode/m_btnClear");
    m_textAppid = FindChildComponent<Framework::Text>("Root/TopNode/m_textAppid");
    m_textResid = FindChildComponent<Framework::Text>("Root/TopNode/m_textResid");
}

void UILoadUpdate::RegisterEvent() {
    AddUIEvent<>(Framework::EventBus::Intern(RefreshVersionEvent), [this] { RefreshVersion(); });
}

void UILoadUpdate::OnCreate() {
    UILoadMgr::SliceBorderedImages(gameObject());
    // Must be matched by the Remove in OnDestroy with the same object and method, or the
    // notification would call into a destroyed window.
    LoadUpdateLogic::Instance().DownProgressAction.Add(this, &UILoadUpdate::OnProgress);
    if (m_btnClear) {
        m_btnClear->GetGameObject()->SetActive(true);
        m_btnClear->onClick.AddListener(
            [] {
                // Nothing is deleted on the click itself: only confirming runs
                // ClearDownloadedContent, and cancel gets an empty action.
                UILoadTip::ShowMessageBox(LoadText::Instance().Label_Clear_Comfirm, MessageShowType::TwoButton,
                                          LoadStyle::StyleEnum::Style_Clear, &UILoadUpdate::ClearDownloadedContent,
                                          [] {});
            },
            this);
    }
    OnProgress(LoadUpdateLogic::Instance().LastProgress());
    RefreshVersion();
}

void UILoadUpdate::OnRefresh() {
    // The pointer form of any_cast gives null instead of throwing when the first value is not a
    // std::string.
    const std::string* text = UserDatas().empty() ? nullptr : std::any_cast<std::string>(&UserDatas().front());
    // Progress lines come translated (some are composed with their numbers).
    if (m_textDesc) m_textDesc->translate = false;
    // Given text wins. Without it, a line already on screen stays, and only an empty label takes
    // the manager's current status.
    if (m_textDesc && text && !text->empty()) m_textDesc->SetText(Framework::Tr(*text));
    else if (m_textDesc && m_textDesc->GetText().empty()) m_textDesc->SetText(Framework::Tr(UILoadMgr::Status()));
}

void UILoadUpdate::OnDestroy() {
    LoadUpdateLogic::Instance().DownProgressAction.Remove(this, &UILoadUpdate::OnProgress);
}

// The bar is sized by its right anchor: progress 0.25 puts anchorMax.x at a quarter of the
// parent's width, and the zero sizeDelta adds nothing to the anchored size. The value is used as
// it comes, without clamping, so callers should pass 0 to 1.
void UILoadUpdate::OnProgress(float progress) {
    if (m_scrollBarProgress) m_scrollBarProgress->GetGameObject()->SetActive(true);
    if (m_fill) {
        m_fill->anchorMax = {progress, 1.f};
        m_fill->sizeDelta = {0.f, 0.f};
    }
}

void UILoadUpdate::RefreshVersion() {
    const LoadText& t = LoadText::Instance();
    if (m_textAppid) m_textAppid->SetText(t.Label_App_id, {LauncherSettings::Current().AppVersion});
    if (m_textResid) m_textResid->SetText(t.Label_Res_id, {Framework::ResourceManager::Instance().PackageVersion()});
}

} // namespace GameMain
