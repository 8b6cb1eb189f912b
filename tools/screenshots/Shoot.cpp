/*
 * Runs a shoot's game under its conditions, saves its pictures, and holds the registry of
 * screenplays.
 */
#include "screenshots/Shoot.h"

#include "engine/draw/Bitmap.h"

namespace tuskhold {

Game& Shoot::Start(GameSetup setup) {
    setup.language = conditions.language;
    setup.screen = conditions.screen;
    return game.emplace(std::move(setup));
}

void Shoot::Snap(const std::string& name) {
    const std::string file = conditions.pathStart + name + conditions.pathEnd;
    game.value().Picture().SavePng(file);
    fmt::print("{}\n", file);
    // Takes the errors out of the log, so that each is printed once, under the next picture.
    for (const std::string& error : std::exchange(game->log.errors, {})) {
        fmt::print("    the game logged: {}\n", error);
    }
}

std::map<std::string, Screenplay::Entry>& Screenplay::All() {
    // Created on first use, so screenplays can register from any file, whatever the order of
    // static initialization.
    static std::map<std::string, Entry> entries;
    return entries;
}

} // namespace tuskhold
