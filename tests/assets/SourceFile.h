#pragma once

#include <set>
#include <string>
#include <vector>

namespace tuskhold {

using NameSet = std::set<std::string>;

/// One file of the game's own code, read for the names that it spells out.
class SourceFile {
public:
    /// Every file of src/ that may know an asset: all but the engine and the platform.
    static std::vector<SourceFile> OfTheGame();

    SourceFile(std::string fileName, std::string_view source);

    const std::string& Name() const { return name; }
    bool Has(std::string_view text) const { return code.find(text) != std::string::npos; }

    /// Every string literal.
    NameSet Literals() const { return LiteralsIn(code); }

    /// The literals in the argument that follows each `lead`, such as "Play(", and the values of this file's constants
    /// that stand there. An argument with a format string in it is left out. Where the argument is a parameter of the
    /// function around it, the names are those that this file passes to that function; where it is a member of a
    /// structure, those in that member's place in this file's tables of the structure.
    NameSet ArgumentsAfter(std::string_view lead) const;

    /// The name that follows each `lead`, such as the type in "LoadElement<".
    NameSet NamesAfter(std::string_view lead) const;

private:
    static NameSet LiteralsIn(std::string_view text);
    std::string_view ArgumentAt(std::size_t start) const;
    std::string_view Resolved(std::string_view argument) const;

    /// What the argument that begins there names; `depth` counts the functions followed to reach it.
    NameSet NamesAt(std::size_t start, int depth) const;

    /// The name of the function whose body holds `at` and that takes `parameter` as a text; "" when there is none.
    std::string_view FunctionTaking(std::string_view parameter, std::size_t at) const;

    /// What this file's tables of a structure hold in the place of its text member of that name.
    NameSet ColumnOf(std::string_view member) const;

    /// The part of the code from an opening brace to the one that closes it, without either.
    std::string_view BracedAt(std::size_t open) const;

    std::string name;
    std::string code; ///< Without comments and includes, and on one line with single spaces.
};

} // namespace tuskhold
