#include "assets/SourceFile.h"

#include "harness/Game.h"

#include <fstream>
#include <iomanip>
#include <sstream>

namespace tuskhold {

std::vector<SourceFile> SourceFile::OfTheGame() {
    const std::filesystem::path folder = ProjectFolder() / "src";
    std::vector<SourceFile> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && !name.starts_with("engine/") && !name.starts_with("platform/")) {
            std::ostringstream source;
            source << std::ifstream(entry.path()).rdbuf();
            files.emplace_back(name, source.str());
        }
    }
    return files;
}

SourceFile::SourceFile(std::string fileName, std::string_view source) : name(std::move(fileName)) {
    std::istringstream lines{std::string(source)};
    for (std::string line; std::getline(lines >> std::ws, line);) {
        if (!line.starts_with("//") && !line.starts_with("#include")) {
            code += line.substr(0, line.find(" //")) + ' ';
        }
    }
}

NameSet SourceFile::LiteralsIn(std::string_view text) {
    NameSet literals;
    std::istringstream rest{std::string(text)};
    for (std::string literal; std::getline(rest, literal, '"').good() && rest.unget() >> std::quoted(literal);) {
        literals.insert(literal);
    }
    return literals;
}

NameSet SourceFile::ArgumentsAfter(std::string_view lead) const {
    NameSet names;
    for (std::size_t at = code.find(lead); at != std::string::npos; at = code.find(lead, at + 1)) {
        const std::string_view argument = Resolved(ArgumentAt(at + lead.size()));
        if (argument.find('{') == std::string_view::npos) {
            names.merge(LiteralsIn(argument));
        }
    }
    return names;
}

std::string_view SourceFile::ArgumentAt(std::size_t start) const {
    start = code.find_first_not_of(' ', start);
    std::size_t end = start;
    for (int depth = 0; end < code.size() && (depth > 0 || (code[end] != ',' && code[end] != ')')); ++end) {
        depth += static_cast<int>(code[end] == '(') - static_cast<int>(code[end] == ')');
    }
    return std::string_view(code).substr(start, end - start);
}

/// What a constant or a local of this file is set to; any other argument as it stands.
std::string_view SourceFile::Resolved(std::string_view argument) const {
    const std::size_t definition = code.find(" " + std::string(argument) + " = ");
    if (definition == std::string::npos) {
        return argument;
    }
    return std::string_view(code).substr(definition, code.find(';', definition) - definition);
}

} // namespace tuskhold
