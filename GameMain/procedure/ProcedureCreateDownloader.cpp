/*
 * Works out which content files are still missing and settles what happens about them: download,
 * play what the device has, or quit. OnEnter starts a coroutine that makes the downloader, leaves
 * at once when nothing is missing, and checks the disk. Then either a box asks the player or the
 * update data is fetched and CheckUpdate decides. The count and size found first are kept in
 * members, because the later steps and the boxes use them after the coroutine has ended.
 */
#include "GameMain/procedure/ProcedureCreateDownloader.h"

#include "Framework/i18n/Localization.h"

#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/resource/Downloader.h"
#include "Framework/resource/ResourceManager.h"
#include "Framework/resource/WebRequest.h"
#include "GameMain/launcher/LauncherSettings.h"
#include "GameMain/launcher/LoadProgressText.h"
#include "GameMain/launcher/LoadText.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "GameMain/launcher/UILoadTip.h"
#include "GameMain/launcher/UpdateData.h"
#include "GameMain/procedure/ProcedureDownloadFile.h"
#include "GameMain/procedure/ProcedureDownloadOver.h"
#include "GameMain/procedure/ProcedureLoadAssembly.h"

namespace GameMain {

using Framework::Log;
using Style = LoadStyle::StyleEnum;

void ProcedureCreateDownloader::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    Log::Info("创建补丁下载器");
    UILoadMgr::Show(UIDefine::UILoadUpdate, N_("创建补丁下载器..."));
    CreateDownloader().Forget(m_lifetime);
}

Framework::Task<> ProcedureCreateDownloader::CreateDownloader() {
    co_await Framework::Async::Delay(0.5f, true);
    downloader = Framework::ResourceManager::Instance().CreateResourceDownloader();
    // Nothing missing means no question, no space check and no request for update data; the
    // finished-download step follows directly.
    if (downloader->TotalDownloadCount() == 0) {
        Log::Info("Not found any download files !");
        Change<ProcedureDownloadOver>();
        co_return;
    }
    totalDownloadCount = downloader->TotalDownloadCount();
    Log::Info("Found total {0} files that need download ！", totalDownloadCount);
    totalSizeMb = LoadProgressText::SizeMb(downloader->TotalDownloadBytes());
    // On false CheckFreeSpace has already put up its own box, whose buttons carry on from there,
    // so the coroutine just ends.
    if (!CheckFreeSpace()) co_return;
    // With update data enabled no box is shown here: the fetched data decides whether the player
    // is asked at all.
    if (LauncherSettings::Current().EnableUpdateData) {
        co_await RequestUpdateData();
        co_return;
    }
    // The placeholders go by index, not by position: the text names the size {1} before the count
    // {0}, while the count is the first argument.
    UILoadTip::ShowMessageBox(
        Log::Format(Framework::Tr(N_("发现更新：共{1}MB，文件数{0}。点击确认开始下载")), totalDownloadCount, totalSizeMb),
        MessageShowType::TwoButton, Style::Style_StartUpdate_Notice, [this] { StartDownload(); },
        &ProcedureBase::QuitApp);
}

// Makes one request per call and ends in a box or in CheckUpdate; a retry is a fresh call from a
// button, not a loop. curTryCount goes up before the test, so calls 1 to 3 send a request and the
// fourth shows the box without sending one. Confirming there sets the count to 0, and the call it
// starts counts as try 1 again.
Framework::Task<> ProcedureCreateDownloader::RequestUpdateData() {
    const LoadText& t = LoadText::Instance();
    Log::Warning("On RequestVersion");
    ++curTryCount;
    if (curTryCount >= 4) {
        UILoadTip::ShowMessageBox(
            t.Label_Net_Error, MessageShowType::TwoButton, Style::Style_Retry,
            [this] {
                curTryCount = 0;
                RequestUpdateData().Forget(m_lifetime);
            },
            &ProcedureBase::QuitApp);
        co_return;
    }
    UILoadMgr::Show(UIDefine::UILoadUpdate, Log::Format(Framework::Tr(t.Label_Load_Checking), curTryCount));
    const std::string url = LauncherSettings::Current().UpdateDataUrl;
    // Asking again would find the same empty setting, so this box has one button, which quits, and
    // no retry.
    if (url.empty()) {
        Log::Error("LoadMgr.RequestVersion, remote url is empty or null");
        UILoadTip::ShowMessageBox(t.Label_RemoteUrlisNull, MessageShowType::OneButton, Style::Style_QuitApp,
                                  &ProcedureBase::QuitApp);
        co_return;
    }
    Framework::HttpResult r = co_await Framework::WebRequest::GetTextAsync(url, 5.f);
    UpdateData data;
    std::string error = r.error;
    // A reply that arrives but cannot be parsed is treated like a failed request: clearing ok
    // sends both into the same retry box below.
    if (r.ok && !UpdateData::Parse(r.body, data, error)) r.ok = false;
    if (!r.ok) {
        // Offer a retry rather than leaving the launcher on its status line.
        Log::Error("LoadMgr.RequestVersion failed: {0}", error);
        // This retry leaves curTryCount alone, so repeated failures add up to the limit tested at
        // the top.
        UILoadTip::ShowMessageBox(
            t.Label_Net_Error, MessageShowType::TwoButton, Style::Style_Retry,
            [this] { RequestUpdateData().Forget(m_lifetime); }, &ProcedureBase::QuitApp);
        co_return;
    }
    UILoadMgr::Show(UIDefine::UILoadUpdate, t.Label_Load_Checked);
    // data lives in this coroutine only. CheckUpdate may take it by reference because its button
    // callbacks capture nothing but this, and so do not touch data after the return.
    CheckUpdate(data);
}

// Turns the update data into one action. It runs after files were found missing and the space
// check passed, so StartDownload needs no further test.
void ProcedureCreateDownloader::CheckUpdate(const UpdateData& data) {
    const LoadText& t = LoadText::Instance();
    const std::string size = totalSizeMb + "MB";
    if (data.Unknown) {
        Log::Warning("Update data holds values this app does not know; taken as no update");
        PlayDeviceContent();
        return;
    }
    switch (data.Type) {
    case UpdateType::ResourceUpdate:
        // Tested before the notice, so an update without a usable style is not downloaded even
        // when its notice says not to ask.
        if (data.Style != UpdateStyle::Force && data.Style != UpdateStyle::Optional) {
            Log::Error("LoadMgr._CheckUpdate, style is error,code:{0}", UpdateStyleName(data.Style));
            Log::Warning("Update data asks for an update of no style; taken as no update");
            PlayDeviceContent();
            return;
        }
        // No notice given: the files are missing, so fetch them without asking.
        if (data.Notice == UpdateNotice::NoNotice || data.Notice == UpdateNotice::None) {
            StartDownload();
            return;
        }
        // The two styles differ in what cancel does: an optional update falls back to the content
        // on the device, a forced one quits the app. The forced text also depends on whether the
        // device is on mobile data.
        if (data.Style == UpdateStyle::Optional) {
            UILoadTip::ShowMessageBox(
                Log::Format(Framework::Tr(t.Label_Load_Notice), size), MessageShowType::TwoButton,
                Style::Style_StartUpdate_Notice, [this] { StartDownload(); }, [this] { PlayDeviceContent(); });
        } else {
            const std::string& text = LauncherSettings::Current().MobileData() ? t.Label_Load_Force_NO_WIFI
                                                                               : t.Label_Load_Force_WIFI;
            UILoadTip::ShowMessageBox(
                Log::Format(Framework::Tr(text), size), MessageShowType::TwoButton, Style::Style_StartUpdate_Notice,
                [this] { StartDownload(); }, &ProcedureBase::QuitApp);
        }
        return;
    case UpdateType::PackageUpdate:
        // The single button quits, so a package update leaves no way on into the game from here.
        UILoadTip::ShowMessageBox(t.Label_Load_Package, MessageShowType::OneButton, Style::Style_DownLoadApk, [] {
            Log::Info("自定义下载APK");
            QuitApp();
        });
        return;
    case UpdateType::None:
        // The update data asks for no update: play what the device has.
        Log::Info("Update data announces no update; the download is skipped");
        PlayDeviceContent();
        return;
    }
    PlayDeviceContent(); // not reached: the data holds known values only
}

void ProcedureCreateDownloader::StartDownload() { Change<ProcedureDownloadFile>(); }

bool ProcedureCreateDownloader::CheckFreeSpace() {
    // The files land beside the old ones before the old ones go: room for all of
    // them, plus a margin for the manifest and the disk's own needs.
    constexpr uint64_t kMargin = 4ull << 20;
    // Saturating: a sum near 2^64 must not wrap to a small number.
    const uint64_t total = downloader->TotalDownloadBytes();
    // The test subtracts from the maximum instead of adding, so it cannot overflow itself. The
    // margin is 4194304 bytes: a download of 104857600 bytes needs 109051904, while a total within
    // 4194304 of the maximum gives UINT64_MAX.
    const uint64_t needed = total > UINT64_MAX - kMargin ? UINT64_MAX : total + kMargin;
    const uint64_t free = Framework::ResourceManager::Instance().AvailableSpace();
    if (free >= needed) return true;
    Log::Warning("Not enough room for the update: {0} bytes needed, {1} free", needed, free);
    // Confirm enters this same procedure anew, so the missing files and the free space are both
    // measured again after the player has made room.
    ShowRetryBox(
        Log::Format(LoadText::Instance().Label_No_Space, LoadProgressText::SizeMb(needed), LoadProgressText::Mb(free)),
        Style::Style_Retry, [this] { Change<ProcedureCreateDownloader>(); });
    return false;
}

} // namespace GameMain
