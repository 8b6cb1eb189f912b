#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string_view>

namespace tuskhold {

class Animator;

/// The tutorial's pointing hand, a child of the theater.
class Finger : public Component {
public:
    void Declare(Fields& fields) override;

    /// Shows it at a point of the theater's canvas (the middle if none is given), where it plays the state from the
    /// next fixed step on; or hides it, which leaves its place and scale alone. `flip` mirrors it in both cases.
    void Set(bool showFinger, std::optional<Vec2> fingerPos, float scale, bool flip, std::string_view animaStateName);

    /// In the world.
    Vec2 Position2() const;

private:
    Animator* animator = nullptr;
};

} // namespace tuskhold
