/*
 * Drives the camp camera with fingers, mouse and wheel, and checks where its follow target and its
 * size end up. Input goes through the running game, so drags, pinches, glides, popups and the
 * tutorial act on the same camera state. Expected positions come from one formula that turns
 * shares of the screen into a move over the ground. Several tests end with a short pan, to show
 * that a finger kept down through an interruption causes no jump.
 */
#include "engine/camera/Camera.h"

#include "simulation/Camp.h"
#include "simulation/camera/CameraDrag.h"
#include "tutorial/TutorialSystem.h"
#include "ui/effects/FlyObject.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

constexpr int Finger = 0;
constexpr int OtherFinger = 1;

MATCHER_P(IsNear, place, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, place) < 0.01F;
}

class CampCamera : public testing::Test {
protected:
    // The body runs after the camp member is built, so the game system is there to be moved.
    CampCamera() { GameSystem::Instance().CameraMove({-60, 0, -40}); }

    static Vec3 Target() { return Camera::Main()->FollowTarget()->Position(); }
    static float Size() { return Camera::Main()->OrthographicSize(); }

    /// Where a drag by these shares of the screen takes the target, at the default size or closer.
    static Vec3 Panned(const Vec3& from, float right, float up) {
        // The target moves against the drag, as if the finger held the ground. A full width is
        // worth 50 units and a full height 100, turned by the view's angle.
        return from - Euler({0, -130, 0}) * Vec3(right * 50, 0, up * 100);
    }

    /// Moves the finger, which is down at `from`, by a tenth of the screen's width and expects no more than that pan.
    void ExpectToPanOnFrom(Vec2 from) {
        const Vec3 before = Target();
        camp.Step();
        camp.Send(InputEvent::Move(from + Vec2(27, 0), Finger));
        // The screen is 540 wide, so 54 pixels are the tenth. A drag still measured from an older
        // position would add its distance and miss the tolerance.
        camp.Send(InputEvent::Move(from + Vec2(54, 0), Finger));
        EXPECT_THAT(Target(), IsNear(Panned(before, 0.1F, 0)));
    }

    Camp camp;
    const Vec2 middle = Game::ScreenCenter();
};

TEST_F(CampCamera, AFingerAndTheMousePanAlikeAndStopAtTheEdge) {
    for (const int pointer : {Finger, InputEvent::Mouse}) {
        const Vec3 start = Target();
        // 135 of 540 pixels to the right is 0.25, and 96 of 960 downwards is -0.1. The mouse
        // starts where the finger's drag left the target.
        camp.Drag(middle, middle + Vec2(135, -96), 0.25, pointer);
        EXPECT_THAT(Target(), IsNear(Panned(start, 0.25F, -0.1F)));
    }
    for (int drags = 0; drags < 12; ++drags) {
        camp.Drag(middle, middle + Vec2(0, 300));
    }
    EXPECT_EQ(Target(), Vec3(275, 0, 235));
}

TEST_F(CampCamera, TheMouseKeepsItsDragWhenANewCoinIsMade) {
    const Vec3 start = Target();
    camp.Send(InputEvent::Down(middle, InputEvent::Mouse));
    camp.Send(InputEvent::Move(middle + Vec2(27, 0), InputEvent::Mouse));
    // The coin is made between two moves of one drag. The whole 54 pixels must still count from
    // the press.
    FlyCoin::Send(1, Vec3(0));
    camp.RunFrames(2);
    camp.Send(InputEvent::Move(middle + Vec2(54, 0), InputEvent::Mouse));
    EXPECT_THAT(Target(), IsNear(Panned(start, 0.1F, 0)));
}

TEST_F(CampCamera, PanningIsFasterOnlyBeyondTheDefaultSize) {
    // The default size is 40, so 60 pans 60 / 40 = 1.5 times as far, while 20 keeps the rate of 1
    // and doesn't slow down.
    for (const auto& [size, rate] : {std::pair(60.0F, 1.5F), std::pair(20.0F, 1.0F)}) {
        Camera::Main()->SetOrthographicSize(size);
        const Vec3 start = Target();
        camp.Drag(middle, middle + Vec2(108, 0));
        EXPECT_THAT(Target(), IsNear(Panned(start, 0.2F * rate, 0)));
    }
}

TEST_F(CampCamera, APinchAndEveryNotchOfTheWheelZoomWithinTheLimits) {
    const Vec3 start = Target();
    // Doubling the distance between the fingers halves the size from 40 to 20, and the listener's
    // height is half the size.
    camp.Pinch(middle, 200, 400);
    EXPECT_NEAR(Size(), 20, 0.01);
    EXPECT_NEAR(Game::Find("//TestListener").Position().y, 10, 0.01);
    // Ten times the distance would give a size of 2, but 10 is the lower limit.
    camp.Pinch(middle, 40, 400);
    EXPECT_EQ(Size(), 10);
    EXPECT_EQ(Target(), start);

    camp.Wheel(middle, -1);
    // More frames than the notch needs, so a notch that counted again in each frame would show.
    camp.RunFrames(3);
    EXPECT_EQ(Size(), 10 + 10 * Input::WheelAxisPerNotch);
    camp.Wheel(middle, -100);
    EXPECT_EQ(Size(), 75);
}

TEST_F(CampCamera, TheFingerThatIsLeftAfterAPinchPansFromWhereItIs) {
    camp.Send(InputEvent::Down(middle, Finger));
    camp.Send(InputEvent::Down(middle + Vec2(50, 0), OtherFinger));
    // The first finger moves while two are down, so this belongs to the pinch and must not be made
    // up for as a pan later.
    camp.Send(InputEvent::Move(middle - Vec2(150, 0), Finger));
    camp.Send(InputEvent::Up(middle + Vec2(50, 0), OtherFinger));
    ExpectToPanOnFrom(middle - Vec2(150, 0));
}

TEST_F(CampCamera, AFingerIsIgnoredDuringAGlideAndThenPansFromWhereItIs) {
    camp.Send(InputEvent::Down(middle, Finger));
    camp.Send(InputEvent::Move(middle + Vec2(30, 0), Finger));
    const Vec3 goal{-20, 0, -60};
    GameSystem::Instance().Camera_Follow_AutoSize(goal, 30);
    // Comes while the first glide is still under way and must not replace it: the size ends at 30,
    // with the first goal in the middle of the screen.
    GameSystem::Instance().Camera_Follow_AutoSize({0, 0, 0}, 75);
    camp.Send(InputEvent::Move(middle + Vec2(-200, 200), Finger));
    camp.Run(1);
    EXPECT_EQ(Size(), 30);
    EXPECT_LT(glm::distance(Camera::Main()->WorldToScreen(goal), middle), 0.1F);
    ExpectToPanOnFrom(middle + Vec2(-200, 200));
}

TEST_F(CampCamera, ItStandsStillBehindPopupsAndDuringTheOpening) {
    const Vec3 start = Target();
    camp.Send(InputEvent::Down(middle, Finger));
    GameSystem::Instance().SwitchObserver(true);
    camp.Send(InputEvent::Move(middle + Vec2(0, 200), Finger));
    camp.Send(InputEvent::Move(middle + Vec2(0, 300), Finger));
    EXPECT_EQ(Target(), start);
    GameSystem::Instance().SwitchObserver(false);
    // The 300 pixels moved behind the popup are dropped, and the same finger pans on without a new
    // press.
    ExpectToPanOnFrom(middle + Vec2(0, 300));

    TutorialSystem::Instance().Initialize(eFeatureTip::None);
    GameSystem::Instance().Camera_Idle();
    camp.Wheel(middle, 1);
    EXPECT_EQ(Size(), 40);
}

} // namespace
} // namespace tuskhold
