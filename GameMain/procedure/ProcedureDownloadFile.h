#pragma once
// ProcedureDownloadFile: runs the resource loader's downloader with the three
// progress lines (count and percent, size, speed and time left).
#include "GameMain/procedure/ProcedureBase.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace GameMain {

class ProcedureDownloadFile : public ProcedureBase {
public:
    // The status lines for one progress report; also logged. frameSeconds is the
    // frame's real time (the speed sample's divisor, at least 0.01 s).
    std::string ProgressText(int totalCount, int currentCount, uint64_t totalBytes, uint64_t currentBytes,
                             uint64_t downloadedBytes, float progress, float frameSeconds);

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;

private:
    float lastUpdateDownloadedSize = 0.f;
    float totalSpeed = 0.f;
    int speedSampleCount = 0;
    std::chrono::steady_clock::time_point m_lastLog;
    bool m_loggedOnce = false;
};

} // namespace GameMain
