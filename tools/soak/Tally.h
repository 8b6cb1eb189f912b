#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace tuskhold::soak {

/// How often a run reached each thing, by topic.
class Tally {
public:
    /// A count of 0 lists the name all the same, so that what was never reached stands out.
    void Add(std::string_view topic, std::string_view name, std::int64_t count = 1);

    /// One count a line. This is how a seed's process hands its tally over.
    std::string ToLines() const;
    void AddLines(const std::string& lines);

    /// A paragraph a topic, for people.
    std::string ToReport() const;

private:
    std::map<std::string, std::map<std::string, std::int64_t>> topics;
};

} // namespace tuskhold::soak
