#include "engine/device/Device.h"

#include <vector>

namespace tuskhold {
namespace {

/// "zh_TW.UTF-8" gives "zh" and "tw".
std::vector<std::string> SubtagsOf(std::string_view locale) {
    std::vector<std::string> subtags(1);
    for (const char letter : locale.substr(0, locale.find_first_of(".@"))) {
        if (letter == '_' || letter == '-') {
            subtags.emplace_back();
        } else {
            subtags.back() += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
    }
    return subtags;
}

/// A script comes before a region in a locale's name, so it has the first word.
eSystemLanguage ChineseOf(const std::vector<std::string>& subtags) {
    for (const std::string& subtag : subtags) {
        if (subtag == "hant" || subtag == "tw" || subtag == "hk" || subtag == "mo") {
            return eSystemLanguage::ChineseTraditional;
        }
        if (subtag == "hans" || subtag == "cn" || subtag == "sg") {
            return eSystemLanguage::ChineseSimplified;
        }
    }
    return eSystemLanguage::Chinese;
}

/// Longer than this between two readings of the boot clock, the process may have been stopped between them.
constexpr TimeSpan ReadingTime = std::chrono::milliseconds(50);
constexpr int MostReadings = 3;

} // namespace

/// A process stopped between its readings of the two clocks would pair a wall time from before the stop with a boot
/// time from after it, and take the stop for a clock that was set back. So the boot clock is read on either side.
ClockReading Device::Clocks() const {
    ClockReading reading;
    for (int tries = 1;; ++tries) {
        const std::optional<BootTime> before = BootClock();
        reading = {.wall = Now(), .boot = BootClock()};
        if (!before || !reading.boot || reading.boot->sinceBoot - before->sinceBoot <= ReadingTime ||
            tries == MostReadings) {
            return reading;
        }
    }
}

eSystemLanguage LanguageOfLocale(std::string_view locale) {
    const std::vector<std::string> subtags = SubtagsOf(locale);
    if (subtags.front() == "zh") {
        return ChineseOf(subtags);
    }
    if (subtags.front() == "ja") {
        return eSystemLanguage::Japanese;
    }
    return subtags.front() == "en" ? eSystemLanguage::English : eSystemLanguage::Other;
}

} // namespace tuskhold
