"""What all training grounds share: a floor, a gateway, things that sway and flicker, and a template."""

import math

import numpy as np

from .. import layout
from ..camp.forms import pole, rope, skull, tusk
from ..camp.props import BRAZIER_HEIGHT, brazier
from ..effects import flame
from ..kit import LIDDED, Clip, Mesh, Model, Node, join, lathe, palette, polar, polygon, ribbon, sail
from ..kit import write_model, write_template
from ..orc_motion import wave
from ..orcs import actor, write_pooled

TAP_LAYER = 8
TAP_HEIGHT = 3
AMBIENT_TIME = 12
FLAG_HEIGHT = 7.6

# The heights of flat things, from the lowest up. All lie under the plane on which shadows fall.
BANK, FLOOR, PATCH, MARK, DETAIL = 0.08, 0.085, 0.09, 0.095, 0.1


def patch(radius, colour, y, seed=0, sides=9, wobble=0.16):
    """A roughly round flat spot."""
    radii = radius * (1 + np.random.RandomState(seed).uniform(-wobble, wobble, sides))
    return polygon([polar(reach, 360 * side / sides)[::2] for side, reach in enumerate(radii)], colour, y)


def ahead(at, bearing, distance):
    """The point at a distance from another. A bearing runs like `polar`'s angle, and is the opposite of a yaw."""
    return np.add(at, polar(distance, bearing))


class Site:
    """One ground while it is being laid out, around its own centre and along the world's axes."""

    def __init__(self, ground_id, name, colour, script):
        ground = layout.GROUNDS[ground_id]
        self.name = name
        self.colour = colour
        self.script = script
        self.centre = ground.centre
        self.radius = ground.radius
        self.entrance = math.degrees(math.atan2(*np.subtract(ground.node, ground.centre)[::-1]))
        self.fields = {"ID": ground_id, "TrainingPos": []}
        self.children = {}
        self.scenery = Mesh()
        self.movers = []
        self.ambient = Clip("Idle", AMBIENT_TIME, loop=True)
        self.models = {}
        self.borrowed = []
        self.cast = []

    def add(self, *meshes):
        self.scenery = join([self.scenery, *meshes])

    def put(self, mesh, radius, bearing, facing=None, scale=1.0):
        """Stands a piece of furniture at a distance and bearing from the centre, by default facing the centre."""
        self.add(mesh.place(polar(radius, bearing), -(bearing + 180 if facing is None else facing), scale))

    def rim(self, count, gap):
        """Bearings evenly round the ground, leaving `gap` degrees open on each side of the entrance."""
        return np.linspace(self.entrance + gap, self.entrance + 360 - gap, count)

    def pave(self, colour, bank, patches=14):
        """Covers the plot, with a rough darker edge, worn patches, and a path out through the entrance."""
        self.add(
            patch(self.radius + 0.9, bank, BANK, 1, 40, 0.018), patch(self.radius - 0.7, colour, FLOOR, 2, 32, 0.02)
        )
        way = [polar(self.radius + reach, self.entrance)[::2] for reach in (-2.5, 1.2)]
        self.add(ribbon(way, (9, 5.5), colour, FLOOR))
        self.scatter(lambda seed: patch(1.3 + seed % 3 * 0.5, palette.mix(colour, bank, 0.22), PATCH, seed), patches)

    def scatter(self, make, count, inner=0.0, outer=None, seed=0, gap=0):
        """Strews `make(index)` evenly but irregularly over a ring, but not within `gap` degrees of the entrance."""
        outer = outer or self.radius - 3.5
        random = np.random.RandomState(seed)
        for index in range(count):
            reach = math.sqrt(inner**2 + (outer**2 - inner**2) * (index + 0.5) / count)
            bearing = gap + (137.5 * index + 70 * seed + random.uniform(-12, 12)) % 360 * (1 - gap / 180)
            self.put(make(index), reach, self.entrance + bearing, random.uniform(0, 360))

    def animate(self, kind, mesh, at, **drivers):
        """Adds a part that moves for ever. Its drivers must repeat within `AMBIENT_TIME`."""
        name = f"{kind}{len(self.movers) + 1}"
        self.movers.append(Node(name, mesh, at))
        self.ambient.drive(name, **drivers)

    def pennant(self, at):
        phase = 0.37 * len(self.movers)
        cloth = sail([(0, 0, 0), (1.3, -0.12, 0.22), (1.3, -1.3, 0.22), (0, -1.5, 0)], self.colour)
        cloth += sail([(1.3, -0.12, 0.22), (3, -0.85, -0.2), (1.3, -1.3, 0.22)], self.colour)
        self.animate("Pennant", cloth.turn(y=-150), at, turn=lambda t: (0, 16 * wave(t, 2, phase), 0))

    def fire(self, at, size=1.0, colours=(palette.FLAME, palette.FLAME_CORE)):
        phase = 0.29 * len(self.movers)
        self.animate(
            "Flame",
            flame(*colours).scale(size),
            at,
            scale=lambda t: 1 + np.array((-0.08, 0.16, -0.08)) * (wave(t, 0.6, phase) + 0.5 * wave(t, 1.5)),
            turn=lambda t: (0, 120 * t, 0),
        )

    def brazier(self, radius, bearing, **fire):
        self.put(brazier(), radius, bearing)
        self.fire(polar(radius, bearing, BRAZIER_HEIGHT), **fire)

    def gateway(self, gap, post=palette.WOOD_DARK):
        """A horned post with the ground's pennant on each side of the entrance."""
        profile = [(0.85, 0), (0.7, 2.3), (0.78, 2.35), (0.76, 3), (0.66, 3.05), (0.62, 3.9)]
        pillar = lathe(profile, [post, self.colour, self.colour, self.colour, post], 6, caps=LIDDED)
        pillar += skull().place((0.25, 3.8, 0), 0, 0.62) + pole((-0.3, 3.9, 0), (-0.3, FLAG_HEIGHT, 0), 0.2)
        pillar += tusk(0.7, 0.18, 0, joints=2, sides=4).move(-0.3, FLAG_HEIGHT)
        for side in (-1, 1):
            bearing = self.entrance + side * gap
            self.put(pillar, self.radius - 0.4, bearing, facing=20)
            self.pennant(ahead(polar(self.radius - 0.4, bearing, FLAG_HEIGHT), 20, -0.3))

    def rope_fence(self, post, count, gap, height, colour):
        """Posts round the rim, `post(index)` each, with a slack rope from one gatepost to the other."""
        bearings = self.rim(count, gap)
        for index, bearing in enumerate(bearings[1:-1]):
            self.put(post(index), self.radius - 0.2, bearing)
        knots = [polar(self.radius - 0.3, bearing, height) for bearing in bearings]
        self.add(*(rope(start, end, 0.55, 0.2, colour, 2) for start, end in zip(knots, knots[1:])))

    def borrows(self, model, **template):
        """Registers a model that the orcs of this ground take from the pool."""
        self.borrowed.append((model, template))
        return model

    def use(self, model):
        """Registers a model of the ground's own template, and gives the component that shows it."""
        self.models[model.name] = model
        return {"Model": {"file": model.name}}

    def station(self, prop, at, bearing, distance):
        """The next capacity level's prop, with the spot from which an orc faces it. Gives the spot's position."""
        name = f"Station{len(self.fields['TrainingPos']) + 1}"
        spot = {"Spot": {"position": (-distance, 0, 0)}}
        self.children[name] = {"position": at, "rotation": (0, -bearing, 0), **self.use(prop), "children": spot}
        self.fields["TrainingPos"].append(f"{name}/Spot")
        self.show(prop.mesh(), at, bearing)
        return ahead(at, bearing, -distance)

    def marker(self, name, at, **components):
        """An object that is itself the next training position."""
        self.children[name] = {"position": at, **components}
        self.fields["TrainingPos"].append(name)

    def show(self, mesh, at=(0, 0, 0), bearing=0.0):
        """Adds to the picture of the ground at work what is no part of its scenery."""
        self.cast.append(mesh.place(at, -bearing))

    def model(self):
        return Model(self.name, [Node("Scenery", self.scenery), *self.movers], [self.ambient])

    def at_work(self):
        return join([self.model().mesh(self.ambient.name), *self.cast])

    def write(self):
        scenery = self.model()
        for model in (scenery, *self.models.values()):
            write_model(model)
        for model, template in self.borrowed:
            write_pooled("TrainingOrc", model, self.script, **template)
        side = 1.75 * self.radius
        template = {
            "position": (self.centre[0], 0, self.centre[1]),
            "layer": TAP_LAYER,
            "BoxCollider": {"center": (0, TAP_HEIGHT / 2, 0), "size": (side, TAP_HEIGHT, side)},
            self.name: self.fields,
            "children": {"Scenery": actor(scenery, is_heard=False), **self.children},
        }
        write_template(f"Template/Game/{self.name}.yaml", template, self.script)
