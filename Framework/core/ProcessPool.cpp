/*
 * Runs child processes from a single thread and gathers what they print through pipes. Run tops up
 * the set of running children to maxParallel, sleeps in poll until a pipe has something, and takes
 * end of file on a pipe as the cue to reap that child. Outcomes are stored by job index, so
 * finishing order does not change the result order.
 */
#include "Framework/core/ProcessPool.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace Framework {

namespace {

struct Running {
    size_t index;
    pid_t pid;
    int fd; // read end of the child's stdout
};

// Starts one job with its stdout on a pipe; stdin is /dev/null.
bool Start(const ProcessPool::Job& job, Running& r, std::string& error) {
    if (job.Args.empty()) {
        error = "empty command";
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        error = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    // Keeps children started later from inheriting this read end.
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child performs these actions in order, so the pipe is copied onto descriptor 1 before
    // its original number is closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (job.DiscardStderr) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& a : job.Args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its write end, or Run would never see end of file on this pipe.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        error = "cannot start " + job.Args[0] + ": " + std::strerror(rc);
        return false;
    }
    r.pid = pid;
    r.fd = fds[0];
    return true;
}

// Blocks until the child ends; exit code 3 gives 3, death by a signal gives -1.
int Reap(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

std::vector<ProcessPool::Outcome> ProcessPool::Run(const std::vector<Job>& jobs, size_t maxParallel,
                                                   const std::function<void(size_t, const Outcome&)>& onDone) {
    std::vector<Outcome> outcomes(jobs.size());
    if (maxParallel == 0) maxParallel = 1;
    std::vector<Running> running;
    size_t next = 0;
    auto finish = [&](size_t index) {
        if (onDone) onDone(index, outcomes[index]);
    };
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && running.size() < maxParallel) {
            Running r{next, 0, -1};
            // A job that fails to start is reported at once and takes no slot, so the loop moves
            // on to the next job.
            if (Start(jobs[next], r, outcomes[next].Error)) running.push_back(r);
            else finish(next);
            ++next;
        }
        // Reached when the last jobs all failed to start; poll on an empty set with no timeout
        // would hang.
        if (running.empty()) continue;
        std::vector<pollfd> fds;
        fds.reserve(running.size());
        for (const Running& r : running) fds.push_back({r.fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        // Walks backwards so that erasing entry i leaves fds and running matched at the lower
        // indexes still to be visited.
        for (size_t i = running.size(); i-- > 0;) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buf[8192];
            const ssize_t n = read(running[i].fd, buf, sizeof buf);
            if (n > 0) {
                outcomes[running[i].index].Output.append(buf, static_cast<size_t>(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            close(running[i].fd);
            outcomes[running[i].index].Status = Reap(running[i].pid);
            // Copied out first, because the erase removes the entry that holds it.
            const size_t index = running[i].index;
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            finish(index);
        }
    }
    // Only reached early when poll failed: do not leave children behind.
    for (const Running& r : running) {
        // Closing before the wait keeps a child from staying blocked on a full pipe.
        close(r.fd);
        outcomes[r.index].Status = Reap(r.pid);
    }
    return outcomes;
}

std::string ProcessPool::SelfPath() {
    char buf[4096];
    // readlink adds no terminator, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0) return {};
    return std::string(buf, static_cast<size_t>(n));
}

size_t ProcessPool::CoreCount() {
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

} // namespace Framework
