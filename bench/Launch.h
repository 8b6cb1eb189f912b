#pragma once

#include <string>

namespace tuskhold {

/// Starts the real program on a finished camp, plays it for a moment and quits it. Answers with the milliseconds from
/// the launch until the first frame of the camp had been shown.
double TimeLaunch(const std::string& locale);

/// The most memory that this process, or any program that it has launched, has held at once.
double PeakResidentMegabytes();

} // namespace tuskhold
