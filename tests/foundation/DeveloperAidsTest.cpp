/*
 * Checks the aids for developers: a cheat canvas with a frame rate display, the counter behind
 * that display, and a scene full of moving test entities. Each test builds its own game, runs it
 * with a chosen step length and then reads the objects or the recorded values.
 */
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Text.h"
#include "foundation/debug/Debuger.h"
#include "foundation/debug/Tester.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

TEST(Debuger, RefreshesTheFrameRateOnlyInCheatMode) {
    for (const bool canCheat : {false, true}) {
        Game game({.scene = ""});
        Game::Build(fmt::format(R"(
            Debuger: {{CanCheat: {}, CanvasCheat: ., ObjectFPS: FPS, TextFPS: FPS}}
            Rect:
            Canvas:
            children: {{FPS: {{active: false, Rect: , Text: }}}}
        )",
                                canCheat));
        // The rate is one of real time, so a scaled game time must not triple it.
        App().SetTimeScale(3);
        game.Step();
        Debuger::Instance().ShowFPS();
        game.Run(10, 1 / 40.5);
        EXPECT_EQ(Debuger::Instance().Object().Require<Canvas>().IsEnabled(), canCheat);
        EXPECT_TRUE(Game::Find("//FPS").IsActiveSelf());
        // The counter gives whole frames, so 40.5 a second show as 40.00. Without cheats the label
        // is switched on but never written.
        EXPECT_EQ(Game::Find<Text>("//FPS").GetText(), canCheat ? "40.00" : "");
    }
}

TEST(FramesPerSecond, CountsWholeWindows) {
    Game game({.scene = ""});
    std::vector<float> rates;
    EveryFrame([&rates] { rates.push_back(FramesPerSecond::GetRealtimeFPS()); });
    game.Run(1.75, 0.25);
    // Seven frames of a quarter second: the rate stays 0 until the first window of a second has
    // closed, and then holds until the next one does.
    EXPECT_THAT(rates, testing::ElementsAre(0, 0, 0, 0, 0, 4, 4));
}

TEST(Tester, BobsAThousandEntitiesBetweenFloorAndCeiling) {
    Game game({.scene = "Scene/EntityTest.yaml"});
    game.Run(20, 0.1);
    int sinking = 0;
    Tester::TestEntities& entities = Game::Find<Tester>("Tester").All();
    entities.ForEach<TestComponent, Vec3, TestSpeedComponent>([&](auto test, Vec3 position, auto speed) {
        EXPECT_NEAR(test.Level, 34.5, 4.7);
        // The small excess over 5 leaves room for an entity that passes the bound within a step
        // before it turns.
        EXPECT_NEAR(position.y, 0, 5.2);
        sinking += speed.MoveSpeed < 0 ? 1 : 0;
    });
    EXPECT_EQ(entities.Count(), 1000U);
    // If entities failed to turn at either end, they would gather in one direction instead of
    // staying about evenly split.
    EXPECT_NEAR(sinking, 500, 150);
    // At least one mesh for each entity; other things in the scene may add more.
    EXPECT_GE(App().Get<DrawSystem>().BuildList().Meshes().size(), 1000U);
}

} // namespace
} // namespace tuskhold
