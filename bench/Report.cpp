/*
 * Prints figures as they come in and gathers them as ready-made JSON members, which `WriteJson`
 * joins into one object in the order they were added.
 */
#include "Report.h"

#include "engine/core/Error.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

namespace tuskhold {

void Report::Add(const std::string& key, double value, double reach, const std::string& remark) {
    // The exact value is judged, not the rounded one: 16.704 against 16.7 prints as 16.7 and
    // MISSED.
    const double rounded = std::round(value * 100) / 100;
    fmt::print("{:<13}{:>9} of {:<7} {:<7} {}\n", key, rounded, reach, value <= reach ? "ok" : "MISSED", remark);
    members.push_back(fmt::format(R"(  "{}": {})", key, rounded));
}

void Report::WriteJson(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << fmt::format("{{\n{}\n}}\n", fmt::join(members, ",\n")) << std::flush;
    if (!out) {
        throw Error("cannot write {}", file.string());
    }
}

} // namespace tuskhold
