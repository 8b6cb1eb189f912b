/*
 * Converts instants between text, Unix time and a count of 100 ns ticks since the start of year 1.
 * Parsing takes the wall time, the fraction and the zone off the text in that order, then
 * subtracts the offset to reach UTC; writing adds the local offset back. Sums go through one
 * clamping operator, which holds results between the minimum and the last tick of year 9999.
 */
#include "engine/device/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace tuskhold {
namespace {

namespace chrono = std::chrono;
using namespace std::chrono_literals;

constexpr chrono::sys_days YearOne = 1y / chrono::January / 1;
constexpr TimeSpan UnixEpoch = chrono::sys_days{} - YearOne;
// One tick short of the year 10000, so it is the largest count that still has a four-digit year.
constexpr TimeSpan WholeRange = chrono::sys_days{10000y / chrono::January / 1} - YearOne - TimeSpan{1};
constexpr std::string_view MinimumText = "0001-01-01T00:00:00";
constexpr chrono::minutes LongestOffset = 24h;

/// How far the local zone is ahead of UTC at that instant, in the whole minutes that the text can hold.
chrono::minutes LocalOffset(TimeSpan sinceYearOne) {
    // Rounds down rather than toward zero, which matters for fractions of a second before 1970.
    const std::time_t seconds = chrono::floor<chrono::seconds>(sinceYearOne - UnixEpoch).count();
    std::tm local{};
    // Picks up the present zone setting, which localtime_r by itself need not do.
    tzset();
    localtime_r(&seconds, &local);
    return chrono::round<chrono::minutes>(chrono::seconds(local.tm_gmtoff));
}

bool IsDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Whether the text begins like `pattern`, in which "0" stands for any digit.
bool BeginsLike(std::string_view text, std::string_view pattern) {
    const auto matches = [](char letter, char wanted) { return wanted == '0' ? IsDigit(letter) : letter == wanted; };
    return std::ranges::equal(text.substr(0, pattern.size()), pattern, matches);
}

// Expects digits at these places; callers match the text against a pattern first.
int NumberAt(std::string_view text, std::size_t start, std::size_t digits = 2) {
    int number = 0;
    for (const char digit : text.substr(start, digits)) {
        number = number * 10 + (digit - '0');
    }
    return number;
}

/// Takes the date and the time of day off the front of `text`.
std::optional<TimeSpan> TakeWallTime(std::string_view& text) {
    constexpr std::string_view Pattern = "0000-00-00T00:00:00";
    if (!BeginsLike(text, Pattern)) {
        return std::nullopt;
    }
    const chrono::year_month_day date = chrono::year(NumberAt(text, 0, 4)) / NumberAt(text, 5) / NumberAt(text, 8);
    const chrono::hours hours(NumberAt(text, 11));
    const chrono::minutes minutes(NumberAt(text, 14));
    const chrono::seconds seconds(NumberAt(text, 17));
    // Rejects dates such as 30 February, the year 0 and a 60th second. This comes before the
    // conversion to days, which needs a valid date.
    if (!date.ok() || date.year() < 1y || hours >= 24h || minutes >= 60min || seconds >= 60s) {
        return std::nullopt;
    }
    text.remove_prefix(Pattern.size());
    return chrono::sys_days(date) - YearOne + hours + minutes + seconds;
}

/// Takes the fraction of a second, if there is one, off the front of `text`.
TimeSpan TakeFraction(std::string_view& text) {
    TimeSpan fraction{0};
    // A point without a digit after it stays in the text and then fails as a zone.
    if (BeginsLike(text, ".0")) {
        text.remove_prefix(1);
        // ".25" adds 2 x 1,000,000 and 5 x 100,000 ticks. After the seventh digit the place is
        // zero, so further digits are consumed but add nothing.
        for (TimeSpan place = 100ms; BeginsLike(text, "0"); place /= 10) {
            fraction += place * NumberAt(text, 0, 1);
            text.remove_prefix(1);
        }
    }
    return fraction;
}

std::optional<chrono::minutes> ParseZone(std::string_view zone, TimeSpan wallTime) {
    if (zone.empty()) {
        // The offset depends on the instant, which is not known yet. The wall time, taken as UTC,
        // gives a first offset, and the instant corrected by it gives the final one, which matters
        // near a clock change.
        return LocalOffset(wallTime - LocalOffset(wallTime));
    }
    if (zone == "Z") {
        return 0min;
    }
    // The length is checked as well, because the pattern match alone would accept trailing text.
    if (zone.size() != 6 || !(BeginsLike(zone, "+00:00") || BeginsLike(zone, "-00:00"))) {
        return std::nullopt;
    }
    const chrono::hours hours(NumberAt(zone, 1));
    const chrono::minutes minutes(NumberAt(zone, 4));
    if (hours >= 24h || minutes >= 60min) {
        return std::nullopt;
    }
    return zone.front() == '-' ? -(hours + minutes) : hours + minutes;
}

std::string FormatFraction(TimeSpan fraction) {
    std::string text = fmt::format(".{:07}", fraction.count());
    // 2,500,000 ticks become ".2500000" and then ".25". For zero nothing but points and zeros is
    // found, so the search's npos plus one wraps to 0 and the whole text goes, point included.
    text.erase(text.find_last_not_of(".0") + 1);
    return text;
}

} // namespace

DateTime DateTime::Max() {
    return Min() + WholeRange;
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    // Adds the epoch first, so that a negative count reaches back before 1970 instead of stopping
    // at the minimum.
    return Min() + UnixEpoch + sinceEpoch;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // Handled ahead of the general path, which would read the missing zone as local and could
    // shift the minimum.
    if (text == MinimumText) {
        return Min();
    }
    const std::optional<TimeSpan> wallTime = TakeWallTime(text);
    if (!wallTime) {
        return std::nullopt;
    }
    const TimeSpan fraction = TakeFraction(text);
    const std::optional<chrono::minutes> offset = ParseZone(text, *wallTime);
    if (!offset) {
        return std::nullopt;
    }
    // East of UTC the offset is positive and is taken off: 05:06 at +08:00 is 21:06 UTC on the day
    // before.
    return Min() + (*wallTime + fraction - *offset);
}

std::string DateTime::ToString() const {
    if (*this == Min()) {
        return std::string(MinimumText);
    }
    chrono::minutes offset = LocalOffset(sinceYearOne);
    // Written in UTC where the text could not be read back: the local year would be 0 or 10000, or the zone is a
    // day or more away from UTC, which an offset cannot carry.
    if (sinceYearOne + offset < 0s || sinceYearOne + offset > WholeRange || chrono::abs(offset) >= LongestOffset) {
        offset = 0min;
    }
    const TimeSpan wallTime = sinceYearOne + offset;
    const auto days = chrono::floor<chrono::days>(wallTime);
    const chrono::year_month_day date(YearOne + days);
    const chrono::hh_mm_ss time(wallTime - days);
    // Splits the offset into a sign and positive parts, so minus 210 minutes prints as -03:30.
    const chrono::hh_mm_ss zone(offset);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), FormatFraction(time.subseconds()),
                       zone.is_negative() ? '-' : '+', zone.hours().count(), zone.minutes().count());
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Limits the span before rounding, since a huge double would not fit the tick count. The extra
    // second keeps rounding in the double from falling short of the full range, and the addition
    // does the exact clamping. NaN counts as no change.
    constexpr double Longest = TotalSeconds(WholeRange) + 1;
    const chrono::duration<double> span(std::isnan(seconds) ? 0 : std::clamp(seconds, -Longest, Longest));
    return *this + chrono::round<TimeSpan>(span);
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // Clamps the span and not the sum, so the addition itself cannot overflow. At the minimum the
    // lower limit is zero, and subtracting changes nothing.
    sum.sinceYearOne = sinceYearOne + std::clamp(span, -sinceYearOne, WholeRange - sinceYearOne);
    return sum;
}

} // namespace tuskhold
