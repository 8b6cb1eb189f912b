/*
 * Places, scales and mirrors the finger, and starts its animation a fixed step after it is
 * activated.
 */
#include "tutorial/Finger.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/tasks/Task.h"

namespace tuskhold {

void Finger::Declare(Fields& fields) {
    fields.Required("animator", animator);
}

void Finger::Set(bool showFinger, std::optional<Vec2> fingerPos, float scale, bool flip,
                 std::string_view animaStateName) {
    constexpr Vec3 Mirrored{0, 180, 0};
    Object().SetActive(showFinger);
    if (showFinger) {
        // The state is copied into a string because the view's text may be gone by the time this
        // runs.
        After(FixedStep(), [this, state = std::string(animaStateName)] { animator->Play(state); });
        Object().SetLocalPosition(Vec3(fingerPos.value_or(Vec2(0)), 0));
        Object().SetLocalScale(Vec3(scale));
    }
    Object().SetLocalRotation(flip ? Euler(Mirrored) : NoRotation);
}

Vec2 Finger::Position2() const {
    return Object().Position();
}

} // namespace tuskhold
