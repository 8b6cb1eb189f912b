#pragma once

#include "engine/core/Curve.h"

#include <functional>
#include <memory>

namespace tuskhold {

class SceneObject;
struct RunningTween;

/// Refers to a value that moves over scaled time, without owning it. Once the tween has completed or been killed,
/// every operation does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<RunningTween> started) : tween(std::move(started)) {}

    /// `OutQuad` unless set.
    Tween& SetEase(Curve ease);

    /// Adds a callback for the frame in which the end value is applied. By then the tween is no longer active; the
    /// callback may start and kill tweens.
    Tween& OnComplete(std::function<void()> callback);

    bool IsActive() const;

    /// Stops where it is and never completes.
    void Kill();

    /// Runs from `start` to `end` over the time that was left.
    void Redirect(const Vec3& start, const Vec3& end);

    /// Zero when it is not active.
    Vec3 StartValue() const;
    Vec3 EndValue() const;

private:
    std::weak_ptr<RunningTween> tween;
};

/// Each of these starts a tween that belongs to `target`, from the value it has now. A tween goes on while its target
/// is inactive.
namespace Tweens {

Tween Vector(SceneObject& target, const Vec3& from, const Vec3& to, float seconds,
             std::function<void(const Vec3&)> apply);
Tween Number(SceneObject& target, float from, float to, float seconds, std::function<void(float)> apply);

enum class eAxis { X, Y, Z };

Tween Move(SceneObject& target, const Vec3& to, float seconds);
Tween Move(SceneObject& target, eAxis axis, float to, float seconds);
Tween MoveLocal(SceneObject& target, const Vec3& to, float seconds);
Tween MoveLocal(SceneObject& target, eAxis axis, float to, float seconds);
Tween Scale(SceneObject& target, const Vec3& to, float seconds);

/// Turns in the world between two sets of euler angles, the way that their difference says.
Tween Rotate(SceneObject& target, const Vec3& fromDegrees, const Vec3& toDegrees, float seconds);

void KillAll(const SceneObject& target);

/// Moves every tween on by this frame's time. One that a completion starts waits for the next frame.
void AdvanceAll();

} // namespace Tweens

} // namespace tuskhold
