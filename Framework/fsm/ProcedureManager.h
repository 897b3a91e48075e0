#pragma once
// ProcedureManager: the procedure state machine. The launcher builds it with its
// procedures and starts the first; the game logic later restarts it with a single
// procedure of its own. Procedures replaced by a restart are shut down at once but
// kept allocated until Shutdown(), because the restart is requested from inside a
// running procedure and its unfinished work (a one-frame wait) may still run.
#include "Framework/fsm/ProcedureBase.h"

#include <memory>
#include <string>
#include <vector>

namespace Framework {

class ProcedureManager {
public:
    static ProcedureManager& Instance();

    ProcedureManager() = default;
    ~ProcedureManager();
    ProcedureManager(const ProcedureManager&) = delete;
    ProcedureManager& operator=(const ProcedureManager&) = delete;

    // Replaces any previous procedures (shut down) with these; none is entered yet.
    void Initialize(std::vector<std::unique_ptr<ProcedureBase>> procedures);
    template <class... TProcedures>
    requires(sizeof...(TProcedures) > 0) void Initialize(std::unique_ptr<TProcedures>... procedures) {
        std::vector<std::unique_ptr<ProcedureBase>> list;
        (list.push_back(std::move(procedures)), ...);
        Initialize(std::move(list));
    }

    template <class TProcedure>
    bool StartProcedure() {
        return m_fsm && m_fsm->template Start<TProcedure>();
    }
    bool StartProcedure(const std::string& fullName) { return m_fsm && m_fsm->Start(fullName); }

    // Ends the running chain and runs this procedure alone, entered at once.
    void RestartProcedure(std::unique_ptr<ProcedureBase> procedure);

    template <class TProcedure>
    bool HasProcedure() const {
        return m_fsm && m_fsm->template HasState<TProcedure>();
    }
    template <class TProcedure>
    TProcedure* GetProcedure() const {
        return m_fsm ? m_fsm->template GetState<TProcedure>() : nullptr;
    }
    ProcedureBase* CurrentProcedure() const;
    std::string CurrentProcedureName() const { return m_fsm ? m_fsm->CurrentStateName() : std::string(); }
    float CurrentProcedureTime() const { return m_fsm ? m_fsm->CurrentStateTime() : 0.f; }
    ProcedureOwner* Owner() const { return m_fsm.get(); }

    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

private:
    void Retire();

    std::unique_ptr<ProcedureOwner> m_fsm;
    std::vector<std::unique_ptr<ProcedureOwner>> m_retired;
};

} // namespace Framework
