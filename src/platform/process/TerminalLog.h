#pragma once

#include "engine/core/Log.h"

#include <memory>

namespace spdlog {
class logger;
}

namespace tuskhold {

/// Writes information to standard output, and warnings and errors to standard error.
class TerminalLog : public LogSink {
public:
    TerminalLog();
    ~TerminalLog() override;

    void Write(eLogLevel level, std::string_view line) override;

private:
    std::unique_ptr<spdlog::logger> information;
    std::unique_ptr<spdlog::logger> trouble;
};

} // namespace tuskhold
