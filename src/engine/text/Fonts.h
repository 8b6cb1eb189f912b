#pragma once

#include <string>

namespace tuskhold {

class Typeface;

/// Resolves the font names of Font/Fonts.json for the run's language. Reach it with `App().Get<Fonts>()`.
class Fonts {
public:
    static constexpr std::string_view DefaultName = "Default";

    /// A language's key in that file; "EN" until it is set.
    const std::string& Language() const { return language; }
    void SetLanguage(std::string_view key) { language = key; }

    /// Throws when the file has no such name, or no face for it in this language.
    const Typeface& Face(std::string_view name) const;

private:
    std::string language = "EN";
};

} // namespace tuskhold
