/*
 * Reads the command line, picks screenplays by name and plays them once for every chosen language
 * and shape. The parser fills a Request, PlayAll walks the registry, ForTour completes a copy of
 * the request for one screenplay, and Play makes a fresh Shoot for each combination. A screenplay
 * that throws a standard exception does not stop the others, but it turns the exit code into a
 * failure.
 */
#include "platform/process/Environment.h"
#include "screenshots/Shoot.h"

#include <CLI/CLI.hpp>
#include <tsl/ordered_map.h>

#include <cstdlib>

namespace tuskhold {
namespace {

// Keeps the order of insertion, on which front() as the default depends. A sorted map would make
// "cn" the default language.
template <class T>
using Choices = tsl::ordered_map<std::string, T>;

// The first of each is the default, and is left out of file names.
const Choices<eSystemLanguage> Languages{{"en", eSystemLanguage::English},
                                         {"tw", eSystemLanguage::ChineseTraditional},
                                         {"cn", eSystemLanguage::ChineseSimplified},
                                         {"jp", eSystemLanguage::Japanese}};
const Choices<glm::ivec2> Shapes{
    {"phone", {540, 960}}, {"tall", {480, 1120}}, {"tablet", {720, 960}}, {"dense", {1080, 1920}}};

/// Adds an option that takes a list of choices with commas between, or "all".
template <class T>
void AddChoices(CLI::App& parser, const std::string& flag, const Choices<T>& choices,
                std::vector<std::string>& picked) {
    std::vector<std::string> names;
    for (const auto& choice : choices) {
        names.push_back(choice.first);
    }
    // Copies the names before "all" joins them, so that "all" expands to real choices only. The
    // list picked into is held by reference and must live until parsing is over.
    const auto pick = [&picked, names](const std::vector<std::string>& given) {
        picked = std::ranges::count(given, "all") > 0 ? names : given;
    };
    names.emplace_back("all");
    parser.add_option_function<std::vector<std::string>>(flag, pick)
        ->delimiter(',')
        ->allow_extra_args(false)
        ->check(CLI::IsMember(names));
}

template <class T>
std::string Suffix(const Choices<T>& choices, const std::string& picked) {
    // English on a phone gives "camp-gates.png", Japanese on the tall screen
    // "camp-gates.jp.tall.png".
    return picked == choices.front().first ? "" : "." + picked;
}

struct Request {
    bool Wants(const std::string& screenplay) const {
        const auto matches = [&screenplay](const std::string& filter) {
            return screenplay.find(filter) != std::string::npos;
        };
        // Any part of a name matches, so "popups" picks "popups-early" and "popups-late" alike. No
        // filter means every screenplay.
        return filters.empty() || std::ranges::any_of(filters, matches);
    }

    std::vector<std::string> filters;
    std::vector<std::string> languages;
    std::vector<std::string> shapes;
    std::filesystem::path folder = ProjectFolder() / "build/screenshots";
};

/// The request with the languages and shapes that it leaves open filled in.
Request ForTour(Request request, Screenplay::eTour tour) {
    // Naming either a language or a shape switches the tour off: with "-l jp" alone, the shape
    // falls back to the phone. The full tour is four languages on three shapes, twelve shoots;
    // "dense" is played only on request.
    if (tour == Screenplay::eTour::Everywhere && request.languages.empty() && request.shapes.empty()) {
        request.languages = {"en", "tw", "cn", "jp"};
        request.shapes = {"phone", "tall", "tablet"};
    }
    if (request.languages.empty()) {
        request.languages = {Languages.front().first};
    }
    if (request.shapes.empty()) {
        request.shapes = {Shapes.front().first};
    }
    return request;
}

/// Answers whether it played to its end.
bool Play(const std::string& name, Screenplay::Script script, const Request& request) try {
    for (const std::string& language : request.languages) {
        for (const std::string& shape : request.shapes) {
            Shoot shoot({.language = Languages.at(language),
                         .screen = Shapes.at(shape),
                         .pathStart = request.folder / (name + "-"),
                         .pathEnd = Suffix(Languages, language) + Suffix(Shapes, shape) + ".png"});
            script(shoot);
        }
    }
    return true;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return false;
}

bool PlayAll(const Request& request) {
    std::filesystem::create_directories(request.folder);
    int played = 0;
    int failed = 0;
    for (const auto& [name, entry] : Screenplay::All()) {
        if (request.Wants(name)) {
            ++played;
            failed += Play(name, entry.script, ForTour(request, entry.tour)) ? 0 : 1;
        }
    }
    if (played == 0) {
        fmt::print(stderr, "No screenplay has such a name.\n");
    }
    // A filter that matches nothing counts as a failure, so a mistyped name cannot pass for
    // success.
    return played > 0 && failed == 0;
}

} // namespace
} // namespace tuskhold

int main(int argumentCount, char** arguments) {
    using namespace tuskhold;
    Request request;
    CLI::App parser("Plays the game through the real renderer and writes pictures of it.");
    parser.add_option("names", request.filters, "Only the screenplays whose names hold one of these");
    parser.add_option("-o,--output", request.folder, "The folder for the pictures (default: build/screenshots)");
    AddChoices(parser, "-l,--languages", Languages, request.languages);
    AddChoices(parser, "-s,--shapes", Shapes, request.shapes);
    // Returns from main by itself after a bad argument or a request for help.
    CLI11_PARSE(parser, argumentCount, arguments);

    KeepFreedMemory();
    return PlayAll(request) ? EXIT_SUCCESS : EXIT_FAILURE;
}
