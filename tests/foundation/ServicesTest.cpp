/*
 * Checks the update list, the object pool, the atlas lookup and the music service inside a running
 * game. Each test makes its own Game first, because the services are reached through static calls
 * that work on the current game. The test then steps frames by hand and compares what the game
 * recorded: logged errors, sounds played, their gains and stored preferences.
 */
#include "engine/audio/AudioSource.h"
#include "foundation/assets/AtlasStation.h"
#include "foundation/assets/PoolSystem.h"
#include "foundation/core/UpdateSystem.h"
#include "foundation/sound/MusicSystem.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct Ticker : UpdateMono<> {
    void UpdateDo() override {
        // Counted before the callback, so a ticker that takes itself off the list during its tick
        // still shows that tick.
        ++ticks;
        if (onTick) {
            onTick();
        }
    }

    int ticks = 0;
    std::function<void()> onTick;
};

TEST(SingletonMono, IsFoundOrMadeOnceAndMadeAgainAfterItsEnd) {
    Game game({.scene = ""});
    SceneObject& placed = Game::Build("PoolSystem:");
    EXPECT_EQ(&PoolSystem::Instance().Object(), &placed);

    TheScene().Destroy(placed);
    // A frame passes between the destruction and the next request; the test claims nothing about
    // asking for the instance within the same frame.
    game.Step();
    EXPECT_EQ(PoolSystem::Instance().Object().Name(), "PoolSystem");
    EXPECT_EQ(&PoolSystem::Instance(), &Game::Find<PoolSystem>("PoolSystem"));
}

// In the first frame leaver ticks, removes itself and appends latecomer. The rest of the list
// moves up by one, so next slips into the place just visited and misses that frame, while
// latecomer is still reached. The second frame finds next in its new place.
TEST(UpdateSystem, WalksTheLiveList) {
    Game game({.scene = ""});
    UpdateSystem& updates = UpdateSystem::Instance();
    const auto make = []() -> Ticker& { return TheScene().Create("Ticker").Add<Ticker>(); };
    Ticker &leaver = make(), &next = make(), &asleep = make(), &disabled = make(), &latecomer = make();
    // next is added twice, yet it may tick only once in the second frame, so a second add must
    // change nothing.
    for (Ticker* ticker : {&leaver, &next, &next, &asleep, &disabled}) {
        updates.AddToList(*ticker);
    }
    asleep.Object().SetActive(false);
    disabled.SetEnabled(false);
    leaver.onTick = [&] {
        updates.RemoveFormList(leaver);
        updates.AddToList(latecomer);
    };
    const auto ticks = [&] {
        return std::array{leaver.ticks, next.ticks, asleep.ticks, disabled.ticks, latecomer.ticks};
    };

    game.Step();
    EXPECT_THAT(ticks(), ElementsAre(1, 0, 0, 0, 1));
    asleep.Object().SetActive(true);
    game.Step();
    EXPECT_THAT(ticks(), ElementsAre(1, 1, 1, 0, 2));
}

TEST(PoolSystem, LendsWhatHasBeenIdleLongestAndNothingTwice) {
    const Game game({.scene = "", .assetFiles = {{"Template/Game/Thing.yaml", "layer: 1"}}});
    PoolSystem& pool = PoolSystem::Instance();
    SceneObject& parent = TheScene().Create("Parent");
    const auto borrow = [&] { return &pool.GetObject(eBundle::Game, "Thing", &parent); };
    SceneObject* first = borrow();
    SceneObject* second = borrow();
    pool.Recover(second);
    pool.Recover(first);
    // first is already back in the pool, so handing it in again is refused with an error and must
    // not queue it a second time.
    pool.Recover(first);
    pool.Recover(nullptr);
    EXPECT_FALSE(first->IsActiveSelf());
    EXPECT_THAT(parent.Children(), IsEmpty());
    EXPECT_THAT(game.log.errors, ElementsAre("Thing does not belong pool object", "revover is not exist!!!"));

    // second was returned before first, so it is lent before first. The third loan finds nothing
    // idle and has to be a new object, which brings the parent to three children.
    EXPECT_EQ(borrow(), second);
    EXPECT_EQ(borrow(), first);
    EXPECT_NE(borrow(), first);
    EXPECT_TRUE(first->IsActiveInHierarchy());
    EXPECT_EQ(parent.Children().size(), 3U);
}

TEST(AtlasStation, LogsAnAtlasThatWasNotPreloadedOnce) {
    const Game game({.scene = ""});
    EXPECT_NE(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, "Coin"), nullptr);
    EXPECT_EQ(AtlasStation::GetSprite(eBundle::IconSpriteAtlas, "NoSuchSprite"), nullptr);
    // Two lookups leave one error: the first still finds its sprite although the atlas was not
    // preloaded, and the unknown sprite gives null without an error of its own.
    EXPECT_THAT(game.log.errors, ElementsAre("key = IconSpriteAtlas_IconSpriteAtlas  is NOT EXIST!!!"));
}

TEST(MusicSystem, KeepsMutedMusicForLaterAndLowersOnlyTheEffects) {
    Game game({.scene = "", .preferences = {{"IsMuteBGM", "1"}}});
    MusicSystem& music = MusicSystem::Instance();
    music.PlayBGM(BGMName::BGM, true);
    // Only the music is muted here, so the empty list also shows that None plays nothing.
    music.PlaySound(SoundName::None);
    game.Step();
    EXPECT_THAT(game.sounds.names, IsEmpty());

    // PlayBGM is not called again, so the music heard after this comes from the request made while
    // it was muted.
    music.SetBGMMute(false);
    music.SetVolumeDown(true);
    music.PlaySound(SoundName::AdsFinish);
    game.Step();
    EXPECT_FLOAT_EQ(game.sounds.GainOf("BGM"), 0.3F);
    EXPECT_FLOAT_EQ(game.sounds.GainOf("AdsFinish"), 0.5F);
    EXPECT_EQ(game.Stored("IsMuteBGM"), "0");
}

TEST(MusicSystem, MutingSilencesTheMarchAndTheModelsToo) {
    Game game({.scene = ""});
    auto& station = Game::Build("{AudioSource: {positional: true}, AudioListener: }").Require<AudioSource>();
    Game::Build(R"(
        AudioSource: {positional: true}
        AnimationAudio: {SoundSourceOrc: .}
        Animator:
          default: Chop
          states: [{name: Chop, loop: true, length: 1, events: [{time: 0.5, name: PlaySound, argument: AxCut}]}]
    )");
    // Plays one sound through each of three ways: the service itself, a given source, and an
    // animation event. The event comes at 0.5 in a loop of length 1, so it is due once in the
    // second that is run.
    const auto heard = [&](bool mute) {
        MusicSystem::Instance().SetSoundMute(mute);
        MusicSystem::Instance().PlaySound(SoundName::ButtonYes);
        MusicSystem::PlaySound(SoundName::March, station);
        game.Run(1);
        return game.sounds.Take();
    };
    EXPECT_THAT(heard(false), ElementsAre("ButtonYes", "March", "AxCut"));
    EXPECT_THAT(heard(true), IsEmpty());
    EXPECT_THAT(heard(false), Contains("AxCut"));
}

} // namespace
} // namespace tuskhold
