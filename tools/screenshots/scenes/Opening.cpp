#include "harness/Opening.h"

#include "screenshots/Shoot.h"
#include "tutorial/TutorialSystem.h"

namespace tuskhold {
namespace {

/// One picture for every tap that the opening asks for, taken at a reader's pace.
const Screenplay TheOpening("opening", Screenplay::eTour::Everywhere, [](Shoot& shoot) {
    constexpr double ReadingTime = 2.2;
    Game& game = shoot.Start();
    for (int tap = 1; Opening::AwaitTap(game); ++tap) {
        game.Run(ReadingTime);
        shoot.Snap(fmt::format("{:02}-{}", tap, TutorialSystem::Instance().CurrStep().Step));
        Opening::Move(game);
    }
    game.Run(1);
    shoot.Snap("over");
});

} // namespace
} // namespace tuskhold
