/*
 * Plays wars from the attack to victory or defeat and checks the vehicles, the pay, the popups and
 * the timers on the way. Orcs or bare seat counts fill a vehicle, its departure adds them to the
 * war's count, and the war is won once that count reaches what it needs. War ends and vehicle
 * returns are saved as dates, so many tests quit, pause, sleep or move the clock in between and
 * then compare the record, the panel and the vehicles. The device's time since boot, which a moved
 * clock leaves alone, serves as the measure there. Each test starts its WarCamp before it uses the
 * static helpers, since those reach the running game.
 */
#include "boosts/ShipSpeedUpSystem.h"
#include "engine/text/WorldText.h"
#include "simulation/WarCamp.h"
#include "simulation/station/StationGrid.h"
#include "simulation/station/StationObject.h"
#include "simulation/war/WarReward.h"

#include <gtest/gtest.h>

namespace tuskhold {
namespace {

using namespace std::chrono_literals;
using namespace PopupPlay;
using enum eExpeditionState;

// Merged over the camp's record, which has only EC1 unlocked. Two vehicles of ten seats can carry
// the twenty orcs of the first war in one go.
constexpr std::string_view TwoVehicles = R"({"ExpeditionValueStates": {"EC2": {"IsUnlock": true}}})";

/// Long enough for a vehicle to drive out or in.
constexpr double DriveTime = ExpeditionObject::MoveTime + 0.3;

// Starts the first war through the map as a player would. Tests that only need a war to be on call
// ActiveWar instead and skip the popups.
void AttackByTaps(Game& game) {
    TapAndWait(game, "//WarMap");
    TapAndWait(game, "//W1/Flag");
    TapAndWait(game, "//Attack");
    TapAndWait(game, "//PopupMap/Panel/Close");
    game.Tap("//WarPanel");
    game.Run(1.1);
}

// All orcs set out before time moves, then the wait lasts until none is still walking to a
// vehicle. One that finds no seat goes to the station instead, so it does not hold up the wait.
void Board(Game& game, int count) {
    for (int orc = 0; orc < count; ++orc) {
        WarCamp::Veteran();
    }
    game.WaitFor([] { return Camp::Count(eOrcState::MoveToExpedition) == 0; }, 60, Coarse);
}

// Asks the game for the profit of an orc with the same finished training that WarCamp::Veteran
// gives. The two lists have to stay alike, or the sums of money below no longer fit.
BigAmount VeteranPay() {
    Orc orc;
    orc.finishTrainings = {"T1"};
    return StationObject::GraduationProfit(orc);
}

/// Fills up the group of the one orc that is on its way to the station, and answers what the others paid.
BigAmount GraduateWithOthers(Game& game) {
    // Starts at 1 because the orc already on its way takes one place of the group.
    for (std::size_t place = 1; place < StationGrid::Places; ++place) {
        Camp::AtStation({"T1"});
    }
    game.WaitFor([] { return Camp::Orcs().empty(); }, 200, Coarse);
    // Leaves out the pay of the orc that was already on its way, so the caller has to count that
    // one itself.
    return VeteranPay() * (StationGrid::Places - 1);
}

TEST(War, IsWonByTapsAndPaysEveryoneOnce) {
    WarCamp game(TwoVehicles);
    const BigAmount start = Money();
    const BigAmount loot = WarReward::Of("W1").amount;
    // With a loot of zero the final sum would fit even if nothing were paid.
    ASSERT_GT(loot, 0);
    AttackByTaps(game);
    EXPECT_EQ(TextAt("//WarPanel/Progress/Label"), "0/20");

    // Seventeen orcs fill the ten seats of EC1 and put seven into EC2. Only the full vehicle gets
    // the marker, and the panel's button goes away with it, as EC2 is still three short.
    Board(game, 2 * WarCamp::Seats - 3);
    EXPECT_TRUE(IsShown("//EC1/Go/Marker"));
    EXPECT_TRUE(IsShown("//WarPanel/Go"));
    EXPECT_EQ(Game::Find<WorldText>("//EC2/Seats/Text").GetText(), "7/10");
    game.Tap("//EC1/Go");
    EXPECT_EQ(TextAt("//WarPanel/Progress/Label"), "10/20");
    EXPECT_FALSE(IsShown("//WarPanel/Go"));

    Board(game, 3);
    // All twenty have paid on boarding, before the second vehicle leaves, so the victory may add
    // nothing but the loot.
    EXPECT_EQ(Money(), start + VeteranPay() * 20);
    EXPECT_EQ(ValueSystem::Instance().OrcCount(), 0);
    game.Tap("//EC2/Go");
    EXPECT_TRUE(Record().IsFinishWar("W1"));
    EXPECT_FALSE(IsShown("//WarPanel"));
    // The announcement comes late on purpose of the flow: nothing is open after 1.5 seconds, and
    // the popup is there after 2.7.
    game.Run(1.5);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    game.Run(1.2);
    EXPECT_EQ(TextAt("//PopupWarFinish/Panel/Body/Content"), "Herring Shore is ours!");
    TapAndWait(game, "//PopupWarFinish/Panel/Body/Answer");

    // The popup has been answered already, so another one here would mean that the victory was
    // announced twice.
    EXPECT_TRUE(game.Results().empty());
    EXPECT_EQ(Money(), start + VeteranPay() * 20 + loot);
    EXPECT_EQ(ValueSystem::Instance().ShowMoney(), Money());
    EXPECT_TRUE(game.log.errors.empty());
}

TEST(War, IsLostWhenItsTimeRunsOutAndWalkersGraduateInstead) {
    WarCamp game;
    const BigAmount start = Money();
    AttackByTaps(game);
    Board(game, 2);
    const Orc& late = WarCamp::Veteran();
    // Moves the end to three seconds from now instead of playing half an hour. UpdateCD makes the
    // war take up the changed date.
    Record().GetWarValueState().WarEndTime = game.device.now + 3s;
    WarCamp::War().UpdateCD();

    game.Run(2.5);
    EXPECT_EQ(late.StateNow(), eOrcState::MoveToExpedition);
    // Brings the time to 3.2 seconds, just past the end. At 2.5 the orc was still on its way to
    // the vehicle.
    game.Run(0.7);
    EXPECT_EQ(late.StateNow(), eOrcState::CancelMoveMoveToExpedition);
    game.Run(SlideTime);
    EXPECT_EQ(TextAt("//PopupWarFail/Panel/Body/Content"), "Herring Shore");
    TapAndWait(game, "//PopupWarFail/Panel/Body/Answer");
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    EXPECT_EQ(Money(), start + VeteranPay() * 2);

    const BigAmount others = GraduateWithOthers(game);
    // The two that had boarded were paid before the defeat. The third pays at the station like the
    // rest of its group, so nobody's pay is lost or doubled.
    EXPECT_EQ(Money(), start + VeteranPay() * 3 + others);
    EXPECT_EQ(ValueSystem::Instance().OrcCount(), 0);
    EXPECT_TRUE(WarObject::CanStart("W1"));
    EXPECT_TRUE(game.log.errors.empty());
}

TEST(War, APartlyFilledVehicleLeavesWithoutThoseStillWalking) {
    WarCamp game;
    const BigAmount start = Money();
    AttackByTaps(game);
    EXPECT_FALSE(IsShown("//EC1/Go"));
    Board(game, 1);
    EXPECT_TRUE(Game::CanReach(Game::Find("//EC1/Go")));
    EXPECT_FALSE(IsShown("//EC1/Go/Marker"));

    const Orc& late = WarCamp::Veteran();
    // Lets the walker get as far as the stop by the vehicle and a little beyond, so that the
    // departure catches it at the last moment with its seat promised but not taken.
    game.WaitFor([&] { return late.currentNodeKey == "EC1S"; }, 60, Coarse);
    game.Run(0.5);
    game.Tap("//EC1/Go");
    game.Step();
    EXPECT_EQ(Record().GetWarValueState().NowCount, 1);
    EXPECT_EQ(late.StateNow(), eOrcState::CancelMoveMoveToExpedition);

    const BigAmount others = GraduateWithOthers(game);
    EXPECT_EQ(Money(), start + VeteranPay() * 2 + others);
    EXPECT_TRUE(game.log.errors.empty());
}

TEST(War, OnlyTrainedOrcsWithAPromisedSeatSetOut) {
    WarCamp game;
    EXPECT_EQ(WarCamp::Veteran().StateNow(), eOrcState::MoveToStation);
    WarCamp::War().ActiveWar("W1");
    EXPECT_EQ(Camp::AtLastGround("T5", {}).StateNow(), eOrcState::MoveToStation);
    // No time passes in this loop, so nobody is aboard yet when the eleventh orc asks. It is
    // turned away by the promised seats alone.
    for (int seat = 0; seat < WarCamp::Seats; ++seat) {
        EXPECT_EQ(WarCamp::Veteran().StateNow(), eOrcState::MoveToExpedition);
    }
    EXPECT_EQ(WarCamp::Veteran().StateNow(), eOrcState::MoveToStation);
}

// Takes eight moments of a war through three ways of leaving. A restart rebuilds everything from
// the record, a pause goes through resuming, and sleep is just one very long frame, so each
// reaches the timers by another path. The outcome has to be the same for all three.
TEST(War, EveryStageLastsThroughAQuitOrAPause) {
    struct Case {
        const char* stage;
        int sent;       ///< In the first vehicle. Four more sit in the second.
        double seconds; ///< Played after that.
        TimeSpan away;
        eExpeditionState vehicle; ///< Once any drive is over.
        bool isLost;
    };
    const Case cases[] = {
        {"boarding", 0, 1, 10min, Idle, false},
        {"boarding, past the war's end", 0, 1, 31min, Idle, true},
        {"driving out", 3, 0.5, 1min, StayOut, false},
        {"driving out, past the trip's end", 3, 0.5, 4min, Idle, false},
        {"away", 3, 5, 2min, StayOut, false},
        {"away, past the trip's end", 3, 5, 4min, Idle, false},
        {"away, past the war's end", 3, 5, 2h, Idle, true},
        {"driving in", 3, 181, 1s, Idle, false},
    };
    const std::pair<const char*, void (WarCamp::*)(TimeSpan)> ways[] = {
        {"quit", &WarCamp::Reopen}, {"paused", &WarCamp::Nap}, {"asleep", &WarCamp::Doze}};
    for (const Case& test : cases) {
        for (const auto& [way, leave] : ways) {
            SCOPED_TRACE(std::string(test.stage) + ": " + way);
            WarCamp game(TwoVehicles);
            const DateTime end = game.device.now + WarCamp::FirstWarTime;
            WarCamp::War().ActiveWar("W1");
            WarCamp::Seat(4, "EC2");
            // With nobody to send, this only asks the empty vehicle to go, and it stays where it
            // is.
            WarCamp::Send(test.sent);
            game.Run(test.seconds, 0.25);
            (game.*leave)(test.away);

            EXPECT_EQ(game.Results(), test.isLost ? std::vector{eUI::WarFail} : std::vector<eUI>{});
            // Finishes any drive that was under way or that the return set off, so that the
            // vehicle is at one end of its road when its state is read.
            game.Run(DriveTime, Coarse);
            EXPECT_EQ(WarCamp::Vehicle().StateNow(), test.vehicle);
            // Those seated but not sent survive every interruption, yet they are gone once the war
            // is lost.
            EXPECT_EQ(WarCamp::Vehicle("EC2").NowCount(), test.isLost ? 0 : 4);
            EXPECT_EQ(Record().IsWar(), !test.isLost);
            EXPECT_EQ(IsShown("//WarPanel"), !test.isLost);
            if (!test.isLost) {
                // The seconds are left out, since the two clocks need not tick in the same frame.
                const std::string left = Common::TimeStringHMS(static_cast<int>(TotalSeconds(end - game.device.now)));
                EXPECT_EQ(TextAt("//WarPanel/Time").substr(0, 3), left.substr(0, 3));
                EXPECT_EQ(TextAt("//WarPanel/Progress/Label"), Common::Format("{0}/20", test.sent));
            }
        }
    }
}

// Moves the device's clock at four different moments and expects the war to keep the time it
// really has left. For that the saved dates have to move with the clock: an hour forward must also
// put WarEndTime an hour later.
TEST(War, AClockThatIsSetMovesNeitherTheWarsEndNorAReturn) {
    using Set = void (*)(WarCamp&, TimeSpan);
    const std::pair<const char*, Set> ways[] = {
        {"playing",
         [](WarCamp& game, TimeSpan change) {
             game.MoveClock(change);
             game.Step();
         }},
        {"paused",
         [](WarCamp& game, TimeSpan change) {
             game.Pause();
             game.MoveClock(change);
             game.Resume();
         }},
        {"quit",
         [](WarCamp& game, TimeSpan change) {
             game.Quit();
             game.MoveClock(change);
             game.Reopen();
         }},
        // As in the first minute after a machine starts, before the network's time has come.
        {"started under that clock, then put right while playing",
         [](WarCamp& game, TimeSpan change) {
             game.Quit();
             game.MoveClock(change);
             game.Reopen();
             game.Run(1);
             // Takes back the whole change, so the clock ends where it began. Dates that were
             // shifted at the start have to be shifted back here.
             game.MoveClock(-change);
             game.Step();
         }},
    };
    // An hour forward passes both the war's end and the return, two hours back puts both far away,
    // and 87600 hours are ten years.
    for (const TimeSpan change : {1h, -2h, 87600h}) {
        for (const auto& [way, set] : ways) {
            SCOPED_TRACE(fmt::format("{} hours, {}", TotalHours(change), way));
            WarCamp game(TwoVehicles);
            // Measured since boot, which MoveClock does not touch, so it still tells the true end
            // after the change.
            const TimeSpan end = game.device.boot->sinceBoot + WarCamp::FirstWarTime;
            WarCamp::War().ActiveWar("W1");
            WarCamp::Send(3);
            game.Run(5, 0.25);
            set(game, change);

            EXPECT_EQ(game.Results(), std::vector<eUI>{});
            // Only some seconds of the three-minute trip have gone by, so the vehicle must be
            // away, even where the moved clock reads later than its planned return.
            EXPECT_EQ(WarCamp::Vehicle().StateNow(), StayOut);
            EXPECT_EQ(Money(), 2000) << "nothing paid";
            const TimeSpan left = end - game.device.boot->sinceBoot;
            EXPECT_NEAR(TotalSeconds(Record().GetWarValueState().WarEndTime - game.device.now), TotalSeconds(left), 1);
            const std::string shown = Common::TimeStringHMS(static_cast<int>(TotalSeconds(left)));
            EXPECT_EQ(TextAt("//WarPanel/Time").substr(0, 3), shown.substr(0, 3));
        }
    }
}

// A hundred steps of 0.9 seconds add up to 90 seconds. A check that passes over each step as too
// small would leave the dates wrong by that much, far outside the tolerance of one second.
TEST(War, StepsOfTheClockTooSmallToTellOneByOneAddUp) {
    // A time service may step the clock by less than a second at a time.
    constexpr int Steps = 100;
    for (const TimeSpan step : {900ms, -900ms}) {
        SCOPED_TRACE(fmt::format("steps of {} s", TotalSeconds(step)));
        WarCamp game;
        const TimeSpan warEnd = game.device.boot->sinceBoot + WarCamp::FirstWarTime;
        const TimeSpan gemsDue = game.device.boot->sinceBoot + 17h;
        WarCamp::War().ActiveWar("W1");
        // A second date, unrelated to the war, shows that the correction reaches the rest of the
        // record too.
        Record().SetOfflineGetGem(Common::Now() + 17h);
        for (int stepped = 0; stepped < Steps; ++stepped) {
            game.MoveClock(step);
            game.Step(0.15);
        }
        // A pause of no length takes the same drift through resuming as well, where it must not be
        // counted again.
        game.Nap({});
        game.RunFrames(3);

        EXPECT_EQ(game.Results(), std::vector<eUI>{});
        // Compares the time left by the device's clock with the time left since boot. They agree
        // only if the date has followed every step.
        const auto expectDue = [&](DateTime date, TimeSpan due) {
            EXPECT_NEAR(TotalSeconds(date - game.device.now), TotalSeconds(due - game.device.boot->sinceBoot), 1);
        };
        expectDue(Record().GetWarValueState().WarEndTime, warEnd);
        expectDue(Record().GetOfflineGetGem(), gemsDue);
        const auto left = static_cast<int>(TotalSeconds(warEnd - game.device.boot->sinceBoot));
        EXPECT_EQ(TextAt("//WarPanel/Time").substr(0, 3), Common::TimeStringHMS(left).substr(0, 3));
    }
}

// Leaves one step after the victory, before its popup is due. After a kill the popup does not come
// back, so the win and the loot must already be in the record. After a mere pause it is still
// shown.
TEST(War, AVictoryStandsWhenThePlayerLeavesBeforeItIsAnnounced) {
    for (const bool isKilled : {true, false}) {
        WarCamp game;
        const BigAmount expected = Money() + WarReward::Of("W1").amount;
        WarCamp::Win("W1");
        game.Step();
        if (isKilled) {
            game.Kill();
            game.Reopen(5s);
        } else {
            game.Nap(5s);
        }
        EXPECT_EQ(game.Results(), isKilled ? std::vector<eUI>{} : std::vector{eUI::WarFinish});
        game.Run(2, Coarse);
        EXPECT_TRUE(Record().IsFinishWar("W1"));
        EXPECT_EQ(Money(), expected);
        EXPECT_EQ(ValueSystem::Instance().ShowMoney(), expected);
    }
}

TEST(War, PassengersOfAWarThatEndedStayGoneAfterARestart) {
    WarCamp game;
    WarCamp::War().ActiveWar("W1");
    WarCamp::Seat(4);
    // Twenty is all that W1 needs, so this wins it while four passengers still sit in a vehicle
    // that never left. They belong to W1 and must not turn up aboard for W2 after the restart.
    WarCamp::War().AddNowCount(20);
    WarCamp::War().ActiveWar("W2");
    game.Step();
    game.Kill();
    game.Reopen();
    EXPECT_EQ(Record().GetWarValueState().ID, "W2");
    EXPECT_EQ(WarCamp::Vehicle().NowCount(), 0);
}

TEST(War, AClockSetBackStartsNoTimer) {
    WarCamp game;
    // The session starts five hours before the time that the last one saved, with no war on, so
    // there is nothing that a timer could count down to.
    game.Reopen(-5h);
    EXPECT_FALSE(IsShown("//WarPanel"));

    WarCamp::Vehicle("EC2").UnlockExpeditionCar();
    game.Run(DriveTime);
    WarCamp::War().ActiveWar("W1");
    EXPECT_TRUE(IsShown("//WarPanel"));
    EXPECT_TRUE(IsShown("//EC2/Seats"));
}

TEST(War, AnEndFurtherAheadThanTheWholeWarIsAClockThatMovedAndComesWithinIt) {
    // Counts from the default start time of the test device, so the end lies exactly `ahead` of
    // the moment when the game opens.
    const auto endingIn = [](TimeSpan ahead) {
        return R"({"WarValueState": {"ID": "W1", "WarEndTime": ")" + (GameSetup{}.now + ahead).ToString() + R"("}})";
    };
    struct Case {
        const char* end;
        std::string record; ///< Without a war, one is started and the clock goes back five hours in a pause.
        TimeSpan left;      ///< What the war has then.
    };
    const Case cases[] = {
        {"saved within the war's length", endingIn(29min), 29min},
        {"saved five hours ahead", endingIn(5h), WarCamp::FirstWarTime},
        {"saved ten years ahead", endingIn(87600h), WarCamp::FirstWarTime},
        {"five hours ahead after a pause", "{}", WarCamp::FirstWarTime},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.end);
        WarCamp game(test.record);
        // Only the last case comes without a war. Its end is 30 minutes ahead, and five hours back
        // on the clock would make that five and a half hours, which has to come down to 30 minutes
        // again.
        if (!Record().IsWar()) {
            WarCamp::War().ActiveWar("W1");
            game.Nap(-5h);
        }
        game.Step();

        // Read from the stored save and not from the live record, so a corrected end that was
        // never written would fail. Rounding to minutes absorbs the moments played since the
        // start.
        const DateTime saved = PlayerData::FromJson(game.Stored("GameSave1")).warValueState.WarEndTime;
        EXPECT_EQ(std::chrono::round<std::chrono::minutes>(saved - game.device.now), test.left);
        const std::string left = Common::TimeStringHMS(static_cast<int>(TotalSeconds(saved - game.device.now)));
        EXPECT_EQ(TextAt("//WarPanel/Time").substr(0, 3), left.substr(0, 3));

        game.Nap(test.left + 1s);
        EXPECT_EQ(game.Results(), std::vector{eUI::WarFail});
        EXPECT_FALSE(Record().IsWar());
    }
}

// A trip lasts three minutes, so a return two minutes ahead is believed and the vehicle is away.
// Five hours ahead cannot come from a trip, and the vehicle is taken to be home with its seats
// open.
TEST(Vehicle, AReturnFurtherAheadThanATripIsAClockThatMovedAndFindsItHome) {
    struct Case {
        const char* record;
        TimeSpan ahead;
        bool isAway;
    };
    const Case cases[] = {
        {"within a trip", WarCamp::TripTime - 1min, true},
        {"five hours ahead", 5h, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.record);
        const std::string comeBack = (GameSetup{}.now + test.ahead).ToString();
        WarCamp game(R"({"ExpeditionValueStates": {"EC1": {"ComeBackTime": ")" + comeBack + R"("}}})");
        WarCamp::War().ActiveWar("W1");

        EXPECT_EQ(WarCamp::Vehicle().StateNow(), test.isAway ? StayOut : Idle);
        EXPECT_EQ(IsShown("//EC1/Time"), test.isAway);
        EXPECT_EQ(IsShown("//EC1/Seats"), !test.isAway);
        EXPECT_EQ(WarCamp::Veteran().StateNow(), test.isAway ? eOrcState::MoveToStation : eOrcState::MoveToExpedition);
        game.Run(60, 0.25);
        // The boost is offered only while a vehicle is out, so its state after a minute confirms
        // from another side which case holds.
        EXPECT_EQ(GameSystem::ShipSpeedUpSystem().StateNow(),
                  test.isAway ? eCoolDownStateNow::Available : eCoolDownStateNow::CoolDown);
    }
}

TEST(Vehicle, ComesHomeWhenTheClockGoesBackWhileItIsAway) {
    WarCamp game;
    WarCamp::War().ActiveWar("W1");
    WarCamp::Send(1);
    game.Run(DriveTime);
    // Without a correction the return would now be about five hours off, and the vehicle would
    // still be out after the short run below.
    game.Nap(-5h);
    game.Run(DriveTime, Coarse);
    EXPECT_EQ(WarCamp::Vehicle().StateNow(), Idle);
    EXPECT_FALSE(IsShown("//EC1/Time"));
}

TEST(Vehicle, DrivesOutAndIsBackAfterItsTrip) {
    WarCamp game;
    EXPECT_EQ(WarCamp::Vehicle().StateNow(), Idle);
    EXPECT_EQ(WarCamp::Vehicle("EC2").StateNow(), Lock);
    WarCamp::War().ActiveWar("W1");
    WarCamp::Vehicle().CheckExpeditionGo();
    EXPECT_EQ(WarCamp::Vehicle().StateNow(), Idle) << "it is empty";

    WarCamp::Send(2);
    EXPECT_EQ(WarCamp::Vehicle().StateNow(), Go);
    // While it is still driving out it does not count as being on an expedition. That begins once
    // it has gone.
    EXPECT_FALSE(WarCamp::War().IsAnyExpedition());
    game.Run(29.5, Coarse);
    EXPECT_TRUE(WarCamp::War().IsAnyExpedition());
    EXPECT_EQ(Game::Find("//EC1/Car").LocalPosition(), Vec3(0, 0, -140));
    // 180 seconds less 29.5 leave 150.5, shown as two and a half minutes with the fraction
    // dropped.
    EXPECT_EQ(Game::Find<WorldText>("//EC1/Time/Text").GetText(), "02m:30s");

    // Makes 181 seconds since departure, one past the trip, so the vehicle is caught on its way
    // in.
    game.Run(151.5, 0.25);
    EXPECT_EQ(WarCamp::Vehicle().StateNow(), ComeBack);
    EXPECT_FALSE(IsShown("//EC1/Time"));
    game.Run(DriveTime);
    EXPECT_EQ(Game::Find("//EC1/Car").LocalPosition(), Vec3(0));
    EXPECT_TRUE(IsShown("//EC1/Seats"));
}

TEST(ShipSpeedUp, IsOfferedOnceAVehicleIsAwayAndCutsEveryTripByTwoMinutes) {
    WarCamp game(TwoVehicles);
    const ShipSpeedUpSystem& boost = GameSystem::ShipSpeedUpSystem();
    WarCamp::War().ActiveWar("W1");
    game.Run(60, 0.25);
    EXPECT_EQ(boost.StateNow(), eCoolDownStateNow::CoolDown);

    WarCamp::Send(1);
    game.Run(DriveTime);
    EXPECT_EQ(boost.StateNow(), eCoolDownStateNow::Available);
    // EC1 has now been out for more than a minute and a half and has less than two minutes left,
    // so the cut brings it home at once. EC2 leaves only now and keeps one minute.
    game.Run(90, 0.25);
    WarCamp::Send(1, "EC2");
    // Taken before the taps below, which let time pass. The return is set at departure and the cut
    // is subtracted from it, so the date has to match exactly.
    const DateTime due = game.device.now + WarCamp::TripTime - 2min;

    TapAndWait(game, "//Buttons/War/Button");
    TapAndWait(game, "//PopupWatchAD/Panel/Accept");
    EXPECT_EQ(boost.StateNow(), eCoolDownStateNow::CoolDown);
    EXPECT_EQ(WarCamp::Vehicle().StateNow(), ComeBack);

    // The shortened return has to come out of the save, or EC2 would be back on its full trip
    // after the restart.
    game.Reopen();
    EXPECT_EQ(Record().GetExpeditionValueState("EC2").ComeBackTime, due);
    EXPECT_EQ(WarCamp::Vehicle("EC2").StateNow(), StayOut);
}

} // namespace
} // namespace tuskhold
