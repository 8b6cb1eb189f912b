/*
 * Checks the timed rewards that the camp offers, on simulated time and mostly through the buttons
 * and popups that a player uses. A parameterised test takes six kinds through rest, offer,
 * question and cool-down, and the tests after it look at what single boosts do once accepted. The
 * others cover repeated events of the ad network, the close callback and the events sent to
 * analytics. SecondsLeft both measures a state and runs the game into the next one, so the order
 * of the checks matters. OfferAndAccept skips the waiting by setting the state by hand.
 */
#include "boosts/AirshipSystem.h"
#include "boosts/DragonRiderSystem.h"
#include "boosts/ExpressSystem.h"
#include "boosts/InstructorSystem.h"
#include "boosts/TreasureSystem.h"
#include "boosts/services/AdsSystem.h"
#include "engine/animation/Animator.h"
#include "foundation/player/EpicBonus.h"
#include "harness/CheatMode.h"
#include "simulation/Camp.h"
#include "simulation/path/PathNodeTable.h"
#include "ui/PopupPlay.h"

#include <gmock/gmock.h>

#include <set>

namespace tuskhold {
namespace {

using namespace PopupPlay;
using testing::ElementsAre;
using enum eCoolDownStateNow;

constexpr const char* Accept = "//PopupWatchAD/Panel/Accept";
constexpr const char* Decline = "//PopupWatchAD/Panel/Head/Close";
constexpr double LongFrame = 0.25;

// The name has to be that of the boost's RewardStyle, as BoostNamed looks it up and the expected
// events end in it. The button is the object under //Buttons, which may be called otherwise:
// ShipSpeedUp uses War. With activeSeconds at 0 the check of an active time is skipped.
struct Kind {
    std::string name;
    std::string button;
    double offerSeconds;
    double activeSeconds;
};

Boost& BoostNamed(const std::string& name) {
    const std::vector<Boost*> boosts = GameSystem::Boosts();
    return **std::ranges::find(boosts, name, [](const Boost* boost) { return EnumName(boost->RewardStyle()); });
}

std::string ButtonPath(const std::string& button) {
    return "//Buttons/" + button + "/Button";
}

/// How long the boost stays as it is.
double SecondsLeft(Game& game, const Boost& boost) {
    const DateTime start = game.device.now;
    // The state is copied into the lambda when the wait begins, so the wait ends at the first
    // change, with the boost already in the state that follows. A second call then times that one.
    game.WaitFor([&boost, state = boost.StateNow()] { return boost.StateNow() != state; }, 200, LongFrame);
    return TotalSeconds(game.device.now - start);
}

/// Waits for the button to slide in and come to rest, and taps it.
void Ask(Game& game, const std::string& button) {
    game.WaitFor([&] { return IsShown(ButtonPath(button)); }, 200, LongFrame);
    game.Run(1.5, Coarse);
    TapAndWait(game, ButtonPath(button));
}

void GiveIncome() {
    Record().GetTrainingValueState("T101").MoneyPer = 1000;
}

/// The speed-up is only offered while one is. It needs a camp whose trips last a day.
void KeepAVehicleAway(Camp& camp) {
    Record().SetExpedtionComeBackTime("EC1", camp.device.now.AddDays(1));
    camp.Restart();
    GameSystem::Instance().ShipObject().SetEnabled(false);
    // Comes last, so that the check for errors at the end of the test sees nothing of this set-up.
    camp.log.Clear();
}

// One second of slack at either end covers the quarter-second frames: Between(35, 49) accepts 34
// to 50.
auto Between(double least, double most) {
    return testing::AllOf(testing::Ge(least - 1), testing::Le(most + 1));
}

class EachBoost : public testing::TestWithParam<Kind> {};

TEST_P(EachBoost, IsOfferedExpiresIsDeclinedAndIsAccepted) {
    const Kind& kind = GetParam();
    Camp camp({}, Camp::eShip::Stays, {"tests/boosts/day-trips"});
    KeepAVehicleAway(camp);
    GiveIncome();
    const Boost& boost = BoostNamed(kind.name);
    const auto expectCoolDown = [&] {
        EXPECT_EQ(boost.StateNow(), CoolDown);
        // Two seconds give the button time to leave, and are added back below, so that the
        // cool-down is timed as a whole. The lambda returns as the cool-down ends, which is where
        // the next Ask takes over.
        camp.Run(2, LongFrame);
        EXPECT_FALSE(IsShown(ButtonPath(kind.button)));
        EXPECT_THAT(SecondsLeft(camp, boost) + 2, Between(120, 179));
    };

    EXPECT_THAT(SecondsLeft(camp, boost), Between(35, 49));
    EXPECT_NEAR(SecondsLeft(camp, boost), kind.offerSeconds, 2 * LongFrame);
    expectCoolDown();

    Ask(camp, kind.button);
    GoBack(camp);
    // As long as an unopened offer would last, 180 seconds for Treasure. Once the popup has been
    // opened, the offer does not lapse while it waits for an answer.
    camp.Run(kind.offerSeconds, LongFrame);
    EXPECT_EQ(boost.StateNow(), Asking) << "The back key is no answer.";
    Ask(camp, kind.button);
    camp.Tap(Decline);
    camp.Tap(Accept);
    expectCoolDown();
    EXPECT_EQ(Money(), 0);

    Ask(camp, kind.button);
    camp.Tap(Accept);
    camp.Tap(Accept);
    camp.Tap(Decline);
    EXPECT_THAT(camp.AnalyticsEvents(), ElementsAre("WatchAds_" + kind.name, "FinishAds_" + kind.name));
    EXPECT_EQ(Money(), boost.RewardNow());

    // The button lingers after the popup has gone.
    camp.WaitFor([] { return !UIStation::HaveAnyPopupOpen(); });
    ASSERT_TRUE(Game::CanReach(Game::Find(ButtonPath(kind.button))));
    camp.Tap(ButtonPath(kind.button));
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());

    if (kind.activeSeconds > 0) {
        EXPECT_TRUE(boost.IsAct());
        EXPECT_NEAR(SecondsLeft(camp, boost), kind.activeSeconds, 1);
    }
    expectCoolDown();
    EXPECT_THAT(camp.log.errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Boosts, EachBoost,
                         testing::Values(Kind{"Treasure", "Box", 180, 0}, Kind{"DragonRider", "Dragon", 180, 0},
                                         Kind{"Express", "Gate", 50, 30}, Kind{"Instructor", "Drill", 50, 120},
                                         Kind{"Airship", "Ship", 50, 0}, Kind{"ShipSpeedUp", "War", 180, 0}),
                         [](const auto& test) { return test.param.name; });

void OfferAndAccept(Game& game, Boost& boost, const std::string& button) {
    boost.SetState(Available);
    Ask(game, button);
    game.Tap(Accept);
}

TEST(Boosts, RestUntilTheOpeningIsDone) {
    Game game({.record = Records::NewGame()});
    // Longer than the first rest of a camp past its opening, 50 seconds at most with the slack, so
    // an offer would have come by now.
    game.Run(55, LongFrame);
    for (const Boost* boost : GameSystem::Boosts()) {
        EXPECT_EQ(boost->StateNow(), Tutorial);
    }
}

TEST(Boosts, MoneyComesInStepsOfAFifthOfTheIncomeTimesItsOwnBonus) {
    const Game game({.record = Records::OpeningDone(R"({"EpicUpgradesValueState": {"DragonPorfit": 5},
        "TrainingValueStates": {"T1": {"MoneyPer": "1000"}, "T101": {"MoneyPer": "0"}}})")});
    const auto expectRewards = [](Boost& boost, int leastFifths, const BigAmount& bonus) {
        std::set<BigAmount> drawn;
        // With an income of 1000 a fifth is 200. The treasure draws 10 to 50 fifths, which makes
        // 41 amounts from 2000 to 10000, and 600 draws, if even, bring each about 15 times.
        // Comparing whole sets shows both that no amount is missing and that none lies off the
        // steps.
        for (int draw = 0; draw < 600; ++draw) {
            boost.SetState(Asking);
            drawn.insert(boost.RewardNow());
        }
        std::set<BigAmount> possible;
        for (int fifths = leastFifths; fifths <= 50; ++fifths) {
            possible.insert((bonus * 200 * fifths).Round());
        }
        EXPECT_EQ(drawn, possible);
    };
    expectRewards(GameSystem::TreasureSystem(), 10, 1);
    expectRewards(GameSystem::DragonRiderSystem(), 20, EpicBonus::Profit(eEpicUpgrades::DragonPorfit, 1));
}

TEST(Boosts, TheChestTakesATapInTheCampAndPaysWhatItShows) {
    Camp camp;
    GiveIncome();
    GameSystem::TreasureSystem().SetState(Available);
    const auto& chest = Game::Find<Treasure>("Treasure");
    LookAt(camp, chest);
    camp.Drag(chest, Spot(chest).pixel + Vec2(30, 0));
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());

    Visit(camp, chest);
    EXPECT_TRUE(IsShown("Treasure"));
    camp.Tap(Accept);
    EXPECT_FALSE(IsShown("Treasure"));
    camp.Run(1);
    EXPECT_GT(Money(), 0);
    EXPECT_EQ(TextAt("//Money/Number"), TextAt("//PopupWatchAD/Panel/Gain/Amount"));
}

TEST(Boosts, TheDragonTakesTapsOnlyOnTheGround) {
    Camp camp;
    GameSystem::DragonRiderSystem().SetState(Available);
    const auto& dragon = Game::Find<DragonRider>("DragonRider");
    LookAt(camp, dragon);
    // The dragon comes down between 7.7 and 8.1 seconds of these runs: the first tap finds it in
    // the air and does nothing, the second opens the popup.
    camp.Run(7.7, Coarse);
    camp.Tap(dragon);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    EXPECT_FALSE(IsShown(ButtonPath("Dragon")));

    camp.Run(0.4);
    TapAndWait(camp, dragon);
    TapAndWait(camp, Decline);
    camp.Tap(dragon);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    camp.Run(9, Coarse);
    EXPECT_TRUE(IsShown("DragonRider"));
    camp.Run(1, Coarse);
    EXPECT_FALSE(IsShown("DragonRider"));
}

TEST(Boosts, TheExpressHoldsTheDoorsWhileItsCountdownRuns) {
    Camp camp;
    const Animator& door = Game::Find<Animator>("Gates/G0/Door");
    OfferAndAccept(camp, GameSystem::ExpressSystem(), "Gate");
    camp.Run(10.5, Coarse);
    EXPECT_EQ(door.CurrentState(), "DoorOpenStill");
    EXPECT_TRUE(IsShown("//Timers/Gate"));
    // Of the 30 seconds 10.5 have gone, and the 19.5 left are shown as whole seconds, rounded
    // down. The 21 that follow make 31.5, past the end.
    EXPECT_EQ(TextAt("//Timers/Gate/Pill/Time"), "19s");

    camp.Run(21, Coarse);
    EXPECT_NE(door.CurrentState(), "DoorOpenStill");
    EXPECT_FALSE(IsShown("//Timers/Gate"));
}

TEST(Boosts, TheInstructorHalvesATraining) {
    Camp camp({.grounds = {"T1"}});
    OfferAndAccept(camp, GameSystem::InstructorSystem(), "Drill");
    const Orc& orc = Camp::AtGround("T1");
    // Bringing the orc to the start of its training first makes the second Await time the training
    // alone.
    camp.Await(orc, eOrcState::DoTraining);
    EXPECT_NEAR(camp.Await(orc, eOrcState::MoveToTrainingEnter), 30, 3 * Coarse);
    EXPECT_TRUE(IsShown("//Timers/Drill"));
}

TEST(Boosts, TheAirshipLandsAsManyOrcsAsItsOfferNames) {
    Camp camp({.epics = {{"AirShipCount", 2}}});
    const int recruits = 30 + EpicBonus::Count(eEpicUpgrades::AirShipCount);
    OfferAndAccept(camp, GameSystem::AirshipSystem(), "Ship");
    EXPECT_EQ(TextAt("//PopupWatchAD/Panel/Gain/Effect"), fmt::format("+{} recruits", recruits));
    const DateTime start = camp.device.now;
    const auto elapsed = [&] { return TotalSeconds(camp.device.now - start); };

    camp.WaitFor([] { return !Camp::Orcs().empty(); }, 20, Coarse / 2);
    EXPECT_NEAR(elapsed(), 9, 0.3);
    EXPECT_LT(glm::distance(Camp::Orcs().front()->Position(), NodePos("Start2")), 1);
    EXPECT_LT(glm::distance(Game::Find("Airship").Position(), NodePos("Start2")), 0.01);

    // Those that are turned away go back to the pool and come again, so landings are counted as they happen.
    int landed = 0;
    std::set<const Orc*> arriving;
    const auto countUntilGone = [&] {
        // An orc in MoveToGateChoose that was not there at the last look has just landed: going
        // from {a, b} to {b, c} adds one, for c. A second look in the same frame adds nothing.
        // Frames have to be short enough that an orc cannot leave that state and come back between
        // two looks.
        std::set<const Orc*> now;
        for (const Orc* orc : Camp::Orcs()) {
            if (orc->StateNow() == eOrcState::MoveToGateChoose) {
                now.insert(orc);
                landed += arriving.contains(orc) ? 0 : 1;
            }
        }
        arriving = now;
        return !IsShown("Airship");
    };
    camp.WaitFor(countUntilGone, 120, Coarse / 2);
    EXPECT_EQ(landed, recruits);
    // Nine of the 18 seconds are the approach timed above. Each recruit adds 0.75, so 30 of them
    // would take 40.5 in all.
    EXPECT_NEAR(elapsed(), 18 + (0.75 * recruits), 2.5);
}

TEST(Boosts, AnOfferTakesOneAnswerHoweverOftenTheNetworkRepeatsIt) {
    Camp camp;
    GiveIncome();
    LocalAdNetwork& network = camp.Services().ads;
    const auto repeat = [&network] {
        network.rewarded.Raise("Camp");
        network.closed.Raise();
    };

    OfferAndAccept(camp, GameSystem::TreasureSystem(), "Box");
    const BigAmount paid = Money();
    repeat();
    repeat();
    camp.Run(SlideTime);
    EXPECT_EQ(Money(), paid);

    // Late, while the next offer waits for the player.
    Boost& express = GameSystem::ExpressSystem();
    express.SetState(Available);
    Ask(camp, "Gate");
    repeat();
    EXPECT_EQ(express.StateNow(), Asking);
    EXPECT_EQ(Money(), paid);

    camp.Tap(Accept);
    camp.Run(10, Coarse);
    repeat();
    repeat();
    // Of 30 seconds 10 have run. Had a repeat counted as a new reward, the time would have started
    // over at 30.
    EXPECT_NEAR(SecondsLeft(camp, express), 20, 1);
    EXPECT_THAT(camp.AnalyticsEvents(),
                ElementsAre("WatchAds_Treasure", "FinishAds_Treasure", "WatchAds_Express", "FinishAds_Express"));
}

TEST(Services, TheNetworkStartsWithItsKeyUnloggedAndAnswersARequestOnce) {
    Game game({.record = Records::OpeningDone()});
    LocalAdNetwork& network = game.Services().ads;
    EXPECT_TRUE(network.IsInitialized() && network.HasClientSideCallbacks());
    EXPECT_FALSE(game.log.Has(game.device.AdKey()));

    int closes = 0;
    AdsSystem::Instance().ShowRewardVideo({.ClosedEvent = [&closes] { ++closes; }});
    EXPECT_EQ(closes, 1);
    network.opened.Raise();
    // The request was answered before ShowRewardVideo returned, so its callback has to be let go
    // by then, and these events must not reach it.
    network.rewarded.Raise("Camp");
    network.closed.Raise();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(game.log.Has("Ads Closed Event"));
}

TEST(Services, EventsNameTheDeviceAndCheatModeSendsNone) {
    for (const bool cheats : {false, true}) {
        const GameSetup setup{.record = Records::OpeningDone()};
        Game game(cheats ? InCheatMode(setup) : setup);
        GameSystem::Instance().TraingBaseObject().UnlockTraining("T2");
        EXPECT_EQ(game.Services().analytics.UserId(), cheats ? "" : "test-device");
        EXPECT_EQ(game.AnalyticsEvents(), std::vector<std::string>(cheats ? 0 : 1, "UnlockTraining_T2"));
    }
}

} // namespace
} // namespace tuskhold
