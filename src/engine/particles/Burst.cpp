/*
 * Works out how a particle looks at a given time by formula, keeping no state between calls.
 * Declare reads the ranges and refuses what Particle could not divide by or pick from: a life of 0
 * or less and an empty list of colours. Particles draw from one shared random stream, so to get
 * the same flight again the stream must start alike and the particles be asked for in the same
 * order.
 */
#include "engine/particles/Burst.h"

#include "engine/core/Random.h"
#include "engine/scene/Fields.h"
#include "engine/sprites/Sprite.h"

namespace tuskhold {
namespace {

/// The share of its width that a flipping particle keeps when it is seen edge on.
constexpr float EdgeOnWidth = 0.3F;

/// How far a speed of 1 carries in `seconds` against drag.
float Coasted(float drag, float seconds) {
    // The integral of a speed that decays as exp(-drag * t): drag 2 over 1 second gives about
    // 0.43. Zero drag needs its own case, as the formula would divide by it.
    return drag > 0 ? (1 - std::exp(-drag * seconds)) / drag : seconds;
}

/// How far a pull of 1 carries from rest.
float Fallen(float drag, float seconds) {
    return drag > 0 ? (seconds - Coasted(drag, seconds)) / drag : seconds * seconds / 2;
}

} // namespace

void Burst::Declare(Fields& fields) {
    fields.Required("sprite", sprite);
    fields.Optional("count", count);
    fields.Optional("delay", delay);
    fields.Optional("life", life);
    fields.Optional("offset", offset);
    fields.Optional("radius", radius);
    fields.Optional("direction", direction);
    fields.Optional("speed", speed);
    fields.Optional("squash", squash);
    fields.Optional("drag", drag);
    fields.Optional("gravity", gravity);
    fields.Optional("size", size);
    fields.Optional("turn", turn);
    fields.Optional("spin", spin);
    fields.Optional("flip", flip);
    fields.Optional("colors", colors);
    fields.Optional("sizeOverLife", sizeOverLife);
    fields.Optional("alphaOverLife", alphaOverLife);
    if (colors.empty()) {
        fields.Fail("colors", "needs at least one colour");
    }
    if (life.x <= 0 || life.y < life.x || delay.y < delay.x) {
        fields.Fail("life", "must be above 0, and both it and the delay run from low to high");
    }
}

ParticleLook Burst::Particle(int index, float time, Random& random) const {
    const auto any = [&random](Vec2 range) { return glm::mix(range.x, range.y, random.Range(0.0F, 1.0F)); };

    // Each particle has its own slice of the directions, so that a few of them still spread evenly.
    const float slice = any({index, index + 1}) / static_cast<float>(count);
    // With 4 particles over 0 to 360, index 1 draws a heading between 90 and 180.
    const float heading = glm::radians(glm::mix(direction.x, direction.y, slice));
    const float age = time - any(delay);
    const float progress = age / any(life);
    const float start = any(radius);
    const float distance = start + any(speed) * Coasted(drag, age);
    const float width = any(size) * sizeOverLife.Evaluate(progress);
    const float firstTurn = any(turn);
    const float degrees = firstTurn + any(spin) * age;
    const float flipped = std::max(std::abs(std::cos(glm::radians(any(flip) * age))), EdgeOnWidth);
    // Checked only after the last draw, so an unborn or dead particle uses up as many numbers as a
    // visible one and those after it keep their look.
    if (progress < 0 || progress >= 1) {
        return {.color = Color::Clear()};
    }

    const Vec2 flown = Vec2(std::sin(heading), std::cos(heading) * squash) * distance;
    // Width 1 and height in proportion: 64 by 32 texels give (1, 0.5).
    const Vec2 shape = sprite->texels.Size() / sprite->texels.Size().x;
    const Color& color = colors[index % colors.size()];
    return {.position = offset + flown - Vec2(0, gravity * Fallen(drag, age)),
            .size = shape * Vec2(flipped, 1) * width,
            .degrees = degrees,
            .color = color.WithAlpha(color.a * alphaOverLife.Evaluate(progress))};
}

} // namespace tuskhold
