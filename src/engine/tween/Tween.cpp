/*
 * Moves values over time. Vector puts a RunningTween into a list shared through the application
 * and returns a Tween that refers to it weakly; the other starters end in Vector with a setter for
 * their target. AdvanceAll applies the next value of each active tween. Killing or completing one
 * merely clears isActive, and the entry leaves the list at the end of AdvanceAll.
 */
#include "engine/tween/Tween.h"

#include "engine/Application.h"
#include "engine/scene/SceneObject.h"

namespace tuskhold {

struct RunningTween {
    // Only compared by address in KillAll, never followed.
    const SceneObject* target = nullptr;
    Vec3 from{0};
    Vec3 to{0};
    double duration = 0;
    double elapsed = 0;
    Curve ease = eEase::OutQuad;
    std::function<void(const Vec3&)> apply;
    std::vector<std::function<void()>> completions;
    bool isActive = true;
};

namespace {

// Summed frame times can fall just short of the duration through rounding, which would cost an
// extra frame.
constexpr double TimeTolerance = 1e-6;

struct RunningTweens {
    std::vector<std::shared_ptr<RunningTween>> all;
};

// The lock ends on return, so the pointer lives on through the list's ownership. Use it at once
// and do not keep it.
RunningTween* Active(const std::weak_ptr<RunningTween>& tween) {
    RunningTween* running = tween.lock().get();
    return running != nullptr && running->isActive ? running : nullptr;
}

void Advance(RunningTween& tween, float seconds) {
    tween.elapsed += seconds;
    if (tween.elapsed + TimeTolerance < tween.duration) {
        // Half a second into two seconds evaluates the curve at 0.25. If that gives 0.4, a tween
        // from 10 to 20 applies 14. A duration of 0 never gets here, so nothing is divided by it.
        const float progress = tween.ease.Evaluate(static_cast<float>(tween.elapsed / tween.duration));
        tween.apply(tween.from + (tween.to - tween.from) * progress);
        return;
    }
    // Cleared before the callbacks run, so OnComplete can no longer add to the completions while
    // they are being looped over. The end value is then applied exactly, whatever the curve yields
    // at 1.
    tween.isActive = false;
    tween.apply(tween.to);
    for (const auto& completion : tween.completions) {
        completion();
    }
}

Vec3 WithAxis(Vec3 vector, Tweens::eAxis axis, float value) {
    vector[static_cast<int>(axis)] = value;
    return vector;
}

} // namespace

Tween& Tween::SetEase(Curve ease) {
    if (RunningTween* running = Active(tween)) {
        running->ease = std::move(ease);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (RunningTween* running = Active(tween); running != nullptr && callback) {
        running->completions.push_back(std::move(callback));
    }
    return *this;
}

bool Tween::IsActive() const {
    return Active(tween) != nullptr;
}

void Tween::Kill() {
    if (RunningTween* running = Active(tween)) {
        running->isActive = false;
    }
}

void Tween::Redirect(const Vec3& start, const Vec3& end) {
    if (RunningTween* running = Active(tween)) {
        running->from = start;
        running->to = end;
        // With 1 of 3 seconds elapsed, the duration becomes 2 and the elapsed time 0, so the curve
        // also starts afresh over what is left.
        running->duration -= std::exchange(running->elapsed, 0);
    }
}

Vec3 Tween::StartValue() const {
    const RunningTween* running = Active(tween);
    return running != nullptr ? running->from : Vec3(0);
}

Vec3 Tween::EndValue() const {
    const RunningTween* running = Active(tween);
    return running != nullptr ? running->to : Vec3(0);
}

namespace Tweens {

Tween Vector(SceneObject& target, const Vec3& from, const Vec3& to, float seconds,
             std::function<void(const Vec3&)> apply) {
    const auto tween = std::make_shared<RunningTween>();
    tween->target = &target;
    tween->from = from;
    tween->to = to;
    tween->duration = seconds;
    tween->apply = std::move(apply);
    // Nothing is applied yet; the first value arrives with an AdvanceAll.
    App().Get<RunningTweens>().all.push_back(tween);
    return Tween(tween);
}

Tween Number(SceneObject& target, float from, float to, float seconds, std::function<void(float)> apply) {
    // The number fills all three components, and only x is read back.
    return Vector(target, Vec3(from), Vec3(to), seconds, [set = std::move(apply)](const Vec3& value) { set(value.x); });
}

Tween Move(SceneObject& target, const Vec3& to, float seconds) {
    // The setter holds the target by reference, as do those below, so the target's tweens must be
    // killed before it is destroyed.
    return Vector(target, target.Position(), to, seconds, [&target](const Vec3& value) { target.SetPosition(value); });
}

Tween Move(SceneObject& target, eAxis axis, float to, float seconds) {
    // The other axes are read again at each step, so tweens on different axes can run side by
    // side.
    return Number(target, target.Position()[static_cast<int>(axis)], to, seconds,
                  [&target, axis](float value) { target.SetPosition(WithAxis(target.Position(), axis, value)); });
}

Tween MoveLocal(SceneObject& target, const Vec3& to, float seconds) {
    return Vector(target, target.LocalPosition(), to, seconds,
                  [&target](const Vec3& value) { target.SetLocalPosition(value); });
}

Tween MoveLocal(SceneObject& target, eAxis axis, float to, float seconds) {
    return Number(target, target.LocalPosition()[static_cast<int>(axis)], to, seconds, [&target, axis](float value) {
        target.SetLocalPosition(WithAxis(target.LocalPosition(), axis, value));
    });
}

Tween Scale(SceneObject& target, const Vec3& to, float seconds) {
    return Vector(target, target.LocalScale(), to, seconds,
                  [&target](const Vec3& value) { target.SetLocalScale(value); });
}

Tween Rotate(SceneObject& target, const Vec3& fromDegrees, const Vec3& toDegrees, float seconds) {
    // Blends the angles rather than the rotations, so going from 0 to 360 degrees makes a full
    // turn.
    return Vector(target, fromDegrees, toDegrees, seconds,
                  [&target](const Vec3& value) { target.SetRotation(Euler(value)); });
}

// Only marks the tweens, so a callback may call this while AdvanceAll is walking the list.
void KillAll(const SceneObject& target) {
    for (const auto& tween : App().Get<RunningTweens>().all) {
        if (tween->target == &target) {
            tween->isActive = false;
        }
    }
}

void AdvanceAll() {
    auto& all = App().Get<RunningTweens>().all;
    // Goes by index because a callback may start a tween and make the vector reallocate. The count
    // is taken beforehand, so new tweens wait for the next call.
    for (std::size_t index = 0, count = all.size(); index < count; ++index) {
        if (RunningTween& tween = *all[index]; tween.isActive) {
            Advance(tween, DeltaTime());
        }
    }
    // Removal waits until the loop is over, so that indices stay valid during it.
    std::erase_if(all, [](const auto& tween) { return !tween->isActive; });
}

} // namespace Tweens

} // namespace tuskhold
