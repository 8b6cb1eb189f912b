/*
 * Drives the tutorial by asking its scene objects where a tap is wanted and tapping there, frame
 * by frame. `WantedTap` reads the theater, `Move` turns its answer into input, and `PlayUntil`
 * repeats `Move` until a condition holds.
 */
#include "harness/Opening.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "tutorial/Finger.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/TutorialTheater.h"

namespace tuskhold {
namespace {

const std::string& StepNow() {
    return TutorialSystem::Instance().CurrStep().Step;
}

// Null when there is no theater, no such object, or one that is hidden itself or through a parent,
// so callers treat a hidden object as absent.
SceneObject* OnTheater(std::string_view path) {
    const auto* theater = TheScene().FindComponent<TutorialTheater>();
    SceneObject* found = theater != nullptr ? theater->Object().Find(path) : nullptr;
    return found != nullptr && found->IsActiveInHierarchy() ? found : nullptr;
}

void PlayUntil(Game& game, const std::function<bool()>& isThere, double frameSeconds) {
    constexpr double Patience = 120;
    // Counts game time, not real time: at 1/60 second a frame, it gives up after about 7200
    // frames.
    for (double spent = 0; !isThere(); spent += frameSeconds) {
        if (spent > Patience) {
            throw Error("The opening is stuck at the step \"{}\"", StepNow());
        }
        Opening::Move(game, frameSeconds);
    }
}

} // namespace

std::optional<Vec2> Opening::HandPoint() {
    SceneObject* finger = OnTheater("Finger");
    if (finger == nullptr || finger->Require<Animator>().CurrentState() != "Tap") {
        return std::nullopt;
    }
    return Spot(*finger->Find("Tip")).pixel;
}

// A visible arrow wins over the hand.
std::optional<Vec2> Opening::WantedTap() {
    const SceneObject* arrow = OnTheater("//Arrow");
    return arrow != nullptr ? Spot(*arrow).pixel : HandPoint();
}

bool Opening::IsOver() {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    return tutorial.IsUnforce() && !tutorial.IsTeaching();
}

bool Opening::AwaitTap(Game& game) {
    game.WaitFor([] { return WantedTap() || IsOver(); });
    // Asks again because the wait ends for either reason; if both hold, the opening counts as
    // over.
    return !IsOver();
}

void Opening::Move(Game& game, double frameSeconds) {
    if (const std::optional<Vec2> pixel = WantedTap()) {
        // Press and release are both queued ahead of the step, so one frame takes in the whole
        // tap.
        TheInput().Push(InputEvent::Down(*pixel, InputEvent::Mouse));
        TheInput().Push(InputEvent::Up(*pixel, InputEvent::Mouse));
    }
    game.Step(frameSeconds);
}

void Opening::PlayTo(Game& game, std::string_view step) {
    PlayUntil(game, [step] { return StepNow() == step; }, Game::FrameSeconds);
}

void Opening::Play(Game& game, double frameSeconds) {
    PlayUntil(game, IsOver, frameSeconds);
}

} // namespace tuskhold
