/*
 * Runs the current downloader and turns its callbacks into status text, a retry box or the next
 * procedure. OnEnter attaches the callbacks and starts the download; OnLeave detaches them. A
 * failure leads back to the procedure that creates the downloader, success on to the one that
 * announces the end. The members carry the running speed average and the time of the last log line
 * from one progress report to the next.
 */
#include "GameMain/procedure/ProcedureDownloadFile.h"

#include "Framework/i18n/Localization.h"

#include "Engine/app/Application.h"
#include "Framework/core/Log.h"
#include "Framework/resource/Downloader.h"
#include "Framework/resource/ResourceManager.h"
#include "GameMain/launcher/LoadProgressText.h"
#include "GameMain/launcher/LoadUpdateLogic.h"
#include "GameMain/launcher/UIDefine.h"
#include "GameMain/launcher/UILoadMgr.h"
#include "GameMain/launcher/UILoadTip.h"
#include "GameMain/procedure/ProcedureCreateDownloader.h"
#include "GameMain/procedure/ProcedureDownloadOver.h"

#include <chrono>

namespace GameMain {

using Framework::Log;

void ProcedureDownloadFile::OnEnter(ProcedureOwner& owner) {
    ProcedureBase::OnEnter(owner);
    Log::Info("开始下载更新文件！");
    UILoadMgr::Show(UIDefine::UILoadUpdate, N_("开始下载更新文件..."));
    // A new downloader counts from zero; the speed average carries on.
    lastUpdateDownloadedSize = 0.f;
    Framework::Downloader* d = Framework::ResourceManager::Instance().CurrentDownloader();
    // With no downloader there is nothing to attach to or start; confirm goes back one procedure,
    // where a new one is made.
    if (!d) {
        UILoadTip::ShowMessageBox(
            Framework::Tr(N_("更新文件下载失败！点击确认重试")), MessageShowType::TwoButton,
            LoadStyle::StyleEnum::Style_Default, [this] { Change<ProcedureCreateDownloader>(); },
            &ProcedureBase::QuitApp);
        return;
    }
    // Confirm does not restart this downloader but goes back to create another, which counts
    // afresh what is still missing.
    d->OnDownloadErrorCallback = [this](const std::string& fileName, const std::string& error) {
        Log::Error("Download of {0} failed: {1}", fileName, error);
        ShowRetryBox(ReasonText(Log::Format(Framework::Tr(N_("文件 {0} 下载失败！点击确认重试")), fileName), error),
                     LoadStyle::StyleEnum::Style_Default, [this] { Change<ProcedureCreateDownloader>(); });
    };
    d->OnDownloadProgressCallback = [this, d](int totalCount, int currentCount, uint64_t totalBytes,
                                              uint64_t currentBytes) {
        const float frame = Engine::Application::Instance().Time().unscaledDeltaTime;
        UILoadMgr::Show(UIDefine::UILoadUpdate, ProgressText(totalCount, currentCount, totalBytes, currentBytes,
                                                             d->CurrentDownloadBytes(), d->Progress(), frame));
        LoadUpdateLogic::Instance().Report(d->Progress());
    };
    // Success alone changes the procedure; on failure the player's way on is the box from the
    // error callback.
    d->OnDownloadOverCallback = [this](bool succeeded) {
        if (succeeded) Change<ProcedureDownloadOver>();
    };
    // Comes last, so that all three callbacks are in place before the downloader has anything to
    // report.
    d->BeginDownload();
}

void ProcedureDownloadFile::OnLeave(ProcedureOwner& owner, bool isShutdown) {
    // The callbacks point at this procedure; a later run of the downloader must not
    // reach back into a procedure that has moved on.
    if (auto* d = Framework::ResourceManager::Instance().CurrentDownloader()) {
        d->OnDownloadErrorCallback = nullptr;
        d->OnDownloadProgressCallback = nullptr;
        d->OnDownloadOverCallback = nullptr;
    }
    ProcedureBase::OnLeave(owner, isShutdown);
}

std::string ProcedureDownloadFile::ProgressText(int totalCount, int currentCount, uint64_t totalBytes,
                                                uint64_t currentBytes, uint64_t downloadedBytes, float progress,
                                                float frameSeconds) {
    // The floor avoids a division by zero on a frame of no length and damps very short ones: 2000
    // bytes in 0.004 s count as 200000 bytes/s, not 500000. Both sizes are floats, so a smaller
    // new size gives a negative sample instead of wrapping.
    const float sample = (float(downloadedBytes) - lastUpdateDownloadedSize) / std::max(frameSeconds, 0.01f);
    lastUpdateDownloadedSize = float(downloadedBytes);
    totalSpeed += sample;
    ++speedSampleCount;
    // The count was raised just above, so the divisor is at least 1. Samples weigh the same
    // whatever the length of their frames.
    const float speed = totalSpeed / float(speedSampleCount);

    // progress is a fraction: 0.256 is shown as 25.60%.
    const std::string line1 = Log::Format(Framework::Tr(N_("正在更新，已更新 {0}/{1} ({2:.2f}%)")), currentCount,
                                          totalCount, progress * 100.f);
    const std::string line2 = Log::Format(Framework::Tr(N_("已更新大小 {0}MB/{1}MB")),
                                          LoadProgressText::Mb(currentBytes), LoadProgressText::Mb(totalBytes));
    const std::string line3 = Log::Format(Framework::Tr(N_("当前网速 {0}/s，剩余时间 {1}")),
                                          LoadProgressText::LengthText(int64_t(speed)),
                                          LoadProgressText::RemainingTime(totalBytes, currentBytes, speed));
    // The status follows every report; the log at most once a second (and the last one).
    const auto now = std::chrono::steady_clock::now();
    const bool last = currentCount >= totalCount;
    // m_loggedOnce lets the first report through without comparing against an m_lastLog that was
    // never set. Reports at 0.0, 0.4 and 1.1 s are logged at 0.0 and 1.1.
    if (last || !m_loggedOnce || now - m_lastLog >= std::chrono::seconds(1)) {
        m_loggedOnce = true;
        m_lastLog = now;
        Log::Info("{0} {1} {2}", line1, line2, line3);
    }
    return line1 + "\n" + line2 + "\n" + line3;
}

} // namespace GameMain
