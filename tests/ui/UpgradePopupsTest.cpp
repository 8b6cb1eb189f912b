/*
 * Plays the shop popups for ship, gates, training grounds and epic upgrades through simulated
 * taps, holds and drags, then checks levels, money, shown text and the effect on the camp. A test
 * that plays builds a Game from a prepared record before it touches the camp, opens a popup, sets
 * the purse to a chosen sum and compares the state after the input. The tables Wares and Sales
 * feed two parameterized suites, so a new entry there is a new test. ListRow names rows in the
 * list as it stands, so tests call it afresh after reopening a popup.
 */
#include "PopupPlay.h"
#include "boosts/AirshipSystem.h"
#include "boosts/achievements/AchievementManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/EconomyTables.h"
#include "simulation/orc/Orc.h"
#include "simulation/station/StationObject.h"
#include "ui/popups/camp/PopupTraining.h"

namespace tuskhold {
namespace {

using namespace PopupPlay;

template <class T>
const T& Table() {
    return ResourceStation::LoadJson<T>();
}

// The popup must be open. An index past the end throws at the rename, before the unchecked access
// below it is reached.
std::string ListRow(std::string_view popup, std::size_t index) {
    const auto& rows = Game::Find(fmt::format("//{}//Content", popup)).Children();
    // The rows share a name, so one that is to be found by path needs its own.
    rows.at(index)->SetName(fmt::format("Row{}", index));
    return rows[index]->Path();
}

std::size_t RowCount(std::string_view popup) {
    return Game::Find(fmt::format("//{}//Content", popup)).Children().size();
}

/// Turns the wheel until the row lies within its list.
void ScrollTo(Game& game, const std::string& row) {
    const ScrollView& list = *Game::Find(row).GetInParents<ScrollView>();
    // Gives up after 20 notches without failing, so a row that stays out of reach shows up as a
    // failed expectation in the caller. The game runs on after each notch so that the list has
    // moved before the row is tested again.
    for (int notch = 0; notch < 20 && !Game::CanReach(Game::Find(row)); ++notch) {
        game.Wheel(list, -1);
        game.Run(1, 0.1);
    }
}

/// Something that is sold level by level for money.
struct Ware {
    std::string name;
    // A function and not a reference, because Wares is filled before main runs, when no Game has
    // been built yet.
    const Component& (*building)();
    // The path of the row without its button; the tests append "/Buy", "/Done" or "//Number".
    std::string row;
    // The key under which AchievementManager counts the purchases of this ware.
    std::string counter;
    int (*level)();
    // The price of going from the given level to the next, so priceAt(first) buys level first + 1.
    BigAmount (*priceAt)(int level);
    double (*effect)(); ///< What the camp makes of it; higher is better.
};

// Googletest takes the test names from this output through PrintToStringParamName, so a name must
// be unique and made of letters, digits and underscores.
void PrintTo(const Ware& ware, std::ostream* stream) {
    *stream << ware.name;
}

const Component& TheShip() {
    return GameSystem::Instance().ShipObject();
}

const Component& TheGates() {
    return GameSystem::Instance().GateObject();
}

const Component& TheTrainingBase() {
    return GameSystem::Instance().TraingBaseObject();
}

const Component& TheAxeYard() {
    return Ground("T1");
}

const TrainingValueState& AxeLevels() {
    return Record().GetTrainingValueState("T1");
}

// Counts the training spots that are active in the scene, which ties the capacity level to what
// can be seen and not just to the record.
double AxeSpotsShown() {
    return static_cast<double>(std::ranges::count_if(Ground("T1").TrainingPos(), &SceneObject::IsActiveInHierarchy));
}

// A price is the ware's base cost times the multiplier for the level. Times are negated so that
// one greater-than check serves all rows: a wait cut from 12 to 11 seconds goes from -12 to -11.
// The tables are read inside the lambdas, so nothing is loaded while this vector is being built.
const std::vector<Ware> Wares{
    {"ShipFrequency", TheShip, "//PopupShip//Frequency", "Ship_Frequency",
     [] { return Record().GetShipValueState().TimeLevel; },
     [](int level) { return Table<ShipTable>().TimeCost() * Table<ShipTimeCostTable>().Cost(level); },
     []() -> double { return -ShipObject::MaxTime(); }},
    {"ShipSeats", TheShip, "//PopupShip//Seats", "Ship_Seats", [] { return Record().GetShipValueState().CountLevel; },
     [](int level) { return Table<ShipTable>().CountCost() * Table<ShipCountCostTable>().Cost(level); },
     []() -> double { return ShipObject::CloneCount(); }},
    {"GateSpeed", TheGates, "//PopupGate//Open", "Gate1_Frequency",
     [] { return Record().GetGateValueState("G0").TimeLevel; },
     [](int level) { return Table<GateTable>().UpgradeCost("G0") * Table<GateTimeCostTable>().Cost(level); },
     []() -> double { return -GateObject::WaitTime("G0"); }},
    {"Reward", TheAxeYard, "//PopupTraining//Reward", "Axe_Value", [] { return AxeLevels().RewardLevel; },
     [](int level) { return Table<TrainingTable>().RewardCost("T1") * Table<TrainingValueCostTable>().Cost(level); },
     [] { return AxeLevels().MoneyPer.ToDouble(); }},
    {"Speed", TheAxeYard, "//PopupTraining//Speed", "Axe_Speed", [] { return AxeLevels().TimeLevel; },
     [](int level) { return Table<TrainingTable>().TimeCost("T1") * Table<TrainingSpeedCostTable>().Cost(level); },
     []() -> double { return -Ground("T1").GetCD(); }},
    {"Capacity", TheAxeYard, "//PopupTraining//Capacity", "Axe_Capacity", [] { return AxeLevels().SpaceLevel; },
     [](int level) { return Table<TrainingTable>().SpaceCost("T1") * Table<TrainingCapacityCostTable>().Cost(level); },
     AxeSpotsShown},
    {"Queue", TheAxeYard, "//PopupTraining//Queue", "Axe_Size", [] { return AxeLevels().LineLevel; },
     [](int level) { return Table<TrainingTable>().LineCost("T1") * Table<TrainingQueueCostTable>().Cost(level); },
     []() -> double { return AxeLevels().LineLevel; }},
};

class LevelRow : public testing::TestWithParam<Ware> {};

// Follows one ware from a purse that is one short, through an exact payment by tap, to a hold that
// spends the rest.
TEST_P(LevelRow, SellsByTapAndHoldWhileTheMoneyLasts) {
    const Ware& ware = GetParam();
    Game game({.record = Records::OpeningDone()});
    Visit(game, ware.building());
    const std::string button = ware.row + "/Buy";
    const int first = ware.level();
    const double effectBefore = ware.effect();

    // One below the price must leave level and money alone and also disable the button.
    ValueSystem::Instance().SetMoney(ware.priceAt(first) - 1);
    game.Tap(button);
    EXPECT_EQ(ware.level(), first);
    EXPECT_EQ(Money(), ware.priceAt(first) - 1);
    EXPECT_FALSE(Game::Find<Button>(button).IsInteractable());

    // The exact price must be enough. As the purse now equals the price, the next line can use
    // Money() as the expected label.
    ValueSystem::Instance().SetMoney(ware.priceAt(first));
    EXPECT_EQ(TextAt(button + "/Price"), Common::BigNumberString(Money()));
    game.Tap(button);
    EXPECT_EQ(ware.level(), first + 1);
    EXPECT_EQ(Money(), 0);
    EXPECT_GT(ware.effect(), effectBefore);

    // Pays for exactly three more levels with 7 left over. The hold must stop there by itself, and
    // the level ends at first + 4: one from the tap and three from the hold.
    ValueSystem::Instance().SetMoney(ware.priceAt(first + 1) + ware.priceAt(first + 2) + ware.priceAt(first + 3) + 7);
    game.Hold(button, 2);
    EXPECT_EQ(Money(), 7);
    EXPECT_EQ(TextAt(ware.row + "//Number"), std::to_string(first + 4));
    // The refused tap at the start must not count, which leaves 1 + 3 = 4.
    EXPECT_EQ(AchievementManager::NowValue(ware.counter), 4);

    // The level has to come back from what was stored, and nothing may have been logged as an
    // error on the way.
    game.Restart();
    EXPECT_EQ(ware.level(), first + 4);
    EXPECT_EQ(game.log.errors, std::vector<std::string>{});
}

TEST_P(LevelRow, SellsNothingAtTheTopLevel) {
    const Ware& ware = GetParam();
    // The purse is filled so richly that a refusal can't be put down to a lack of money.
    Game game({.record = Records::TopLevel(R"({"Money": "1000000000000000000000000000000000000000"})")});
    Visit(game, ware.building());
    const int top = ware.level();
    const BigAmount before = Money();

    // An assertion that ends the test here, since the hold below needs this control to be on
    // screen.
    ASSERT_TRUE(IsShown(ware.row + "/Done"));
    game.Hold(ware.row + "/Done", 1);
    EXPECT_FALSE(IsShown(ware.row + "/Buy"));
    EXPECT_EQ(ware.level(), top);
    EXPECT_EQ(Money(), before);
}

INSTANTIATE_TEST_SUITE_P(Popups, LevelRow, testing::ValuesIn(Wares), testing::PrintToStringParamName());

// The limit belongs to the ground and not to the popup: the same hold ends at 10 for T1 and at 12
// for T101. The popup is closed between the two so that the second visit starts afresh.
TEST(PopupTraining, HoldingStopsAtEachGroundsOwnQueueLimit) {
    Game game({.record = Records::AllUnlocked()});
    for (const auto& [id, top] : {std::pair{"T1", 10}, std::pair{"T101", 12}}) {
        Visit(game, Ground(id));
        game.Hold("//PopupTraining//Queue/Buy", 2);
        EXPECT_EQ(Record().GetTrainingValueState(id).LineLevel, top);
        GoBack(game);
    }
}

TEST(PopupTraining, AHeldButtonStopsBuyingWhenThePopupHasClosed) {
    Game game({.record = Records::AllUnlocked()});
    Visit(game, Ground("T1"));
    // The press is sent without a release, so the button is still held while the popup goes.
    // Buying that went on during the run below would lift the level past 2.
    game.Send(InputEvent::Down(Spot("//PopupTraining//Reward/Buy").pixel));
    GoBack(game);
    game.Run(2);
    EXPECT_EQ(AxeLevels().RewardLevel, 2);
}

TEST(PopupTraining, EveryTwentyFifthRewardLevelIsAMilestone) {
    Game game({.record = Records::AllUnlocked(R"({"TrainingValueStates": {"T1": {"RewardLevel": 24}}})")});
    // Joins bonus, range and bar into one string, so that a single comparison catches a header of
    // which just one part was refreshed.
    const auto header = [] {
        return fmt::format("{} {}-{} {:.2f}", TextAt("//PopupTraining//Bonus"), TextAt("//Milestones/From"),
                           TextAt("//Milestones/To"), Game::Find<Image>("//Milestones/Fill").Fill());
    };
    Visit(game, Ground("T1"));
    // Level 24 lies in the range 0 to 25, and 24 / 25 fills the bar to 0.96. The bonus still
    // stands at x1.00.
    EXPECT_EQ(header(), "x1.00 Lv0-Lv25 0.96");

    // Empties the list of sounds played so far, so that the count below covers the purchase alone.
    game.sounds.Take();
    game.Tap("//PopupTraining//Reward/Buy");
    // Level 25 opens the range 25 to 50, where the bar starts again at 25 - 25 = 0.
    EXPECT_EQ(header(), "x1.10 Lv25-Lv50 0.00");
    EXPECT_EQ(std::ranges::count(game.sounds.Take(), "Graduation"), 1);

    GoBack(game);
    // Written straight to the record while the popup is closed; the next visit has to read it.
    Record().GetTrainingValueState("T1").RewardLevel = PopupTraining::MaxRewardLevel;
    Visit(game, Ground("T1"));
    // At the highest level there is no next milestone, so both range labels are empty and just the
    // dash of the format is left, with a full bar.
    EXPECT_EQ(header(), "x2.60 - 1.00");
}

// Digits are cut off and not rounded: 12.059 gives 12.05. A whole 12 has no decimals, 12.5 is
// padded to 12.50, and 1000.5 loses its fraction.
TEST(PopupTraining, SmallRewardsShowTheirHundredths) {
    for (const auto& [reward, shown] : std::map<std::string, std::string>{
             {"12", "12"}, {"12.059", "12.05"}, {"12.5", "12.50"}, {"1000.5", "1000"}, {"12345", "12.34K"}}) {
        EXPECT_EQ(PopupTraining::RewardText(BigAmount::Parse(reward)), shown);
    }
}

TEST(PopupTraining, PagesRoundTheGroundsAndSellsToTheOneShown) {
    // T1 and T101 are open in this record already; with T2 added there are three grounds to page
    // through.
    Game game({.record = Records::OpeningDone(R"({"TrainingValueStates": {"T2": {"IsUnlock": true}}})")});
    Visit(game, Ground("T1"));
    std::vector<std::string> shown;
    for (const std::string arrow : {"Next", "Next", "Next", "Previous"}) {
        TapAndWait(game, "//PopupTraining//" + arrow);
        shown.push_back(UIStation::Canvas<PopupTraining>().NowID());
    }
    // Starting from T1, the third Next wraps round to T1, and Previous from there wraps back to
    // T101.
    EXPECT_EQ(shown, (std::vector<std::string>{"T2", "T101", "T1", "T101"}));
    EXPECT_EQ(TextAt("//PopupTraining//Poster/Title"), "Golem Pit");

    game.Tap("//PopupTraining//Speed/Buy");
    EXPECT_EQ(TextAt("//PopupTraining//Speed/Detail"), "59.2 seconds");
    EXPECT_EQ(Record().GetTrainingValueState("T101").TimeLevel, 2);
    // The popup was opened on T1, so a purchase that went to the ground first visited would show
    // here.
    EXPECT_EQ(AxeLevels().TimeLevel, 1);
}

TEST(PopupTrainingBase, SellsTheGroundsInAChain) {
    Game game({.record = Records::OpeningDone()});
    // Looks the row up on each call, so it also serves the popup that is opened again further
    // down.
    const auto row = [](std::size_t index) { return ListRow("PopupTrainingBase", index); };
    const BigAmount& price = Table<TrainingTable>().UnlockCost("T2");
    Visit(game, GameSystem::Instance().TraingBaseObject());
    EXPECT_EQ(RowCount("PopupTrainingBase"), 7);
    EXPECT_TRUE(IsShown(row(0) + "/Done"));
    // Just the first unsold ground is for sale. The one after it has no unlock button and hides
    // its name until T2 is bought.
    EXPECT_FALSE(IsShown(row(2) + "/Unlock"));
    EXPECT_EQ(TextAt(row(2) + "/Title"), "Secret Ground");

    ValueSystem::Instance().SetMoney(price - 1);
    game.Tap(row(1) + "/Unlock");
    EXPECT_FALSE(Record().GetTrainingValueState("T2").IsUnlock);

    ValueSystem::Instance().SetMoney(price);
    game.Tap(row(1) + "/Unlock");
    EXPECT_EQ(Money(), 0);
    // Buying a ground closes the popup.
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    EXPECT_EQ(AchievementManager::NowValue("Swamp_Build"), 1);
    // The new ground can be reached only after a while, so the game has to run on before the
    // check.
    game.Run(1.5);
    EXPECT_TRUE(Game::CanReach(Ground("T2").Object()));

    Visit(game, GameSystem::Instance().TraingBaseObject());
    EXPECT_TRUE(IsShown(row(1) + "/Done"));
    EXPECT_TRUE(IsShown(row(2) + "/Unlock"));
    game.Restart();
    EXPECT_TRUE(GameSystem::Instance().TrainingObjects().contains("T2"));
}

TEST(PopupTrainingBase, AsksForARatingAfterSomeGroundsUntilThePlayerAgrees) {
    Game game({.record = Records::OpeningDone(R"({"Money": "1000000000000000000000000"})")});
    // The rows must be bought in rising order, because a row gets its unlock button once the one
    // before it is sold.
    const auto isAskedAfter = [&game](std::size_t index) {
        Visit(game, GameSystem::Instance().TraingBaseObject());
        const std::string button = ListRow("PopupTrainingBase", index) + "/Unlock";
        ScrollTo(game, button);
        game.Tap(button);
        // Leaves time for the question to come up before it is looked for.
        game.Run(2, 0.1);
        return UIStation::IsOpen(eUI::Rate);
    };
    EXPECT_FALSE(isAskedAfter(1));
    // The question comes after the second and the fourth purchase. Closing it merely puts it off,
    // while agreeing stores "1" and ends it, so the sixth purchase at index 6 passes without it.
    ASSERT_TRUE(isAskedAfter(2));
    game.Tap("//PopupRateUs//Close");
    EXPECT_FALSE(isAskedAfter(3));
    ASSERT_TRUE(isAskedAfter(4));

    game.Tap("//PopupRateUs//Rate");
    EXPECT_EQ(game.device.links, std::vector<std::string>{"market://details?id=org.tuskhold.Tuskhold"});
    EXPECT_EQ(game.Stored("PopupRate"), "1");
    EXPECT_FALSE(isAskedAfter(5));
    EXPECT_FALSE(isAskedAfter(6));
    // Six grounds bought here join the two that were open at the start.
    EXPECT_EQ(GameSystem::Instance().TrainingObjects().size(), 8);
}

TEST(PopupGate, SellsOneGateAfterAnother) {
    Game game({.record = Records::OpeningDone()});
    Visit(game, TheGates());
    for (std::size_t index = 1; index < 8; ++index) {
        const std::string id = fmt::format("G{}", index);
        SCOPED_TRACE(id);
        // The list shows the gates owned and the next one for sale: with G0 alone that makes two
        // rows. It must hold before ListRow asks for the row at this index.
        ASSERT_EQ(RowCount("PopupGate"), index + 1);
        const std::string row = ListRow("PopupGate", index);
        ScrollTo(game, row + "//Unlock");

        ValueSystem::Instance().SetMoney(Table<GateTable>().UnlcokCost(id) - 1);
        game.Tap(row + "//Unlock");
        EXPECT_FALSE(GameSystem::Instance().GateObject().IsUnlockGate(id));

        ValueSystem::Instance().SetMoney(Table<GateTable>().UnlcokCost(id));
        game.Tap(row + "//Unlock");
        EXPECT_EQ(Money(), 0);
        EXPECT_TRUE(GameSystem::Instance().GateObject().IsUnlockGate(id));
        // The row turns into an upgrade row in place, under the same path, and the new gate starts
        // at its own first level.
        EXPECT_EQ(TextAt(row + "/Open/Detail"), "12.0 seconds per orc");
    }
    // After G7 no further row is added, so the count stays at 8. Seven of these gates were bought,
    // as G0 was there from the start.
    EXPECT_EQ(RowCount("PopupGate"), 8);
    EXPECT_EQ(AchievementManager::NowValue("Gate_Build"), 7);
    game.Restart();
    EXPECT_TRUE(GameSystem::Instance().GateObject().IsUnlockGate("G7"));
}

/// Something sold once from a building's list, whose building wears a tip while one of its kind is affordable.
struct Sale {
    std::string name;
    const Component& (*building)();
    std::string popup;
    // The place in the list of the first thing for sale; index 0 is already owned.
    std::size_t row;
    BigAmount (*price)();
    // The path of the tip on the building in the camp, not in the popup.
    std::string tip;
};

void PrintTo(const Sale& sale, std::ostream* stream) {
    *stream << sale.name;
}

// With three times the price, what is left pays for the thing just bought, and not for the next.
const std::vector<Sale> Sales{
    {"Gate", TheGates, "PopupGate", 1, [] { return Table<GateTable>().UnlcokCost("G1"); }, "Gates/Tip"},
    {"Ground", TheTrainingBase, "PopupTrainingBase", 1, [] { return Table<TrainingTable>().UnlockCost("T2"); },
     "TrainingBase/Tip"},
};

class SaleTip : public testing::TestWithParam<Sale> {};

TEST_P(SaleTip, GoesOnceTheLastAffordableOneIsBought) {
    const Sale& sale = GetParam();
    Game game({.record = Records::OpeningDone()});
    // Set before the popup opens, so the tip is already up when the test looks for it.
    ValueSystem::Instance().SetMoney(sale.price() * 3);
    Visit(game, sale.building());
    ASSERT_TRUE(Game::Find(sale.tip).IsActiveSelf());

    game.Tap(ListRow(sale.popup, sale.row) + "//Unlock");
    // Makes sure that the purchase went through and two prices are left before the tip is judged.
    ASSERT_EQ(Money(), sale.price() * 2);
    EXPECT_FALSE(Game::Find(sale.tip).IsActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Popups, SaleTip, testing::ValuesIn(Sales), testing::PrintToStringParamName());

// The button sits in a scrolling list, so a press alone can't buy yet: it may turn out to be the
// start of a drag.
TEST(PopupGate, ABuyButtonInTheListTellsATapAndAHoldFromADrag) {
    Game game({.record = Records::AllUnlocked()});
    Visit(game, TheGates());
    const std::string buy = ListRow("PopupGate", 0) + "/Open/Buy";
    const auto level = [] { return Record().GetGateValueState("G0").TimeLevel; };
    const int first = level();

    game.Send(InputEvent::Down(Spot(buy).pixel));
    EXPECT_EQ(level(), first);
    game.Send(InputEvent::Up(Spot(buy).pixel));
    EXPECT_EQ(level(), first + 1);

    game.Hold(buy, 2);
    // The tap has brought one level, so passing first + 5 takes at least five more from this one
    // hold.
    EXPECT_GT(level(), first + 5);

    const BigAmount money = Money();
    const int dragged = Record().GetGateValueState("G3").TimeLevel;
    // Starts on the buy button of a lower row and ends on the first, which scrolls the list down.
    // Neither money nor the level of the row it began on may change.
    game.Drag(ListRow("PopupGate", 3) + "/Open/Buy", buy);
    EXPECT_GT(Game::Find<ScrollView>("//PopupGate//List").Offset(), 0);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Record().GetGateValueState("G3").TimeLevel, dragged);
}

// An orc with finished trainings is needed to see the training bonus; the graduation bonus is
// measured below on a plain Orc().
double VeteranPay() {
    Orc veteran;
    veteran.finishTrainings = {"T7", "T7", "T7"};
    return StationObject::GraduationProfit(veteran).ToDouble();
}

/// What each epic upgrade does to the camp; higher is better. The two money boosts draw their rewards by chance, so
/// their bonus is left to the tests of the boosts.
const std::map<eEpicUpgrades, double (*)()> EpicEffects{
    {eEpicUpgrades::TrainingProfit, VeteranPay},
    {eEpicUpgrades::TrainingTime, [] { return -static_cast<double>(Ground("T1").GetCD()); }},
    {eEpicUpgrades::MoveSpeed, [] { return static_cast<double>(Orc::MoveSpeed()); }},
    {eEpicUpgrades::ShipCount, [] { return static_cast<double>(ShipObject::CloneCount()); }},
    {eEpicUpgrades::ShipTime, [] { return -static_cast<double>(ShipObject::MaxTime()); }},
    {eEpicUpgrades::GateTime, [] { return -static_cast<double>(GateObject::WaitTime("G0")); }},
    {eEpicUpgrades::GraduationProfit, [] { return StationObject::GraduationProfit(Orc()).ToDouble(); }},
    {eEpicUpgrades::AirShipCount, [] { return static_cast<double>(Airship::CloneCount()); }},
};

TEST(PopupEpicUpgrades, SellsEveryUpgradeForGemsAndSavesAtOnce) {
    Game game({.record = Records::OpeningDone()});
    TapAndWait(game, "//Hud//EpicUpgrades");
    const auto& epics = Table<EpicUpgradesTable>();
    for (std::size_t index = 0; index < epics.GetListID().size(); ++index) {
        const EpicUpgradesData& epic = epics.Data(epics.GetListID()[index]);
        SCOPED_TRACE(epic.LocalName);
        const std::string row = ListRow("PopupEpicUpgrades", index);
        ScrollTo(game, row + "/Buy");

        // One gem short of a second level.
        const int secondPrice = epic.BaseCost + epic.CostAdd;
        // With a base cost of 10 and an addition of 5 this gives 24 gems: the first tap leaves 14,
        // and the second is refused because it needs 15.
        ValueSystem::Instance().SetGem(epic.BaseCost + secondPrice - 1);
        // Upgrades without an entry in EpicEffects are still bought and checked for price and
        // label, but not for their effect.
        const auto effect = EpicEffects.find(epics.Type(epics.GetListID()[index]));
        const double effectBefore = effect != EpicEffects.end() ? effect->second() : 0;
        game.Tap(row + "/Buy");
        game.Tap(row + "/Buy");
        if (effect != EpicEffects.end()) {
            EXPECT_GT(effect->second(), effectBefore);
        }
        EXPECT_EQ(ValueSystem::Instance().Gem(), secondPrice - 1);
        EXPECT_EQ(TextAt(row + "/Buy/Price"), std::to_string(secondPrice));
        EXPECT_EQ(TextAt(row + "/Progress/Label"), fmt::format("+{}{}", epic.UpgradeValue, epic.UpgradeValueType));
    }

    GoBack(game);
    TapAndWait(game, "//Hud//EpicUpgrades");
    // The list was scrolled to its later rows above; a popup opened again has to start at the top.
    EXPECT_EQ(Game::Find<ScrollView>("//PopupEpicUpgrades//List").Offset(), 0);

    // Ends the game abruptly before it is opened again, so the levels must have been stored by
    // then.
    game.Kill();
    game.Restart();
    for (const std::string& id : Table<EpicUpgradesTable>().GetListID()) {
        EXPECT_EQ(Record().GetEpicUpgradesValueState(Table<EpicUpgradesTable>().Type(id)), 1) << id;
    }
}

TEST(PopupEpicUpgrades, ADragBuysNothingAndTheTopLevelIsTheLast) {
    Game game({.record = Records::AllUnlocked(R"({"EpicUpgradesValueState": {"TrainingProfit": 19}})")});
    TapAndWait(game, "//Hud//EpicUpgrades");
    // Kept as a point on the screen and not as a path, so the second tap lands on the same place
    // whatever the row shows at its top level.
    const Vec2 button = Spot(ListRow("PopupEpicUpgrades", 0) + "/Buy").pixel;
    game.Tap(button);
    // Read after the step from 19 to 20. The comparison at the end thus covers both the tap at the
    // top level and the drag.
    const int gems = ValueSystem::Instance().Gem();
    game.Tap(button);
    EXPECT_EQ(Record().GetEpicUpgradesValueState(eEpicUpgrades::TrainingProfit), 20);

    game.Drag(ListRow("PopupEpicUpgrades", 3) + "/Buy", button);
    EXPECT_GT(Game::Find<ScrollView>("//PopupEpicUpgrades//List").Offset(), 0);
    EXPECT_EQ(ValueSystem::Instance().Gem(), gems);
}

TEST(PopupShip, ShowsWhatAnEpicUpgradeHasChangedSinceItWasLastOpen) {
    Game game({.record = Records::AllUnlocked(R"({"ShipValueState": {"TimeLevel": 11}})")});
    Visit(game, TheShip());
    EXPECT_EQ(TextAt("//PopupShip//Frequency/Detail"), "Every 25 seconds");
    EXPECT_EQ(TextAt("//PopupShip//Seats/Detail"), "2 orcs per trip");
    GoBack(game);

    TapAndWait(game, "//Hud//EpicUpgrades");
    // The value of the enum serves as the row index, so this relies on the list being in the order
    // of the enum.
    for (const eEpicUpgrades type : {eEpicUpgrades::ShipCount, eEpicUpgrades::ShipTime, eEpicUpgrades::ShipTime}) {
        game.Tap(ListRow("PopupEpicUpgrades", static_cast<std::size_t>(type)) + "/Buy");
    }
    GoBack(game);

    Visit(game, TheShip());
    // Two steps of ship time add up to a tenth: 25 / 1.1 = 22.72727. Multiplying two steps of 5
    // percent would give about 22.68 instead.
    EXPECT_EQ(TextAt("//PopupShip//Frequency/Detail"), "Every 22.72727 seconds");
    EXPECT_EQ(TextAt("//PopupShip//Seats/Detail"), "3 orcs per trip");
}

} // namespace
} // namespace tuskhold
