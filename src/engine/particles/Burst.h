#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"

#include <vector>

namespace tuskhold {

class Fields;
class Random;
struct Sprite;

/// One particle at one moment, in the plane of the screen and from the middle of its effect.
struct ParticleLook {
    Vec2 position{0};
    Vec2 size{0};
    float degrees = 0;
    Color color;
};

/// A handful of like particles that fly apart. Each `Vec2` but `offset` is a range to draw a number from.
/// docs/templates.md explains the fields.
struct Burst {
    void Declare(Fields& fields);

    /// When the last of its particles is gone at the latest.
    float EndTime() const { return delay.y + life.y; }

    /// Its particle number `index`, `time` seconds into the effect; clear while unborn or gone. It takes the same count
    /// of numbers from `random` whatever the time.
    ParticleLook Particle(int index, float time, Random& random) const;

    const Sprite* sprite = nullptr;
    int count = 1;
    Vec2 delay{0};
    Vec2 life{1};
    Vec2 offset{0};
    Vec2 radius{0};
    Vec2 direction{0, 360};
    Vec2 speed{0};
    float squash = 1;
    float drag = 0;
    float gravity = 0;
    Vec2 size{1};
    Vec2 turn{0};
    Vec2 spin{0};
    Vec2 flip{0};
    std::vector<Color> colors{Color::White()};
    Curve sizeOverLife{std::vector<Vec2>{{0, 1}, {1, 1}}};
    Curve alphaOverLife{std::vector<Vec2>{{0.6F, 1}, {1, 0}}};
};

} // namespace tuskhold
