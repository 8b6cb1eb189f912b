/*
 * Gathers string literals and names from C++ source by searching it as text, with no parser. The
 * constructor flattens a source into one string, and the searches run over that string and pass
 * around views into it. ArgumentsAfter hands the place behind a lead to NamesAt, which cuts out
 * the argument and picks a route for it: the calls of the function around it, the column of a
 * table, or the literals in it or in the constant it names. Matching is by spelling, so a
 * parameter or member counts when it is declared as std::string_view.
 */
#include "assets/SourceFile.h"

#include "harness/Game.h"

#include <algorithm>
#include <cctype>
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
            // A comment after code is cut at a space followed by two slashes, so a literal such as
            // "//Missions" survives, its slashes standing right behind the quote. With no comment,
            // find gives npos and substr keeps the whole line. The added space keeps words of
            // neighbouring lines apart.
            code += line.substr(0, line.find(" //")) + ' ';
        }
    }
}

NameSet SourceFile::LiteralsIn(std::string_view text) {
    NameSet literals;
    std::istringstream rest{std::string(text)};
    // getline stops behind a quote and is good if it found one before the text ended. unget puts
    // that quote back, since std::quoted needs it to read the literal whole, spaces included:
    // Play("Hit it", 1) gives Hit it.
    for (std::string literal; std::getline(rest, literal, '"').good() && rest.unget() >> std::quoted(literal);) {
        literals.insert(literal);
    }
    return literals;
}

namespace {

/// How many functions a name is followed through, from parameter to argument, before it is given up.
constexpr int DeepestCall = 3;

constexpr std::string_view StructureKeyword = "struct ";

bool IsNamePart(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
}

/// Top-level pieces of a list, split at its commas.
std::vector<std::string_view> Items(std::string_view list) {
    std::vector<std::string_view> items;
    int depth = 0;
    std::size_t start = 0;
    // Going one step past the end pushes the last piece too. The list {1, "a"}, {2, "b"} makes two
    // pieces, as the inner commas lie at depth 1; an empty list makes one empty piece.
    for (std::size_t at = 0; at <= list.size(); ++at) {
        if (at == list.size() || (list[at] == ',' && depth == 0)) {
            items.push_back(list.substr(start, at - start));
            start = at + 1;
        } else {
            depth += static_cast<int>(list[at] == '{' || list[at] == '(') -
                     static_cast<int>(list[at] == '}' || list[at] == ')');
        }
    }
    return items;
}

} // namespace

NameSet SourceFile::ArgumentsAfter(std::string_view lead) const {
    NameSet names;
    for (std::size_t at = code.find(lead); at != std::string::npos; at = code.find(lead, at + 1)) {
        names.merge(NamesAt(at + lead.size(), 0));
    }
    return names;
}

NameSet SourceFile::NamesAfter(std::string_view lead) const {
    NameSet names;
    for (std::size_t at = code.find(lead); at != std::string::npos; at = code.find(lead, at + 1)) {
        const std::size_t start = at + lead.size();
        const auto end = std::find_if_not(code.begin() + static_cast<std::ptrdiff_t>(start), code.end(), IsNamePart);
        names.emplace(code.begin() + static_cast<std::ptrdiff_t>(start), end);
    }
    return names;
}

NameSet SourceFile::NamesAt(std::size_t start, int depth) const {
    const std::string_view argument = ArgumentAt(start);
    const bool isName = !argument.empty() && std::ranges::all_of(argument, IsNamePart);
    const std::size_t member = argument.find_last_of(".>");
    if (const std::string_view function = isName ? FunctionTaking(argument, start) : ""; !function.empty()) {
        // Each call of the function, but not its definition or another function whose name ends the same.
        NameSet names;
        const std::string call = std::string(function) + "(";
        for (std::size_t at = code.find(call); at != std::string::npos && depth < DeepestCall;
             at = code.find(call, at + 1)) {
            // A name character in front means a longer name, as in RePlay( for Play(, and a colon
            // a qualified one, as in the definition void Sound::Play(. Calls lead from depth 0 to
            // 1, 2 and 3, where the loop no longer runs; that also stops a function that passes
            // its parameter to itself.
            if (at > 0 && !IsNamePart(code[at - 1]) && code[at - 1] != ':') {
                names.merge(NamesAt(at + call.size(), depth + 1));
            }
        }
        return names;
    }
    // Both row.Clip and row->Clip leave Clip. Quotes, brackets, braces or spaces mean a larger
    // expression, which goes on to the search for literals.
    if (member != std::string_view::npos && argument.find_first_of("\"({ ") == std::string_view::npos) {
        return ColumnOf(argument.substr(member + 1));
    }
    const std::string_view resolved = Resolved(argument);
    return resolved.find('{') == std::string_view::npos ? LiteralsIn(resolved) : NameSet{};
}

std::string_view SourceFile::FunctionTaking(std::string_view parameter, std::size_t at) const {
    const std::string declared = "std::string_view " + std::string(parameter);
    std::size_t start = code.rfind(declared, at);
    // Skips a longer name that begins the same, such as clipName for clip. The test for 0 keeps
    // start - 1 from wrapping round.
    while (start != std::string::npos && IsNamePart(code[start + declared.size()])) {
        start = start == 0 ? std::string::npos : code.rfind(declared, start - 1);
    }
    const std::size_t open = start == std::string::npos ? std::string::npos : code.rfind('(', start);
    const std::size_t body = start == std::string::npos ? std::string::npos : code.find('{', start);
    // The nearest declaration may belong to an earlier function. If its body ends before the
    // argument, the argument is not that parameter.
    if (open == std::string::npos || body == std::string::npos || body + BracedAt(body).size() < at) {
        return {};
    }
    std::size_t first = open;
    while (first > 0 && IsNamePart(code[first - 1])) {
        --first;
    }
    return std::string_view(code).substr(first, open - first);
}

NameSet SourceFile::ColumnOf(std::string_view member) const {
    const std::size_t declared = code.find("std::string_view " + std::string(member) + ";");
    const std::size_t structure = code.rfind(StructureKeyword, declared);
    if (declared == std::string::npos || structure == std::string::npos) {
        return {};
    }
    const std::size_t open = code.find('{', structure);
    const std::string_view members = BracedAt(open);
    if (declared > open + members.size()) {
        return {};
    }
    // The semicolons ahead of the member give its index: in struct Row { int id; std::string_view
    // clip; } one precedes clip, so its text is cell 1 of a row. This needs one semicolon to a
    // member, and rows filled in the order of declaration.
    const auto place = static_cast<std::size_t>(std::ranges::count(members.substr(0, declared - open), ';'));
    const std::size_t typeStart = structure + StructureKeyword.size();
    const std::string type = code.substr(typeStart, code.find_first_of(" {", typeStart) - typeStart);

    // A table is a constant whose type names the structure, with a braced row for each entry.
    NameSet names;
    for (std::size_t table = code.find("<" + type + ",", open); table != std::string::npos;
         table = code.find("<" + type + ",", table + 1)) {
        const std::size_t start = code.find("{{", table);
        // The second of the two braces encloses the rows. A piece with no brace, as after a
        // trailing comma, has no cells, and a row too short to reach the member adds nothing.
        for (const std::string_view row : Items(BracedAt(start + 1))) {
            const std::size_t rowOpen = row.find('{');
            const std::vector<std::string_view> cells =
                rowOpen == std::string_view::npos ? std::vector<std::string_view>{}
                                                  : Items(row.substr(rowOpen + 1, row.rfind('}') - rowOpen - 1));
            names.merge(place < cells.size() ? LiteralsIn(cells[place]) : NameSet{});
        }
    }
    // An empty cell stands for none.
    names.erase("");
    return names;
}

std::string_view SourceFile::BracedAt(std::size_t open) const {
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at) {
        depth += static_cast<int>(code[at] == '{') - static_cast<int>(code[at] == '}');
        if (depth == 0) {
            return std::string_view(code).substr(open + 1, at - open - 1);
        }
    }
    return std::string_view(code).substr(open + 1);
}

std::string_view SourceFile::ArgumentAt(std::size_t start) const {
    start = code.find_first_not_of(' ', start);
    std::size_t end = start;
    // A comma or closing bracket ends the argument at depth 0 only: Play(Pick(a, b), 2) gives
    // Pick(a, b).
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
