/*
 * Starts games from a stored record and checks what start-up, pausing, quitting and a failed
 * preload leave in GameSave1 and GameSave2. The Game constructor puts the same record in both and
 * normally runs on until the loading screen has gone. Tests that act during loading clear
 * awaitsStart and step the frames themselves.
 */
#include "engine/core/Error.h"
#include "foundation/GameSystem.h"
#include "foundation/player/PlayerData.h"
#include "foundation/player/PlayerPrefsSystem.h"
#include "foundation/player/ValueSystem.h"
#include "foundation/startup/PreLoadSystem.h"
#include "harness/Game.h"
#include "harness/Records.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(StartUp, LeadsThroughTheLoaderToMusicAndAQuitSaves) {
    Game game({.record = Records::OpeningDone(R"({"Gem":5})"), .language = eSystemLanguage::Japanese});
    EXPECT_THAT(game.sounds.names, Contains("BGM"));
    EXPECT_THAT(game.log.errors, IsEmpty());
    EXPECT_TRUE(game.Services().social.IsInitialized());
    EXPECT_EQ(game.Stored("NowLanguage"), "JP");
    EXPECT_EQ(ValueSystem::Instance().ShowGem(), 5);

    // The saved 2077 is the 2000 held before plus these 77.
    ValueSystem::Instance().AddMoney(77, false);
    game.Quit();
    const PlayerData saved = PlayerData::FromJson(game.Stored("GameSave1"));
    EXPECT_EQ(saved.Money, 2077);
    EXPECT_EQ(saved.CloseAppTime, game.device.now);
    EXPECT_EQ(saved.AppVersion, game.device.AppVersion());
    EXPECT_EQ(game.Stored("GameSave2"), game.Stored("GameSave1"));
}

TEST(StartUp, APauseOrAQuitOnTheLoadingScreenLeavesTheRecordAlone) {
    const std::string record = Records::OpeningDone(R"({"CloseAppTime":"2025-03-01T10:00:00+00:00"})");
    Game game({.record = record, .awaitsStart = false});
    // Every frame of loading gets its own pause of ten minutes. A save made at any of them would
    // carry another closing time and no longer equal the record.
    while (!PreLoadSystem::Preloaded() || TheScene().IsLoading()) {
        game.Pause();
        game.Resume(10min);
        game.Step();
    }
    // Covers the gap after loading has ended but before GameSystem is initialised.
    game.Pause();
    game.Resume(10min);
    ASSERT_FALSE(GameSystem::Instance().IsInit());
    game.Quit();
    EXPECT_EQ(game.Stored("GameSave1"), record);
    EXPECT_EQ(game.Stored("GameSave2"), record);
}

TEST(StartUp, AQuitWhileMinimisedKeepsTheTimeOfThePause) {
    Game game({.record = Records::OpeningDone()});
    game.Pause();
    const DateTime paused = game.device.now;
    // Moves the clock without running a frame, so the time of the quit is two hours later than the
    // paused time that must be kept.
    game.PassTime(2h);
    game.Quit();
    EXPECT_EQ(PlayerData::FromJson(game.Stored("GameSave1")).CloseAppTime, paused);
    EXPECT_EQ(game.Stored("GameSave2"), game.Stored("GameSave1"));
}

TEST(StartUp, AFailedPreloadNamesTheAssetAndLeavesTheRecordAlone) {
    const std::string record = Records::OpeningDone();
    Game game({.record = record, .assetFiles = {{"Music/Sound/Punch.wav", "no sound"}}, .awaitsStart = false});
    EXPECT_THAT([&] { game.Run(5); }, testing::ThrowsMessage<Error>(HasSubstr("Music/Sound/Punch.wav")));
    // Kill ends the app without the quit that would give it a chance to save; Stored then reads
    // the folder directly.
    game.Kill();
    EXPECT_EQ(game.Stored("GameSave1"), record);
}

TEST(GameSystem, VibratesUnlessThatIsSwitchedOff) {
    const Game game({.scene = ""});
    GameSystem::Vibrate();
    PlayerPrefsSystem::SetIsCloseVibration(true);
    GameSystem::Vibrate();
    // Two calls leave one vibration of 10 ms, so the switch takes effect on the very next call.
    EXPECT_THAT(game.device.vibrations, testing::ElementsAre(10ms));
}

} // namespace
} // namespace tuskhold
