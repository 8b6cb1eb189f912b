/*
 * Keeps counts by topic and name, and writes them either as tab-separated lines that AddLines can
 * read back or as a wrapped report. Reading lines adds to what is already there, so several
 * tallies can be merged into one. Topics and names must hold no tab or line break, or the lines
 * would be split wrongly.
 */
#include "soak/Tally.h"

#include <fmt/format.h>

#include <sstream>

namespace tuskhold::soak {

void Tally::Add(std::string_view topic, std::string_view name, std::int64_t count) {
    topics[std::string(topic)][std::string(name)] += count;
}

std::string Tally::ToLines() const {
    std::string lines;
    for (const auto& [topic, counts] : topics) {
        for (const auto& [name, count] : counts) {
            lines += fmt::format("{}\t{}\t{}\n", topic, name, count);
        }
    }
    return lines;
}

void Tally::AddLines(const std::string& lines) {
    std::istringstream stream(lines);
    std::string topic;
    std::string name;
    std::string count;
    while (std::getline(stream, topic, '\t') && std::getline(stream, name, '\t') && std::getline(stream, count)) {
        Add(topic, name, std::stoll(count));
    }
}

std::string Tally::ToReport() const {
    constexpr std::size_t Margin = 12;
    constexpr std::size_t Width = 120;
    std::string report;
    for (const auto& [topic, counts] : topics) {
        std::string line = fmt::format("{:{}}", topic, Margin);
        for (const auto& [name, count] : counts) {
            const std::string entry = count > 0 ? fmt::format("  {} {}", name, count) : fmt::format("  {} NEVER", name);
            // An entry that would take the line past 120 starts a new one, indented to stay clear
            // of the topic: 110 plus 11 breaks, 110 plus 10 does not.
            if (line.size() + entry.size() > Width) {
                report += line + '\n';
                line.assign(Margin, ' ');
            }
            line += entry;
        }
        report += line + '\n';
    }
    return report;
}

} // namespace tuskhold::soak
