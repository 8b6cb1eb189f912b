#include "platform/process/StopSignals.h"

#include <atomic>
#include <csignal>

namespace tuskhold {
namespace {

std::atomic<bool> wasAsked = false;

} // namespace

void CatchStopSignals() {
    struct sigaction action{};
    action.sa_handler = [](int /*signal*/) { wasAsked = true; };
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(number, &action, nullptr);
    }
    std::signal(SIGPIPE, SIG_IGN);
}

bool WasAskedToStop() {
    return wasAsked;
}

} // namespace tuskhold
