#pragma once
// ProcedurePreload: loads every asset tagged "PRELOAD" and waits until each has
// reported back (a failure counts as reported).
#include "GameMain/procedure/ProcedureBase.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace GameMain {

class ProcedurePreload : public ProcedureBase {
public:
    // Loaded count as shown: in address order, up to the first not yet reported.
    int LoadedCount() const;

protected:
    void OnEnter(ProcedureOwner& owner) override;
    void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& owner, bool isShutdown) override;
    void OnDestroy(ProcedureOwner& owner) override;

private:
    void PreloadResources();
    void CancelLoads();

    std::map<std::string, bool> loadedFlag;
    bool needProLoadConfig = true;
    std::vector<uint64_t> m_requests;
};

} // namespace GameMain
