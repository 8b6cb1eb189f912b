/*
 * Tests the icons that fly to the money and gem counters, and the particle effects. Each test
 * starts from a record with the opening done, sends effects from the origin and lets frames run.
 * The checks then look at amounts, size, layer, or whether the objects have been switched off
 * again.
 */
#include "engine/camera/Camera.h"
#include "engine/colliders/BoxCollider.h"
#include "engine/sprites/SpriteRenderer.h"
#include "ui/PopupPlay.h"
#include "ui/effects/FlyObject.h"
#include "ui/effects/Particle.h"

namespace tuskhold {
namespace {

using namespace PopupPlay;

TEST(FlyingIcons, EachCreditsOnceWhetherItTouchesItsCounterNeverOnceOrTwice) {
    Game game({.record = Records::OpeningDone(R"({"Money": "0"})")});
    int flights = 0;
    // The total grows over the three calls: after the third it must be 3 * 25 = 75 coins and 3 * 3
    // = 9 gems, so a credit given twice or left out shows.
    const auto fly = [&](const std::function<void()>& onTheWay) {
        FlyCoin::Send(25, Vec3(0));
        FlyGem::Send(3, Vec3(0));
        onTheWay();
        game.Run(2);
        ++flights;
        EXPECT_EQ(ValueSystem::Instance().ShowMoney(), 25 * flights);
        EXPECT_EQ(ValueSystem::Instance().ShowGem(), 3 * flights);
        EXPECT_FALSE(IsShown("//FlyCoin") || IsShown("//FlyGem"));
    };
    const auto arrive = [](const char* counter, const char* icon) {
        Game::Find<BoxCollider>(counter).triggerEntered.Raise(Game::Find<BoxCollider>(icon));
    };

    fly([&] {
        game.WaitFor([] { return ValueSystem::Instance().ShowMoney() > 0 && ValueSystem::Instance().ShowGem() > 0; });
        EXPECT_TRUE(IsShown("//FlyCoin") && IsShown("//FlyGem")) << "They count on touch, before the flight ends.";
    });
    fly([&] {
        // These touches are raised by hand, on top of those the flight brings by itself.
        arrive("//Money/Icon", "//FlyCoin");
        arrive("//Gems/Icon", "//FlyGem");
    });
    // With the top canvas hidden no counter is touched, so the end of the flight has to credit. It
    // goes last, as nothing shows the canvas again.
    fly([] { GameSystem::Instance().ShowCanvasTop(false); });
}

TEST(FlyingIcons, ACoinKeepsItsSizeAndItsAimAsTheCameraMovesAndDucksBehindPopups) {
    Game game({.record = Records::OpeningDone()});
    Camera& camera = GameSystem::Instance().CameraMain();
    camera.SetOrthographicSize(10);
    FlyCoin::Send(1, Vec3(0));
    const SceneObject& coin = Game::Find("//FlyCoin");
    game.Run(0.2);
    EXPECT_FLOAT_EQ(coin.LocalScale().x, 0.6F);
    EXPECT_EQ(coin.Require<SpriteRenderer>().SortingLayer(), eSortingLayer::Loading);

    camera.SetOrthographicSize(20);
    GameSystem::Instance().CameraMove({-50, 0, 20});
    game.Tap("//Missions");
    // The scale follows the camera: 0.6 at size 10 and 1.2 at size 20 are both 0.06 times the
    // size, which keeps the coin equally large on screen.
    EXPECT_FLOAT_EQ(coin.LocalScale().x, 1.2F);
    EXPECT_EQ(coin.Require<SpriteRenderer>().SortingLayer(), eSortingLayer::FlyObject);

    ASSERT_TRUE(game.RunUntil([&] { return !coin.IsActiveSelf(); }, 0.75));
    EXPECT_LT(glm::distance(coin.Position(), GameSystem::Instance().CoinPos()), 0.01);
}

TEST(FlyingIcons, ACoinFromAPopupStaysInFrontOfItWhileNewCoinsAreMade) {
    Game game({.record = Records::OpeningDone()});
    game.Tap("//Missions");
    FlyCoin::Send(1, Vec3(0));
    // The renderer is held by reference, so the check below stays with the first coin after the
    // second is sent.
    const auto& first = Game::Find("//FlyCoin").Require<SpriteRenderer>();
    FlyCoin::Send(1, Vec3(0));
    game.RunFrames(2);
    EXPECT_EQ(first.SortingLayer(), eSortingLayer::Loading);
}

TEST(FlyingIcons, EffectsGoBackToThePoolAndPlayAgain) {
    Game game({.record = Records::OpeningDone()});
    for (int use = 0; use < 2; ++use) {
        ShowParticleWithText(Vec3(0), "12");
        Particle::Show("ParticleCoinUI", Vec3(0));
        game.Run(0.3);
        EXPECT_TRUE(IsShown("//ParticleCoinText") && IsShown("//ParticleCoinUI"));
        game.Run(3, 0.1);
        EXPECT_FALSE(IsShown("//ParticleCoinText") || IsShown("//ParticleCoinUI"));
    }
}

} // namespace
} // namespace tuskhold
