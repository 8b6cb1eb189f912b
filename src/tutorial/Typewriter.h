#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tuskhold {

/// How a line looks after each of its characters has been typed. What is still to come is there already, but
/// transparent, so nothing moves. Colour tags take no turn of their own.
std::vector<std::string> TypingStages(std::string_view line);

} // namespace tuskhold
