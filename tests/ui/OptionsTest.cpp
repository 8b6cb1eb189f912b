/*
 * Tests the options popup, its hidden cheats and the quit popup by tapping through them in a Game
 * whose opening is done. Effects are read from the records of the device and the sounds as well as
 * from the icons, and restarts show what was stored. Those records are emptied before a step so
 * that what they hold afterwards belongs to it.
 */
#include "PopupPlay.h"
#include "engine/widgets/Image.h"
#include "foundation/assets/AtlasStation.h"
#include "foundation/debug/Debuger.h"
#include "harness/CheatMode.h"
#include "ui/popups/options/PopupQuit.h"

namespace tuskhold {
namespace {

using namespace PopupPlay;

bool Shows(const std::string& setting, const std::string& sprite) {
    return Game::Find<Image>("//PopupOption//" + setting + "//Icon").GetSprite() ==
           AtlasStation::GetSprite(eBundle::IconSpriteAtlas, sprite);
}

void TapVersion(Game& game, int times) {
    for (int tap = 0; tap < times; ++tap) {
        game.Tap("//PopupOption//Version");
    }
}

TEST(PopupOption, SwitchesTakeEffectAtOnceAndLastThroughARestart) {
    Game game({.record = Records::OpeningDone()});
    TapAndWait(game, "//Hud//Options");
    EXPECT_TRUE(Shows("Music", "BGM_On") && Shows("Sound", "Sound_On") && Shows("Vibration", "Vibration_On"));
    EXPECT_GT(game.sounds.GainOf("BGM"), 0);

    game.device.vibrations.clear();
    game.Tap("//PopupOption//Vibration/Switch");
    game.Tap("//PopupOption//Music/Switch");
    // The tap that turns sound off must itself be silent, so earlier sounds are taken out first.
    // Vibration went off before the other two, so a buzz from any of these taps would show in the
    // cleared list.
    game.sounds.Take();
    game.Tap("//PopupOption//Sound/Switch");
    EXPECT_TRUE(game.device.vibrations.empty());
    EXPECT_TRUE(game.sounds.Take().empty());
    EXPECT_EQ(game.sounds.GainOf("BGM"), 0);

    game.Restart();
    TapAndWait(game, "//Hud//Options");
    EXPECT_TRUE(Shows("Music", "BGM_Off") && Shows("Sound", "Sound_Off") && Shows("Vibration", "Vibration_Off"));
    // Turned on again, the sound is heard from this very tap.
    game.Tap("//PopupOption//Sound/Switch");
    EXPECT_EQ(std::ranges::count(game.sounds.Take(), "ButtonNo"), 1);
    game.Tap("//PopupOption//Vibration/Switch");
    EXPECT_EQ(game.device.vibrations.size(), 1);
    game.Tap("//PopupOption//Music/Switch");
    EXPECT_GT(game.sounds.GainOf("BGM"), 0);

    game.Tap("//PopupOption//Rate");
    EXPECT_EQ(game.device.links.size(), 1);
    EXPECT_EQ(game.Stored("PopupRate"), "");
}

TEST(PopupOption, TheShippedGameHasNoCheats) {
    Game game({.record = Records::OpeningDone()});
    TapAndWait(game, "//Hud//Options");
    // One tap more than the 11 that uncover the cheats in cheat mode.
    TapVersion(game, 12);
    EXPECT_FALSE(Debuger::Instance().CanCheat());
    EXPECT_FALSE(IsShown("//Cheats"));
    EXPECT_FALSE(IsShown("//FPS"));
}

TEST(PopupOption, InCheatModeTheEleventhTapOnTheVersionUncoversTheCheats) {
    Game game(InCheatMode({.record = Records::OpeningDone()}));
    TapAndWait(game, "//Hud//Options");
    TapVersion(game, 10);
    EXPECT_FALSE(IsShown("//Cheats"));
    TapVersion(game, 1);

    // Money returns a reference, so a copy is needed; otherwise the difference would be zero.
    const BigAmount before = Money();
    game.Tap("//Cheats/Money");
    EXPECT_EQ(Money() - before, BigAmount::Parse(TextAt("//Cheats/Money/Price")));
    game.Tap("//Cheats/Sea");
    EXPECT_FALSE(GameSystem::Instance().ObjectSea().IsActiveSelf());
    game.Tap("//Cheats/Speed");
    EXPECT_GT(App().Time().scale, 5);

    game.Run(1.5);
    EXPECT_TRUE(IsShown("//FPS"));
    // The game runs at more than five times its speed here, yet the display shows the rate of real
    // frames.
    EXPECT_EQ(TextAt("//FPS/Text"), "60.00");
}

TEST(PopupQuit, StaysOrSavesAndQuits) {
    Game game({.record = Records::OpeningDone()});
    Open(game, eUI::Quit, &PopupQuit::PupShow);
    TapAndWait(game, "//PopupQuit//Stay");
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    EXPECT_FALSE(game.HasQuit());

    // The amount is set after the first visit to the popup, so finding it after the restart shows
    // that the change was saved.
    ValueSystem::Instance().SetMoney(4321);
    Open(game, eUI::Quit, &PopupQuit::PupShow);
    game.Tap("//PopupQuit//Quit");
    EXPECT_TRUE(game.HasQuit());
    game.Restart();
    EXPECT_EQ(Money(), 4321);
}

} // namespace
} // namespace tuskhold
