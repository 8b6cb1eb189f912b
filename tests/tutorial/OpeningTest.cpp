/*
 * Plays the scripted opening to its end under harsh conditions: extreme screen shapes, slow
 * frames, restarts at each step, random input and repeated back keys. Each test builds its own
 * Game and uses the Opening harness to play on to a named step or to the end. Playing goes
 * forward, so steps are named in the order of the tutorial. Several tests finish in
 * ExpectAProperEnding, which compares money, camp, tips and camera with the one result that a
 * whole run may leave.
 */
#include "harness/Opening.h"

#include "boosts/Boost.h"
#include "engine/camera/Camera.h"
#include "engine/widgets/Rect.h"
#include "foundation/GameSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "foundation/tables/EconomyTables.h"
#include "harness/Records.h"
#include "simulation/ship/ShipObject.h"
#include "tutorial/TutorialSystem.h"
#include "ui/popups/camp/PopupTraining.h"
#include "ui/popups/camp/PopupTrainingBase.h"

#include <gmock/gmock.h>

#include <random>

namespace tuskhold {
namespace {

using testing::IsEmpty;

constexpr glm::ivec2 Widest{720, 960};
constexpr glm::ivec2 Tallest{480, 1120};

/// The axe yard and its second stump.
int Spending() {
    const auto& grounds = ResourceStation::LoadJson<TrainingTable>();
    const auto& levels = ResourceStation::LoadJson<TrainingCapacityCostTable>();
    // The ending counts on this sum. If unlocking cost 100, space 50 and the factor of level 1
    // were 3, it would be 100 + 50 * 3 = 250, and 2000 - 250 = 1750 would have to be left.
    return (grounds.UnlockCost("T1") + grounds.SpaceCost("T1") * levels.Cost(1)).ToInt();
}

const std::string& StepNow() {
    return TutorialSystem::Instance().CurrStep().Step;
}

/// Each thing was bought once and nothing else, and the camp is the player's.
void ExpectAProperEnding(Game& game) {
    const TrainingValueState& yard = PlayerDataSystem::Instance().GetTrainingValueState("T1");
    EXPECT_TRUE(yard.IsUnlock);
    EXPECT_EQ(yard.SpaceLevel, 2);
    EXPECT_EQ(ValueSystem::Instance().Money().ToInt(), 2000 - Spending());
    // Seven is 1 + 2 + 4: three flags are set, and the log of a finished opening names three tips
    // as well.
    EXPECT_EQ(static_cast<int>(PlayerDataSystem::Instance().GetFeatureTip()), 7);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    EXPECT_NE(GameSystem::Instance().ShipObject().GetStateNow(), eShipState::None);
    EXPECT_TRUE(std::ranges::all_of(GameSystem::Boosts(), &Boost::IsCD));

    GameSystem::Instance().CameraMove(Game::Find("Ship").Position());
    game.Run(1);
    for (const char* path : {"//Options", "//EpicUpgrades", "Ship"}) {
        EXPECT_TRUE(Game::CanReach(Game::Find(path))) << path;
    }
    const Vec3 before = Camera::Main()->Object().Position();
    game.Drag(Game::ScreenCenter(), Game::ScreenCenter() - Vec2(0, 100));
    EXPECT_NE(Camera::Main()->Object().Position(), before);
    EXPECT_THAT(game.log.errors, IsEmpty());
}

// Arriving at a step and seeing the hand are two moments. The wait makes sure that HandPoint holds
// a value, which callers then dereference without a test.
void AwaitTheHand(Game& game, std::string_view step) {
    Opening::PlayTo(game, step);
    game.WaitFor([] { return Opening::HandPoint().has_value(); });
}

TEST(Opening, EveryTapOfTheHandHitsOnTheWidestAndTheTallestScreen) {
    for (const glm::ivec2 screen : {Widest, Tallest}) {
        Game game({.screen = screen});
        for (const char* step :
             {"ClickTrainingBase", "UnlockFirstTraining", "ClickFirstTraining", "ClickCapacity", "ClickClose"}) {
            AwaitTheHand(game, step);
            game.Tap(*Opening::HandPoint());
            // A tap that misses leaves the step as it was. The test stops there, since the later
            // steps build on this one.
            ASSERT_NE(StepNow(), step) << screen.x;
        }
        Opening::Play(game);
        ExpectAProperEnding(game);
    }
}

TEST(Opening, CanBeFinishedAtThreeFramesASecond) {
    Game game;
    // Frames of a third of a second overshoot: a wait of 0.5 s ends on the second frame, at about
    // 0.67 s.
    Opening::Play(game, 1.0 / 3);
    ExpectAProperEnding(game);
}

TEST(Opening, GoesOnAfterAQuitOrACrashAtEveryStep) {
    // The steps come from the table, so a new one is covered without a change here. A short-lived
    // Game serves to load it.
    const std::vector<std::string> steps = [] {
        const Game game;
        return ResourceStation::LoadJson<TutorialTable>().GetListID();
    }();
    for (const bool crashes : {false, true}) {
        for (const std::string& step : steps) {
            SCOPED_TRACE(step + (crashes ? ", crashed" : ", quit"));
            Game game;
            Opening::PlayTo(game, step);
            if (crashes) {
                game.Kill();
            }
            game.Restart(std::chrono::seconds(5));
            Opening::Play(game, 0.1);
            ExpectAProperEnding(game);
        }
    }
}

TEST(Opening, SurvivesStrayTapsHoldsDragsAndBackKeys) {
    for (const unsigned seed : {1, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(seed);
        const glm::ivec2 screen = seed % 2 == 0 ? Widest : Tallest;
        Game game({.screen = screen});
        std::mt19937 dice(seed);
        const auto anywhere = [&] { return Vec2(dice() % screen.x, dice() % screen.y); };
        // Six of the seven entries act blindly. The last holds on the hand for three seconds if
        // there is one, which lets the opening move on at steps that want one certain button; with
        // no hand it is a short press anywhere.
        const std::vector<std::function<void()>> fidgets{
            [&] { game.Tap(anywhere()); },
            [&] { game.Tap(anywhere(), 0); },
            [&] { game.Back(); },
            [&] { game.Wheel(anywhere(), 1); },
            [&] { game.Hold(anywhere(), 0.2); },
            [&] { game.Drag(anywhere(), anywhere(), 0.05); },
            [&] { game.Hold(Opening::HandPoint().value_or(anywhere()), Opening::HandPoint() ? 3 : 0); },
        };
        // The last act is left in peace, since a tap after its end would rightly open something.
        for (int turn = 0; StepNow() != "Act3_1"; ++turn) {
            // The bound turns a deadlock into a failure that names the step.
            ASSERT_LT(turn, 3000) << "Stuck at " << StepNow();
            fidgets[dice() % fidgets.size()]();
        }
        Opening::Play(game);
        ExpectAProperEnding(game);
    }
}

TEST(Opening, TheBackKeyLeavesItsPopupsOpenAndWorksAgainAfterIt) {
    Game game;
    for (const auto& [step, popup] : {std::pair("UnlockFirstTraining", eUI::TrainingBase),
                                      {"ClickCapacity", eUI::Training},
                                      {"ClickClose", eUI::Training}}) {
        Opening::PlayTo(game, step);
        for (int frame = 0; frame < 90; ++frame) {
            game.Back();
        }
        ASSERT_TRUE(UIStation::IsOpen(popup)) << step;
    }
    Opening::Play(game);
    game.Tap("Ship");
    game.Run(1);
    ASSERT_TRUE(UIStation::IsOpen(eUI::Ship));
    game.Back();
    game.Run(1);
    EXPECT_FALSE(UIStation::IsOpen(eUI::Ship));
}

TEST(Opening, ALiftedButtonKeepsItsPlaceIsFramedAndGoesBack) {
    for (const glm::ivec2 screen : {Widest, Tallest}) {
        Game game({.screen = screen});
        const auto check = [&game](const char* step, const SceneObject& button, const char* maskPath) {
            SCOPED_TRACE(step);
            const auto& area = button.Require<Rect>();
            Opening::PlayTo(game, step);
            // The popup gets time to settle, but the button must still hang in its own place when
            // parent and position are noted.
            game.Run(0.5);
            const SceneObject* parent = button.Parent();
            const Vec3 position = button.LocalPosition();
            const Vec2 onScreen = area.ScreenCenter();

            AwaitTheHand(game, step);
            const auto& mask = Game::Find<Rect>(maskPath);
            EXPECT_EQ(button.Parent()->Name(), "Theater");
            EXPECT_TRUE(mask.IsLive());
            // The button hangs under another parent now, so its place on the screen is compared,
            // to half a pixel, and not its local position.
            EXPECT_LT(glm::distance(area.ScreenCenter(), onScreen), 0.5F);
            EXPECT_LT(glm::distance(mask.ScreenCenter(), onScreen), 0.5F);
            EXPECT_LT(glm::distance(mask.Size(), area.Size()), 0.5F);

            game.Tap(*Opening::HandPoint());
            // No further frames are run after the tap: it must put the button back by itself, and
            // exactly.
            EXPECT_FALSE(mask.IsLive());
            EXPECT_EQ(button.Parent(), parent);
            EXPECT_EQ(button.LocalPosition(), position);
            EXPECT_EQ(button.LocalScale(), Vec3(1));
        };
        // Both buttons are fetched before check plays to their step. The unlock step comes first
        // because the same game plays on to the second call.
        check("UnlockFirstTraining", *UIStation::Canvas<PopupTrainingBase>().TransformFirstUnlockButton(),
              "Theater/MaskUnlock");
        check("ClickCapacity", UIStation::Canvas<PopupTraining>().TransformCapacityButton(), "Theater/MaskCapacity");
    }
}

TEST(Opening, DoesNotPlayTwice) {
    Game game({.record = Records::OpeningDone()});
    game.Run(2);
    EXPECT_TRUE(Opening::IsOver());
    EXPECT_FALSE(Opening::WantedTap());
    EXPECT_TRUE(game.log.Has("FeatureTip = UnlockTraining, UpgradeCapacity, GameOpening"));
}

} // namespace
} // namespace tuskhold
