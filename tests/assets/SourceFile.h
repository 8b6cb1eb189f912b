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
    /// that stand there. An argument with a format string in it is left out.
    NameSet ArgumentsAfter(std::string_view lead) const;

private:
    static NameSet LiteralsIn(std::string_view text);
    std::string_view ArgumentAt(std::size_t start) const;
    std::string_view Resolved(std::string_view argument) const;

    std::string name;
    std::string code; ///< Without comments and includes, and on one line with single spaces.
};

} // namespace tuskhold
