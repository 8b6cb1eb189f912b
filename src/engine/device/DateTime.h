#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tuskhold {

/// A length of wall-clock time in ticks of 100 ns. `std::chrono::hours` and the like convert to it.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}
constexpr double TotalMinutes(TimeSpan span) {
    return std::chrono::duration<double, std::ratio<60>>(span).count();
}
constexpr double TotalHours(TimeSpan span) {
    return std::chrono::duration<double, std::ratio<3600>>(span).count();
}

/// An instant from year 1 to year 9999. It belongs to no zone, so neither summer time nor travel can move it.
/// Arithmetic stops at either end of that range. The present one is `TheDevice().Now()`.
class DateTime {
public:
    /// The minimum.
    constexpr DateTime() = default;

    static constexpr DateTime Min() { return {}; }
    static DateTime Max();
    static DateTime FromUnixTime(TimeSpan sinceEpoch);

    /// Reads "2021-03-04T05:06:07.25+08:00". The fraction may be left out; the zone may be "Z", or left out for the
    /// local one. Nothing when the text is no such date.
    static std::optional<DateTime> Parse(std::string_view text);

    /// In the local zone with its offset, without trailing zeros in the fraction. The minimum alone has no zone:
    /// "0001-01-01T00:00:00".
    std::string ToString() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(const DateTime& earlier) const { return sinceYearOne - earlier.sinceYearOne; }
    auto operator<=>(const DateTime&) const = default;

private:
    TimeSpan sinceYearOne{0};
};

} // namespace tuskhold
