#pragma once

#include "foundation/tables/EconomyTables.h"

#include <string>
#include <vector>

namespace tuskhold {

enum class eWare {
    ShipTime,
    ShipSeats,
    Gate,
    GateTime,
    Ground,
    Reward,
    Speed,
    Capacity,
    Queue,
    Vehicle,
    VehicleSeats,
    Epic,
};

/// The parts of the camp that money goes into. An orc passes the first three in turn.
enum class eWorks { Ship, Gates, Grounds, Vehicles, Epics };

/// One thing that a popup has on sale just now.
struct Ware {
    eWorks Works() const;

    /// Changes the player's record, and nothing else, as if so many more had been bought; -1 takes one back.
    void Pretend(int bought) const;

    eWare kind = eWare::Reward;
    std::string id{}; ///< Of the gate, ground, vehicle or epic upgrade.
    int row = 0;      ///< Where its popup lists it.
    BigAmount price{};
    ItemType currency = ItemType::Money;
    std::string counter{}; ///< What missions count it as; "" when they do not.
};

/// Affordable or not.
std::vector<Ware> WaresOnSale();

/// What the player has of a currency.
BigAmount Balance(ItemType currency);

} // namespace tuskhold
