/*
 * Turns amounts, times and templates into text, wraps the game's clock and timer, and works out
 * curve points and collider corners. An amount is first cut to its whole digits, and the same
 * digits then give both the number and its unit, so the two agree. The functions keep no state of
 * their own.
 */
#include "foundation/core/Common.h"

#include "engine/colliders/BoxCollider.h"
#include "engine/core/Error.h"
#include "engine/device/Device.h"
#include "engine/input/PointerEvent.h"

namespace tuskhold::Common {
namespace {

constexpr std::size_t ShownDigits = 4;
constexpr std::size_t DigitsPerUnit = 3;
constexpr char Lower_A = 'a';
constexpr char Capital_A = 'A';
constexpr int SecondsPerHour = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;

/// aa to zz, Aa to Zz, AA to ZZ, then aaa and so on: one letter repeated, with more and more of it in capitals.
std::string LetterUnit(std::size_t index) {
    constexpr std::size_t Letters = 26;
    std::size_t length = 2;
    // A length has one group of 26 for each count of capitals from none to all: 78 units with two
    // letters, 104 with three. Index 78 therefore leaves 0 at length 3, which is "aaa".
    for (; index >= Letters * (length + 1); ++length) {
        index -= Letters * (length + 1);
    }
    // Index 27 gives one capital and the second letter: "Bb".
    const std::size_t capitals = index / Letters;
    const std::size_t letter = index % Letters;
    return std::string(capitals, static_cast<char>(Capital_A + letter)) +
           std::string(length - capitals, static_cast<char>(Lower_A + letter));
}

// A negative total would give negative parts, so both callers raise it to 0 first.
struct ClockTime {
    explicit ClockTime(int totalSecond)
        : hours(totalSecond / SecondsPerHour), minutes(totalSecond % SecondsPerHour / SECONDS_PER_MINUTE),
          seconds(totalSecond % SECONDS_PER_MINUTE) {}

    int hours;
    int minutes;
    int seconds;
};

} // namespace

std::string BigNumberString(const BigAmount& amount) {
    // Cutting comes before the sign test, so -0.5 shows as "0" and not as "-0".
    const BigAmount whole = amount.WholePart();
    if (whole < 0) {
        return "-" + BigNumberString(-whole);
    }
    const std::string digits = whole.ToString();
    return BigNumberFix(digits) + BigNumberDigit(digits);
}

std::string BigNumberFix(std::string_view digits) {
    if (digits == "0.0") {
        return "0";
    }
    std::string number(digits.substr(0, ShownDigits));
    if (digits.size() > ShownDigits) {
        // The point goes after the one to three digits that lead the groups of three: "12345"
        // gives "12.34", "123456" gives "123.4" and "1234567" gives "1.234".
        number.insert((digits.size() - 1) % DigitsPerUnit + 1, ".");
    }
    return number;
}

std::string BigNumberDigit(std::string_view digits) {
    constexpr std::string_view NamedUnits = "KMBTQ";
    if (digits.size() <= ShownDigits) {
        return "";
    }
    // Five digits give unit 0, "K"; 16 give 4, "Q"; 19 give 5, the first letter unit "aa". The
    // early return also keeps this unsigned subtraction from wrapping below 0 for short numbers.
    const std::size_t unit = (digits.size() - 1) / DigitsPerUnit - 1;
    return unit < NamedUnits.size() ? std::string(1, NamedUnits[unit]) : LetterUnit(unit - NamedUnits.size());
}

std::string TimeStringHMS(int totalSecond) {
    const ClockTime time(std::max(totalSecond, 0));
    if (time.hours > 0) {
        return fmt::format("{:02}h:{:02}m", time.hours, time.minutes);
    }
    if (time.minutes > 0) {
        return fmt::format("{:02}m:{:02}s", time.minutes, time.seconds);
    }
    return fmt::format("{:02}s", time.seconds);
}

std::string TimeString(int totalSecond) {
    const ClockTime time(std::max(totalSecond, 0));
    const std::string withinHour = fmt::format("{:02}:{:02}", time.minutes, time.seconds);
    return time.hours > 0 ? fmt::format("{}:{}", time.hours, withinHour) : withinHour;
}

std::string FloatString(float number) {
    return fmt::format("{:.7G}", number);
}

std::string FillIn(std::string_view text, std::initializer_list<std::string> values) {
    std::string filled;
    while (!text.empty()) {
        // The index is a single digit, so "{0}" to "{9}" can be filled, and one without a value
        // stays as text. Inserted values go straight to the result and are not searched for
        // placeholders.
        const bool isPlaceholder = text.size() >= 3 && text[0] == '{' && text[2] == '}' && text[1] >= '0' &&
                                   text[1] - '0' < std::ssize(values);
        if (isPlaceholder) {
            filled += std::data(values)[text[1] - '0'];
        } else {
            filled += text.front();
        }
        text.remove_prefix(isPlaceholder ? 3 : 1);
    }
    return filled;
}

TaskHandle Timer(float second, std::function<void()> action) {
    // An empty action starts no timer and gives an empty handle.
    return action ? After(Seconds(second), std::move(action)) : TaskHandle{};
}

DateTime Now() {
    return App().Clock();
}

Color HexToColor(std::string_view hex) {
    const std::optional<Color> color = Color::FromHex(hex);
    if (!color) {
        throw Error("\"{}\" is no colour", hex);
    }
    return *color;
}

float Distance(const Vec3& from, const Vec3& to) {
    return glm::distance(Vec2(from), Vec2(to));
}

bool IsClickMoveOver(const PointerEvent& pointer) {
    return Distance(Vec3(pointer.pressPosition, 0), Vec3(pointer.position, 0)) > MoveLimit;
}

Vec3 CalculateCubicBezierPoint(float t, const Vec3& p0, const Vec3& p1, const Vec3& p2) {
    const float rest = 1 - t;
    // The weights add up to 1. Halfway they are 0.25, 0.5 and 0.25, so `p1` pulls the curve
    // without lying on it.
    return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec3> GetBeizerList(const Vec3& start, const Vec3& control, const Vec3& end, int segmentNum) {
    std::vector<Vec3> points;
    // Four segments give t = 0.25, 0.5, 0.75 and 1. A count of 0 or less gives an empty list.
    for (int segment = 1; segment <= segmentNum; ++segment) {
        const float t = static_cast<float>(segment) / static_cast<float>(segmentNum);
        points.push_back(CalculateCubicBezierPoint(t, start, control, end));
    }
    return points;
}

ColliderPoint MathColliderPoint(const Vec3& center, const Vec3& extents) {
    // Up is positive y, so subtracting this from the center goes left and up.
    const Vec3 toRightDown(extents.x, -extents.y, 0);
    return {center - toRightDown, center + toRightDown};
}

ColliderPoint MathColliderPoint(const BoxCollider& box) {
    Vec3 extents{0};
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // Each turned axis adds its own reach along x, y and z. A box of 2 by 2 turned by 45
        // degrees gets extents of about 1.41, enough to enclose its corners.
        extents += glm::abs(Vec3(box.Object().WorldMatrix()[axis]) * box.Size()[axis]) / 2.0F;
    }
    return MathColliderPoint(box.Object().TransformPoint(box.Center()), extents);
}

float BigAmountToFloatPercent(const BigAmount& share) {
    constexpr int Hundredths = 100;
    // 0.678 becomes 67 and then 0.67. `ToInt` holds a huge share to the largest int, so it still
    // ends at 1.
    return static_cast<float>(CheckValid_Int((share * Hundredths).ToInt(), 0, Hundredths)) / Hundredths;
}

} // namespace tuskhold::Common
