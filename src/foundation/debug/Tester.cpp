/*
 * Fills the entity store with random levels, positions and speeds, then steps and draws the
 * entities. An update raises the levels first and then moves the positions, turning the speed
 * round at the vertical limit. Drawing reads the positions that the update left and places every
 * part of the model at each of them.
 */
#include "foundation/debug/Tester.h"

#include "engine/Application.h"
#include "engine/model/Model.h"
#include "engine/scene/Fields.h"

namespace tuskhold {
namespace {

constexpr int EntityCount = 1000;
constexpr Vec2 Reach{8, 5};

void TestSystem(TestComponent& test) {
    test.Level += DeltaTime();
}

void TestMoveSystem(Vec3& position, TestSpeedComponent& speed) {
    position.y += speed.MoveSpeed * DeltaTime();
    if (std::abs(position.y) > Reach.y) {
        // The sign is taken from the position instead of being flipped, so an entity that is still
        // outside on the next frame keeps heading inward: at y = 5.1 a speed of 1.5 becomes -1.5
        // and stays so.
        speed.MoveSpeed = std::copysign(speed.MoveSpeed, -position.y);
    }
}

} // namespace

void Tester::Declare(Fields& fields) {
    fields.Required("Mesh", mesh);
}

void Tester::Start() {
    Random& dice = App().Dice();
    for (int made = 0; made < EntityCount; ++made) {
        const TestComponent test{.Level = static_cast<float>(dice.Range(10, 20))};
        const TestSpeedComponent speed{.MoveSpeed = dice.Range(1.0F, 2.0F)};
        entities.Create(test, Vec3{dice.Range(-Reach.x, Reach.x), dice.Range(-Reach.y, Reach.y), 0}, speed);
    }
}

void Tester::Update() {
    entities.ForEach<TestComponent>(TestSystem);
    entities.ForEach<Vec3, TestSpeedComponent>(TestMoveSystem);
}

void Tester::Draw(DrawList& list) {
    for (const PlacedMesh& part : mesh->PlacedMeshes()) {
        entities.ForEach<Vec3>([&](const Vec3& position) {
            list.AddMesh(*part.mesh, Compose(position, NoRotation, Vec3(1)) * part.world, false);
        });
    }
}

} // namespace tuskhold
