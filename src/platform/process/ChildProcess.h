#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace tuskhold {

/// A program that runs beside this one. If it has not ended when this goes, it is ended with all that it started.
class ChildProcess {
public:
    /// The command's first word is looked for on the path. Throws an `Error` when it cannot be started.
    /// Standard output and error go to the files that are named, and otherwise where this process's go.
    explicit ChildProcess(std::vector<std::string> command, const std::string& outputFile = "",
                          const std::string& errorFile = "");
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void Send(int signal) const;

    /// Nothing while it runs. When a signal ended it, 128 and that signal's number.
    std::optional<int> ExitStatus();

private:
    pid_t id = 0;
    std::optional<int> status;
};

} // namespace tuskhold
