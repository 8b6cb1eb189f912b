#!/usr/bin/env python3
"""Writes the missions into assets/Table/AchievementTable.json. `make economy` runs it.

Missions open in the table's order, three at a time, so one that comes too early would block a place for hours. Each
goal below therefore gets the price of the last purchase that it asks for, and the table is sorted by that price.
"""

from collections import namedtuple
from itertools import cycle

from tables import GROUNDS, rounded, tables, write_table

MONEY, GEMS = 1, 101
GOLEM = "Golem"

# The levels to reach.
GROUND_LEVELS = {"Value": [10, 25, 50, 100, 150], "Speed": [5, 20, 40], "Capacity": [3, 6], "Size": [4]}
SHIP_LEVELS = {"Frequency": [3, 8, 16, 26, 36], "Seats": [2, 5, 8, 12, 20, 30]}
GATE_LEVELS = [5, 15]

# Each training mission counts from nothing. They are spread evenly among the others.
TRAININGS = [10, 30, 60, 100, 150, 250, 400, 600, 900, 1_200, 1_600, 2_000]

# Building and training pay gems, and so does every third upgrade. The rest pay this many times their price.
BUILD_GEMS = 20
TRAINING_GEMS = 15
UPGRADE_GEMS = cycle([None, 5, None])
REFUND = 3

# A reward is an unsigned 64-bit number, so the dearest upgrades pay gems as well.
MOST_MONEY = 10**19
DEAREST_GEMS = 25

GROUND_COSTS = {
    "Value": ("RewardCost", "TrainingValueCost"),
    "Speed": ("TimeCost", "TrainingSpeedCost"),
    "Capacity": ("SpaceCost", "TrainingCapacityCost"),
    "Size": ("LineCost", "TrainingQueueCost"),
}
SHIP_COSTS = {"Frequency": ("TimeCost", "ShipTimeCost"), "Seats": ("CountCost", "ShipCountCost")}

Look = namedtuple("Look", "name icon color")
SHIP = Look("Popup_Ship_Title", "IconShip", "43BCDD")
GATES = Look("Popup_Gate_Title", "IconGate", "E8B06A")
RECRUITS = Look("Mission_Trained_Name", "OrcHead", "FFC933")

# `times` counts purchases, so it is one less than the level reached. `entry` is the price of the upgraded object.
Goal = namedtuple("Goal", "counter times look info price gems entry", defaults=[0, None, 0])

ECONOMY = tables()


def level_goal(counter, level, look, info, base_price, cost_table, unlock_price=0):
    price = int(base_price) * int(ECONOMY[cost_table][level - 1]["Cost"])
    return Goal(counter, level - 1, look, info, price, entry=int(unlock_price))


def ground_goals(ground):
    row = ECONOMY["Training"][ground.id]
    look = Look(row["LocalName"], row["Icon"], row["BGColor1"])
    # The golem pit stands from the start and has no counters of its own: it borrows the orcs'.
    title = "Orc" if ground.kind == GOLEM else ground.kind
    if ground.kind != GOLEM:
        yield Goal(f"{title}_Build", 1, look, "Mission_Build", ground.unlock, BUILD_GEMS)
    for upgrade, levels in GROUND_LEVELS.items():
        column, costs = GROUND_COSTS[upgrade]
        for level in levels:
            yield level_goal(f"{title}_{upgrade}", level, look, f"Mission_{upgrade}", row[column], costs, ground.unlock)


def ship_goals():
    row = ECONOMY["Ship"]["Common"]
    for upgrade, levels in SHIP_LEVELS.items():
        column, costs = SHIP_COSTS[upgrade]
        for level in levels:
            yield level_goal(f"Ship_{upgrade}", level, SHIP, f"Mission_{upgrade}", row[column], costs)


def gate_goals(row):
    number, price = row["Index"], int(row["UnlcokCost"])
    if number > 1:
        yield Goal("Gate_Build", number - 1, GATES, "Mission_Gates", price, BUILD_GEMS)
    look = GATES._replace(name=f"Mission_Gate{number}_Name")
    for level in GATE_LEVELS:
        counter = f"Gate{number}_Frequency"
        yield level_goal(counter, level, look, "Mission_Speed", row["UpgradeCost"], "GateTimeCost", price)


def upgrade_gems(goal):
    return DEAREST_GEMS if goal.price * REFUND > MOST_MONEY else next(UPGRADE_GEMS)


def goals():
    purchases = [*ship_goals()]
    for ground in GROUNDS:
        purchases += ground_goals(ground)
    for gate in ECONOMY["Gate"].values():
        purchases += gate_goals(gate)
    # The opening builds the axe yard, so a new player has that one to claim at once.
    purchases.sort(key=lambda goal: (goal.counter != "Axe_Build", goal.entry + goal.price))

    ordered = [goal if goal.gems else goal._replace(gems=upgrade_gems(goal)) for goal in purchases]
    stride = len(ordered) // len(TRAININGS) + 1
    for index, count in enumerate(TRAININGS):
        ordered.insert(2 + index * stride, Goal("Orc_Trained", count, RECRUITS, "Mission_Trained", gems=TRAINING_GEMS))
    return ordered


def mission_row(goal):
    return {
        "Type": goal.counter,
        "LocalName": goal.look.name,
        "LocalInfo": goal.info,
        "Times": goal.times,
        "ProfitType": GEMS if goal.gems else MONEY,
        "ProfitValue": goal.gems or rounded(goal.price * REFUND, digits=2),
        "AssetIcon": goal.look.icon,
        "ColorBack": goal.look.color,
    }


if __name__ == "__main__":
    # Saved games know a mission by its id, which therefore does not depend on its place.
    write_table("Achievement", {f"{goal.counter}_{goal.times}": mission_row(goal) for goal in goals()})
