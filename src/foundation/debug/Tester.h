#pragma once

#include "engine/draw/DrawSystem.h"
#include "foundation/debug/Entities.h"

namespace tuskhold {

class Model;

struct TestComponent {
    float Level = 0;
};

struct TestSpeedComponent {
    float MoveSpeed = 0; ///< Upward, in units a second.
};

/// Exercises the entity system: a thousand copies of a model bob up and down. Only Scene/EntityTest.yaml has one.
class Tester : public Drawable {
public:
    /// The vector is the entity's position.
    using TestEntities = Entities<TestComponent, Vec3, TestSpeedComponent>;

    void Declare(Fields& fields) override;
    void Start() override;
    void Update() override;
    void Draw(DrawList& list) override;

    TestEntities& All() { return entities; }

private:
    Model* mesh = nullptr; ///< It brings its own material.
    TestEntities entities;
};

} // namespace tuskhold
