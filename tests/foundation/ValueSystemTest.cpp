/*
 * Checks that a balance changes at once while the amount shown to observers follows in small steps
 * over the next frames. The fixture is itself the observer of money and gems and collects each
 * value it is told. Tests change a balance, run the game until the count-up is over and compare
 * the collected values. Each starts with 100 money from the record.
 */
#include "foundation/player/ValueSystem.h"

#include "foundation/player/PlayerDataSystem.h"
#include "harness/Game.h"

#include <gmock/gmock.h>

namespace tuskhold {
namespace {

using testing::ElementsAre;

class Currencies : public testing::Test, public IShowMoneyObserver, public IShowGemObserver {
protected:
    Currencies() {
        PlayerDataSystem::Instance().Init();
        values.Init();
        values.RegisterShowMoney(*this);
        // The second registration is deliberate: observers must still hear each step once, or the
        // sequences below would hold every value twice.
        values.RegisterShowMoney(*this);
        values.RegisterShowGem(*this);
    }

    void OnShowMoneyChange(const BigAmount& showMoney) override { shown.push_back(showMoney.ToInt()); }
    void OnShowGemChange(int showGem) override { shown.push_back(showGem); }

    /// What the HUD was told until all was quiet.
    std::vector<int> CountUp() {
        game.Run(1);
        return std::exchange(shown, {});
    }

    // Must stay above values, since members are initialised in the order of declaration and
    // Instance() needs the running game.
    Game game{{.scene = "", .record = R"({"Money":"100"})"}};
    ValueSystem& values = ValueSystem::Instance();
    std::vector<int> shown;
};

TEST_F(Currencies, MoneyCountsUpInTenStepsAndARemainder) {
    values.AddMoney(25, true);
    EXPECT_EQ(PlayerDataSystem::Instance().GetMoney(), 125);
    // The 25 go up in ten steps of 3, which overshoots to 130, and a last report sets the exact
    // 125. The 7 below go in steps of 1, and the final 132 is reported again.
    EXPECT_THAT(CountUp(), ElementsAre(103, 106, 109, 112, 115, 118, 121, 124, 127, 130, 125));

    values.AddMoney(7, true);
    EXPECT_THAT(CountUp(), ElementsAre(126, 127, 128, 129, 130, 131, 132, 132));

    values.AddMoney(0, true);
    EXPECT_THAT(CountUp(), ElementsAre(132));
}

TEST_F(Currencies, MoneyCountUpsTakeTurnsAndLoseNoFraction) {
    values.AddMoney(BigAmount::Parse("2.5"), true);
    values.AddMoney(BigAmount::Parse("1.5"), true);
    // The first step is reported inside AddMoney, before any frame. The second amount waits its
    // turn: 102.5 shows as 102, then 1.5 more ends at exactly 104.
    EXPECT_THAT(shown, ElementsAre(101));
    EXPECT_THAT(CountUp(), ElementsAre(101, 102, 102, 103, 104));
}

TEST_F(Currencies, MoneySpentBeforeItIsShownComesOffTheNextCountUp) {
    values.MinusMoney(80);
    values.AddMoney(280, false);
    values.MinusMoney(50);
    // The balance is 100 - 80 + 280 - 50 = 250, but only 20 was on show when the 50 went. The
    // display stops at 0 and the missing 30 come off the next count-up: 280 - 30 = 250.
    EXPECT_EQ(values.ShowMoney(), 0);

    values.ReadyMoneyTween(280);
    game.Run(1);
    EXPECT_EQ(values.Money(), 250);
    EXPECT_EQ(values.ShowMoney(), 250);
}

TEST_F(Currencies, TheShownMoneyStaysWithinASecondInABusyCamp) {
    constexpr int CoinsASecond = 60;
    constexpr int Coin = 1000;
    for (int frame = 0; frame < 30 * CoinsASecond; ++frame) {
        values.AddMoney(Coin, true);
        game.Step();
        // One coin comes in every frame, and the display may lag by at most 60 * 1000 = 60000, so
        // waiting count-ups must not pile up.
        ASSERT_LE(values.Money() - values.ShowMoney(), CoinsASecond * Coin);
    }
    game.Run(1);
    EXPECT_EQ(values.ShowMoney(), values.Money());
}

TEST_F(Currencies, GemsAreSavedAtOnceAndMayBeSpentWhileTheyCountUp) {
    values.AddGem(23, true);
    EXPECT_THAT(CountUp(), ElementsAre(2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 23));
    EXPECT_EQ(PlayerData::FromJson(game.Stored("GameSave1")).Gem, 23);

    values.AddGem(100, true);
    values.MinusGem(120);
    // The shown gems may drop below zero while the 100 are still counting up; they settle at 23 +
    // 100 - 120 = 3.
    EXPECT_LT(values.ShowGem(), 0);
    game.Run(1);
    EXPECT_EQ(values.ShowGem(), 3);
}

TEST_F(Currencies, OverspendingNeverStoresABalanceBelowZero) {
    constexpr int OperationsOfOneSave = 6;
    // Keeps what the first save wrote, so that a negative balance could not be hidden by a later
    // save that corrects it.
    game.files.CutOffAfter(OperationsOfOneSave);
    values.MinusMoney(101);
    values.MinusGem(1);
    game.Step();

    const PlayerData stored = PlayerData::FromJson(game.Stored("GameSave1"));
    EXPECT_EQ(stored.Money, 0);
    EXPECT_EQ(stored.Gem, 0);
}

} // namespace
} // namespace tuskhold
