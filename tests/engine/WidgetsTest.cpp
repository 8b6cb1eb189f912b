/*
 * Checks widgets by building them from YAML on a canvas, stepping the game so that their layout
 * settles, and reading where they end up. Places are compared in screen pixels, through the main
 * camera, or in canvas units, of which two make a pixel. Input tests drag, tap and wheel at screen
 * positions and then read the widget's state. The last test draws a picture and samples its
 * colours.
 */
#include "engine/camera/Camera.h"
#include "engine/draw/Bitmap.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using eKeep = SceneObject::eKeep;

// Takes a Vec3 as well as a Vec2, since z is dropped before the comparison.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is (" << arg.x << ", " << arg.y << ")";
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.1F;
}

/// A canvas at two units to the pixel, before a tilted camera.
class WidgetsTest : public testing::Test {
protected:
    template <class T = Rect>
    T& Add(const std::string& yaml) {
        SceneObject& object = Game::Build(yaml, &canvas);
        // The step lets anchors, columns and rows take effect before a test reads the widget.
        game.Step();
        return object.Require<T>();
    }

    // Goes from a share of the rectangle, with (0, 0) at the lower left and (1, 1) at the upper
    // right, through the world to a pixel. The result therefore depends on the canvas standing
    // rightly before the camera.
    static Vec2 PixelOf(const Rect& rect, Vec2 share) {
        return Camera::Main()->WorldToScreen(rect.Object().TransformPoint(Vec3(rect.Bounds().At(share), 0)));
    }

    Game game{{.scene = ""}};
    SceneObject& camera = Game::Build("{position: [200, 130, 90], rotation: [33.5, -130, 0], Camera: {size: 40}}");
    SceneObject& canvas = Game::Build("{Rect: , Canvas: }");
};

TEST_F(WidgetsTest, AnchorsFollowTheScreenAndTheCanvasFollowsAnyCamera) {
    const Rect& corner = Add("Rect: {anchor: TopRight, at: [-20, -40], size: 100}");
    const Rect& bar = Add("Rect: {anchor: BottomEdge, height: 100, inset: [10, 0, 30, 50]}");
    // The screen is 540 by 960 pixels, or 1080 by 1920 units. An offset of (-20, -40) units from
    // the top right gives (530, 940).
    EXPECT_THAT(PixelOf(corner, {1, 1}), IsAt(530, 940));
    // The insets are left, top, right and bottom: 10 and 50 units are 5 and 25 pixels, and 1080 -
    // 10 - 30 leaves a width of 1040.
    EXPECT_THAT(PixelOf(bar, {0, 0}), IsAt(5, 25));
    EXPECT_THAT(bar.Size(), IsAt(1040, 100));

    App().SetScreenSize({720, 960});
    TheScene().Destroy(camera);
    game.Step();
    Game::Build("{position: [0, 0, -5], Camera: {size: 10}}");
    game.Step();
    // The wider screen is 1440 units across, so the corner moves to 720 - 10 and the bar widens to
    // 1400. The new camera differs in place, angle and size, yet the scale stays two units to the
    // pixel.
    EXPECT_THAT(PixelOf(corner, {1, 1}), IsAt(710, 940));
    EXPECT_THAT(corner.ScreenCenter(), IsAt(685, 915));
    EXPECT_THAT(bar.Size(), IsAt(1400, 100));
}

TEST_F(WidgetsTest, ReparentingKeepsEitherThePlaceOnScreenOrTheAnchors) {
    Rect& panel = Add("Rect: {anchor: Bottom, size: [800, 600]}");
    auto& button = Game::Build("Rect: {anchor: TopEdge, at: [0, -20], height: 100}", &panel.Object()).Require<Rect>();

    // The camera has moved since the first canvas was placed.
    camera.SetPosition({150, 130, 60});
    SceneObject& overlay = Game::Build("{Rect: , Canvas: {reference: [1440, 1920]}}");
    // The button goes to a canvas of another reference size and back again. No step is taken
    // between the camera's move and the first SetParent, so the place to keep has to be right
    // without one.
    for (SceneObject* parent : {&overlay, &panel.Object()}) {
        button.Object().SetParent(parent, eKeep::World);
        game.Step();
        // The panel spans 140 to 940 units across and 0 to 600 up, and the button takes 480 to 580
        // of that height. Halved, this gives the corners (70, 240) and (470, 290).
        EXPECT_THAT(PixelOf(button, {0, 0}), IsAt(70, 240));
        EXPECT_THAT(PixelOf(button, {1, 1}), IsAt(470, 290));
    }

    // Keeping the local values applies the anchor to the canvas instead: the top edge lies 20
    // units below 1920, which is pixel 950. It is read without a step in between.
    button.Object().SetParent(&canvas, eKeep::Local);
    EXPECT_THAT(PixelOf(button, {1, 1}), IsAt(540, 950));
}

TEST_F(WidgetsTest, AWidgetMovedOrMirroredAsAnObjectIsTappedWhereItShows) {
    Rect& hand = Add("Rect: {size: 100, pivot: [0, 0], takesTaps: true}");
    hand.Object().SetLocalPosition({200, 0, 0});
    hand.Object().SetLocalRotation(Euler({0, 180, 0}));
    App().SetScreenSize({540, 1000});
    game.Step();
    EXPECT_THAT(hand.AnchoredPosition(), IsAt(200, 0));
    // Turned about its left edge, the hand reaches from 200 back to 100 units right of the centre.
    // Its middle is at (150, 50) units, so at pixel (270 + 75, 500 + 25).
    EXPECT_THAT(hand.ScreenCenter(), IsAt(345, 525));
    EXPECT_TRUE(Game::CanReach(hand.Object()));
}

TEST_F(WidgetsTest, AColumnClosesUpAndHugsItsActiveChildren) {
    const Rect& column = Add(R"(
Rect: {anchor: Top, size: [400, 0]}
Column: {spacing: 10, padding: 20, hug: true, stretch: true}
children:
  A: {Rect: {size: 100}}
  B: {Rect: {size: 60, pivot: 0}}
  C: {Rect: {size: 40}}
)");
    const Rect& last = Game::Find<Rect>("//C");
    // Heights 100 + 60 + 40, two gaps of 10 and padding of 20 at both ends make 260; stretched
    // children get 400 - 2 * 20 = 360.
    EXPECT_THAT(column.Size(), IsAt(400, 260));
    EXPECT_THAT(last.Size(), IsAt(360, 40));
    // A child's position is that of its pivot, here its lower left corner: 20 + 100 + 10 + 60 =
    // 190 below the top.
    EXPECT_THAT(Game::Find("//B").LocalPosition(), IsAt(-180, -190));

    Game::Find("//B").SetActive(false);
    game.Step();
    // The inactive child takes neither room nor a gap: 20 + 100 + 10 puts the top of C at 130 and
    // its centre at 150.
    EXPECT_THAT(last.Object().LocalPosition(), IsAt(0, -150));

    last.Object().SetSiblingIndex(0);
    game.Step();
    EXPECT_THAT(last.Object().LocalPosition(), IsAt(0, -40));

    Game::Find("//A").SetParent(&canvas);
    game.Step();
    EXPECT_THAT(column.Size(), IsAt(400, 80));
}

TEST_F(WidgetsTest, ARowStaysCentredAsItsTextGrows) {
    Add(R"(
Rect: {size: [600, 100]}
Row: {spacing: 10}
children:
  Icon: {Rect: {size: 50}}
  Sum: {Rect: {size: [0, 60]}, Text: {text: "1", hug: Width}}
)");
    auto& sum = Game::Find<Text>("//Sum");
    sum.SetText("1234567");
    game.Step();
    EXPECT_EQ(sum.Layout().size, 36);
    EXPECT_GT(sum.Area().Size().x, 120);
    // The icon, the gap and the text are w + 60 wide together. Half of that to the left, plus 25
    // to the icon's centre, is -(w + 10) / 2.
    EXPECT_THAT(Game::Find("//Icon").LocalPosition(), IsAt(-(sum.Area().Size().x + 10) / 2, 0));
}

TEST_F(WidgetsTest, AListIsFlungWheeledAndSpringsBack) {
    auto& list = Add<ScrollView>(R"(
Rect: {size: 1000}
ScrollView: {content: Content}
children:
  Content: {Rect: {anchor: TopEdge, height: 2500}}
)");
    const Vec2 middle = Game::ScreenCenter();
    game.Drag(middle, middle + Vec2(0, 100));
    const float released = list.Offset();
    // A drag of 100 pixels moves the content by 200 units; the fling goes on from there after the
    // release.
    EXPECT_NEAR(released, 200, 30);
    game.Run(2);
    const float rested = list.Offset();
    EXPECT_GT(rested, released + 100);
    game.Run(1);
    EXPECT_EQ(list.Offset(), rested);

    game.Wheel(middle, -100);
    game.Run(3);
    // Content of 2500 in a view of 1000 can scroll by 1500 at most, however far the wheel turns.
    EXPECT_NEAR(list.Offset(), 1500, 3);

    list.ScrollToTop();
    game.Drag(middle, middle - Vec2(0, 200));
    // Pulling by 400 units beyond the top moves the list by less than half of that, and it then
    // returns to exactly 0.
    EXPECT_THAT(list.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
    game.Run(1);
    EXPECT_EQ(list.Offset(), 0);
}

TEST_F(WidgetsTest, ControlsReportWhatThePlayerSets) {
    auto& slider = Add<Slider>("{template: Widget/SliderBar, Slider: {min: 1, max: 9, whole: true}}");
    std::vector<float> values;
    slider.changed.Add([&values](float value) { values.push_back(value); });
    game.Drag(slider, Vec2(539, 100), 0);
    slider.SetMax(7);
    // Pressing the middle of 1 to 9 gives 5, the drag ends at the maximum, and lowering the
    // maximum pulls the value down and reports that too.
    EXPECT_THAT(values, testing::ElementsAre(5, 9, 7));

    auto& toggle = Add<Toggle>("template: Widget/CheckBox");
    game.Tap(toggle);
    toggle.SetInteractable(false);
    // Were this tap still heeded, the box would be off again.
    game.Tap(toggle);
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(Game::Find("//Tick").IsActiveSelf());
}

TEST_F(WidgetsTest, ImagesAreFilledShadedCroppedAndFadedInThePicture) {
    Add(R"(
Rect: {anchor: TopLeft, size: [400, 200]}
Crop:
children:
  Bar: {Rect: {anchor: TopLeft, size: [1000, 100]}, Image: {fill: 0.5}, Gradient: {from: FF0000, to: 0000FF}}
  Veil: {Rect: {anchor: BottomEdge, height: 100}, Group: {alpha: 0.5}, Image: {fill: 0.25, fillFrom: Right}}
)");
    const Bitmap picture = game.Picture();
    const auto expectColor = [&picture](int x, int y, Vec3 color) {
        EXPECT_LT(glm::distance(Vec3(picture.At(x, y)), color), 4) << x << ", " << y;
    };
    // The bar is 500 pixels wide, so pixel 100 lies a fifth along from red to blue: 255 * 0.8 =
    // 204 and 255 * 0.2 = 51. Here y counts from the top.
    expectColor(100, 25, {204, 0, 51});
    // The filled half of the bar reaches to pixel 250, but the crop ends at 200.
    expectColor(220, 25, {0, 0, 0});
    expectColor(140, 75, {0, 0, 0});
    // A quarter of 200 pixels, filled from the right, begins at 150. White at half alpha over
    // black gives 128.
    expectColor(160, 75, {128, 128, 128});
}

} // namespace
} // namespace tuskhold
