#pragma once

#include <fmt/format.h>

#include <string_view>

namespace tuskhold {

enum class eLogLevel { Info, Warning, Error };

/// Where the log's lines go: the terminal in the program, a list in a test.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(eLogLevel level, std::string_view line) = 0;
};

/// The running application's log. Main thread only.
namespace Log {

void Write(eLogLevel level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(eLogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(eLogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(eLogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

} // namespace tuskhold
