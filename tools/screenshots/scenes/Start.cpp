/*
 * Photographs the launch twice, ten frames in and three seconds after the game reports that it has
 * started.
 */
#include "screenshots/Shoot.h"

namespace tuskhold {
namespace {

const Screenplay Start("start", [](Shoot& shoot) {
    Game& game = shoot.Start({.awaitsStart = false});
    game.RunFrames(10);
    shoot.Snap("loading");

    game.WaitFor(Game::HasStarted);
    game.Run(3);
    shoot.Snap("first-sight");
});

} // namespace
} // namespace tuskhold
