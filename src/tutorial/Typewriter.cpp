#include "tutorial/Typewriter.h"

#include <fmt/format.h>

namespace tuskhold {
namespace {

/// 0 unless the text starts with a colour tag.
std::size_t TagLength(std::string_view text) {
    const std::size_t end = text.find('>');
    const bool isTag = end != std::string_view::npos && (text.starts_with("<color=") || text.starts_with("</color>"));
    return isTag ? end + 1 : 0;
}

/// The bytes that UTF-8 takes for the text's first character.
std::size_t CharacterLength(std::string_view text) {
    constexpr unsigned TopTwoBits = 0xC0;
    constexpr unsigned Continuation = 0x80;
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & TopTwoBits) == Continuation) {
        ++length;
    }
    return length;
}

} // namespace

std::vector<std::string> TypingStages(std::string_view line) {
    /// Where a character ends in the line, and in the line without its tags.
    struct Cut {
        std::size_t tagged;
        std::size_t plain;
    };

    std::string plain;
    std::vector<Cut> cuts;
    for (std::size_t at = 0; at < line.size();) {
        const std::string_view rest = line.substr(at);
        if (const std::size_t tag = TagLength(rest); tag > 0) {
            at += tag;
        } else {
            const std::string_view character = rest.substr(0, CharacterLength(rest));
            plain += character;
            at += character.size();
            cuts.push_back({.tagged = at, .plain = plain.size()});
        }
    }

    std::vector<std::string> stages;
    stages.reserve(cuts.size());
    for (const Cut& cut : cuts) {
        stages.push_back(
            fmt::format("{0}<color=#00000000>{1}</color>", line.substr(0, cut.tagged), plain.substr(cut.plain)));
    }
    return stages;
}

} // namespace tuskhold
