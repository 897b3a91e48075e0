#include "GameMain/procedure/ProcedureUpdateManifest.h"

#include "Framework/i18n/Localization.h"

#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/event/EventBus.h"
#include "Framework/resource/Downloader.h"
#include "Framework/resource/ResourceManager.h"
#include "GameMain/launcher/LoadText.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "GameMain/launcher/UILoadTip.h"
#include "GameMain/launcher/UILoadUpdate.h"
#include "GameMain/procedure/ProcedureCreateDownloader.h"
#include "GameMain/procedure/ProcedurePreload.h"

namespace GameMain {

using Framework::Log;

void ProcedureUpdateManifest::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    Log::Info("更新资源清单！！！");
    UILoadMgr::Show(UIDefine::UILoadUpdate, N_("更新清单文件..."));
    UpdateManifest().Forget(m_lifetime);
}

Framework::Task<> ProcedureUpdateManifest::UpdateManifest() {
    co_await Framework::Async::Delay(0.5f, true);
    auto& resources = Framework::ResourceManager::Instance();
    Framework::RemoteResult r = co_await resources.UpdatePackageManifestAsync(resources.PackageVersion(), 60.f);
    if (!r.ok && r.refused) {
        // Bad content from the server: a retry would fetch the same. Keep what plays.
        Log::Error("The new content is refused: {0}", r.error);
        resources.SetPackageVersion(resources.GetManifest().Version());
        UILoadTip::ShowMessageBox(
            ReasonText(GameMain::LoadText::Instance().Label_Content_Refused, ShortReasons(r.error)),
            MessageShowType::TwoButton, LoadStyle::StyleEnum::Style_Default, [this] { PlayDeviceContent(); },
            &ProcedureBase::QuitApp);
        co_return;
    }
    if (!r.ok) {
        Log::Error(r.error);
        ShowRetryBox(ReasonText(N_("用户尝试更新清单失败！点击确认重试"), r.error), LoadStyle::StyleEnum::Style_Retry,
                     [this] { Change<ProcedureUpdateManifest>(); });
        co_return;
    }
    resources.SavePackageVersion();
    if (resources.GetPlayMode() == Framework::PlayMode::Web || resources.UpdatableWhilePlaying()) {
        // Missing files arrive in the background; loads of them wait until they are verified.
        Framework::Downloader* downloader = resources.CreateResourceDownloader();
        downloader->OnDownloadErrorCallback = [this](const std::string& file, const std::string& error) {
            OnBackgroundDownloadFailed(file, error);
        };
        downloader->BeginDownload();
        Change<ProcedurePreload>();
    } else {
        Change<ProcedureCreateDownloader>();
    }
}

void ProcedureUpdateManifest::OnBackgroundDownloadFailed(const std::string& file, const std::string& error) {
    Log::Error("Failed to download file : {0} ({1})", file, error);
    // Nothing of the refused update is used: the last whole content plays on. The box
    // offers to fetch the update again; cancel plays that content (preloaded afresh,
    // since what the preload had was of the update).
    Framework::ResourceManager::Instance().RevertToWholeContent();
    Framework::EventBus::Instance().Send(Framework::EventBus::Intern(UILoadUpdate::RefreshVersionEvent));
    UILoadTip::ShowMessageBox(
        ReasonText(Log::Format(Framework::Tr(N_("文件 {0} 下载失败！点击确认重试")), file), error),
        MessageShowType::TwoButton, LoadStyle::StyleEnum::Style_Default, [this] { Change<ProcedureUpdateManifest>(); },
        [this] { PlayDeviceContent(); });
}

} // namespace GameMain
