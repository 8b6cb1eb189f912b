#pragma once

#include <string>

namespace tuskhold {

class FullCamp;

struct WorstFrame {
    double ms = 0;
    std::string popup;
};

/// Opens every popup over the camp for the first time, and answers with the longest frame until one had come to rest.
/// Throws an `Error` when a kind of popup was left out or did not open.
WorstFrame OpenEveryPopup(FullCamp& camp);

} // namespace tuskhold
