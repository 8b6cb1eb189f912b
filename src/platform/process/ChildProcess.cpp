/*
 * Starts a program in a process group of its own and keeps track of whether it has ended. A child
 * can be reaped only once, so `ExitStatus` remembers the first result it gets. `Send` and the
 * destructor go by that memory to leave a reaped id alone, as the system may have given it to
 * another process.
 */
#include "platform/process/ChildProcess.h"

#include "engine/core/Error.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace tuskhold {

ChildProcess::ChildProcess(std::vector<std::string> command, const std::string& outputFile,
                           const std::string& errorFile) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (std::string& word : command) {
        words.push_back(word.data());
    }
    words.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    for (const auto& [stream, file] : {std::pair(STDOUT_FILENO, &outputFile), std::pair(STDERR_FILENO, &errorFile)}) {
        if (!file->empty()) {
            posix_spawn_file_actions_addopen(&redirections, stream, file->c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
    }
    posix_spawnattr_t ownGroup;
    posix_spawnattr_init(&ownGroup);
    // The group's number is left at its default of 0, which makes the child lead a new group named
    // by its own id. The destructor's `killpg` depends on that.
    posix_spawnattr_setflags(&ownGroup, POSIX_SPAWN_SETPGROUP);

    const int problem = posix_spawnp(&id, words.front(), &redirections, &ownGroup, words.data(), environ);
    posix_spawnattr_destroy(&ownGroup);
    posix_spawn_file_actions_destroy(&redirections);
    if (problem != 0) {
        throw Error("cannot start {}: {}", command.front(), std::generic_category().message(problem));
    }
}

ChildProcess::~ChildProcess() {
    if (!ExitStatus()) {
        killpg(id, SIGKILL);
        waitpid(id, nullptr, 0);
    }
}

void ChildProcess::Send(int signal) const {
    if (!status) {
        kill(id, signal);
    }
}

std::optional<int> ChildProcess::ExitStatus() {
    constexpr int SignalBase = 128;
    // Polls without blocking, and not at all once the status is known. An exit with 3 gives 3; an
    // end by SIGKILL, signal 9, gives 128 + 9 = 137.
    if (int report = 0; !status && waitpid(id, &report, WNOHANG) == id) {
        status = WIFEXITED(report) ? WEXITSTATUS(report) : SignalBase + WTERMSIG(report);
    }
    return status;
}

} // namespace tuskhold
