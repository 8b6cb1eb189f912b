#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace tuskhold {

enum class eEase { Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InOutSine, InBack, OutBack };

/// A function of one number: a named ease over 0 to 1, or a smooth line through keys that never overshoots them.
class Curve {
public:
    Curve(eEase named = eEase::Linear) : ease(named) {}

    /// Each key is (input, output); inputs must rise.
    explicit Curve(std::vector<Vec2> points) : keys(std::move(points)) {}

    /// Inputs beyond either end give that end's output.
    float Evaluate(float input) const;

private:
    float SlopeAt(std::size_t index) const;

    eEase ease = eEase::Linear;
    std::vector<Vec2> keys;
};

} // namespace tuskhold
