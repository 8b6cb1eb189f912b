/*
 * Checks the exact decimal amounts of the game and the helpers that shorten, format, convert and
 * time things. The tests are mostly tables of inputs and expected texts, chosen at the points
 * where the form of the output changes. The collider and timer tests also need a game without a
 * scene, one to hold an object and the other to let time pass.
 */
#include "foundation/core/Common.h"

#include "engine/colliders/BoxCollider.h"
#include "engine/core/Error.h"
#include "engine/input/PointerEvent.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::ElementsAre;

// Goes through text because these powers soon exceed what a built-in integer holds.
BigAmount TenToThe(std::size_t zeros) {
    return BigAmount::Parse("1" + std::string(zeros, '0'));
}

TEST(BigAmount, ReadsAndWritesDecimalTextExactly) {
    for (const char* text : {"0", "1500", "2.5", "-0.05", "123456789012345678901234567890.000000001"}) {
        EXPECT_EQ(BigAmount::Parse(text).ToString(), text);
    }
    // Text that isn't in shortest form is read, but written back without surplus zeros.
    EXPECT_EQ(BigAmount::Parse("010.50").ToString(), "10.5");
    EXPECT_THAT((BigAmount(1) / 3).ToString(), testing::StartsWith("0.33333333"));
    for (const char* text : {"", "-", ".", "1.", "1.2.3", "1e9", " 1", "1 000", "1/2", "0x10", "--1"}) {
        EXPECT_FALSE(BigAmount::TryParse(text)) << text;
    }
    EXPECT_THROW(BigAmount(1) / 0, Error);
}

TEST(BigAmount, TakesAFloatBySevenDigitsAndRoundsAsTold) {
    // The float sum may miss 1.3 by a trace. Keeping seven significant digits removes the trace,
    // so the product is exactly 130.
    EXPECT_EQ(BigAmount::FromFloat(1 + 10 * 0.01F * 3) * 100, 130);
    EXPECT_EQ(BigAmount::FromFloat(0.8F).ToString(), "0.8");
    // A float holds this number as 123456792, which seven digits turn into 123456800.
    EXPECT_EQ(BigAmount::FromFloat(123456789.0F), 123456800);
    EXPECT_EQ(BigAmount::Parse("2.5").Round(), 3);
    EXPECT_EQ(BigAmount::Parse("-2.5").Floor(), -3);
    // WholePart cuts towards zero, whereas Floor goes down to -3.
    EXPECT_EQ(BigAmount::Parse("-2.5").WholePart(), -2);
    EXPECT_EQ(TenToThe(30).ToInt(), std::numeric_limits<int>::max());
}

TEST(Common, ShortensAmountsToFourDigitsAndAUnit) {
    // Digits are cut and not rounded, so 1999999 stays below 2M. After Q the units are doubled
    // letters, each worth three zeros, so an alphabet spans 78: aa starts at 18, Aa at 96, AA at
    // 174 and aaa at 252. The three-letter units run through four alphabets, 312 zeros, before
    // aaaa at 564.
    const std::pair<BigAmount, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1234, "1234"},
        {12345, "12.34K"},
        {123456, "123.4K"},
        {1234567, "1.234M"},
        {1999999, "1.999M"},
        {99999999, "99.99M"},
        {TenToThe(9), "1.000B"},
        {TenToThe(12), "1.000T"},
        {TenToThe(15), "1.000Q"},
        {TenToThe(17), "100.0Q"},
        {TenToThe(18), "1.000aa"},
        {TenToThe(20), "100.0aa"},
        {TenToThe(21), "1.000bb"},
        {TenToThe(95), "100.0zz"},
        {TenToThe(96), "1.000Aa"},
        {TenToThe(174), "1.000AA"},
        {TenToThe(252), "1.000aaa"},
        {TenToThe(564), "1.000aaaa"},
        {BigAmount::Parse("999.75"), "999"},
        {-1234, "-1234"},
    };
    for (const auto& [amount, text] : cases) {
        EXPECT_EQ(Common::BigNumberString(amount), text);
    }
}

TEST(Common, WritesTimes) {
    // From an hour on the seconds are dropped, so 3725 shows as 1 h 2 min, and hours go on beyond
    // 24 without turning into days.
    const std::pair<int, const char*> cases[] = {
        {0, "00s"},        {5, "05s"},        {59, "59s"},        {60, "01m:00s"},    {65, "01m:05s"},
        {3599, "59m:59s"}, {3725, "01h:02m"}, {36000, "10h:00m"}, {90061, "25h:01m"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(Common::TimeStringHMS(seconds), text);
    }
    EXPECT_EQ(Common::TimeString(65), "01:05");
    EXPECT_EQ(Common::TimeString(3725), "1:02:05");
}

TEST(Common, FillsInTextsAndSurvivesStrayBraces) {
    EXPECT_EQ(Common::Format("{1} of {0}, {1}", 20, "five"), "five of 20, five");
    EXPECT_EQ(Common::Format("{0}s {1}s {2}s", 25 / 1.1F, 59.2F, 60.0F), "22.72727s 59.2s 60s");
    // With one argument, {1} has nothing to stand for and stays. The inserted "{0}" isn't filled
    // in again, which is why the text comes out as it went in.
    EXPECT_EQ(Common::Format("{ {1} {x} {0} {", "{0}"), "{ {1} {x} {0} {");
}

TEST(Common, MeasuresAndConverts) {
    EXPECT_EQ(Common::HexToColor("FF000080"), (Color{1, 0, 0, 128 / 255.0F}));
    EXPECT_EQ(Common::HexToColor("FF0000"), (Color{1, 0, 0, 1}));
    // (12, 16) is exactly 20 long, and that still counts as a click.
    EXPECT_FALSE(Common::IsClickMoveOver({.position = {12, 16}}));
    EXPECT_TRUE(Common::IsClickMoveOver({.position = {20.5F, 0}}));
    EXPECT_EQ(Common::CheckValid_Int(5, 10, 3), 3);
    // The share is cut to two decimals, not rounded to 0.13, and is capped at 1.
    EXPECT_EQ(Common::BigAmountToFloatPercent(BigAmount::Parse("0.129456")), 0.12F);
    EXPECT_EQ(Common::BigAmountToFloatPercent(7), 1);
    // A curve with one control point: at a quarter of the way y is 2 * 0.75 * 0.25 * 16 = 6. The
    // list leaves out the start and ends with the end point.
    EXPECT_THAT(Common::GetBeizerList({0, 0, 0}, {8, 16, 0}, {16, 0, 0}, 4),
                ElementsAre(Vec3(4, 6, 0), Vec3(8, 8, 0), Vec3(12, 6, 0), Vec3(16, 0, 0)));
}

TEST(Common, FindsTheCornersOfAColliderInTheWorld) {
    const Game game({.scene = ""});
    SceneObject& box = TheScene().Create("Box");
    box.SetPosition({10, 20, 30});
    box.SetLocalScale({4, 6, 8});
    const ColliderPoint corners = Common::MathColliderPoint(box.Add<BoxCollider>());
    // Half the scale on either side of the position gives x from 8 to 12 and y from 17 to 23,
    // while z stays at the centre.
    EXPECT_EQ(corners.LeftUp, Vec3(8, 23, 30));
    EXPECT_EQ(corners.RightDown, Vec3(12, 17, 30));
}

TEST(Common, TimerRunsOnceUnlessItIsDisposed) {
    Game game({.scene = ""});
    int runs = 0;
    // The returned handle is dropped at once, and the timer must run all the same.
    Common::Timer(1, [&runs] { runs += 1; });
    // Adds 10 so that a disposed timer that ran anyway would show apart from one that ran twice.
    Common::Timer(1, [&runs] { runs += 10; }).Dispose();
    Common::Timer(1, nullptr);
    game.Run(0.9);
    EXPECT_EQ(runs, 0);
    game.Run(2);
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace tuskhold
