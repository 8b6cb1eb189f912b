/*
 * Checks what the game pays for time away and which dates it moves, on a faked device whose wall
 * clock and boot clock can be moved apart. StayAway, Restart and PassTime bring about the
 * absences, and a few frames then let the popup open. The balance is credited at once, while the
 * counter on show follows when the popup is answered; ExpectSettledAt checks that the two agree.
 * The penniless record earns 5.6 a minute, from which sums such as 56, 336 and 672 come. The last
 * tests read the reminders scheduled while the game is paused or closed.
 */
#include "boosts/OfflineSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "foundation/tables/LocalizationTable.h"
#include "harness/Opening.h"
#include "ui/PopupPlay.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

namespace tuskhold {
namespace {

using namespace PopupPlay;
using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr const char* Collect = "//PopupOffline/Panel/Answers/Plain/Collect";
constexpr const char* Triple = "//PopupOffline/Panel/Answers/Triple";
constexpr const char* Earned = "//PopupOffline/Panel/Gain/Amount";

// Without the outer braces, so that a test can put more members behind these in the same record.
constexpr const char* NoMoney =
    R"("Money": "0", "TrainingValueStates": {"T1": {"MoneyPer": "4"}, "T101": {"MoneyPer": "3"}})";

/// No money, and an income rate of 7: ten minutes away earn 56.
GameSetup Penniless() {
    return {.record = Records::OpeningDone(fmt::format("{{{}}}", NoMoney))};
}

void StayAway(Game& game, TimeSpan away) {
    game.Pause();
    game.Resume(away);
    game.RunFrames(3);
}

void RaiseLimit(int hours) {
    // A watched video adds an hour to the basic two, for a day from its date.
    for (int raised = 0; raised < hours; ++raised) {
        Record().SetOfflineWatchAds(Common::Now());
    }
}

void ExpectSettledAt(Game& game, int money) {
    game.Run(2);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(ValueSystem::Instance().ShowMoney(), money);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
}

TEST(Offline, AnAbsencePaysItsWholeMinutesWithinTheLimitOnAResumeAndOnAStart) {
    struct Case {
        TimeSpan away;
        int raises;
        int paid;
    };
    // On a desktop the frames may also stop with no pause: the machine sleeps, or the process is stopped while its
    // own clock goes on.
    const std::map<std::string, std::function<void(Game&, TimeSpan)>> ways{
        {"paused", &StayAway},
        {"closed", [](Game& game, TimeSpan away) { game.Restart(away); }},
        {"asleep",
         [](Game& game, TimeSpan away) {
             // The clock jumps with no pause or resume, and the frame after it has its ordinary
             // length.
             game.PassTime(away);
             game.Step();
         }},
        {"stopped", [](Game& game, TimeSpan away) { game.Step(TotalSeconds(away)); }},
        // The window is minimised, or the program told to stop, before another frame has come.
        {"stopped, then minimised",
         [](Game& game, TimeSpan away) {
             game.PassTime(away);
             // The pause itself takes no time. The absence lies wholly before it, and must not be
             // lost when the pause takes its own reading of the clock.
             StayAway(game, {});
         }},
        {"stopped, then closed",
         [](Game& game, TimeSpan away) {
             game.PassTime(away);
             game.Restart();
         }},
    };
    // At 5.6 a minute, 3 minutes give 16.8, paid as 17, while 2 minutes 58 seconds give nothing.
    // Ten hours are cut to the limit: 2 hours, or 120 minutes, give 672, and with six raises 8
    // hours, or 480 minutes, give 2688. A clock ten hours back pays nothing.
    for (const Case& each : {Case{2min + 58s, 0, 0}, {3min, 0, 17}, {10h, 0, 672}, {10h, 6, 2688}, {-10h, 0, 0}}) {
        for (const auto& [way, leave] : ways) {
            SCOPED_TRACE(fmt::format("{} minutes, {}", TotalMinutes(each.away), way));
            Game game(Penniless());
            RaiseLimit(each.raises);
            leave(game, each.away);
            game.RunFrames(3);
            EXPECT_EQ(Money(), each.paid);
            EXPECT_EQ(ValueSystem::Instance().ShowMoney(), 0) << "until it is collected";
            EXPECT_EQ(UIStation::IsOpen(eUI::Offline), each.paid > 0);
        }
    }
}

TEST(Offline, AClockThatIsSetPaysNothingAndMovesNoDueDate) {
    struct Case {
        const char* what;
        TimeSpan wall; ///< How far the wall clock moves.
        TimeSpan boot; ///< How long the player is away, by the machine's own clock.
        int paid;
    };
    // The payment follows the boot clock alone: one hour gives 336 though the wall clock moved by
    // two, and three hours give 1008 though it did not move at all.
    const Case cases[] = {
        {"set two hours ahead", 2h, 0h, 0},
        {"set two days back", -48h, 0h, 0},
        {"set an hour ahead during an hour away", 2h, 1h, 336},
        {"set back as far as three hours away", 0h, 3h, 1008},
    };
    using Set = std::function<void()>;
    const std::map<std::string, std::function<void(Game&, const Set&)>> ways{
        {"playing",
         [](Game& game, const Set& set) {
             set();
             game.Step();
         }},
        {"paused",
         [](Game& game, const Set& set) {
             game.Pause();
             set();
             game.Resume();
         }},
        {"closed",
         [](Game& game, const Set& set) {
             game.Quit();
             set();
             game.Restart();
         }},
    };
    for (const Case& each : cases) {
        for (const auto& [way, leave] : ways) {
            SCOPED_TRACE(fmt::format("{}, {}", each.what, way));
            Game game(Penniless());
            RaiseLimit(PlayerDataSystem::MostOfflineWatchAds);
            Record().SetOfflineGetGem(Common::Now().AddDays(1));
            const TimeSpan bootBefore = game.device.boot->sinceBoot;

            leave(game, [&] {
                game.MoveClock(each.wall);
                game.MoveBootClock(each.boot);
            });
            game.RunFrames(3);
            EXPECT_EQ(Money(), each.paid);
            EXPECT_EQ(UIStation::IsOpen(eUI::Offline), each.paid > 0);
            EXPECT_EQ(Record().GetOfflineWatchAds(), PlayerDataSystem::MostOfflineWatchAds);
            const TimeSpan passed = game.device.boot->sinceBoot - bootBefore;
            // The due date is shifted by as much as the wall clock ran ahead of the boot clock. In
            // the third case they go two hours and one hour on, so the date moves by one hour and
            // 23 hours remain, less the frames played.
            EXPECT_EQ(Record().GetOfflineGetGem() - game.device.now, 24h - passed) << "the gems' due date";
        }
    }
}

TEST(Offline, AcrossARestartOfTheMachineOnlyTheWallClockCanTell) {
    struct Case {
        const char* what;
        std::function<void(Game&)> restart;
        TimeSpan wall;
        int paid;
        TimeSpan gemsDue; ///< Ten hours at the quit.
    };
    // Without the machine's own clock, or across its restart, a clock set ahead counts as time away. Set back, it
    // pays nothing, and the dates go back with it, except where the machine has no such clock: that stays as it was.
    const Case cases[] = {
        {"restarted, set ahead", [](Game& game) { game.device.Reboot(); }, 3h, 672, 7h},
        {"restarted, set back", [](Game& game) { game.device.Reboot(); }, -2h, 0, 10h},
        {"no clock of its own, set ahead", [](Game& game) { game.device.boot.reset(); }, 3h, 672, 7h},
        {"no clock of its own, set back", [](Game& game) { game.device.boot.reset(); }, -2h, 0, 12h},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Game game(Penniless());
        Record().SetOfflineGetGem(Common::Now() + 10h);
        // The machine restarts and its clock is set while the game is closed, so the game has
        // nothing but the saved record to compare the new clocks with.
        game.Quit();
        each.restart(game);
        game.MoveClock(each.wall);
        game.Restart();
        game.RunFrames(3);
        EXPECT_EQ(Money(), each.paid);
        // Less the seconds of the start.
        EXPECT_NEAR(TotalMinutes(Record().GetOfflineGetGem() - game.device.now), TotalMinutes(each.gemsDue), 0.1);
    }
}

TEST(Offline, ARecordWhoseReadingCannotBeIsTakenByTheWallClock) {
    // The machine has run for an hour. By the wall clock the game was closed three hours ago, with the gems due in 17
    // hours, a vehicle back in two minutes and a war that ended 2 h 40 min ago.
    const BootTime start = *FakeDevice().boot;
    // Starts with a comma, so that these members can follow others, and an empty text in their
    // place leaves the record well formed.
    const auto reading = [](std::string_view boot, std::int64_t sinceBoot) {
        return fmt::format(R"(, "CloseAppBoot": "{}", "CloseAppSinceBoot": {})", boot, sinceBoot);
    };
    using Ticks = std::numeric_limits<TimeSpan::rep>;
    // In none of these cases can the saved reading be measured against the present one. The least
    // value would also overflow if it were subtracted from a positive reading, so a reading has to
    // be checked before any sum is done with it.
    const std::pair<const char*, std::string> readings[] = {
        {"none", ""},
        {"of another start of the machine", reading("an earlier boot", (start.sinceBoot + 5h).count())},
        {"ahead of now", reading(start.boot, (start.sinceBoot + 1h).count())},
        {"the greatest", reading(start.boot, Ticks::max())},
        {"just below zero", reading(start.boot, -1)},
        {"far below zero", reading(start.boot, -1'000'000'000'000'000)},
        {"the least", reading(start.boot, Ticks::min())},
    };
    const DateTime now = GameSetup{}.now;
    const auto record = [&](const std::string& members) {
        return Records::OpeningDone(fmt::format(
            R"({{{}, "CloseAppTime": "{}"{}, "OfflineGetGem": "{}", "WarValueState": {{"ID": "W1", "WarEndTime": "{}"}},)"
            R"( "ExpeditionValueStates": {{"EC1": {{"IsUnlock": true, "ComeBackTime": "{}"}}}}}})",
            NoMoney, (now - 3h).ToString(), members, (now + 17h).ToString(), (now - 2h - 40min).ToString(),
            (now + 2min).ToString()));
    };
    for (const auto& [what, members] : readings) {
        SCOPED_TRACE(what);
        Game game({.record = record(members)});
        game.RunFrames(3);
        EXPECT_EQ(Money(), 672);
        // Less the seconds of the start.
        const auto minutesLeft = [&](DateTime date) { return TotalMinutes(date - game.device.now); };
        EXPECT_NEAR(minutesLeft(Record().GetOfflineGetGem()), 17 * 60, 0.1) << "the gems' due date";
        EXPECT_NEAR(minutesLeft(Record().GetExpeditionValueState("EC1").ComeBackTime), 2, 0.1) << "the vehicle";
        // The war was to end 20 minutes after the game was closed. Had the absence been taken for
        // a mere change of the clock, the dates would have moved along by three hours and the war
        // would still be on.
        EXPECT_FALSE(Record().IsWar());
    }
}

TEST(Offline, NothingIsPaidBeforeTheOpeningIsDone) {
    Game game({.record = Records::NewGame()});
    const BigAmount before = Money();
    StayAway(game, 5h);
    EXPECT_EQ(Money(), before);
    EXPECT_FALSE(UIStation::Instance().IsLiningUp(eUI::Offline));
}

TEST(Offline, AKilledGameDoesNotPayTheSameAbsenceAgain) {
    Game game(Penniless());
    game.Restart(10min);
    Record().Save();
    game.Step();
    // The save has to hold the payment together with the fact that these ten minutes are settled.
    // Otherwise the start after the kill would pay another 56 and end at 112.
    game.Kill();
    game.Restart();
    ExpectSettledAt(game, 56);
}

TEST(Offline, OneShowingTakesOneAnswer) {
    Game game(Penniless());
    StayAway(game, 10min);
    EXPECT_EQ(TextAt(Earned), "56");
    game.Tap(Collect);
    game.Tap(Collect);
    game.Tap(Triple);
    game.Back();
    ExpectSettledAt(game, 56);
    EXPECT_THAT(game.AnalyticsEvents(), testing::IsEmpty());

    StayAway(game, 10min);
    game.Tap(Triple);
    game.Tap(Triple);
    game.Tap(Collect);
    game.Run(2 * SlideTime);
    // Three times 56. The first tap on Triple is the answer; the second tap and the one on Collect
    // add neither a video nor money.
    EXPECT_EQ(TextAt("//PopupOfflineReward/Panel/Gain/Amount"), "168");
    game.Tap("//PopupOfflineReward/Panel/Collect");
    ExpectSettledAt(game, 56 + 168);
    EXPECT_THAT(game.AnalyticsEvents(), ElementsAre("WatchAds_OfflineX3", "FinishAds_OfflineX3"));
}

TEST(Offline, TheBackKeyBringsTheCounterToTheBalanceFromEitherPopup) {
    Game game(Penniless());
    StayAway(game, 10min);
    game.Back();
    ExpectSettledAt(game, 56);

    StayAway(game, 10min);
    TapAndWait(game, Triple);
    game.Back();
    ExpectSettledAt(game, 56 + 168);
}

TEST(Offline, ASecondAbsenceReachesTheCounterWheneverItComes) {
    Game game(Penniless());

    // While the first waits behind another popup, and again while it is shown.
    TapAndWait(game, "//Missions");
    StayAway(game, 10min);
    StayAway(game, 10min);
    GoBack(game);
    StayAway(game, 10min);
    EXPECT_EQ(TextAt(Earned), "168");

    // While the popup is on its way out, after either answer.
    game.Tap(Collect);
    StayAway(game, 10min);
    game.Run(2 * SlideTime);
    EXPECT_EQ(TextAt(Earned), "56");
    game.Tap(Triple);
    StayAway(game, 10min);
    game.Run(SlideTime);
    GoBack(game);
    game.Back();
    // 168 for the first three absences, gathered into one showing, 168 for the fourth, tripled,
    // and 56 for the fifth, which came while the popup of the fourth was on its way out.
    ExpectSettledAt(game, 168 + 168 + 56);
}

TEST(Offline, SixRaisesFillTheBarAndPayGemsOnceADay) {
    // With no income, the hours that go by while it plays pay nothing and bring no popup.
    Game game({.record = Records::OpeningDone(
                   R"({"TrainingValueStates": {"T1": {"MoneyPer": "0"}, "T101": {"MoneyPer": "0"}}})")});
    const std::string row = "//PopupOfflineEarnings/Panel/Limit";
    const auto openAndRaise = [&](int taps) {
        TapAndWait(game, "//Buttons/Offline/Button");
        for (int tap = 0; tap < taps; ++tap) {
            game.Tap(row + "/Raise");
        }
        game.Run(1.5);
    };
    game.Run(1.2);

    openAndRaise(5);
    EXPECT_FLOAT_EQ(Game::Find<Image>(row + "/Hours/Track/Fill").Fill(), 0.875F);
    EXPECT_TRUE(IsShown(row + "/Hours/Star"));
    EXPECT_EQ(ValueSystem::Instance().Gem(), 0);
    game.Back();

    game.PassTime(15h);
    // Two basic hours and five raises filled 7 of 8, so one raise is missing and the second tap
    // finds the limit full. That makes six videos in all, and the sixth brings the 5 gems.
    openAndRaise(2);
    EXPECT_FLOAT_EQ(Game::Find<Image>(row + "/Hours/Track/Fill").Fill(), 1);
    EXPECT_FALSE(IsShown(row + "/Hours/Star"));
    EXPECT_EQ(TextAt("//Gems/Number"), "5");
    EXPECT_THAT(game.AnalyticsEvents(), testing::Contains("FinishAds_OfflineMax").Times(6));
    EXPECT_THAT(game.Stored("GameSave1"), testing::HasSubstr(Record().GetOfflineGetGem().ToString()));
    game.Back();

    // The first five have lapsed, but the gems are only ten hours old.
    game.PassTime(10h);
    openAndRaise(5);
    // The sixth video, ten hours old, still counts, so five more make up the six and the bar is
    // full again. The gems stay at 5, as a day has not passed since they were paid.
    EXPECT_FALSE(Game::Find<Button>(row + "/Raise").IsInteractable());
    EXPECT_EQ(ValueSystem::Instance().Gem(), 5);
}

TEST(Offline, VideosAndTheirGemsDatedByAClockYearsAheadLastADayFromNow) {
    const std::string ahead = fmt::format(R"("{}")", (GameSetup{}.now + 87600h).ToString());
    const std::vector<std::string> six(PlayerDataSystem::MostOfflineWatchAds, ahead);
    Game game({.record = Records::OpeningDone(
                   fmt::format(R"({{"OfflineGetGem": {}, "OfflineWatchAds": [{}]}})", ahead, fmt::join(six, ",")))});
    // What is stored on quitting shows the dates that the game has kept. Those ahead of now have
    // to be pulled back, or the raised limit would last for 87600 hours, which is 3650 days, and a
    // day more.
    game.Quit();
    const PlayerData saved = PlayerData::FromJson(game.Stored("GameSave1"));
    ASSERT_EQ(saved.OfflineWatchAds.size(), six.size());
    EXPECT_LE(std::ranges::max(saved.OfflineWatchAds) - game.device.now, TimeSpan{});
    EXPECT_LE(saved.OfflineGetGem - game.device.now, 24h);

    // A second more than a day, so that what was dated at the time of the start has lapsed.
    game.Restart(24h + 1s);
    EXPECT_EQ(OfflineSystem::TimeLimit(), OfflineSystem::OFFLINE_TIME_LIMIT);
    EXPECT_LT(Record().GetOfflineGetGem() - Common::Now(), TimeSpan{});
}

TEST(Reminders, LeavingSchedulesFourAndComingBackClearsThem) {
    Game game(Penniless());
    const auto expectFour = [&game](TimeSpan untilFull, const std::string& amount) {
        const std::map<int, Notification>& scheduled = game.Services().notifications.Scheduled();
        std::vector<std::pair<int, TimeSpan>> delays;
        std::set<std::string> texts;
        for (const auto& [id, reminder] : scheduled) {
            delays.emplace_back(id, reminder.time - game.device.now);
            texts.insert(reminder.text);
            EXPECT_EQ(std::tuple(reminder.title, reminder.profile, reminder.badge),
                      std::tuple("Tuskhold", "offline", 1));
        }
        using testing::Pair;
        // The map is ordered by id, so the order is fixed. A failure here leaves the lambda before
        // at(5) is asked for an entry that may not exist.
        ASSERT_THAT(delays, ElementsAre(Pair(2, 24h), Pair(3, 48h), Pair(4, 96h), Pair(5, untilFull)));
        // A set drops duplicates, so a size of four means four different texts.
        EXPECT_THAT(texts, testing::AllOf(testing::SizeIs(4), testing::Not(testing::Contains(""))));
        EXPECT_EQ(scheduled.at(5).text, Localized("Offline", amount));
    };

    // Often enough for a repeated text to turn up.
    for (int leave = 0; leave < 10; ++leave) {
        game.Pause();
        expectFour(2h, "672");
        game.Resume();
        EXPECT_FALSE(game.files.Exists(LocalNotifications::FileName));
    }

    RaiseLimit(6);
    game.Quit();
    // Six raises on the basic two hours move the notice from two hours to eight, and its amount
    // from 672 to 2688.
    expectFour(8h, "2688");
    EXPECT_TRUE(game.files.Exists(LocalNotifications::FileName));
    game.Restart();
    EXPECT_FALSE(game.files.Exists(LocalNotifications::FileName));
}

TEST(Reminders, TheLimitsNoticeWaitsForTheOpeningThatStartsTheEarnings) {
    Game game;
    const auto pausedIds = [&game] {
        // The ids are read before the resume, which clears the schedule.
        game.Pause();
        std::vector<int> ids;
        for (const auto& [id, reminder] : game.Services().notifications.Scheduled()) {
            ids.push_back(id);
        }
        game.Resume();
        return ids;
    };

    ASSERT_TRUE(Opening::AwaitTap(game));
    EXPECT_THAT(pausedIds(), ElementsAre(2, 3, 4));
    Opening::Play(game);
    EXPECT_THAT(pausedIds(), ElementsAre(2, 3, 4, 5));
}

} // namespace
} // namespace tuskhold
