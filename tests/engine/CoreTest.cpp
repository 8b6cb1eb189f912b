/*
 * Checks small building blocks of the engine one by one: observer lists, enumeration names, curves
 * and rotations. The tests share no state and need no running game.
 */
#include "engine/core/Curve.h"
#include "engine/core/Names.h"
#include "engine/core/Observers.h"

#include <gmock/gmock.h>

#include <span>

namespace tuskhold {
namespace {

enum class eSparse { First1 = 1, Far = 20 };

TEST(Observers, MayBeChangedWhileTheyAreNotified) {
    std::array<int, 4> numbers{0, 1, 2, 3};
    Observers<int> observers;
    for (int& number : std::span(numbers).first(3)) {
        EXPECT_TRUE(observers.Add(number));
    }
    EXPECT_FALSE(observers.Add(numbers[0]));

    std::vector<int> heard;
    // The list is changed from inside its own notification. While 0 is told, 1 is removed before
    // its turn and 3 is added, so 2 comes next and 3 has to wait for the following round.
    observers.Notify([&](int& number) {
        heard.push_back(number);
        observers.Remove(number);
        observers.Remove(numbers[1]);
        observers.Add(numbers[3]);
    });
    EXPECT_THAT(heard, testing::ElementsAre(0, 2));

    heard.clear();
    observers.Notify([&](int number) { heard.push_back(number); });
    EXPECT_THAT(heard, testing::ElementsAre(3));
}

TEST(Names, KnowTheMembersOfAnEnumerationAndNothingElse) {
    EXPECT_EQ(EnumName(eSparse::First1), "First1");
    EXPECT_EQ(EnumName(static_cast<eSparse>(2)), "");
    EXPECT_EQ(EnumName(static_cast<eSparse>(-1)), "");
    EXPECT_EQ(EnumFromName<eSparse>("Far"), eSparse::Far);
    EXPECT_EQ(EnumFromName<eSparse>(""), std::nullopt);
    EXPECT_EQ(TypeName<Curve>(), "Curve");
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    // The curve climbs to its highest key, 1.1, and falls back to 1. A smooth curve could swing
    // above that key, so the samples allow just 0.0001 more.
    const Curve curve({{0, 0}, {0.1F, 0.9F}, {0.6F, 1.1F}, {1, 1}});
    EXPECT_FLOAT_EQ(curve.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1F), 0.9F);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    for (int step = 0; step <= 100; ++step) {
        EXPECT_LE(curve.Evaluate(step / 100.0F), 1.1001F);
    }
}

TEST(Math, RotationsAreLeftHandedAndAgreeWithOneAnother) {
    EXPECT_TRUE(IsSamePlace(Euler({0, 90, 0}) * AxisForward, AxisRight));
    const Vec3 view = Euler({33.5F, -130, 0}) * AxisForward;
    EXPECT_LT(view.y, 0);
    // Comparing the up axes catches a roll that equal forward axes would hide.
    EXPECT_TRUE(IsSamePlace(LookRotation(view) * AxisUp, Euler({33.5F, -130, 0}) * AxisUp));
}

} // namespace
} // namespace tuskhold
