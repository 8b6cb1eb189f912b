/*
 * Plays a war from the map to its reward and checks the popups for map, victory and vehicles as
 * well as the war panel. WarCamp supplies the running game and shortcuts that start a war, seat
 * orcs or win outright, so a test can begin at the moment it is about. Input then goes through the
 * screen, and the results are read from labels, vehicle states and the purse. VisitVehicles has to
 * run before InRow is used, because it gives the rows the names that InRow builds its paths from.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "foundation/assets/ResourceStation.h"
#include "simulation/WarCamp.h"
#include "simulation/war/WarReward.h"

#include <gtest/gtest.h>

namespace tuskhold {
namespace {

using namespace PopupPlay;

bool CanAttack() {
    return Game::Find<Button>("//Attack").IsInteractable();
}

/// A path within the expedition popup's row of a vehicle, counted from 1.
std::string InRow(int index, const std::string& path) {
    return Common::Format("//Row{0}/{1}", index, path);
}

// Renames the children from index 1 on and leaves the first one alone, so Row1 belongs to EC1 and
// Row4 to EC4.
void VisitVehicles(Game& game) {
    Visit(game, WarCamp::Vehicle());
    const std::vector<SceneObject*>& children = Game::Find("//PopupExpedition/Panel").Children();
    for (std::size_t index = 1; index < children.size(); ++index) {
        children[index]->SetName(Common::Format("Row{0}", index));
    }
}

TEST(WarMap, OffersTheNextWarAndKeepsConqueredLandTinted) {
    WarCamp game(R"({"FinishWar": ["W1"]})");
    Visit(game, WarCamp::War());
    EXPECT_FALSE(IsShown("WarBuilding/Tip"));
    EXPECT_FALSE(IsShown("//W1/Flag"));
    EXPECT_TRUE(IsShown("//W1/Land"));
    EXPECT_FALSE(IsShown("//W3/Flag"));
    // Kept to compare with the flag after the attack, which must change its cloth once the war is
    // on.
    const Sprite* offered = Game::Find<Image>("//W2/Flag/Cloth").GetSprite();

    TapAndWait(game, "//W2/Flag");
    EXPECT_EQ(TextAt("//PopupMapWar/Panel/Head/Poster/Title"), "Windmill Fields");
    EXPECT_EQ(TextAt("//Facts/Need/Number"), std::to_string(ResourceStation::LoadJson<WarTable>().NeedCount("W2")));
    EXPECT_EQ(TextAt("//Facts/Time/Number"), "30m");
    EXPECT_EQ(TextAt("//Facts/Reward/Number"), WarReward::Of("W2").amount.ToString());
    TapAndWait(game, "//Attack");
    EXPECT_FALSE(UIStation::IsOpen(eUI::MapWar));
    EXPECT_NE(Game::Find<Image>("//W2/Flag/Cloth").GetSprite(), offered);

    // The flag of a running war still opens its details, but the attack can't be ordered a second
    // time.
    TapAndWait(game, "//W2/Flag");
    EXPECT_FALSE(CanAttack());
    TapAndWait(game, "//PopupMap/Panel/Close");
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
}

TEST(WarMap, AWarWonUnderItsOpenDetailCannotBeStartedAgain) {
    WarCamp game;
    WarCamp::War().ActiveWar("W1");
    TapAndWait(game, "//WarMap");
    TapAndWait(game, "//W1/Flag");
    // Enough to win W1 while its details are still open. The map behind must move on to W2 at
    // once.
    WarCamp::War().AddNowCount(20);
    EXPECT_FALSE(IsShown("//W1/Flag"));
    EXPECT_TRUE(IsShown("//W2/Flag"));

    EXPECT_FALSE(CanAttack());
    TapAndWait(game, "//Attack");
    // Goes past the disabled button and asks the war object itself, which must refuse a war that
    // is already won.
    WarCamp::War().ActiveWar("W1");
    EXPECT_FALSE(Record().IsWar());
}

TEST(Victory, TheCounterRisesOnceByWhatWasCreditedHoweverItIsClosed) {
    constexpr const char* Collect = "//PopupWarFinish/Panel/Body/Answer";
    const std::map<std::string, std::function<void(Game&)>> ways{
        {"the back key", [](Game& game) { game.Back(); }},
        {"two taps",
         [&](Game& game) {
             game.Tap(Collect);
             game.Tap(Collect);
         }},
        {"a tap and the back key",
         [&](Game& game) {
             game.Tap(Collect);
             game.Back();
         }},
    };
    for (const auto& [way, close] : ways) {
        // A new camp for each way of closing, so that W1 and W2 can be won again.
        WarCamp game;
        const ValueSystem& values = ValueSystem::Instance();
        for (const std::string warID : {"W1", "W2"}) {
            SCOPED_TRACE(testing::Message() << warID << " by " << way);
            const WarReward reward = WarReward::Of(warID);
            // Picks the counter that fits the kind of reward. This is the number on show, which
            // may lag behind the purse while the popup is open.
            const auto shown = [&] { return reward.type == ItemType::Gem ? values.ShowGem() : values.ShowMoney(); };
            const BigAmount before = shown();
            WarCamp::Win(warID);
            // Changes the income after the win. A reward worked out anew from here on would differ
            // from the amount noted before it.
            Record().GetTrainingValueState("T1").MoneyPer *= 7;
            game.Run(3, Coarse);
            EXPECT_EQ(TextAt("//PopupWarFinish/Panel/Body/Scene/Reward/Number"),
                      Common::BigNumberString(reward.amount));
            // Nothing may be added on screen until the popup is closed.
            EXPECT_EQ(shown(), before);

            close(game);
            game.Run(3);
            // A second tap or a back key after the tap must not add the reward again, and at the
            // end both counters have to agree with the purse.
            EXPECT_EQ(shown(), before + reward.amount);
            EXPECT_EQ(values.ShowMoney(), values.Money());
            EXPECT_EQ(values.ShowGem(), values.Gem());
        }
    }
}

TEST(VehiclePopup, SellsVehiclesForMoneyOrGems) {
    WarCamp game;
    ValueSystem& values = ValueSystem::Instance();
    const auto& table = ResourceStation::LoadJson<ExpeditionTable>();
    VisitVehicles(game);
    EXPECT_FALSE(IsShown(InRow(1, "Locked")));
    // With too little money and too few gems, both taps must leave the vehicles locked.
    game.Tap(InRow(2, "Locked/Unlock"));
    game.Tap(InRow(4, "Locked/Unlock"));
    EXPECT_EQ(WarCamp::Vehicle("EC2").StateNow(), eExpeditionState::Lock);
    EXPECT_EQ(WarCamp::Vehicle("EC4").StateNow(), eExpeditionState::Lock);

    // The leftovers differ, 1 coin and 2 gems, so the last two checks show that each vehicle was
    // paid from its own purse.
    values.SetMoney(table.UnlockCostCountForMoney("EC2") + 1);
    values.SetGem(table.UnlockCostCountForGem("EC4") + 2);
    game.Tap(InRow(2, "Locked/Unlock"));
    game.Tap(InRow(4, "Locked/Unlock"));
    // A vehicle just bought is still on its way in. After the game is opened again it stands idle.
    EXPECT_EQ(WarCamp::Vehicle("EC2").StateNow(), eExpeditionState::ComeBack);
    EXPECT_EQ(TextAt(InRow(4, "Open/Detail")), "10 seats");

    game.Kill();
    game.Reopen();
    EXPECT_EQ(WarCamp::Vehicle("EC2").StateNow(), eExpeditionState::Idle);
    EXPECT_EQ(WarCamp::Vehicle("EC4").StateNow(), eExpeditionState::Idle);
    EXPECT_EQ(Money(), 1);
    EXPECT_EQ(ValueSystem::Instance().Gem(), 2);
}

TEST(VehiclePopup, MoreSeatsTakeTheGoMarkersOffAFullVehicle) {
    WarCamp game;
    const auto& multipliers = ResourceStation::LoadJson<ExpeditionCountCostTable>();
    const BigAmount& base = ResourceStation::LoadJson<ExpeditionTable>().UpgradeCost("EC1");
    // Pays for exactly two more seats, so the hold below stops with an empty purse and two seats
    // added.
    ValueSystem::Instance().SetMoney(base * (multipliers.Cost(1) + multipliers.Cost(2)));
    WarCamp::War().ActiveWar("W1");
    // Fills every seat, which brings up the markers. Two empty seats later the vehicle is no
    // longer full and they must go.
    WarCamp::Seat(WarCamp::Seats);
    EXPECT_TRUE(IsShown("//WarPanel/Go"));

    VisitVehicles(game);
    game.Hold(InRow(1, "Open/Buy"), 3);
    EXPECT_EQ(WarCamp::Vehicle().MaxCount(), WarCamp::Seats + 2);
    EXPECT_EQ(Money(), 0);
    EXPECT_FALSE(IsShown("//WarPanel/Go"));
    EXPECT_FALSE(IsShown("//EC1/Go/Marker"));
}

TEST(WarPanel, ATapBringsEveryGoControlIntoReachOnTheNarrowestScreen) {
    Game game({.record = Records::AllUnlocked(), .screen = {480, 1120}});
    WarCamp::War().ActiveWar("W1");
    game.Tap("//WarPanel");
    // Leaves time for the view to move to the vehicles after the tap.
    game.Run(1.1);
    for (const auto& [id, vehicle] : WarCamp::War().ExpeditionObjects()) {
        WarCamp::Seat(1, id);
    }
    // Lets the game take in the new riders before the Go controls are looked for.
    game.Step();
    for (const auto& [id, vehicle] : WarCamp::War().ExpeditionObjects()) {
        const Vec2 body = Spot(*vehicle).pixel;
        // Just the width is checked, as the screen is narrow and not low.
        EXPECT_TRUE(body.x > 0 && body.x < static_cast<float>(App().ScreenSize().x)) << id;
        game.Tap(*vehicle->Object().Find("Go"));
        EXPECT_EQ(vehicle->StateNow(), eExpeditionState::Go) << id;
    }
}

} // namespace
} // namespace tuskhold
