/*
 * Tests buttons that repeat while held, list buttons that must tell a tap from a scroll, and texts
 * that fill themselves. Widgets are built from short descriptions in a Game with an empty scene.
 * For the repeating buttons, input is sent at set frames, and the times of the callbacks, counted
 * from the press, are compared with a schedule. The tolerance of 1.1 frames allows a callback to
 * land one frame early or late.
 */
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "foundation/player/PlayerPrefsSystem.h"
#include "harness/Game.h"
#include "ui/widgets/AutoClick.h"
#include "ui/widgets/ListButtons.h"
#include "ui/widgets/TextFillers.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

constexpr double Frame = Game::FrameSeconds;

// The members are built in this order and torn down in reverse: autoClick needs the button and the
// values its callback uses, so it stands last.
class AutoClickTest : public testing::Test {
protected:
    void Press() {
        // A sent event is taken up in the next frame, so the press counts from there.
        pressedAt = App().Time().now + Frame;
        game.Send(InputEvent::Down(Game::ScreenCenter()));
    }

    Game game{{.scene = ""}};
    SceneObject& canvas = Game::Build("{Rect: , Canvas: }");
    Button& button = Game::Build("template: Widget/PriceButton", &canvas).Require<Button>();
    double pressedAt = 0;
    std::vector<double> fires;
    bool canPay = true;
    AutoClick autoClick{button, SoundName::MoneyCost, [this] {
                            fires.push_back(App().Time().now - pressedAt);
                            if (!canPay) {
                                autoClick.ForceAutoClickStop();
                            }
                        }};
};

TEST_F(AutoClickTest, AHeldButtonFiresEverFasterAndSoundsEverLess) {
    Press();
    game.WaitFor([this] { return fires.size() == 6; });
    // The gaps shrink from 0.8 to 0.4 to 0.2 seconds and then to a single frame. Pointwise also
    // fails if the number of fires differs.
    EXPECT_THAT(fires, Pointwise(DoubleNear(1.1 * Frame), {0.0, 0.8, 1.2, 1.4, 1.4 + Frame, 1.4 + 2 * Frame}));
    EXPECT_EQ(game.sounds.Take().size(), 5U);

    // At one fire a frame, 11 frames bring 6 + 11 = 17 fires, and only three of the 11 sound.
    game.RunFrames(11);
    EXPECT_EQ(fires.size(), 17U);
    EXPECT_THAT(game.sounds.Take(), testing::ElementsAre("MoneyCost", "MoneyCost", "MoneyCost"));

    game.Send(InputEvent::Up(Game::ScreenCenter()));
    game.Run(1);
    EXPECT_EQ(fires.size(), 17U);
}

TEST_F(AutoClickTest, LeavingTheButtonPausesAndComingBackStartsSlowly) {
    Press();
    game.Send(InputEvent::Move({10, 10}));
    // Two frames are taken off for the move out and the move back, so the return lands 2.0 s after
    // the press. It fires at once and again 0.4 s later, not in every frame.
    game.Run(2 - 2 * Frame);
    game.Send(InputEvent::Move(Game::ScreenCenter()));
    game.Run(0.5);
    EXPECT_THAT(fires, Pointwise(DoubleNear(1.1 * Frame), {0.0, 2.0, 2.4}));
}

TEST_F(AutoClickTest, AFireThatFailsEndsThePressEvenIfItIsTheFirst) {
    canPay = false;
    game.Hold(button, 2);
    EXPECT_EQ(fires.size(), 1U);

    canPay = true;
    // Holding for a second gives fires at 0 and 0.8 s, so 1 + 2 = 3; the next would be due at 1.2
    // s.
    game.Hold(button, 1);
    EXPECT_EQ(fires.size(), 3U);

    autoClick.EnableButton(false);
    game.Hold(button, 1);
    EXPECT_EQ(fires.size(), 3U);
}

/// A canvas with a scroll list whose first row is a button "Buy" made from the template, over a tall rest.
std::string ListAround(std::string_view buttonTemplate) {
    // Doubled braces come out single. The rest of 2000 is longer than the list of 600, which
    // leaves something to scroll.
    return fmt::format(R"(
Rect:
Canvas:
children:
  List:
    template: Widget/ScrollList
    Rect: {{size: 600}}
    children:
      Content/Buy: {{template: {}}}
      Content/Rest: {{Rect: {{size: 2000}}}}
)",
                       buttonTemplate);
}

TEST(AutoClickPressTest, InAListFiresOnlyOnceItIsKnownToBeATapOrAHold) {
    struct Case {
        const char* name;
        bool isInList;
        double heldFor;
        float upBy; ///< In pixels, over the first fifth of a second.
        std::vector<double> fires;
    };
    // In a list the first fire waits: a tap fires on release, a hold after 0.3 s and again 0.8 s
    // later, at 1.1 s; the third, due at 1.5 s, is past the release. Alone, the press fires at
    // once, so even a drag counts one.
    for (const auto& [name, isInList, heldFor, upBy, expected] :
         {Case{"tap", true, 0.1, 0, {0.1 + Frame}}, Case{"hold", true, 1.25, 0, {0.3, 1.1}},
          Case{"drag", true, 1.25, 60, {}}, Case{"hold, alone", false, 1, 0, {0, 0.8}},
          Case{"drag, alone", false, 1, 60, {0}}}) {
        Game game({.scene = ""});
        Game::Build("Camera: {size: 48}");
        Game::Build(isInList ? ListAround("Widget/PriceButton")
                             : "{Rect: , Canvas: , children: {Buy: {template: Widget/PriceButton}}}");
        game.Step();
        double pressedAt = 0;
        std::vector<double> fires;
        const AutoClick autoClick{Game::Find<Button>("//Buy"), SoundName::MoneyCost,
                                  [&] { fires.push_back(App().Time().now - pressedAt); }};

        const Vec2 start = Spot("//Buy").pixel;
        pressedAt = App().Time().now + Frame;
        game.Send(InputEvent::Down(start));
        constexpr int Steps = 12;
        for (int step = 1; upBy > 0 && step <= Steps; ++step) {
            game.Send(InputEvent::Move(start + Vec2(0, upBy * static_cast<float>(step) / Steps)));
        }
        // The moves have used part of the time: 12 frames of 1/60 s are 0.2 s, so a drag of 1.25 s
        // has 1.05 s left.
        game.Run(heldFor - (upBy > 0 ? Steps * Frame : 0));
        game.Send(InputEvent::Up(start + Vec2(0, upBy)));
        EXPECT_THAT(fires, Pointwise(DoubleNear(1.1 * Frame), expected)) << name;
        if (isInList) {
            EXPECT_EQ(Game::Find<ScrollView>("//List").Offset() > 0, upBy > 0) << name;
        }
    }
}

TEST(ListButtonTest, OnlyADragThatHardlyScrollsIsATapAtEveryZoom) {
    struct Case {
        const char* name;
        float cameraSize;
        Vec2 way; ///< In pixels of a screen 960 high.
        int clicks;
    };
    // The limit lies between 4 and 12 pixels at camera size 10 as at 75, so it does not grow with
    // the zoom. A slip of 20 pixels to the side is forgiven, but one of 260 is not.
    for (const auto& [name, cameraSize, way, expected] :
         {Case{"still", 48, {0, 0}, 1}, Case{"slipped", 48, {20, 3}, 1}, Case{"scrolled", 48, {20, 20}, 0},
          Case{"off the side", 48, {260, 0}, 0}, Case{"slipped, closest", 10, {20, 4}, 1},
          Case{"nudged, closest", 10, {20, 12}, 0}, Case{"slipped, widest", 75, {20, 4}, 1},
          Case{"nudged, widest", 75, {20, 12}, 0}, Case{"nudged past the top", 48, {20, -15}, 0}}) {
        Game game({.scene = ""});
        Game::Build(fmt::format("Camera: {{size: {}}}", cameraSize));
        Game::Build(ListAround("Widget/ListButton"));
        game.Step();
        auto& button = Game::Find<Button_Brex>("//Buy");
        int clicks = 0;
        button.clicked.Add([&clicks] { ++clicks; });

        const Vec2 start = Spot(button).pixel;
        game.Send(InputEvent::Down(start));
        game.Send(InputEvent::Move(start + Vec2(way.x, 0)));
        game.Send(InputEvent::Move(start + way));
        // The button stays pressed through each of these moves, even off its side; the release
        // decides.
        EXPECT_TRUE(button.IsPressed()) << name;
        game.Send(InputEvent::Up(start + way));
        EXPECT_FALSE(button.IsPressed()) << name;
        EXPECT_EQ(clicks, expected) << name;
    }
}

TEST(TextFillersTest, TextsFillThemselvesWhenTheyStart) {
    Game game({.scene = "",
               .preferences = {{"NowLanguage", "JP"}},
               .assetFiles = {{"Table/LocalizationTable.json",
                               R"({"Hi": {"EN": "Hi", "ZH_TW": "", "ZH_CH": "", "JP": "や[r]あ"}})"}}});
    // A [r] in a table text becomes a line break, an unknown ID empties the text, and with
    // IsAutoAssign off the old text stays until LoadData is called.
    Game::Build(R"(
Rect:
Canvas:
UIStation: {AppVertion: v9}
children:
  Disable: {Rect: }
  Known: {Rect: , Text: , TextLocalization: {LocalizationID: Hi}}
  Unknown: {Rect: , Text: {text: old}, TextLocalization: {LocalizationID: Nothing}}
  Sdf: {Rect: , Text: , SdfTextLocalization: {LocalizationID: Hi}}
  Later: {Rect: , Text: {text: old}, SdfTextLocalization: {LocalizationID: Hi, IsAutoAssign: false}}
  Version: {Rect: , Text: , TextAppVersion: }
)");
    game.Step();
    const auto textOf = [](const char* path) { return Game::Find<Text>(path).GetText(); };
    EXPECT_EQ(textOf("//Known"), "や\nあ");
    EXPECT_EQ(textOf("//Unknown"), "");
    EXPECT_EQ(textOf("//Sdf"), "や\nあ");
    EXPECT_EQ(textOf("//Later"), "old");
    EXPECT_EQ(textOf("//Version"), "v9");

    Game::Find<SdfTextLocalization>("//Later").LoadData();
    EXPECT_EQ(textOf("//Later"), "や\nあ");
}

} // namespace
} // namespace tuskhold
