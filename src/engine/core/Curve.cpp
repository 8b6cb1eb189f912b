/*
 * Evaluates a curve either as a named ease, when it has no keys, or as a smooth line through its
 * keys. The eases are built from a few "in" shapes, which are mirrored to give the "out" and
 * "in-out" forms. Between two keys the line is a cubic whose end slopes come from the neighbouring
 * keys.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <numbers>

namespace tuskhold {
namespace {

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

// Dips below zero before it rises: at 0.5 it gives about -0.088.
float Back(float t) {
    constexpr float Overshoot = 1.70158F;
    return t * t * ((Overshoot + 1) * t - Overshoot);
}

// Turns the shape half a circle about its middle, so a slow start becomes a slow end.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}

float InOut(float (*in)(float), float t) {
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Eased(eEase ease, float t) {
    // The ends are exact, and inputs beyond them are held there.
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    switch (ease) {
    case eEase::InQuad:
        return Quad(t);
    case eEase::OutQuad:
        return Out(Quad, t);
    case eEase::InOutQuad:
        return InOut(Quad, t);
    case eEase::InCubic:
        return Cubic(t);
    case eEase::OutCubic:
        return Out(Cubic, t);
    case eEase::InOutCubic:
        return InOut(Cubic, t);
    case eEase::InOutSine:
        return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case eEase::InBack:
        return Back(t);
    case eEase::OutBack:
        return Out(Back, t);
    case eEase::Linear:
        break;
    }
    return t;
}

float Slope(const Vec2& from, const Vec2& to) {
    return (to.y - from.y) / (to.x - from.x);
}

} // namespace

float Curve::Evaluate(float input) const {
    if (keys.empty()) {
        return Eased(ease, input);
    }
    const auto after = std::ranges::upper_bound(keys, input, {}, [](const Vec2& key) { return key.x; });
    // A single key always returns here, so SlopeAt can rely on at least two.
    if (after == keys.begin() || after == keys.end()) {
        return after == keys.begin() ? keys.front().y : keys.back().y;
    }

    // A cubic Hermite piece, written as a Bézier curve.
    const auto index = static_cast<std::size_t>(after - keys.begin());
    const Vec2 from = keys[index - 1];
    const Vec2 to = keys[index];
    const float width = to.x - from.x;
    // The inner control points lie a third of the width from each key, along that key's slope.
    const float leaving = from.y + SlopeAt(index - 1) * width / 3;
    const float arriving = to.y - SlopeAt(index) * width / 3;
    const float t = (input - from.x) / width;
    const float u = 1 - t;
    return Cubic(u) * from.y + 3 * Quad(u) * t * leaving + 3 * u * Quad(t) * arriving + Cubic(t) * to.y;
}

float Curve::SlopeAt(std::size_t index) const {
    if (index == 0) {
        return Slope(keys[0], keys[1]);
    }
    const float before = Slope(keys[index - 1], keys[index]);
    if (index + 1 == keys.size()) {
        return before;
    }
    // The harmonic mean, and level at a peak, keeps the line between its keys.
    const float after = Slope(keys[index], keys[index + 1]);
    // Slopes of 1 and 3 give 1.5, nearer the gentler one. The test for the sign also keeps the
    // divisor from being zero.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

} // namespace tuskhold
