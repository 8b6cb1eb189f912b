/*
 * Times a start of the real program by running it as a child on a throwaway data folder and
 * polling its output for the line that says it is ready, and reads peak memory from the kernel's
 * usage counters. The memory figure covers launched programs too, so it depends on the launches
 * made before.
 */
#include "Launch.h"

#include "engine/core/Error.h"
#include "engine/device/Preferences.h"
#include "harness/Records.h"
#include "harness/TemporaryFolder.h"
#include "platform/process/ChildProcess.h"
#include "platform/process/Environment.h"

#include <sys/resource.h>

#include <csignal>
#include <thread>

namespace tuskhold {

using namespace std::chrono_literals;

double TimeLaunch(const std::string& locale) {
    using Clock = std::chrono::steady_clock;
    const TemporaryFolder folder;
    for (const char* key : {"GameSave1", "GameSave2"}) {
        folder.Put(fmt::format("data/{}{}", Preferences::Folder, key), Records::TopLevel());
    }

    const Clock::time_point start = Clock::now();
    // `env` replaces itself with the game, so the signal sent below reaches the game and not a
    // wrapper.
    ChildProcess program({"env", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "LANGUAGE=" + locale,
                          ProgramPath().replace_filename("tuskhold"), "--data-dir", folder.Path() / "data"},
                         folder.Path() / "output", folder.Path() / "errors");
    while (folder.Get("output").find("Ready to play.") == std::string::npos) {
        // An early exit is reported at once instead of after the full minute.
        if (program.ExitStatus() || Clock::now() - start > 60s) {
            throw Error("the game did not start: {}", folder.Get("errors"));
        }
        std::this_thread::sleep_for(2ms);
    }
    const std::chrono::duration<double, std::milli> taken = Clock::now() - start;

    std::this_thread::sleep_for(500ms);
    program.Send(SIGTERM);
    while (!program.ExitStatus()) {
        std::this_thread::sleep_for(10ms);
    }
    return taken.count();
}

double PeakResidentMegabytes() {
    constexpr double KilobytesInOne = 1024;
    rusage own{};
    rusage launched{};
    getrusage(RUSAGE_SELF, &own);
    // A child counts here once it has been waited for, and the figure is that of the largest
    // child, not the sum.
    getrusage(RUSAGE_CHILDREN, &launched);
    return static_cast<double>(std::max(own.ru_maxrss, launched.ru_maxrss)) / KilobytesInOne;
}

} // namespace tuskhold
