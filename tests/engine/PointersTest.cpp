/*
 * Plays synthetic input against a small stage and checks which widget or collider hears it, and in
 * what order. The fixture builds the stage and runs one frame before a test body starts. From
 * there a test either calls Listen, whose handlers stay for the rest of the test and append to
 * `heard`, or TapMiddle, which subscribes for a single tap and returns the name it reached. Push
 * merely queues an event, while Send also runs a frame, so the choice between them decides which
 * events share a frame.
 */
#include "engine/camera/Camera.h"
#include "engine/input/PointerRelay.h"
#include "engine/input/WorldRaycaster.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Group.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Hut shares layer 8 with the raycaster's mask, so it can be reached through the middle of the
// screen once Buy lets the tap pass. Front comes before Hud in the tree but has its own sorting
// layer, which the sorting test relies on. Hidden has to stay outside the cropped area of List,
// and Row inside it.
constexpr const char* Stage = R"(
children:
  Camera: {position: [0, 0, -100], Camera: {size: 40}, WorldRaycaster: {layers: [8]}}
  Hut: {layer: 8, BoxCollider: {size: 60}}
  Front:
    Rect:
    Canvas: {sortingLayer: Tutorial, reference: [1440, 1920]}
  Hud:
    Rect:
    Canvas: {sortingLayer: Info}
    Group:
    children:
      Buy: {Rect: {size: 200}, Button: }
      List:
        Rect: {anchor: Bottom, size: 600}
        ScrollView: {content: Content}
        children:
          Content:
            Rect: {anchor: TopEdge, height: 2000}
            children:
              Row: {Rect: {anchor: Top, size: 500}}
              Hidden: {Rect: {anchor: Top, at: [0, 200], size: 200}}
)";

class PointersTest : public testing::Test {
protected:
    PointersTest() {
        Game::Build(Stage);
        game.Step();
    }

    /// Notes every pointer event of an object in `heard`.
    void Listen(const std::string& name) {
        PointerRelay& relay = PointerRelay::Of(Game::Find("//" + name));
        // The inner handler keeps the bare pointer, which is fine for string literals because they
        // outlive the fixture. A temporary string passed here would dangle.
        const auto note = [this](const char* what) {
            return [this, what](const PointerEvent&) { heard.push_back(what); };
        };
        relay.entered.Add(note("enter"));
        relay.pressed.Add(note("press"));
        relay.released.Add(note("release"));
        relay.tapped.Add(note("tap"));
        relay.exited.Add(note("exit"));
    }

    /// The name of what a tap in the middle of the screen reaches.
    std::string TapMiddle() {
        std::string reached;
        std::vector<std::pair<PointerRelay*, int>> tickets;
        // Both objects are listened to at once, so a result of "Buy" also proves that Hut heard
        // nothing; a tap reaching both would give both names.
        for (const char* name : {"Hut", "Buy"}) {
            PointerRelay& relay = PointerRelay::Of(Game::Find(std::string("//") + name));
            tickets.emplace_back(&relay, relay.tapped.Add([&reached, name](const PointerEvent&) { reached += name; }));
        }
        game.Tap(Game::ScreenCenter());
        // The handlers hold a reference to the local `reached`, so they must be gone before it is.
        // Left in place, they would also write to it on the next call.
        for (const auto& [relay, ticket] : tickets) {
            relay->tapped.Remove(ticket);
        }
        return reached;
    }

    Game game{{.scene = ""}};
    std::vector<std::string> heard;
};

TEST_F(PointersTest, ATouchWithinOneFrameStillComesInOrder) {
    Listen("Buy");
    TheInput().Push(InputEvent::Down(Game::ScreenCenter(), 3));
    game.Send(InputEvent::Up(Game::ScreenCenter(), 3));
    // The closing exit belongs to a touch with an id, which stops pointing at anything once
    // lifted. Presses sent without an id stay over the widget and end without it.
    EXPECT_THAT(heard, ElementsAre("enter", "press", "release", "tap", "exit"));
    EXPECT_TRUE(TheInput().AnyKeyWentDown());
    EXPECT_THAT(TheInput().Touches(), IsEmpty());
}

TEST_F(PointersTest, APressFollowsItsWidgetToAnotherCanvas) {
    Listen("Buy");
    game.Send(InputEvent::Down(Game::ScreenCenter()));
    // The frame after the move lets the new canvas take effect while the press is still held. The
    // release must then go to the pressed widget, wherever it now hangs.
    Game::Find("//Buy").SetParent(&Game::Find("//Front"));
    game.Step();
    game.Send(InputEvent::Up(Game::ScreenCenter()));
    EXPECT_THAT(heard, ElementsAre("enter", "press", "release", "tap"));
}

TEST_F(PointersTest, AWidgetHiddenUnderAPressIsReleasedButNotTapped) {
    Listen("Buy");
    game.Send(InputEvent::Down(Game::ScreenCenter()));
    Game::Find("//Buy").SetActive(false);
    game.Step();
    game.Send(InputEvent::Up(Game::ScreenCenter()));
    // The exit comes first because the widget is gone from under the pointer before the Up
    // arrives. The release still has to be told, so that a pressed look can end.
    EXPECT_THAT(heard, ElementsAre("enter", "press", "exit", "release"));
}

TEST_F(PointersTest, AWidgetDestroyedUnderAPressIsForgotten) {
    Listen("Buy");
    game.Send(InputEvent::Down(Game::ScreenCenter()));
    // Destroying the parent takes Buy with it, so the later Up has no receiver and nothing may
    // follow the press.
    TheScene().Destroy(Game::Find("//Hud"));
    game.Step();
    game.Send(InputEvent::Up(Game::ScreenCenter()));
    EXPECT_THAT(heard, ElementsAre("enter", "press"));
}

TEST_F(PointersTest, ACancelledPressTapsNothing) {
    Listen("Buy");
    game.Send(InputEvent::Down(Game::ScreenCenter()));
    game.Send(InputEvent::Cancel());
    EXPECT_THAT(heard, ElementsAre("enter", "press", "exit", "release"));
    EXPECT_FALSE(Game::Find<Button>("//Buy").IsPressed());
}

TEST_F(PointersTest, ADragCancelsTheTapAndAWobbleDoesNot) {
    Listen("Row");
    const Vec2 row = Spot("//Row").pixel;
    game.Drag(row, row + Vec2(0, 5));
    // The exchange empties `heard`, so the second drag is judged alone. Moving 5 pixels still
    // counts as a tap; moving 60 does not.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("enter", "press", "release", "tap"));
    game.Drag(row, row + Vec2(0, 60));
    // No enter is noted, as the pointer was still over Row after the first drag.
    EXPECT_THAT(heard, ElementsAre("press", "release"));
}

TEST_F(PointersTest, WhatIsCroppedAwayTakesNoTaps) {
    Listen("Hidden");
    game.Tap("//Hidden");
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(PointersTest, TheInterfaceBlocksTheWorldOnlyWhileItIsThere) {
    EXPECT_EQ(TapMiddle(), "Buy");

    Game::Find<Group>("//Hud").SetAlpha(0);
    EXPECT_EQ(TapMiddle(), "Hut");
    // The alpha is restored so that the next result depends on the canvas switch alone.
    Game::Find<Group>("//Hud").SetAlpha(1);

    Game::Find<Canvas>("//Hud").SetCatchesTaps(false);
    EXPECT_EQ(TapMiddle(), "Hut");
    // Layer 9 leaves out Hut's layer 8, and the canvas still catches nothing, so the tap reaches
    // neither.
    Game::Find<WorldRaycaster>("//Camera").SetEventMask(MaskOf(9));
    EXPECT_EQ(TapMiddle(), "");
}

TEST_F(PointersTest, TheHigherSortingLayerWinsWhateverTheOrderOfTheTree) {
    // Front is not listened to, so an empty result means that it swallowed the tap ahead of Buy.
    Game::Find<Rect>("//Front").SetTakesTaps(true);
    EXPECT_EQ(TapMiddle(), "");

    auto& nested = Game::Find("//Buy").Add<Canvas>();
    nested.SetSortingLayer(eSortingLayer::Overlay);
    EXPECT_EQ(TapMiddle(), "Buy");
    // Without its own canvas Buy falls back under Hud's, which sorts behind Front.
    nested.SetEnabled(false);
    EXPECT_EQ(TapMiddle(), "");
}

TEST_F(PointersTest, TouchesKeepTheirOrderAndTellTheirPhase) {
    using enum Touch::ePhase;
    const auto touch = [](int id, Touch::ePhase phase) { return testing::FieldsAre(id, testing::_, phase); };
    game.Send(InputEvent::Down({10, 900}, 7));
    TheInput().Push(InputEvent::Down({20, 900}, 2));
    game.Send(InputEvent::Move({25, 900}, 2));
    // Order follows the time of the press, not the id, so 7 stands before 2. Touch 2 went down and
    // moved in the same frame, and Began wins over Moved.
    EXPECT_THAT(TheInput().Touches(), ElementsAre(touch(7, Resting), touch(2, Began)));
    EXPECT_TRUE(TheInput().IsTouchInUse());

    TheInput().Push(InputEvent::Up({10, 900}, 7));
    game.Send(InputEvent::Move({30, 900}, 2));
    EXPECT_THAT(TheInput().Touches(), ElementsAre(touch(2, Moved)));

    game.Wheel({10, 900}, 2);
    // The wheel switches this off although touch 2 was not lifted.
    EXPECT_FALSE(TheInput().IsTouchInUse());
    EXPECT_EQ(TheInput().WheelAxis(), 2 * Input::WheelAxisPerNotch);
    game.Step();
    EXPECT_EQ(TheInput().WheelAxis(), 0);
}

} // namespace
} // namespace tuskhold
