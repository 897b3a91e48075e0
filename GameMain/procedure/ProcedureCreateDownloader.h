#pragma once
// ProcedureCreateDownloader: counts the package files missing on the device and
// decides whether to download them (asking the player or the update data).
// Its try count survives re-entries, so repeated failures end in the network box.
#include "Framework/async/Task.h"
#include "GameMain/procedure/ProcedureBase.h"

#include <string>

namespace Framework {
class Downloader;
}

namespace GameMain {

struct UpdateData;

class ProcedureCreateDownloader : public ProcedureBase {
public:
    int CurTryCount() const { return curTryCount; }
    int TotalDownloadCount() const { return totalDownloadCount; }
    const std::string& TotalSizeMb() const { return totalSizeMb; }

protected:
    void OnEnter(ProcedureOwner& owner) override;

private:
    Framework::Task<> CreateDownloader();
    Framework::Task<> RequestUpdateData();
    void CheckUpdate(const UpdateData& data);
    void StartDownload();
    // False (and a box) when the device has no room for the download.
    bool CheckFreeSpace();

    Framework::Downloader* downloader = nullptr;
    int totalDownloadCount = 0;
    std::string totalSizeMb;
    int curTryCount = 0;
};

} // namespace GameMain
