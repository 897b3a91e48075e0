/*
 * Brings the content package into use and picks the procedure that follows. One coroutine does it
 * in stages: in the remote modes it may first fetch update data that can replace the server
 * addresses, then it initialises the package, installs it as the asset source and refreshes the
 * texts. Branch then chooses by play mode, either directly or from the button of a damage notice.
 * A stage that fails ends the coroutine with a box, and retrying runs the whole chain again from
 * the start.
 */
#include "GameMain/procedure/ProcedureInitPackage.h"

#include "Framework/i18n/Localization.h"

#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/event/EventBus.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/resource/ResourceTasks.h"
#include "Framework/resource/WebRequest.h"
#include "GameMain/launcher/LauncherSettings.h"
#include "GameMain/launcher/LoadText.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "GameMain/launcher/UILoadTip.h"
#include "GameMain/launcher/UILoadUpdate.h"
#include "GameMain/launcher/UpdateData.h"
#include "GameMain/procedure/ProcedureInitResources.h"
#include "GameMain/procedure/ProcedurePreload.h"
#include "GameMain/procedure/ProcedureUpdateVersion.h"

namespace GameMain {

using Framework::Log;
using Framework::PlayMode;

void ProcedureInitPackage::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    InitPackage().Forget(m_lifetime);
}

// The procedure is not left on a retry, so OnLeave does not end the old task; the reset does that
// here. It must come before the new start, or it would end the new task as well, and without it
// two initialisations could run side by side.
void ProcedureInitPackage::Retry() {
    m_lifetime.Reset();
    InitPackage().Forget(m_lifetime);
}

Framework::Task<> ProcedureInitPackage::InitPackage() {
    auto& resources = Framework::ResourceManager::Instance();
    LauncherSettings& settings = LauncherSettings::Current();
    const PlayMode mode = resources.GetPlayMode();
    // Host and Web are the modes that use a server; the others skip the update data and take the
    // other initialisation below.
    const bool remote = mode == PlayMode::Host || mode == PlayMode::Web;

    if (remote && settings.EnableUpdateData) {
        UILoadMgr::Show(UIDefine::UILoadUpdate);
        std::string error;
        UpdateData data;
        // A missing address is not a dead end here: it fills error like a failed request, so the
        // player gets the same box with the same choices.
        if (settings.UpdateDataUrl.empty()) {
            error = "LoadMgr.RequestVersion, remote url is empty or null";
            Log::Error(error);
        } else {
            Log::Info("RequestUpdateData, proxy:{0}", settings.UpdateDataUrl);
            Framework::HttpResult r = co_await Framework::WebRequest::GetTextAsync(settings.UpdateDataUrl, 5.f);
            if (!r.ok) error = r.error;
            else UpdateData::Parse(r.body, data, error);
        }
        if (!error.empty()) {
            Log::Warning(error);
            // With whole content on the device the box also offers to play it (the
            // package is initialised for that; the server is not needed). The chain
            // waits for the player's choice: going on behind an open retry box would
            // let its confirm start a second initialisation later.
            co_await Framework::Async::NextFrame();
            std::string initError;
            // The result decides only whether the content is installed and the version display
            // refreshed; the retry box goes up either way.
            if (resources.InitRemotePackage(settings.BuiltinContentDir, &initError)) {
                resources.InstallAsAssetSource();
                Framework::EventBus::Instance().Send(Framework::EventBus::Intern(UILoadUpdate::RefreshVersionEvent));
            }
            ShowRetryBox(Framework::Tr(N_("请求配置数据失败！点击确认重试")), LoadStyle::StyleEnum::Style_Retry,
                         [this] { Retry(); });
            co_return;
        }
        // An empty address in the data keeps the one already set. A new one goes to the settings
        // and to the resource manager, and does so before the package is initialised below, so the
        // initialisation already runs with it. The fallback address follows the same rule.
        if (!data.HostServerURL.empty()) {
            settings.HostServerURL = data.HostServerURL;
            resources.SetHostServerURL(data.HostServerURL);
        }
        if (!data.FallbackHostServerURL.empty()) {
            settings.FallbackHostServerURL = data.FallbackHostServerURL;
            resources.SetFallbackHostServerURL(data.FallbackHostServerURL);
        }
    }

    bool ok = false;
    std::string error;
    // Both ways of initialising end in the same ok and error, so the handling below need not know
    // which one ran.
    if (remote) {
        co_await Framework::Async::NextFrame(); // reported on a later frame, like the local init
        ok = resources.InitRemotePackage(settings.BuiltinContentDir, &error);
    } else {
        auto r = co_await Framework::ResourceTasks::InitPackage(settings.BuiltinContentDir);
        ok = r.ok;
        error = r.error;
    }
    if (!ok) {
        Log::Error("Package initialisation failed: {0}", error);
        UILoadMgr::Show(UIDefine::UILoadUpdate, N_("资源初始化失败！"));
        // Confirm first replaces the failure text on the status line, then runs the chain again,
        // including the request for update data where that applies.
        UILoadTip::ShowMessageBox(
            ReasonText(N_("资源初始化失败！点击确认重试"), error), MessageShowType::TwoButton,
            LoadStyle::StyleEnum::Style_Retry,
            [this] {
                UILoadMgr::Show(UIDefine::UILoadUpdate, N_("重新初始化资源中..."));
                Retry();
            },
            &ProcedureBase::QuitApp);
        co_return;
    }
    // Reached only with an initialised package. Installing comes before the reload, so that the
    // catalogue is taken from this content and not from what was in use before.
    resources.InstallAsAssetSource();
    // The catalogue of the content now in use (an update on the device may bring a newer one).
    Framework::Localization::Instance().Reload();
    Framework::EventBus::Instance().Send(Framework::EventBus::Intern(UILoadUpdate::RefreshVersionEvent));
    if (remote && !resources.StartProblem().empty()) {
        // Damaged content on the device: the player hears it once, then plays what is whole.
        Log::Warning("Content on the device: {0}", resources.StartProblem());
        // Damage is not a failed initialisation: ok is true and the launch goes on, but only once
        // the button is pressed. mode is captured by value because the coroutine, and its local,
        // are gone by then.
        UILoadTip::ShowMessageBox(
            ReasonText(Log::Format(Framework::Tr(LoadText::Instance().Label_Content_Damaged), resources.PackageVersion()),
                       ShortReasons(resources.StartDamage())),
            MessageShowType::OneButton, LoadStyle::StyleEnum::Style_Default, [this, mode] { Branch(mode); });
        co_return;
    }
    Branch(mode);
}

// Changes to the next procedure for the mode; it has to come after the package is installed, since
// those procedures carry on with its content.
void ProcedureInitPackage::Branch(PlayMode mode) {
    switch (mode) {
    case PlayMode::Host:
    case PlayMode::Web:
        UILoadMgr::Show(UIDefine::UILoadUpdate);
        Log::Info("Updatable resource mode detected.");
        Change<ProcedureUpdateVersion>();
        break;
    case PlayMode::Editor:
        Log::Info("Editor resource mode detected.");
        Change<ProcedurePreload>();
        break;
    case PlayMode::Offline:
        Log::Info("Package resource mode detected.");
        Change<ProcedureInitResources>();
        break;
    // A value outside the four modes is logged and no change of procedure is made.
    default: Log::Error("UnKnow resource mode detected Please check???"); break;
    }
}

} // namespace GameMain
