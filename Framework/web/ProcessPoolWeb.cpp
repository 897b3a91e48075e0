#include "Framework/core/ProcessPool.h"

// The browser starts no processes: every job ends at once with status -1 and says
// why, so a caller (the sim's sweep) reports failed runs instead of hanging.
namespace Framework {

std::vector<ProcessPool::Outcome> ProcessPool::Run(const std::vector<Job>& jobs, size_t,
                                                   const std::function<void(size_t, const Outcome&)>& onDone) {
    std::vector<Outcome> outcomes(jobs.size());
    for (size_t i = 0; i < jobs.size(); ++i) {
        outcomes[i].Error = "processes cannot be started in the browser";
        if (onDone) onDone(i, outcomes[i]);
    }
    return outcomes;
}

std::string ProcessPool::SelfPath() { return {}; }

size_t ProcessPool::CoreCount() { return 1; }

} // namespace Framework
