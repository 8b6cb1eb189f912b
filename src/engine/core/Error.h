#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace tuskhold {

/// A failure that its caller cannot go on from. Unless it is caught, its one line ends the program.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

} // namespace tuskhold
