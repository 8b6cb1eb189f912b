/*
 * Turns the command line into an `Options`, or into nothing when the user asked for help or the
 * version, which is printed here. Values are checked by small parsers that run as callbacks during
 * the parse and throw an `Error` saying what was wanted.
 */
#include "app/Options.h"

#include "engine/core/Error.h"
#include "platform/sdl/SdlDevice.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace tuskhold {
namespace {

constexpr int ShortestSide = 100;
constexpr int LongestSide = 8192;

// The whole text has to be a number, so "540px" fails. Empty text and a number too big for an int
// leave `side` at 0, which the range then turns away.
std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const bool isNumber = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
    return isNumber && side >= ShortestSide && side <= LongestSide ? std::optional(side) : std::nullopt;
}

glm::ivec2 ParseSize(std::string_view text) {
    // Splits at the first x, so "540x960x2" leaves "960x2" as the height, which is refused.
    if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
        const std::optional<int> width = ParseSide(text.substr(0, cross));
        const std::optional<int> height = ParseSide(text.substr(cross + 1));
        if (width && height) {
            return {*width, *height};
        }
    }
    throw Error("--size wants a width and a height from {} to {}, such as 540x960, not \"{}\"", ShortestSide,
                LongestSide, text);
}

std::filesystem::path ParseFolder(const std::string& text) {
    if (text.empty()) {
        throw Error("--data-dir wants the name of a folder");
    }
    return text;
}

} // namespace

std::optional<Options> Options::Parse(int argumentCount, const char* const* arguments) {
    Options options;
    CLI::App parser("Tuskhold: run a camp where orcs land, train and go to war.", "tuskhold");
    parser.set_version_flag("--version", "Tuskhold " TUSKHOLD_VERSION);
    parser
        .add_option_function<std::string>(
            "--data-dir", [&options](const std::string& text) { options.dataFolder = ParseFolder(text); },
            "Where the game is saved (default: ~/.local/share/tuskhold)")
        ->type_name("DIR");
    parser
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.windowSize = ParseSize(text); },
            "The window's size (default: 540x960, or less on a small display)")
        ->type_name("WxH");
    // Takes a title and a text, in that order, for the program's own use when it starts itself as
    // a message box. The empty group keeps it out of the help.
    parser.add_option(SdlDevice::MessageOption, options.messageBox)->expected(2)->group("");

    try {
        parser.parse(argumentCount, arguments);
    } catch (const CLI::Success& request) {
        // CLI11 throws for help and version too. `Success` derives from `ParseError`, so it has to
        // be caught first, or asking for help would be reported as a mistake.
        parser.exit(request);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Error("{} (see --help)", error.what());
    }
    return options;
}

} // namespace tuskhold
