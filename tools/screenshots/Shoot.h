#pragma once

#include "harness/Game.h"

namespace tuskhold {

/// One playing of a screenplay, in one language on one screen.
class Shoot {
public:
    struct Conditions {
        eSystemLanguage language = eSystemLanguage::English;
        glm::ivec2 screen{540, 960};

        // A picture's file is its name between these two.
        std::string pathStart;
        std::string pathEnd;
    };

    explicit Shoot(Conditions given) : conditions(std::move(given)) {}

    /// Ends the game before it, if any, and starts one in the shoot's language and on its screen.
    Game& Start(GameSetup setup = {});

    /// Writes the game as it stands to a file, and prints its path and what the game has complained of.
    void Snap(const std::string& name);

private:
    Conditions conditions;
    std::optional<Game> game;
};

/// Plays the game up to the moments worth a picture. Defining one in a file of scenes/ adds it to the tool.
class Screenplay {
public:
    using Script = void (*)(Shoot&);

    /// Where it is played when the command line names no language and no shape.
    enum class eTour {
        Home,       ///< In English, on a phone.
        Everywhere, ///< In every language, and also on the widest and on the tallest screen.
    };

    struct Entry {
        Script script;
        eTour tour;
    };

    Screenplay(std::string name, Script script) : Screenplay(std::move(name), eTour::Home, script) {}
    Screenplay(std::string name, eTour tour, Script script) { All().emplace(std::move(name), Entry{script, tour}); }

    static std::map<std::string, Entry>& All();
};

} // namespace tuskhold
