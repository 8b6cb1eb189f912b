#pragma once

#include <string>

namespace tuskhold {

class Diary;

/// Income, purchases and the crowd in the camp, from the start of a play until then, as the text of an SVG file.
std::string DrawChart(const Diary& diary, double until);

} // namespace tuskhold
