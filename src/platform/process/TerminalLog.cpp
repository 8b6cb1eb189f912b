/*
 * Passes each line to one of two spdlog loggers, chosen by its level, after `Printable` has cut it
 * to a bounded length and turned control characters into spaces.
 */
#include "platform/process/TerminalLog.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/ansicolor_sink.h>

#include <algorithm>

namespace tuskhold {
namespace {

template <class Sink>
std::unique_ptr<spdlog::logger> LoggerTo() {
    auto logger = std::make_unique<spdlog::logger>("", std::make_shared<Sink>());
    logger->set_pattern("%H:%M:%S.%e %^%-7l%$ %v");
    return logger;
}

/// A damaged save is logged as it was read, and must neither flood the terminal nor send it commands.
std::string Printable(std::string_view line) {
    constexpr std::size_t LongestLine = 32'768;
    std::string text(line.substr(0, LongestLine));
    std::ranges::replace_if(text, [](unsigned char letter) { return letter < ' '; }, ' ');
    return line.size() > LongestLine ? text + "..." : text;
}

} // namespace

TerminalLog::TerminalLog()
    : information(LoggerTo<spdlog::sinks::ansicolor_stdout_sink_mt>()),
      trouble(LoggerTo<spdlog::sinks::ansicolor_stderr_sink_mt>()) {}

// Defaulted here and not in the header, which only declares `spdlog::logger`: a `unique_ptr` needs
// the complete type to delete it.
TerminalLog::~TerminalLog() = default;

void TerminalLog::Write(eLogLevel level, std::string_view line) {
    if (level == eLogLevel::Info) {
        // Given without arguments, the text is logged as it stands, and braces in it are not taken
        // for placeholders.
        information->log(spdlog::level::info, Printable(line));
    } else {
        trouble->log(level == eLogLevel::Warning ? spdlog::level::warn : spdlog::level::err, Printable(line));
    }
}

} // namespace tuskhold
