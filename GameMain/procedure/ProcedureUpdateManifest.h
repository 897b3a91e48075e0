#pragma once
// ProcedureUpdateManifest: fetches and stores the manifest of the package version.
#include "GameMain/procedure/ProcedureBase.h"
#include "Framework/async/Task.h"

#include <string>

namespace GameMain {

class ProcedureUpdateManifest : public ProcedureBase {
protected:
    void OnEnter(ProcedureOwner& owner) override;

private:
    Framework::Task<> UpdateManifest();
    void OnBackgroundDownloadFailed(const std::string& file, const std::string& error);
};

} // namespace GameMain
