#pragma once
// ProcessPool: runs a list of programs (argument vectors, no shell in between) with at
// most `jobs` of them at once and collects each one's standard output and exit
// status. Used by tools that spread independent runs over the machine's cores (the
// sim's sweep). Owns the child processes while Run() lasts; every child is waited
// for before Run() returns. Where processes cannot be started (the browser), every
// job ends with status -1 and a message.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Framework {

class ProcessPool {
public:
    struct Job {
        std::vector<std::string> Args; // Args[0] is the program (path or name on PATH)
        bool DiscardStderr = false;    // otherwise the child writes to ours
    };
    struct Outcome {
        int Status = -1;    // exit status; -1 when it could not start or died on a signal
        std::string Output; // everything written to its standard output
        std::string Error;  // why it could not start, when Status is -1 for that reason
    };

    // Runs every job; `onDone(index, outcome)` (optional) is called as each finishes,
    // in finishing order. Returns the outcomes in job order.
    static std::vector<Outcome> Run(const std::vector<Job>& jobs, size_t maxParallel,
                                    const std::function<void(size_t, const Outcome&)>& onDone = {});

    // The running program's own path (for starting copies of itself); empty if unknown.
    static std::string SelfPath();
    // Number of cores the machine offers (at least 1).
    static size_t CoreCount();
};

} // namespace Framework
