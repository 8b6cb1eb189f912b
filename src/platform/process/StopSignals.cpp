#include "platform/process/StopSignals.h"

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace tuskhold {
namespace {

/// The last stop signal that came, or 0.
std::atomic<int> askedBy = 0;

} // namespace

void CatchStopSignals() {
    struct sigaction action{};
    action.sa_handler = [](int signal) { askedBy = signal; };
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(number, &action, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

bool WasAskedToStop() {
    return askedBy != 0;
}

void EndAsAskedToStop() {
    // Raised anew with its default action, so that whoever started the process sees that the signal ended it.
    constexpr int SignalBase = 128;
    const int signal = askedBy;
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Not reached, as the signal is not blocked; this is how a shell would tell of such an end.
    std::_Exit(SignalBase + signal);
}

} // namespace tuskhold
