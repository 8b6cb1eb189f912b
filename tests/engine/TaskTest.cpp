/*
 * Checks when coroutine tasks resume, stop and fail, and how states and tweens cope with being
 * replaced from inside their own callbacks. StartTask runs a body at once up to its first wait,
 * and later steps happen inside the game's frames. Most tests therefore start something, run
 * frames and compare the order of the notes in `heard`.
 */
#include "engine/tasks/Task.h"

#include "engine/core/Error.h"
#include "engine/core/StateContext.h"
#include "engine/tween/Tween.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::ElementsAre;

class Tasks : public testing::Test {
protected:
    // The text is taken by value so that it is kept in the coroutine's own frame; a reference
    // could dangle by the time the task resumes.
    Task Note(std::string what, Wait wait) {
        co_await wait;
        heard.push_back(what);
    }

    Task CancelItself(std::string what) {
        // This wait lets StartTask return and fill `handle` first; without it the Dispose below
        // would act on an empty handle.
        co_await NextFrame();
        handle.Dispose();
        // Enough new tasks to move the scheduler's list while this one is in mid-step.
        for (int started = 0; started < 100; ++started) {
            After(NextFrame(), {});
        }
        // The step runs on to this wait after the Dispose, but is not resumed from it, so the text
        // is never noted.
        co_await Note(what, NextFrame());
    }

    Task EndAtOnce() {
        heard.emplace_back("ran");
        co_return;
    }

    Task Tick(double seconds) {
        while (true) {
            co_await Seconds(seconds);
            heard.emplace_back("tick");
        }
    }

    static Task Throw() {
        // Puts the throw into a later frame, so that it comes out of Step and not out of
        // StartTask.
        co_await NextFrame();
        throw Error("broken");
    }

    static Task AwaitThrow() { co_await Throw(); }

    Game game{{.scene = ""}};
    std::vector<std::string> heard;
    TaskHandle handle;
};

TEST_F(Tasks, OneMayEndInsideItsStart) {
    handle = StartTask(EndAtOnce());
    EXPECT_THAT(heard, ElementsAre("ran"));
    EXPECT_FALSE(handle.IsRunning());
    game.Step();
    // Disposing of a task that has already ended must do nothing.
    handle.Dispose();
}

TEST_F(Tasks, OneThatCancelsItselfFinishesItsStepAndNoMore) {
    handle = StartTask(CancelItself("a text too long to be stored inside the string"));
    game.RunFrames(3);
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(Tasks, ResumeAtTheirPointOfTheFrameAndThenInOrderOfStarting) {
    StartTask(Note("end", EndOfFrame()));
    StartTask(Note("first", NextFrame()));
    StartTask(Note("second", Seconds(0.01)));
    After(FixedStep(), [this] {
        heard.emplace_back("fixed");
        StartTask(Note("next frame", NextFrame()));
    });
    game.Step(0.02);
    // "next frame" is missing because a task started during the fixed step waits for the following
    // frame, not the rest of this one. "end" comes last although it was started first.
    EXPECT_THAT(heard, ElementsAre("fixed", "first", "second", "end"));
}

TEST_F(Tasks, RepeatedWaitsCountScaledTimeWithoutDrift) {
    StartTask(Tick(0.1));
    App().SetTimeScale(2);
    game.Run(1, 1.0 / 45);
    // One second at scale 2 is 2 scaled seconds, which holds 20 waits of 0.1. A frame covers about
    // 0.044, so if a wait began anew at the frame that ended it, each would take 3 frames and 45
    // frames would give 15.
    EXPECT_EQ(heard.size(), 20U);
}

TEST_F(Tasks, AFailureLeavesThroughTheFrame) {
    StartTask(AwaitThrow());
    EXPECT_THROW(game.Step(), Error);
    // The failed task is gone, so the next frame runs normally.
    game.Step();
}

TEST(StateContext, AStateThatReplacesItselfKeepsRunning) {
    struct State {
        void StateStart() {
            if (name != "last") {
                context.SetState(std::make_unique<State>(State{context, heard, "last"}));
            }
            // By now this state may have been replaced, yet it still reads its own members, so the
            // context must keep it alive until StateStart returns.
            heard.push_back(name + " started");
        }
        void StateEnd() { heard.push_back(name + " ended"); }

        StateContext<State>& context;
        std::vector<std::string>& heard;
        std::string name;
    };
    Game game({.scene = ""});
    StateContext<State> context;
    std::vector<std::string> heard;
    context.SetState(std::make_unique<State>(State{context, heard, "first"}));
    EXPECT_THAT(heard, ElementsAre("first ended", "last started", "first started"));
    EXPECT_EQ(context.Current()->name, "last");
}

TEST(Tweens, OneKilledFromACompletionNeverCompletes) {
    Game game({.scene = ""});
    SceneObject& object = TheScene().Create("Mover");
    std::vector<std::string> heard;
    Tweens::Move(object, Tweens::eAxis::X, 114.3F, 1).OnComplete([&] {
        heard.emplace_back("first");
        // The Y tween is due in this same frame, and killing it must stop both its completion and
        // its final value. The new tween of length 0 completes in the next frame, not at once.
        Tweens::KillAll(object);
        Tweens::Scale(object, Vec3(2), 0).OnComplete([&] { heard.emplace_back("follower"); });
    });
    Tweens::Move(object, Tweens::eAxis::Y, 5, 1).OnComplete([&] { heard.emplace_back("killed"); });

    game.Run(1);
    EXPECT_THAT(heard, ElementsAre("first"));
    EXPECT_EQ(object.Position().x, 114.3F);
    EXPECT_LT(object.Position().y, 5);
    game.Step();
    EXPECT_THAT(heard, ElementsAre("first", "follower"));
}

TEST(Tweens, ARedirectedOneArrivesOnTime) {
    Game game({.scene = ""});
    SceneObject& object = TheScene().Create("Mover");
    Tween tween = Tweens::Move(object, {10, 0, 0}, 1).SetEase(eEase::Linear);
    game.Run(0.5);
    // The new path gets the remaining half second: after 0.25 s it is halfway, at y = 4, and it
    // arrives when the original second is over.
    tween.Redirect(object.Position(), {5, 8, 0});
    game.Run(0.25);
    EXPECT_NEAR(object.Position().y, 4, 1e-3);
    game.Run(0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(object.Position(), Vec3(5, 8, 0));
}

} // namespace
} // namespace tuskhold
