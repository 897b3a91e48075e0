/*
 * Checks the network, asks for the current package version and picks the next procedure from the
 * answer. An accepted version is handed on through the ResourceManager, where
 * ProcedureUpdateManifest reads it. An older one leads to the content on the device, and a failed
 * request to a retry box. Confirming that box enters this procedure again, so the network check is
 * repeated as well.
 */
#include "GameMain/procedure/ProcedureUpdateVersion.h"

#include "Framework/i18n/Localization.h"

#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/resource/ResourceManager.h"
#include "GameMain/launcher/LauncherSettings.h"
#include "GameMain/launcher/LoadText.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "GameMain/launcher/UILoadTip.h"
#include "GameMain/procedure/ProcedureInitResources.h"
#include "GameMain/procedure/ProcedureUpdateManifest.h"

namespace GameMain {

using Framework::Log;

void ProcedureUpdateVersion::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    UILoadMgr::Show(UIDefine::UILoadUpdate, N_("更新静态版本文件..."));
    const LoadText& t = LoadText::Instance();
    if (!LauncherSettings::Current().NetworkReachable()) {
        Log::Warning("The device is not connected to the network");
        UILoadMgr::Show(UIDefine::UILoadUpdate, t.Label_Net_UnReachable);
        // No request while the box is open: confirm checks again, cancel plays the
        // shipped content.
        UILoadTip::ShowMessageBox(
            t.Label_Net_UnReachable, MessageShowType::TwoButton, LoadStyle::StyleEnum::Style_Retry,
            [this] { Change<ProcedureUpdateVersion>(); }, [this] { Change<ProcedureInitResources>(); });
        return;
    }
    UILoadMgr::Show(UIDefine::UILoadUpdate, t.Label_RequestVersionIng);
    // Bound to m_lifetime because the coroutine uses this after its waits.
    RequestVersion().Forget(m_lifetime);
}

Framework::Task<> ProcedureUpdateVersion::RequestVersion() {
    co_await Framework::Async::Delay(0.5f, true);
    auto& resources = Framework::ResourceManager::Instance();
    Framework::RemoteResult r = co_await resources.RequestPackageVersionAsync(60.f);
    // Must come before the general success branch, which would store the older version. An equal
    // version is not older and goes on to the manifest.
    if (r.ok && resources.IsOlderThanInstalled(r.value)) {
        // A server moved back (or an attack): never replace content by an older version.
        Log::Warning(
            "The content server offers version {0}, older than the installed {1}: the update is refused, "
            "{1} is played",
            r.value, resources.InstalledVersion());
        PlayDeviceContent();
        co_return;
    }
    if (r.ok) {
        const std::string old = resources.PackageVersion();
        // Set before the change, since ProcedureUpdateManifest requests the manifest of
        // PackageVersion(). Saving is left to that procedure, which does it only once the manifest
        // has arrived.
        resources.SetPackageVersion(r.value);
        Log::Debug("Updated package Version : from {0} to {1}", old, r.value);
        Change<ProcedureUpdateManifest>();
        co_return;
    }
    // Only a failed request gets here; both successful cases have returned.
    Log::Error(r.error);
    ShowRetryBox(ReasonText(N_("用户尝试更新静态版本失败！点击确认重试"), r.error), LoadStyle::StyleEnum::Style_Retry,
                 [this] { Change<ProcedureUpdateVersion>(); });
}

} // namespace GameMain
