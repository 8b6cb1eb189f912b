#!/usr/bin/env python3
"""Writes the economy's tables into assets/Table/ from the formulas below. `make economy` runs it,
and then missions.py, which orders the missions by these prices.

An upgrade costs its object's base price times the multiplier of the level that it starts from. Multipliers are whole
numbers that begin at 10, so every price is whole and the first level costs ten times the base price.
"""

import json
from collections import namedtuple
from fractions import Fraction
from itertools import pairwise
from pathlib import Path

TABLE_FOLDER = Path(__file__).resolve().parents[2] / "assets" / "Table"

MONEY, GEM = 0, 1
FIRST_MULTIPLIER = 10

# The popups sell these levels and no more, whatever the tables hold.
TOP_REWARD_LEVEL = 400
TOP_SPEED_LEVEL = 50
TOP_QUEUE_LEVEL = 12
TOP_GATE_LEVEL = 50

# These are the tables' own to choose. At level 41 the ship comes every 10 s, and it must never come within 5.
TOP_SHIP_TIME_LEVEL = 41
TOP_SHIP_SEAT_LEVEL = 40
TOP_VEHICLE_LEVEL = 21

# Every 25th reward level adds a tenth to the bonus that the training popup shows, so the table has to hold it.
BONUS_INTERVAL = 25

# A reward and its price both rise by a fifth of their first value with each level, and by these factors on top. The
# price rises a little faster, so every ground slows down in the end and the next one gets its turn.
REWARD_GROWTH = Fraction("1.03")
REWARD_PRICE_GROWTH = Fraction("1.05")

# The ship is cheap at first, to fill the camp, and then has to last the whole game. Between two of these levels its
# price multiplier grows by equal factors.
SHIP_TIME_CURVE = {1: 10, 6: 300, 24: 10**18, TOP_SHIP_TIME_LEVEL: 10**23}
SHIP_SEAT_CURVE = {1: 10, 6: 200, 12: 10**18, TOP_SHIP_SEAT_LEVEL: 10**24}

# `level_price` is what the first reward level costs, in multiples of the reward. It sets how slowly the ground grows.
Ground = namedtuple("Ground", "id kind after unlock reward level_price spots colors")
GROUNDS = [
    Ground("T1", "Axe", "None", 500, 10, 4, 9, ("F6C87A", "E39B45", "B96F2C")),
    Ground("T2", "Swamp", "T1", 2_000, 300, 8, 10, ("A9D67C", "6FAE5A", "3F8057")),
    Ground("T3", "Fist", "T2", 20_000, 8_000, 6, 9, ("FF9C7D", "E8603F", "B53A2C")),
    Ground("T4", "Bow", "T3", 15 * 10**6, 4 * 10**6, 8, 9, ("8EDDB0", "45B583", "2A8567")),
    Ground("T5", "Catapult", "T4", 700 * 10**9, 20 * 10**9, 14, 8, ("A9C4E4", "7194C4", "4A6699")),
    Ground("T6", "Desert", "T5", 10 * 10**15, 60 * 10**12, 20, 10, ("FFE08A", "F2B33D", "D1842A")),
    Ground("T7", "Magic", "T6", 300 * 10**18, 700 * 10**15, 26, 9, ("D2A8F7", "9B5BD8", "6638A8")),
    Ground("T101", "Golem", "Start", 0, 10, 4, 8, ("8FDDE8", "4FAFC9", "35789E")),
]

# What the first level of each of a ground's other upgrades costs, in the same measure.
FIRST_UPGRADE = {"TimeCost": 5, "SpaceCost": 4, "LineCost": 2}

GATE_PRICES = [0, 200, 1_200, 30 * 10**9, 3 * 10**12, 200 * 10**12, 20 * 10**15, 2 * 10**18]

# Currency, price, and what the first extra seat costs.
VEHICLES = [(MONEY, 0, 1_000), (MONEY, 10**6, 200_000), (MONEY, 10**11, 10**10), (GEM, 200, 10**9)]

# Orcs to send, minutes, currency, reward. A reward in money is a factor on the income rate.
WARS = [
    (20, 30, MONEY, 60),
    (40, 30, GEM, 100),
    (80, 30, MONEY, 100),
    (130, 35, GEM, 200),
    (200, 40, MONEY, 200),
    (300, 50, GEM, 400),
    (450, 60, MONEY, 300),
    (650, 70, GEM, 600),
    (900, 80, MONEY, 400),
    (1_200, 90, GEM, 800),
    (1_600, 105, MONEY, 600),
    (2_000, 120, GEM, 1_500),
]

# In the order of eEpicUpgrades.
Epic = namedtuple("Epic", "name icon color value unit price price_step levels")
EPICS = [
    Epic("TrainingProfit", "Coins", "FFC933", 10, "%", 20, 10, 20),
    Epic("TrainingTime", "Hourglass", "55A8F2", 10, "%", 20, 10, 10),
    Epic("MoveSpeed", "IconBoots", "6CCB3C", 5, "%", 10, 5, 10),
    Epic("ShipCount", "IconSeats", "43BCDD", 1, "", 30, 15, 10),
    Epic("ShipTime", "IconShip", "2C9FD0", 5, "%", 15, 10, 10),
    Epic("GateTime", "IconGate", "C98A4B", 5, "%", 10, 5, 10),
    Epic("GraduationProfit", "IconGraduation", "E8503A", 10, "%", 15, 5, 20),
    Epic("DragonPorfit", "DragonRiderIcon", "9B5BD8", 10, "%", 10, 5, 20),
    Epic("AirShipCount", "AirshipIcon", "7ADBE6", 3, "", 20, 10, 10),
    Epic("TreasurePorfit", "TreasureIcon", "FF8A1E", 10, "%", 10, 5, 20),
]


def rounded(number, digits=3):
    """The whole number nearest to `number` that has no more than that many significant digits."""
    whole = round(number)
    return round(whole, min(0, digits - len(str(whole))))


def base_price(first_price):
    return str(max(1, first_price // FIRST_MULTIPLIER))


def cost_table(multiplier, top_level):
    return {level: {"Cost": str(rounded(multiplier(level)))} for level in range(1, top_level + 1)}


def steady_costs(growth, top_level):
    """Each level costs `growth` times the one before. The growth is text, so that it is exact on every machine."""
    return cost_table(lambda level: FIRST_MULTIPLIER * Fraction(growth) ** (level - 1), top_level)


def curved_costs(curve):
    """`curve` gives the multipliers of some levels, among them the first and the last."""

    def multiplier(level):
        low, high = next(span for span in pairwise(curve) if level <= span[1])
        return curve[low] * (curve[high] / curve[low]) ** ((level - low) / (high - low))

    return cost_table(multiplier, max(curve))


def reward_curve(level, growth):
    return Fraction(level + 4, 5) * growth ** (level - 1)


def reward_multiplier(level):
    """Decimal text with one decimal at most. Base rewards are multiples of 10, so every reward is whole."""
    tenths = round(reward_curve(level, REWARD_GROWTH) * (10 + level // BONUS_INTERVAL))
    return f"{tenths // 10}.{tenths % 10}".removesuffix(".0")


def reward_price_multiplier(level):
    return FIRST_MULTIPLIER * reward_curve(level, REWARD_PRICE_GROWTH)


def ground_row(ground):
    return {
        "LocalName": f"Training_{ground.kind}_Name",
        "LocalInfo": f"Training_{ground.kind}_Info",
        "Icon": f"Icon{ground.kind}",
        "Asset": f"Training{ground.kind}",
        **{f"BGColor{number}": color for number, color in enumerate(ground.colors, 1)},
        "UnlockID": ground.after,
        "UnlockCost": str(ground.unlock),
        "RewardValue": str(ground.reward),
        "SpaceMax": ground.spots,
        "RewardCost": base_price(ground.reward * ground.level_price),
        **{column: base_price(ground.reward * times) for column, times in FIRST_UPGRADE.items()},
    }


def gate_row(index, price):
    return {"Index": index + 1, "UnlcokCost": str(price), "UpgradeCost": base_price(max(50, price // 1_000))}


def vehicle_row(number, currency, price, seat_price):
    return {
        "Index": number,
        "UnlockCostType": currency,
        "UnlockCostCount": str(price),
        "UpgradeCost": base_price(seat_price),
    }


def war_row(number, orcs, minutes, currency, reward):
    return {
        "LocalName": f"War_W{number}_Name",
        "UnlockCount": number - 1,
        "NeedCount": orcs,
        "Time": minutes,
        "RewardType": currency,
        "RewardCount": str(reward),
    }


def epic_row(number, epic):
    return {
        "Type": number,
        "LocalName": f"Epic_{epic.name}_Name",
        "LocalInfo": f"Epic_{epic.name}_Info",
        "Asset": epic.icon,
        "IconColor": epic.color,
        "UpgradeValue": epic.value,
        "UpgradeValueType": epic.unit,
        "BaseCost": epic.price,
        "CostAdd": epic.price_step,
        "MaxValue": epic.levels,
    }


def tables():
    ship = {
        "TimeCost": base_price(60),
        "DefaultTime": 30,
        "MaxTimeLV": TOP_SHIP_TIME_LEVEL,
        "CountCost": base_price(40),
        "DefaultCount": 2,
        "MaxCountLV": TOP_SHIP_SEAT_LEVEL,
    }
    values = {
        "TrainingBaseTime": 60,
        "TraingBaseSpace": 1,
        "TrainingBaseLine": 1,
        "ExpeditionComeBackTime": 3,
        "ExpeditionBaseCount": 9,
        "ExpeditionMaxLv": TOP_VEHICLE_LEVEL,
        "OrcBaseReward": 40,
    }
    return {
        "Training": {ground.id: ground_row(ground) for ground in GROUNDS},
        "TrainingReward": {level: {"Value": reward_multiplier(level)} for level in range(1, TOP_REWARD_LEVEL + 1)},
        "TrainingValueCost": cost_table(reward_price_multiplier, TOP_REWARD_LEVEL),
        "TrainingSpeedCost": steady_costs("1.12", TOP_SPEED_LEVEL),
        "TrainingCapacityCost": steady_costs("1.7", max(ground.spots for ground in GROUNDS)),
        "TrainingQueueCost": steady_costs("1.6", TOP_QUEUE_LEVEL),
        "Ship": {"Common": ship},
        "ShipTimeCost": curved_costs(SHIP_TIME_CURVE),
        "ShipCountCost": curved_costs(SHIP_SEAT_CURVE),
        "Gate": {f"G{index}": gate_row(index, price) for index, price in enumerate(GATE_PRICES)},
        "GateTimeCost": steady_costs("2.7", TOP_GATE_LEVEL),
        "Expedition": {f"EC{number}": vehicle_row(number, *vehicle) for number, vehicle in enumerate(VEHICLES, 1)},
        "ExpeditionCountCost": steady_costs("3", TOP_VEHICLE_LEVEL),
        "War": {f"W{number}": war_row(number, *war) for number, war in enumerate(WARS, 1)},
        "EpicUpgrades": {number: epic_row(number, epic) for number, epic in enumerate(EPICS)},
        "Value": {"Common": values},
    }


def write_table(name, rows):
    """One row a line, so that a change reads well in a diff."""
    lines = ",\n".join(f'  "{key}": {json.dumps(row)}' for key, row in rows.items())
    (TABLE_FOLDER / f"{name}Table.json").write_text(f"{{\n{lines}\n}}\n", encoding="utf-8")


if __name__ == "__main__":
    for table_name, table_rows in tables().items():
        write_table(table_name, table_rows)
