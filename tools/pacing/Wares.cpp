/*
 * Works out what the player could buy just now by holding the player's record against the game's
 * tables. One function for each part of the camp adds its wares to a shared list: the next level
 * of what is owned, or the unlocking of what is not. Pretend writes to the same record that these
 * functions read, so a list made between a pretended purchase and its undoing shows the pretended
 * camp.
 */
#include "pacing/Wares.h"

#include "boosts/achievements/AchievementManager.h"
#include "foundation/assets/ResourceStation.h"
#include "foundation/player/PlayerDataSystem.h"
#include "foundation/player/ValueSystem.h"
#include "ui/popups/camp/ElementGate.h"
#include "ui/popups/camp/PopupTraining.h"

namespace tuskhold {
namespace {

using eTitle = eAchievementTypeTitle;
using eContent = eAchievementTypeContent;

// Hands out a reference, since Pretend changes levels through it.
PlayerDataSystem& Record() {
    return PlayerDataSystem::Instance();
}

std::string Counter(eTitle title, eContent content) {
    return AchievementManager::AchievementType(title, content);
}

/// Adds the next level of a ware, whose price is the base price so far, unless it is at the top.
template <class Costs>
void AddLevel(std::vector<Ware>& wares, Ware ware, int level, int topLevel) {
    // The level is the number already bought, so with a top level of 25 the ware still sells at 24
    // and is left out at 25. The cost at the current level is a factor: a base price of 100 and a
    // factor of 8 make 800. The ware is a copy, so the caller keeps its base price.
    if (level < topLevel) {
        ware.price *= ResourceStation::LoadJson<Costs>().Cost(level);
        wares.push_back(std::move(ware));
    }
}

// Leaves the currency at its default, which is money.
Ware ForMoney(eWare kind, const std::string& id, int row, const BigAmount& price, std::string counter) {
    return {.kind = kind, .id = id, .row = row, .price = price, .counter = std::move(counter)};
}

// There is one ship, so its wares have no id, and their rows are fixed.
void AddShip(std::vector<Ware>& wares) {
    const auto& ship = ResourceStation::LoadJson<ShipTable>();
    const ShipValueState& levels = Record().GetShipValueState();
    const Ware time = ForMoney(eWare::ShipTime, "", 0, ship.TimeCost(), Counter(eTitle::Ship, eContent::Frequency));
    const Ware seats = ForMoney(eWare::ShipSeats, "", 1, ship.CountCost(), Counter(eTitle::Ship, eContent::Seats));
    AddLevel<ShipTimeCostTable>(wares, time, levels.TimeLevel, ship.MaxTimeLV());
    AddLevel<ShipCountCostTable>(wares, seats, levels.CountLevel, ship.MaxCountLV());
}

// Gates go on sale one at a time, in table order. With the first two unlocked, this adds their
// time upgrades at rows 0 and 1, then the third gate at row 2.
void AddGates(std::vector<Ware>& wares) {
    const auto& gates = ResourceStation::LoadJson<GateTable>();
    for (int row = 0; const std::string& id : gates.GetListID()) {
        const GateValueState& gate = Record().GetGateValueState(id);
        if (!gate.IsUnlock) {
            const std::string counter = Counter(eTitle::Gate, eContent::Build);
            wares.push_back(ForMoney(eWare::Gate, id, row, gates.UnlcokCost(id), counter));
            // Gates after the first locked one are not on sale yet.
            return;
        }
        const std::string counter = Counter(TitleOfGate(id), eContent::Frequency);
        // The row moves on even for a gate at its top level, which AddLevel leaves out, because
        // the argument is worked out before the call.
        AddLevel<GateTimeCostTable>(wares, ForMoney(eWare::GateTime, id, row++, gates.UpgradeCost(id), counter),
                                    gate.TimeLevel, ElementGate::MaxTimeLevel);
    }
}

// Each of the four upgrades has a fixed row, which stays the same when another is at its top and
// missing from the list. The top for capacity comes from the ground's own data and the one for the
// queue depends on the id; the other two are the same for all grounds.
void AddGroundLevels(std::vector<Ware>& wares, const std::string& id, const TrainingData& ground) {
    const TrainingValueState& levels = Record().GetTrainingValueState(id);
    const auto ware = [&id](eWare kind, int row, const BigAmount& price, eContent content) {
        return ForMoney(kind, id, row, price, Counter(TitleOfGround(id), content));
    };
    AddLevel<TrainingValueCostTable>(wares, ware(eWare::Reward, 0, ground.RewardCost, eContent::Value),
                                     levels.RewardLevel, PopupTraining::MaxRewardLevel);
    AddLevel<TrainingSpeedCostTable>(wares, ware(eWare::Speed, 1, ground.TimeCost, eContent::Speed), levels.TimeLevel,
                                     PopupTraining::MaxTimeLevel);
    AddLevel<TrainingCapacityCostTable>(wares, ware(eWare::Capacity, 2, ground.SpaceCost, eContent::Capacity),
                                        levels.SpaceLevel, ground.SpaceMax);
    AddLevel<TrainingQueueCostTable>(wares, ware(eWare::Queue, 3, ground.LineCost, eContent::Size), levels.LineLevel,
                                     PopupTraining::MaxLineLevelOf(id));
}

void AddGrounds(std::vector<Ware>& wares) {
    const auto& grounds = ResourceStation::LoadJson<TrainingTable>();
    // UnlockID can hold a marker such as UnlockNone in place of a ground's id, so the table is
    // asked before the record is.
    const auto isBuilt = [&grounds](const std::string& id) {
        return grounds.Contains(id) && Record().GetTrainingValueState(id).IsUnlock;
    };
    for (int row = 0; const std::string& id : grounds.GetListID()) {
        const TrainingData& ground = grounds.Data(id);
        if (isBuilt(id)) {
            // A ground that is not built goes on sale once the ground it depends on is built, or
            // at once if it depends on none.
            AddGroundLevels(wares, id, ground);
        } else if (ground.UnlockID == TrainingTable::UnlockNone || isBuilt(ground.UnlockID)) {
            const std::string counter = Counter(TitleOfGround(id), eContent::Build);
            wares.push_back(ForMoney(eWare::Ground, id, row, ground.UnlockCost, counter));
        }
        // Locked grounds take up a row too, but one marked UnlockStart does not. If it comes
        // first, it and the next ground both get row 0, and the one after that gets row 1.
        row += ground.UnlockID == TrainingTable::UnlockStart ? 0 : 1;
    }
}

void AddVehicles(std::vector<Ware>& wares) {
    const auto& vehicles = ResourceStation::LoadJson<ExpeditionTable>();
    const int topLevel = ResourceStation::LoadJson<ValueTable>().ExpeditionMaxLv();
    for (int row = 0; const std::string& id : vehicles.GetListID()) {
        const ExpeditionData& vehicle = vehicles.Data(id);
        if (const ExpeditionValueState& state = Record().GetExpeditionValueState(id); state.IsUnlock) {
            // The empty counter says that missions do not count this upgrade.
            AddLevel<ExpeditionCountCostTable>(wares, ForMoney(eWare::VehicleSeats, id, row, vehicle.UpgradeCost, ""),
                                               state.CountLevel, topLevel);
        } else {
            // The table sets the currency for each vehicle, so this one cannot go through
            // ForMoney.
            wares.push_back({eWare::Vehicle, id, row, vehicle.UnlockCostCount, vehicle.UnlockCostType});
        }
        ++row;
    }
}

void AddEpics(std::vector<Ware>& wares) {
    const auto& epics = ResourceStation::LoadJson<EpicUpgradesTable>();
    for (int row = 0; const std::string& id : epics.GetListID()) {
        const EpicUpgradesData& epic = epics.Data(id);
        // The price rises by a fixed step for each level: a base of 10 and a step of 5 make 25 at
        // level 3. The record is kept by type, while the ware carries the table's id.
        if (const int level = Record().GetEpicUpgradesValueState(epic.Type); level < epic.MaxValue) {
            wares.push_back({eWare::Epic, id, row, epic.BaseCost + (level * epic.CostAdd), ItemType::Gem});
        }
        ++row;
    }
}

} // namespace

eWorks Ware::Works() const {
    switch (kind) {
    case eWare::ShipTime:
    case eWare::ShipSeats:
        return eWorks::Ship;
    case eWare::Gate:
    case eWare::GateTime:
        return eWorks::Gates;
    case eWare::Vehicle:
    case eWare::VehicleSeats:
        return eWorks::Vehicles;
    case eWare::Epic:
        return eWorks::Epics;
    // Takes in the ground itself and its four upgrades. A new kind of ware ends up here too unless
    // it gets a case.
    default:
        return eWorks::Grounds;
    }
}

// Neither checks a top level nor takes payment. Levels add up, so 2 and then -2 leave them as they
// were. For gates and grounds only the sign matters, 1 unlocking and -1 locking again, so it suits
// just those that were locked before.
void Ware::Pretend(int bought) const {
    switch (kind) {
    case eWare::ShipTime:
        Record().GetShipValueState().TimeLevel += bought;
        break;
    case eWare::ShipSeats:
        Record().GetShipValueState().CountLevel += bought;
        break;
    case eWare::Gate:
        Record().GetGateValueState(id).IsUnlock = bought > 0;
        break;
    case eWare::GateTime:
        Record().GetGateValueState(id).TimeLevel += bought;
        break;
    case eWare::Ground:
        Record().GetTrainingValueState(id).IsUnlock = bought > 0;
        break;
    case eWare::Reward:
        Record().GetTrainingValueState(id).RewardLevel += bought;
        break;
    case eWare::Speed:
        Record().GetTrainingValueState(id).TimeLevel += bought;
        break;
    case eWare::Capacity:
        Record().GetTrainingValueState(id).SpaceLevel += bought;
        break;
    case eWare::Queue:
        Record().GetTrainingValueState(id).LineLevel += bought;
        break;
    case eWare::Vehicle:
    case eWare::VehicleSeats:
    case eWare::Epic:
        break; // No forecast of income weighs these.
    }
}

std::vector<Ware> WaresOnSale() {
    std::vector<Ware> wares;
    // Their order sets the order of the list. They need the same signature, or the braces would
    // have no common type.
    for (const auto add : {AddShip, AddGates, AddGrounds, AddVehicles, AddEpics}) {
        add(wares);
    }
    return wares;
}

BigAmount Balance(ItemType currency) {
    // Gems are converted so that both branches have the same type. Any currency other than gems is
    // answered with money.
    return currency == ItemType::Gem ? BigAmount(ValueSystem::Instance().Gem()) : ValueSystem::Instance().Money();
}

} // namespace tuskhold
