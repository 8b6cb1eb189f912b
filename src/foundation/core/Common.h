#pragma once

#include "engine/Application.h"
#include "engine/core/Color.h"
#include "engine/device/DateTime.h"
#include "engine/draw/SortingLayer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"
#include "foundation/core/BigAmount.h"

#include <initializer_list>
#include <ranges>
#include <string>
#include <vector>

namespace tuskhold {

class BoxCollider;
struct PointerEvent;

/// Two opposite corners of a box, as seen along z.
struct ColliderPoint {
    Vec3 LeftUp{0};
    Vec3 RightDown{0};
};

/// Small things that every part of the game needs.
namespace Common {

/// Sprites of the icon atlas.
inline constexpr std::string_view Coin = "Coin";
inline constexpr std::string_view Gem = "Gem";

/// Where flying icons are drawn while a popup is open, and otherwise.
inline constexpr eSortingLayer SortingLayer_FlyObject = eSortingLayer::FlyObject;
inline constexpr eSortingLayer SortingLayer_Loading = eSortingLayer::Loading;

inline constexpr int LAYER_ClickObject = 8;
inline constexpr int LAYER_Tutorial = 9;
inline constexpr LayerMask LAYERMASK_ClickObject = MaskOf(LAYER_ClickObject);
inline constexpr LayerMask LAYERMASK_Tutorial = MaskOf(LAYER_Tutorial);

/// A press that has moved further than this on the screen is a drag.
inline constexpr float MoveLimit = 20;

inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int MINUTES_PER_HOUR = 60;

/// The whole part of an amount in four digits and a unit: "1234", "12.34K", "1.000aa". Digits are cut, not rounded.
std::string BigNumberString(const BigAmount& amount);

/// The number and the unit of that text, from the amount's digits.
std::string BigNumberFix(std::string_view digits);
std::string BigNumberDigit(std::string_view digits);

/// "05s", "01m:05s" or "01h:02m".
std::string TimeStringHMS(int totalSecond);

/// "01:05" or "1:02:05".
std::string TimeString(int totalSecond);

/// Seven significant digits at most, without trailing zeros: "20", "15.38462", "1E+07".
std::string FloatString(float number);

/// How `Format` writes a value. An amount is written in full.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::floating_point<T>) {
        return FloatString(static_cast<float>(value));
    } else if constexpr (std::integral<T>) {
        return std::to_string(value);
    } else if constexpr (std::same_as<T, BigAmount>) {
        return value.ToString();
    } else {
        return std::string(value);
    }
}

/// Replaces "{0}", "{1}" and so on. Any other brace stays as it is, so no translation can make it fail.
std::string FillIn(std::string_view text, std::initializer_list<std::string> values);

template <class... Values>
std::string Format(std::string_view text, const Values&... values) {
    return FillIn(text, {ToText(values)...});
}

/// Runs `action`, which may be empty, after that much game time.
TaskHandle Timer(float second, std::function<void()> action);

/// The wall clock, as `Application::Clock` has it.
DateTime Now();

/// The lower bound applies first, then the upper one.
constexpr int CheckValid_Int(int num, int min, int max) {
    return std::min(std::max(num, min), max);
}

constexpr float CheckValid_Float(float num, float min, float max) {
    return std::min(std::max(num, min), max);
}

constexpr bool InRangeEqual(float num, float min, float max) {
    return min <= num && num <= max;
}

constexpr bool InRangeNoEqual(float num, float min, float max) {
    return min < num && num < max;
}

/// The list must not be empty.
template <std::ranges::random_access_range List>
auto RandomListElement(const List& list) {
    return list[App().Dice().Range(0, static_cast<int>(std::ssize(list)))];
}

template <std::ranges::random_access_range Array>
auto RandomArrayElement(const Array& array) {
    return RandomListElement(array);
}

template <class T>
void SwapData(T& first, T& second) {
    std::swap(first, second);
}

template <std::ranges::random_access_range List>
List& SwapList(List& list, int index1, int index2) {
    SwapData(list[index1], list[index2]);
    return list;
}

template <std::ranges::random_access_range Array>
Array& SwapArray(Array& array, int index1, int index2) {
    return SwapList(array, index1, index2);
}

/// Shuffles by trading the first element with a random one, once for each element. Not all orders are equally likely.
template <std::ranges::random_access_range List>
List& RandomSort(List& list) {
    const int count = static_cast<int>(std::ssize(list));
    for (int trade = 0; trade < count; ++trade) {
        SwapList(list, 0, App().Dice().Range(0, count));
    }
    return list;
}

/// Reads "RRGGBB" or "RRGGBBAA", and throws an `Error` for anything else.
Color HexToColor(std::string_view hex);

constexpr Color SetColorAlpha(const Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

/// Whether every bit of `value` is set in `flags`.
template <class Flags>
constexpr bool IsFlagTrue(Flags flags, Flags value) {
    return (flags & value) == value;
}

/// In the xy plane.
float Distance(const Vec3& from, const Vec3& to);

/// Whether a press has moved too far to count as a tap.
bool IsClickMoveOver(const PointerEvent& pointer);

/// A point of the curve from `p0` to `p2` that bends toward `p1`.
Vec3 CalculateCubicBezierPoint(float t, const Vec3& p0, const Vec3& p1, const Vec3& p2);

/// The ends of that curve's segments: without its start, with its end.
std::vector<Vec3> GetBeizerList(const Vec3& start, const Vec3& control, const Vec3& end, int segmentNum);

ColliderPoint MathColliderPoint(const Vec3& center, const Vec3& extents);

/// The same for the bounds of a collider in the world.
ColliderPoint MathColliderPoint(const BoxCollider& box);

/// A share from 0 to 1, cut to two decimals.
float BigAmountToFloatPercent(const BigAmount& share);

} // namespace Common

} // namespace tuskhold
