/*
 * Draws one habit after another by weight and carries it out as input, pauses, clock changes and
 * restarts of the session. A temper chosen at the start sets how often the game is interrupted,
 * and a count of taps by path steers the aimed habits towards what was tapped least. Play breaks
 * the acts off at intervals for the checkups and ends with a restart. The choices come from the
 * session's dice, so an added or reordered draw changes the whole course of a seed.
 */
#include "soak/RandomPlayer.h"

#include "engine/camera/Camera.h"
#include "foundation/GameSystem.h"
#include "harness/Opening.h"
#include "soak/Checkups.h"
#include "soak/Sights.h"
#include "soak/Starts.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tuskhold::soak {
namespace {

constexpr double CheckupInterval = 120;
constexpr int CheckupsPerDrain = 10;

/// The more targets are compared, the more strictly the least tapped comes first.
constexpr std::size_t TargetsCompared = 3;
constexpr int MostPans = 20;

/// The camera size at which the camp keeps up with a drag. Closer than that, it outruns it.
constexpr float EvenPanSize = 40;

} // namespace

RandomPlayer::RandomPlayer(Session& played)
    : session(played), dice(played.dice), temper(dice.Pick(MembersOf<eTemper>())) {
    session.Note("temper", EnumName(temper));
}

void RandomPlayer::Play(double seconds) {
    while (session.Played() < seconds) {
        // The last stretch is cut to the time that is left: 300 seconds are checked at about 120,
        // 240 and 300.
        const double nextCheckup = std::min(session.Played() + CheckupInterval, seconds);
        while (session.Played() < nextCheckup) {
            Act();
        }
        RunCheckups();
    }
    if (Opening::IsOver()) {
        CheckShownBalances(session);
    }
    CheckRestart(session, {});
}

void RandomPlayer::RunCheckups() {
    session.Note("checked", "memory", session.memory.Check());
    if (Opening::IsOver()) {
        CheckNothingIsLocked(session);
        if (dice.OneIn(CheckupsPerDrain)) {
            CheckShownBalances(session);
        }
    }
}

int RandomPlayer::Unrest() const {
    // The opening is soon over, and has many steps to be cut off at.
    if (!Opening::IsOver()) {
        return 8;
    }
    // A calm player's 0 takes clock jumps, restarts and kills out of the draw, as PickByWeight
    // cannot land on a weight of 0.
    return temper == eTemper::Calm ? 0 : temper == eTemper::Restless ? 1 : 2;
}

void RandomPlayer::Act() {
    struct Habit {
        std::string_view name;
        void (RandomPlayer::*act)();
        int weight;
    };
    const bool isInPopup = UIStation::HaveAnyPopupOpen();
    const int unrest = Unrest();
    // Outside popups, after the opening, a restless player's weights add up to 818: a camp visit
    // comes in 350 of 818 acts and a kill in 1. With a popup open, the weight of a visit drops to
    // 10 and that of a widget tap rises from 150 to 400.
    const std::vector<Habit> habits{
        {"tap", &RandomPlayer::TapWidget, isInPopup ? 400 : 150},
        {"follow hand", &RandomPlayer::FollowHand, Opening::IsOver() ? 0 : 200},
        {"hold", &RandomPlayer::HoldWidget, 40},
        {"mash", &RandomPlayer::MashWidget, 40},
        {"two taps", &RandomPlayer::TapTwoAtOnce, 30},
        {"visit", &RandomPlayer::VisitCamp, isInPopup ? 10 : 350},
        {"stray tap", &RandomPlayer::TapAnywhere, 30},
        {"drag", &RandomPlayer::DragAnywhere, 50},
        {"pinch", &RandomPlayer::Pinch, 15},
        {"wheel", &RandomPlayer::Wheel, 25},
        {"back", &RandomPlayer::Back, 60},
        {"idle", &RandomPlayer::Idle, 10},
        {"pause", &RandomPlayer::Pause, 5 + unrest},
        {"cut press", &RandomPlayer::InterruptPress, 5},
        {"resize", &RandomPlayer::Resize, 1},
        {"clock jump", &RandomPlayer::JumpClock, 3 * unrest},
        {"restart", &RandomPlayer::Restart, 2 * unrest},
        {"kill", &RandomPlayer::Kill, unrest},
    };
    const Habit& habit = dice.PickByWeight(habits);
    session.Note("player", habit.name);
    (this->*habit.act)();

    // Often too short for a popup to finish its slide.
    session.Wait(dice.Range(0.0F, temper == eTemper::Frantic || dice.OneIn(3) ? 0.3F : 1.2F));
    session.ChangePace();
}

const SceneObject* RandomPlayer::ChooseWidget() {
    std::vector<const SceneObject*> widgets = Tappables::Find().widgets;
    // The order is shuffled because the search stops at three reachable widgets and would
    // otherwise compare the same first ones again and again.
    dice.Shuffle(widgets);
    std::vector<const SceneObject*> reachable;
    for (const SceneObject* widget : widgets) {
        if (reachable.size() < TargetsCompared && Game::CanReach(*widget)) {
            reachable.push_back(widget);
        }
    }
    return LeastTapped(reachable);
}

const SceneObject* RandomPlayer::LeastTapped(const std::vector<const SceneObject*>& choices) {
    // A path not seen before is entered with 0 and so is preferred. Among equals the first in the
    // list wins, which the callers' shuffling leaves to chance.
    const auto tapsOn = [this](const SceneObject* object) { return tapsByPath[object->Path()]; };
    return choices.empty() ? nullptr : std::ranges::min(choices, {}, tapsOn);
}

Vec2 RandomPlayer::Aim(const SceneObject& target) {
    const std::string path = target.Path();
    session.Note("player", "aimed", path);
    // Counted by path and not by object, so that the counts carry over a restart and objects with
    // the same path share one.
    ++tapsByPath[path];
    return Spot(target).pixel;
}

void RandomPlayer::TapWidget() {
    if (const SceneObject* widget = ChooseWidget()) {
        // With no time at all, the press and the release fall in one frame.
        session.Hold(Aim(*widget), dice.OneIn(4) ? 0 : 0.05, AnyPointer());
    }
}

void RandomPlayer::FollowHand() {
    if (const std::optional<Vec2> wanted = Opening::WantedTap()) {
        session.Hold(*wanted, 0.05, AnyPointer());
    }
}

void RandomPlayer::HoldWidget() {
    if (const SceneObject* widget = ChooseWidget()) {
        session.Hold(Aim(*widget), dice.Range(0.5F, 3.0F), AnyPointer());
    }
}

void RandomPlayer::MashWidget() {
    if (const SceneObject* widget = ChooseWidget()) {
        const Vec2 pixel = Aim(*widget);
        for (int taps = dice.Range(2, 6); taps > 0; --taps) {
            session.Hold(pixel, 0, AnyPointer());
        }
    }
}

void RandomPlayer::TapTwoAtOnce() {
    const SceneObject* widget = ChooseWidget();
    const Vec2 pixel = widget != nullptr ? Aim(*widget) : AnyPixel();
    // Pointer 2 stays down while the other act runs, which is Back, a tap on a widget or a stray
    // tap with a third of the chance each.
    session.Send(InputEvent::Down(pixel, 2));
    if (dice.OneIn(3)) {
        Back();
    } else if (dice.OneIn(2)) {
        TapWidget();
    } else {
        TapAnywhere();
    }
    session.Send(InputEvent::Up(pixel, 2));
}

void RandomPlayer::VisitCamp() {
    std::vector<const SceneObject*> choices = Tappables::Find().inCamp;
    dice.Shuffle(choices);
    choices.resize(std::min(choices.size(), TargetsCompared));
    if (const SceneObject* target = LeastTapped(choices)) {
        PanTo(*target);
        session.Hold(Aim(*target), 0.05, AnyPointer());
    }
}

void RandomPlayer::PanTo(const SceneObject& target) {
    const Camera& camera = GameSystem::Instance().CameraMain();
    for (int pans = 0; pans < MostPans && !Game::CanReach(target); ++pans) {
        const Vec2 middle = Game::ScreenCenter();
        // The drag goes the opposite way from the target. For one 400 pixels right of the middle
        // at camera size 20, the factor is 20 / 40 = 0.5 and the finger moves 200 pixels left.
        const Vec2 way = (middle - Spot(target).pixel) * std::min(camera.OrthographicSize() / EvenPanSize, 1.0F);
        const Vec3 before = camera.Object().Position();
        // Clamped so that the finger ends on the screen; a target farther off takes several drags.
        session.Drag(middle, middle + glm::clamp(way, -middle, middle), AnyPointer());
        if (camera.Object().Position() == before) {
            return;
        }
    }
}

void RandomPlayer::TapAnywhere() {
    session.Hold(AnyPixel(), dice.Range(0.0F, 0.2F), AnyPointer());
}

void RandomPlayer::DragAnywhere() {
    const Vec2 from = AnyPixel();
    // One drag in four moves by at most a fiftieth of the screen each way, near the line between a
    // tap and a drag.
    session.Drag(from, dice.OneIn(4) ? from + (AnyPixel() / 50.0F) : AnyPixel(), AnyPointer());
}

void RandomPlayer::Pinch() {
    // A reach of 0 puts both fingers on one pixel, so that the pinch starts or ends with no
    // distance between them.
    const auto anyReach = [this] { return dice.OneIn(10) ? Vec2(0) : AnyPixel() / 4.0F; };
    const Vec2 from = anyReach();
    const Vec2 to = anyReach();
    session.Pinch(AnyPixel(), from, to);
}

void RandomPlayer::Wheel() {
    session.Send(InputEvent::Wheel(AnyPixel(), dice.Range(-10.0F, 10.0F)));
}

void RandomPlayer::Back() {
    session.Send(InputEvent::Back());
}

void RandomPlayer::Idle() {
    session.Wait(dice.Range(2.0F, 20.0F));
}

void RandomPlayer::Pause() {
    session.game.Pause();
    session.Resume(AnyAbsence());
}

/// As when the window is minimised under a finger.
void RandomPlayer::InterruptPress() {
    const SceneObject* widget = ChooseWidget();
    const int pointer = AnyPointer();
    session.Send(InputEvent::Down(widget != nullptr ? Aim(*widget) : AnyPixel(), pointer));
    Pause();
    session.Send(InputEvent::Cancel(pointer));
}

void RandomPlayer::JumpClock() {
    session.game.MoveClock(AnyAbsence());
}

void RandomPlayer::Restart() {
    CheckRestart(session, AnyAbsence());
}

void RandomPlayer::Kill() {
    // Unlike Restart, nothing is compared with the state before, and the game gets no Quit.
    session.game.Kill();
    session.Restart(AnyAbsence());
}

void RandomPlayer::Resize() {
    App().SetScreenSize(AnyScreen(dice));
}

Vec2 RandomPlayer::AnyPixel() {
    return Vec2{dice.Range(0.0F, 1.0F), dice.Range(0.0F, 1.0F)} * Vec2(App().ScreenSize());
}

int RandomPlayer::AnyPointer() {
    return dice.OneIn(2) ? InputEvent::Mouse : 0;
}

/// Seconds, minutes, hours and days are about equally likely. Only a calm player's are short, and never negative.
TimeSpan RandomPlayer::AnyAbsence() {
    const bool isCalm = temper == eTemper::Calm;
    // The exponent is drawn evenly, so lengths run from 1 second to 10^2.5, about 316 seconds, for
    // a calm player and to 10^5.5, about 3.7 days, for the others.
    const std::chrono::seconds length(std::lround(std::pow(10.0F, dice.Range(0.0F, isCalm ? 2.5F : 5.5F))));
    const bool goesBack = !isCalm && dice.OneIn(4);
    session.Note("clock", goesBack ? "back" : "forward", fmt::format("{} s", length.count()));
    return goesBack ? -length : length;
}

} // namespace tuskhold::soak
