/*
 * Checks rules that the economy's tables must keep whatever their numbers are. Each test starts a
 * game, reads tables through one helper, gathers prices or rewards in the order in which the
 * player meets them, and hands the list to a common check for whole amounts that never fall. Upper
 * levels come from the popups and tables themselves, so the checks follow when a limit is changed.
 * The last test instead starts from a record at the top levels and looks at two time limits.
 */
#include "boosts/AirshipSystem.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/tables/EconomyTables.h"
#include "harness/Game.h"
#include "harness/Records.h"
#include "simulation/ship/ShipObject.h"
#include "ui/popups/camp/ElementGate.h"
#include "ui/popups/camp/PopupTraining.h"

#include <gtest/gtest.h>

// What must hold of the shipped tables however they are tuned. That no mission asks for a level beyond the top is
// checked with the missions.

namespace tuskhold {
namespace {

template <class T>
const T& Table() {
    return ResourceStation::LoadJson<T>();
}

/// An amount is 0 where its table lacks the level, so a missing row shows as a fall.
void ExpectWholeAndNeverFalling(const std::string& what, const std::vector<BigAmount>& amounts) {
    // Starting at 1 makes a first amount of 0 fail as well. With 10, 12, 0 the third step is
    // reported.
    BigAmount before = 1;
    for (int step = 1; const BigAmount& amount : amounts) {
        // A failed ASSERT leaves only this function, so the calling test goes on with its next
        // list.
        ASSERT_EQ(amount, amount.Floor()) << what << ", step " << step;
        ASSERT_GE(amount, before) << what << ", step " << step;
        before = amount;
        ++step;
    }
}

template <class Costs>
void ExpectSoundPrices(const std::string& owner, const BigAmount& basePrice, int topLevel) {
    std::vector<BigAmount> prices;
    // The price at a level buys the next one, so the top level has none: with a top of 5, levels 1
    // to 4 are checked. Including the top would read a row that needn't exist.
    for (int level = 1; level < topLevel; ++level) {
        // The base price belongs to the owner and the factor to the level. Only their product has
        // to be whole: a factor of 1.5 suits a base of 10 but not one of 5.
        prices.push_back(basePrice * Table<Costs>().Cost(level));
    }
    ExpectWholeAndNeverFalling(fmt::format("{} of {}", TypeName<Costs>(), owner), prices);
}

TEST(Economy, EveryLevelOnSaleHasAWholePriceNoLowerThanTheOneBefore) {
    const Game game({.scene = ""});
    const auto& ship = Table<ShipTable>();
    ExpectSoundPrices<ShipTimeCostTable>("the ship", ship.TimeCost(), ship.MaxTimeLV());
    ExpectSoundPrices<ShipCountCostTable>("the ship", ship.CountCost(), ship.MaxCountLV());
    // The gates share one cost table, and each gate brings its own base price, so the table must
    // hold for all of these bases.
    for (const std::string& id : Table<GateTable>().GetListID()) {
        ExpectSoundPrices<GateTimeCostTable>(id, Table<GateTable>().UpgradeCost(id), ElementGate::MaxTimeLevel);
    }
    for (const std::string& id : Table<ExpeditionTable>().GetListID()) {
        ExpectSoundPrices<ExpeditionCountCostTable>(id, Table<ExpeditionTable>().UpgradeCost(id),
                                                    Table<ValueTable>().ExpeditionMaxLv());
    }
    for (const std::string& id : Table<TrainingTable>().GetListID()) {
        const TrainingData& ground = Table<TrainingTable>().Data(id);
        ExpectSoundPrices<TrainingValueCostTable>(id, ground.RewardCost, PopupTraining::MaxRewardLevel);
        ExpectSoundPrices<TrainingSpeedCostTable>(id, ground.TimeCost, PopupTraining::MaxTimeLevel);
        ExpectSoundPrices<TrainingCapacityCostTable>(id, ground.SpaceCost, ground.SpaceMax);
        // The highest queue level depends on the ground, unlike the reward and time levels above,
        // which are the same for each ground.
        ExpectSoundPrices<TrainingQueueCostTable>(id, ground.LineCost, PopupTraining::MaxLineLevelOf(id));
    }
}

TEST(Economy, EveryRewardLevelPaysAWholeAmountNoLowerThanTheOneBefore) {
    const Game game({.scene = ""});
    for (const std::string& id : Table<TrainingTable>().GetListID()) {
        std::vector<BigAmount> rewards;
        // Unlike a price, a reward is paid at the top level too, so the loop includes it.
        for (int level = 1; level <= PopupTraining::MaxRewardLevel; ++level) {
            rewards.push_back(Table<TrainingTable>().RewardValue(id) * Table<TrainingRewardTable>().RewardValue(level));
        }
        ExpectWholeAndNeverFalling("the reward of " + id, rewards);
    }
}

TEST(Economy, EachGroundAndGateCostsAWholeAmountNoLowerThanTheOneBefore) {
    const Game game({.scene = ""});
    std::vector<BigAmount> grounds;
    for (const std::string& id : Table<TrainingTable>().GetListID()) {
        // A ground that is open from the start isn't bought, and its cost would break the rising
        // row.
        if (Table<TrainingTable>().UnlockID(id) != TrainingTable::UnlockStart) {
            grounds.push_back(Table<TrainingTable>().UnlockCost(id));
        }
    }
    ExpectWholeAndNeverFalling("the grounds", grounds);

    std::vector<BigAmount> gates;
    // The first gate in the list is left out, which needs the list to have at least one entry. The
    // order of the IDs is taken as the order of purchase.
    for (const std::string& id : std::span(Table<GateTable>().GetListID()).subspan(1)) {
        gates.push_back(Table<GateTable>().UnlcokCost(id));
    }
    ExpectWholeAndNeverFalling("the gates", gates);
}

TEST(Economy, TheTopLevelsLeaveTheShipAndTheAirshipTimeForTheirTrips) {
    // The record of top levels matters here: upgrades shorten the ship's interval and add clones,
    // so the limits are tightest there.
    const Game game({.record = Records::TopLevel()});
    EXPECT_GT(ShipObject::MaxTime(), 5) << "the first landing is timed five seconds before the interval's end";
    EXPECT_LE(Airship::CloneCount(), 135) << "a flight must be over before the next can be offered";
}

} // namespace
} // namespace tuskhold
