/*
 * Checks how the engine reads time, language and reminders from the device. The date tests set the
 * TZ variable of the whole process, and the fixture restores it after each one. The later tests
 * put fake clocks or the game's in-memory files in the device's place, so that a stopped clock or
 * a failed write can be staged.
 */
#include "engine/device/Device.h"

#include "harness/Game.h"
#include "platform/process/Environment.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace tuskhold {
namespace {

using namespace std::chrono_literals;

// Written out as rules, so that they need no zone files.
constexpr const char* Taipei = "CST-8";
// These rules count the offset westward, so a minus sign means ahead of UTC: 5 is UTC-5, while
// -5:45 below is UTC+5:45. Summer time runs from the second Sunday of March to the first of
// November.
constexpr const char* NewYork = "EST5EDT,M3.2.0,M11.1.0";
constexpr const char* Kathmandu = "NPT-5:45";
constexpr const char* Marquesas = "MART9:30";
// More than a whole day ahead of UTC; the table expects such a time to be written in UTC instead.
constexpr const char* DayAhead = "XXX-24:30";

class DateTimeTest : public testing::Test {
protected:
    static void TravelTo(const char* zone) { setenv("TZ", zone, 1); }
    static DateTime At(std::string_view text) { return DateTime::Parse(text).value(); }

    void TearDown() override { home.empty() ? unsetenv("TZ") : setenv("TZ", home.c_str(), 1); }

    // Read when the fixture is constructed, hence before a test body can change the zone.
    // GoogleTest makes a new fixture for each test.
    std::string home = EnvironmentValue("TZ");
};

TEST_F(DateTimeTest, IsWrittenInTheLocalZoneAndReadBackAsTheSameInstant) {
    // Text without an offset is read as local time. Fractions are cut to seven digits, not
    // rounded: .000000199 becomes .0000001. The New York pair shows the hour that occurs twice in
    // November, told apart only by its offset. Where local time would leave the years 1 to 9999,
    // UTC is written, and the very first instant carries no offset at all.
    const std::vector<std::tuple<const char*, const char*, const char*>> cases{
        {Taipei, "2021-03-03T21:06:07.2500Z", "2021-03-04T05:06:07.25+08:00"},
        {Taipei, "2021-03-04T05:06:10.0", "2021-03-04T05:06:10+08:00"},
        {"UTC0", "2024-02-29T23:59:59.000000199-01:00", "2024-03-01T00:59:59.0000001+00:00"},
        {Kathmandu, "2021-12-31T20:00:00Z", "2022-01-01T01:45:00+05:45"},
        {Marquesas, "1970-01-01T00:00:00.1Z", "1969-12-31T14:30:00.1-09:30"},
        {NewYork, "2021-11-07T05:30:00Z", "2021-11-07T01:30:00-04:00"},
        {NewYork, "2021-11-07T06:30:00Z", "2021-11-07T01:30:00-05:00"},
        {NewYork, "0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {NewYork, "0001-01-01T01:00:00Z", "0001-01-01T01:00:00+00:00"},
        {Taipei, "9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59.9999999+00:00"},
        {DayAhead, "2021-03-04T05:06:07Z", "2021-03-04T05:06:07+00:00"},
    };
    for (const auto& [zone, read, written] : cases) {
        TravelTo(zone);
        const DateTime instant = At(read);
        EXPECT_EQ(instant.ToString(), written);
        // Reading back in a different zone proves that the text alone fixes the instant; in the
        // same zone a lost offset could go unnoticed.
        TravelTo(Kathmandu);
        EXPECT_EQ(At(written), instant) << written;
    }
}

TEST_F(DateTimeTest, RefusesWhatIsNoDate) {
    for (const char* text :
         {"", "yesterday", "2021-03-04", "2021-02-29T00:00:00", "2021-13-01T00:00:00", "0000-01-01T00:00:00",
          "2021-03-04T24:00:00", "2021-03-04T05:60:00", "2021-03-04T05:06:07.", "2021-03-04T05:06:07+8",
          "2021-03-04T05:06:07+08:60", "2021-03-04T05:06:07Z "}) {
        EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
    }
}

TEST_F(DateTimeTest, CountsRealTimeAndStopsAtTheEndsOfItsRange) {
    TravelTo(NewYork);
    const DateTime beforeSummerTime = At("2021-03-14T01:00:00");
    // The clocks jump from 2:00 to 3:00 that night, so three hours on the dial are two that
    // passed.
    EXPECT_EQ(At("2021-03-14T04:00:00") - beforeSummerTime, 2h);
    EXPECT_EQ(DateTime::FromUnixTime(24h), At("1970-01-02T00:00:00Z"));

    EXPECT_EQ(beforeSummerTime.AddDays(1e30), DateTime::Max());
    EXPECT_EQ(beforeSummerTime + TimeSpan::max(), DateTime::Max());
    EXPECT_EQ(DateTime::Min() - 24h, DateTime::Min());
}

/// Stopped for an hour once, between its first reading of the wall clock and the next of the boot clock.
class StoppedWhileReading : public FakeDevice {
public:
    DateTime Now() const override {
        // A const method has to record that it was called, hence the mutable fields. The stop is
        // set to one hour, not added up, so later readings of both clocks agree again.
        wasWallRead = true;
        return now + stopped;
    }
    std::optional<BootTime> BootClock() const override {
        if (wasWallRead) {
            stopped = 1h;
        }
        return BootTime{.boot = boot->boot, .sinceBoot = boot->sinceBoot + stopped};
    }

private:
    mutable bool wasWallRead = false;
    mutable TimeSpan stopped{0};
};

TEST(Clocks, AStopBetweenTheReadingsOfTheTwoClocksPairsNeitherWithTheOtherSide) {
    const StoppedWhileReading device;
    const ClockReading reading = device.Clocks();
    // The first wall reading lacks the hour that the next boot reading has. Clocks() must
    // therefore read the wall again; both differences are one hour only if both values come from
    // after the stop.
    EXPECT_EQ(reading.wall - device.now, 1h);
    EXPECT_EQ(reading.boot->sinceBoot - device.boot->sinceBoot, 1h);
}

TEST(LanguageOfLocale, TellsTheScriptsOfChineseApart) {
    using enum eSystemLanguage;
    // A script tag outweighs the region: zh_HK is Traditional but zh-Hans-HK is Simplified. Either
    // separator is accepted, and an encoding after the dot changes nothing.
    const std::map<std::string, eSystemLanguage> cases{{"zh_TW.UTF-8", ChineseTraditional},
                                                       {"zh_HK", ChineseTraditional},
                                                       {"zh_CN.GB18030", ChineseSimplified},
                                                       {"zh-Hans-HK", ChineseSimplified},
                                                       {"zh", Chinese},
                                                       {"ja_JP.UTF-8", Japanese},
                                                       {"en_SG", English},
                                                       {"fr_FR@euro", Other},
                                                       {"", Other}};
    for (const auto& [locale, language] : cases) {
        EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
    }
}

TEST(LocalServices, KeepEventsAndRemindersInFilesAndOutliveAFullDisk) {
    Game game({.scene = ""});
    LocalServices& services = game.Services();
    services.analytics.SendEvent("First");
    services.notifications.Schedule({2, game.device.now, "Tuskhold", "Replaced", "offline", 1});
    // It starts with the same 2 as the one before and so takes its place instead of joining it.
    services.notifications.Schedule({2, game.device.now, "Tuskhold", "Come back", "offline", 1});
    EXPECT_THAT(game.files.Get(LocalNotifications::FileName),
                AllOf(testing::HasSubstr("Come back"), Not(testing::HasSubstr("Replaced"))));

    // The next write fails. That loses one event and logs one warning, and the event after it must
    // be stored again.
    game.files.FailAfter(0);
    services.analytics.SendEvent("Lost");
    services.analytics.SendEvent("Second");
    EXPECT_THAT(game.AnalyticsEvents(), testing::ElementsAre("First", "Second"));
    EXPECT_EQ(game.log.warnings.size(), 1U);

    services.notifications.CancelAll();
    EXPECT_FALSE(game.files.Exists(LocalNotifications::FileName));
}

} // namespace
} // namespace tuskhold
