/*
 * Builds saved games as JSON in layers: `AfterOpening` is the base, `Unlocked` adds to it, and
 * `TopLevel` raises the levels on top. Each public function ends in `Finish`, which merges the
 * caller's changes and then works out the values that depend on them. Ids and top levels come from
 * the real tables where those hold them, and otherwise from the constants here.
 */
#include "harness/Records.h"

#include "foundation/core/Json.h"
#include "foundation/tables/EconomyTables.h"
#include "foundation/tables/EpicUpgradesTable.h"
#include "harness/Game.h"

namespace tuskhold::Records {
namespace {

constexpr int AllTips = 7;
// Text, as the number is too large for a 64-bit integer.
constexpr const char* Fortune = "1000000000000000000000000";
constexpr int ManyGems = 10'000;
constexpr const char* Golem = "T101";

// Where the popups stop selling.
constexpr int TopGateLevel = 50;
constexpr int TopRewardLevel = 400;
constexpr int TopSpeedLevel = 50;
constexpr int TopQueueLevel = 10;
constexpr int TopGolemQueueLevel = 12;

/// A record is needed before there is an application to load the tables.
template <class T>
T Table() {
    // Reads and parses the file anew at each call, so a table used repeatedly is better held in a
    // local.
    return T(AssetStore({ProjectFolder() / "assets"}).ReadFile(fmt::format("Table/{}.json", TypeName<T>())));
}

/// Merges the changes in, and gives each ground the money per training that its reward level then calls for.
std::string Finish(Json record, std::string_view changes) {
    // Follows JSON merge patch: objects merge member by member, arrays are replaced whole, and a
    // null removes the member.
    record.merge_patch(ParseJson(changes));
    if (record.contains("TrainingValueStates")) {
        const auto grounds = Table<TrainingTable>();
        const auto rewards = Table<TrainingRewardTable>();
        for (const auto& ground : record["TrainingValueStates"].items()) {
            const BigAmount& multiplier = rewards.RewardValue(ground.value().value("RewardLevel", 1));
            // Runs after the merge, so a `RewardLevel` of 3 among the changes is the one that
            // counts. `emplace` adds only a missing member, so a `MoneyPer` given by the caller
            // stands.
            ground.value().emplace("MoneyPer", (grounds.RewardValue(ground.key()) * multiplier).Floor().ToString());
        }
    }
    return record.dump();
}

Json AfterOpening() {
    Json record = {{"FeatureTip", AllTips}};
    record["GateValueStates"]["G0"]["IsUnlock"] = true;
    record["TrainingValueStates"]["T1"] = {{"IsUnlock", true}, {"SpaceLevel", 2}};
    record["TrainingValueStates"][Golem]["IsUnlock"] = true;
    return record;
}

template <class T>
void UnlockAll(Json& states) {
    // Touches one member of each state, so levels already set, such as the two spots of T1, are
    // kept.
    const auto table = Table<T>();
    for (const std::string& id : table.GetListID()) {
        states[id]["IsUnlock"] = true;
    }
}

Json Unlocked() {
    Json record = AfterOpening();
    record.update({{"Money", Fortune}, {"Gem", ManyGems}});
    UnlockAll<GateTable>(record["GateValueStates"]);
    UnlockAll<TrainingTable>(record["TrainingValueStates"]);
    UnlockAll<ExpeditionTable>(record["ExpeditionValueStates"]);
    return record;
}

} // namespace

std::string NewGame(std::string_view changes) {
    // With the default changes the result is "{}", an empty record rather than an empty text;
    // there are no grounds to work out.
    return Finish(Json::object(), changes);
}

std::string OpeningDone(std::string_view changes) {
    return Finish(AfterOpening(), changes);
}

std::string AllUnlocked(std::string_view changes) {
    return Finish(Unlocked(), changes);
}

std::string TopLevel(std::string_view changes) {
    Json record = Unlocked();
    const auto ship = Table<ShipTable>();
    record["ShipValueState"] = {{"TimeLevel", ship.MaxTimeLV()}, {"CountLevel", ship.MaxCountLV()}};
    // Visits only gates already in the record, which is why it starts from `Unlocked`, where each
    // gate of the table has an entry.
    for (Json& gate : record["GateValueStates"]) {
        gate["TimeLevel"] = TopGateLevel;
    }
    for (Json& vehicle : record["ExpeditionValueStates"]) {
        vehicle["CountLevel"] = Table<ValueTable>().ExpeditionMaxLv();
    }
    const auto grounds = Table<TrainingTable>();
    for (const std::string& id : grounds.GetListID()) {
        // Keeps `IsUnlock` and overwrites the levels, among them the `SpaceLevel` of 2 that T1
        // brought from the opening.
        record["TrainingValueStates"][id].update({{"RewardLevel", TopRewardLevel},
                                                  {"TimeLevel", TopSpeedLevel},
                                                  {"SpaceLevel", grounds.SpaceMax(id)},
                                                  {"LineLevel", id == Golem ? TopGolemQueueLevel : TopQueueLevel}});
    }
    const auto epics = Table<EpicUpgradesTable>();
    for (const std::string& id : epics.GetListID()) {
        // Epic levels are stored under the name of the upgrade's type, not under its table id.
        record["EpicUpgradesValueState"][std::string(EnumName(epics.Type(id)))] = epics.MaxValue(id);
    }
    return Finish(std::move(record), changes);
}

} // namespace tuskhold::Records
