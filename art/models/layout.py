"""Where everything in the camp stands: the one source of positions for scenery, templates and the node table.

Points are (x, z) on the ground. On screen +x runs to the lower left (the sea) and +z to the lower right.
Recruits land at the pier, pass the wall, follow the avenue inland and graduate at its far end.
"""

import json
from dataclasses import dataclass
from enum import IntEnum
from pathlib import Path

NODE_TABLE = Path(__file__).resolve().parents[2] / "assets" / "Table" / "PathNodeTable.json"

AVENUE_Z = -30
PLAZA = (-30, AVENUE_Z)

# The landing. The ship's root stays put; only its body sails along x.
SHORE_X = 98
PIER_X = (91, 121)
PIER_WIDTH = 6
SHIP_ROOT = (122, -38)
SHIP_LANDED_X = 114
SHIP_PARKED_X = 300
AIRSHIP_LANDING = (79, 36)
TAVERN = (76, -88)  # Recruits who find their queue full go in here.

# The wall runs along z; each queue runs 18 toward the sea from its gate.
WALL_X = 54
GATE_Z = {"G0": -30, "G1": -19, "G2": -41, "G3": -10, "G4": -50, "G5": -1, "G6": -59, "G7": 8}
OUTER_LANE_X = 76
INNER_LANE_X = 44

TRAINING_BASE = (-16, -2)
TRAINING_BASE_RADIUS = 12
WAR_BUILDING = (-64, -168)
TREASURE = (88, -13)
DRAGON_LANDING = (34, -82)

# Graduates stand in three ranks of five, the first rank foremost, and march along -x into the pass.
STATION = (-114, AVENUE_Z)
STATION_START = (-118, AVENUE_Z - 7)
STATION_SPACE = (4, 3.5)
STATION_PLACES = [
    (STATION_START[0] + STATION_SPACE[0] * rank, STATION_START[1] + STATION_SPACE[1] * file)
    for rank in range(3)
    for file in range(5)
]
PASS_MOUTH_X = -168
END_X = -182

# The game parks the vehicles here and drives them 140 toward -z.
VEHICLES = {"EC1": (-93, -167), "EC2": (-118, -167), "EC3": (-143, -167), "EC4": (-168, -167)}
VEHICLE_DRIVE = 140
WAR_ROAD_Z = -150

# What the player can put at the centre of the screen, as ((x min, x max), (z min, z max)).
CAMERA_REACH = ((-255, 120), (-180, 105))

LINE_SPACE = 2.2


@dataclass(frozen=True)
class Ground:
    """A training ground. Its template's root stands at `centre`; its entrance faces `node`."""

    name: str
    centre: tuple
    radius: float
    node: tuple
    junction: str  # The road node at which its spur begins.
    first_leg: tuple  # The waiting line leaves the node in this direction...
    turn: int  # ...up to this place...
    second_leg: tuple  # ...and goes on in this one.
    places: int = 11

    def line(self):
        """The places of the waiting line, the front first."""
        return [self._place(index) for index in range(self.places)]

    def _place(self, index):
        along, past = min(index, self.turn), max(index - self.turn, 0)
        # A diagonal leg takes its first step straight aside.
        slant = past if 0 in self.second_leg else max(past - 1, 0)
        return (
            self.node[0] + LINE_SPACE * (self.first_leg[0] * along + self.second_leg[0] * slant),
            self.node[1] + LINE_SPACE * (self.first_leg[1] * along + self.second_leg[1] * past),
        )


GROUNDS = {
    "T1": Ground("axe", (0, -54), 16, (19, -54), "Avenue1", (1, 0), 6, (0, 1)),
    "T2": Ground("swamp", (-62, -76), 22, (-62, -51), "Street1", (0, 1), 4, (1, 0)),
    "T3": Ground("fist", (-54, 12), 16, (-54, -7), "Plaza", (0, -1), 6, (1, 0)),
    "T4": Ground("bow", (-120, 6), 16, (-101, 6), "Cross", (1, 0), 6, (0, -1)),
    "T5": Ground("catapult", (-136, -119), 24, (-109, -119), "WarRoad2", (1, 0), 3, (-0.5, -1)),
    "T6": Ground("desert", (6, -117), 24, (6, -90), "Street2", (0, 1), 6, (-1, 0)),
    "T7": Ground("magic", (-120, -76), 16, (-120, -57), "WarRoad1", (0, 1), 4, (1, 0)),
    "T101": Ground("golem", (22, 12), 16, (22, -7), "Avenue0", (0, -1), 5, (-1, 0), places=13),
}
START_GROUND = "T101"  # Stands from the first moment of a game.


class NodeType(IntEnum):
    COMMON = 0
    START = 1
    GATE = 2
    TRAINING = 3
    STATION = 4
    END = 5
    EXPEDITION = 6


@dataclass(frozen=True)
class Node:
    pos: tuple
    type: NodeType = NodeType.COMMON


@dataclass(frozen=True)
class Road:
    """A chain of nodes joined by straight steps. A width of 0 is walked but not paved."""

    nodes: tuple
    width: float
    one_way: bool = False

    def steps(self):
        return list(zip(self.nodes, self.nodes[1:]))


NODES = {
    "Start1": Node((113, AVENUE_Z), NodeType.START),
    "Gate": Node((85, AVENUE_Z)),
    "Start2": Node(AIRSHIP_LANDING, NodeType.START),
    "Gate2": Node((OUTER_LANE_X, 18)),
    "Leave1": Node((OUTER_LANE_X, -70)),
    "Leave2": Node(TAVERN, NodeType.END),
    **{gate + "S": Node((OUTER_LANE_X, z)) for gate, z in GATE_Z.items()},
    **{gate: Node((WALL_X, z), NodeType.GATE) for gate, z in GATE_Z.items()},
    **{gate + "In": Node((INNER_LANE_X, z)) for gate, z in GATE_Z.items()},
    "Avenue0": Node((33, AVENUE_Z)),
    "Avenue1": Node((25, AVENUE_Z)),
    "Plaza": Node(PLAZA),
    "Cross": Node((-92, AVENUE_Z)),
    "Street1": Node((-30, -49)),
    "Street2": Node((-30, -83)),
    "Street3": Node((-38, -105)),
    "WarRoad1": Node((-92, -55)),
    "WarRoad2": Node((-92, -105)),
    **{ground_id: Node(ground.node, NodeType.TRAINING) for ground_id, ground in GROUNDS.items()},
    "Station": Node((-102, AVENUE_Z), NodeType.STATION),
    "End1": Node((END_X, AVENUE_Z), NodeType.END),
    **{vehicle + "S": Node((x, WAR_ROAD_Z)) for vehicle, (x, _) in VEHICLES.items()},
    **{vehicle: Node((x, z + 6), NodeType.EXPEDITION) for vehicle, (x, z) in VEHICLES.items()},
}

_GATES_ALONG_WALL = sorted(GATE_Z, key=GATE_Z.get)

# Nearly a tree, with one loop around the swamp: the route search tries every simple path.
ROADS = [
    Road(("Start1", "Gate"), 0, one_way=True),
    Road(("Gate", "G0S"), 7, one_way=True),
    Road(("Gate", "G1S"), 5, one_way=True),
    Road(("Gate", "G2S"), 5, one_way=True),
    Road(("Start2", "Gate2", "G7S"), 5, one_way=True),
    Road(tuple(gate + "S" for gate in _GATES_ALONG_WALL), 6),
    Road(("G6S", "Leave1", "Leave2"), 5, one_way=True),
    *(Road((gate + "S", gate, gate + "In"), 4.4, one_way=True) for gate in GATE_Z),
    Road(tuple(gate + "In" for gate in _GATES_ALONG_WALL), 6),
    Road(("G0In", "Avenue0", "Avenue1", "Plaza", "Cross", "Station"), 8),
    Road(("Station", "End1"), 0, one_way=True),
    Road(("Plaza", "Street1", "Street2", "Street3", "WarRoad2"), 6.5),
    Road(("Cross", "WarRoad1", "WarRoad2", *(vehicle + "S" for vehicle in VEHICLES)), 6.5),
    *(Road((vehicle + "S", vehicle), 5) for vehicle in VEHICLES),
    *(Road((ground.junction, ground_id), 4) for ground_id, ground in GROUNDS.items()),
]


def node_table():
    """The rows of the game's node table."""
    connections = {name: [] for name in NODES}
    for road in ROADS:
        for start, end in road.steps():
            connections[start].append(end)
            if not road.one_way:
                connections[end].append(start)
    return {
        name: {
            "NodeType": int(node.type),
            "Pos": {"x": float(node.pos[0]), "y": 0.0, "z": float(node.pos[1])},
            "ConnectNodes": connections[name],
        }
        for name, node in NODES.items()
    }


def build():
    rows = [f"  {json.dumps(name)}: {json.dumps(row)}" for name, row in node_table().items()]
    NODE_TABLE.write_text("{\n" + ",\n".join(rows) + "\n}\n")
