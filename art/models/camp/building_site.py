"""The building site: what has been set down so far, and what room is left."""

import numpy as np

from .. import layout
from ..kit import Model, Node
from . import fields, land, objects, plots, roads
from .fields import lane, round_area, sample, square_area, union
from .forms import at

WALL_ENDS = (-150, 74)


class Site:
    """Gathers the scenery. Copies of a mesh share it in the file, however many there are."""

    def __init__(self):
        self.nodes = []
        self.moving = []
        self.yards = np.full(fields.X.shape, 99.0)
        # What the player watches, and so nothing tall may hide.
        self.stage = union(
            [
                roads.paved(),
                roads.shortcuts(),
                plots.area() - 1,
                round_area(layout.TRAINING_BASE, layout.TRAINING_BASE_RADIUS + 3),
                round_area(layout.WAR_BUILDING, 12),
                round_area(layout.DRAGON_LANDING, 10),
                round_area(layout.TREASURE, 4),
                square_area((layout.INNER_LANE_X, -63), (layout.OUTER_LANE_X, 12)),
                square_area((-134, -46), (-102, -14)),  # The parade ground, then the graduates' way out.
                square_area((layout.PASS_MOUTH_X, -52), (-134, -16)),
                *(lane([(x, z), (x, z - 50)], 15) for x, z in layout.VEHICLES.values()),
            ]
        )
        wall = lane([(layout.WALL_X - 2, z) for z in WALL_ENDS], 4)
        self.taken = union([self.stage, wall, land.lake() - 2])

    def put(self, mesh, point, yaw=0.0, scale=1.0, y=0.0):
        self.nodes.append(
            Node(str(len(self.nodes)), mesh, np.round(at(point, y), 2), (0, round(yaw), 0), round(scale, 2))
        )

    def claim(self, point, radius):
        """Keeps the scattered plants off a round place."""
        self.taken = np.minimum(self.taken, round_area(point, radius))

    def show(self, point, radius):
        """Keeps tall plants from hiding a round place."""
        self.stage = np.minimum(self.stage, round_area(point, radius))

    def erect(self, mesh, point, yaw=0.0, scale=1.0, yard=0.0):
        """Puts something down that claims its place, in a `yard` of bare earth of that radius."""
        radius = np.abs(mesh.corners[..., ::2]).max() * scale
        if min(sample(roads.paved(), point), sample(roads.shortcuts(), point)) < 0:
            raise ValueError(f"something stands in the road at {point}")
        self.put(mesh, point, yaw, scale)
        self.claim(point, max(radius, yard))
        self.show(point, radius * 0.7)
        if yard:
            self.yards = np.minimum(self.yards, round_area(point, yard))

    def animate(self, model, point, y=0.0, yaw=0.0, scale=1.0):
        placement = ({"rotation": (0, yaw, 0)} if yaw else {}) | ({"scale": scale} if scale != 1 else {})
        self.moving.append((model, objects.animated(model, at(point, y), **placement)))

    def has_room(self, points, radius, height=0.0):
        """For each point, whether a thing of this size would stand free there and hide nothing of the stage."""
        is_free = sample(self.taken, points) > radius
        for share in (0.4, 0.7, 1):
            behind = points + fields.SCREEN_UP * fields.HIDDEN_PER_HEIGHT * height * share
            is_free &= sample(self.stage, behind) > radius * (1 - share) - 1.5
        return is_free

    def model(self, name):
        return Model(name, self.nodes)

    def moving_objects(self):
        """The animated things as children of a template."""
        children = {}
        for model in dict(self.moving):
            children |= objects.numbered(
                model.removeprefix("Camp"), [entry for kind, entry in self.moving if kind == model]
            )
        return children
