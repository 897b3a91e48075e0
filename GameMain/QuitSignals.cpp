#include "GameMain/QuitSignals.h"

#include <csignal>

namespace GameMain {
namespace {
volatile std::sig_atomic_t g_signal = 0;

extern "C" void OnQuitSignal(int sig) { g_signal = sig; }
} // namespace

void QuitSignals::Install() {
    struct sigaction sa {};
    sa.sa_handler = OnQuitSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0; // no SA_RESTART: a blocking wait returns and the loop sees the flag
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

bool QuitSignals::Requested() { return g_signal != 0; }
int QuitSignals::Signal() { return g_signal; }
void QuitSignals::Reset() { g_signal = 0; }

} // namespace GameMain
