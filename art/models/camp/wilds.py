"""The country round the camp: cliffs, landmarks, the beach, and woods out to the edge of sight."""

import numpy as np
from scipy.spatial import cKDTree

from .. import layout
from ..kit import disc, join, lathe, palette, polar, ring
from . import fields, huts, land, plants, props, roads
from .building_site import WALL_ENDS
from .fields import noise, sample
from .forms import TO_CAMERA, skull, tube, tusk

TREE_SPACING = 7.6
TREE_RADIUS, TREE_HEIGHT = 3.0, 11
CRAG_RADIUS, CRAG_HEIGHT = 12, 10
CAMP_OUTLINE = ((30, -30), (-110, -30), (-130, -130), (0, -110), (30, -30), (0, 30), (-90, 20))


class Plants:
    """One mesh of each kind, for all copies to share."""

    def __init__(self):
        self.pines = [plants.pine(colour) for colour in plants.PINE_GREENS]
        self.oaks = [plants.oak(colour, seed) for seed, colour in enumerate(plants.LEAF_GREENS)]
        self.maples = [plants.oak(colour, seed) for seed, colour in enumerate(plants.AUTUMN)]
        self.rocks = [plants.rock(seed) for seed in range(3)]
        self.crags = [plants.crag(CRAG_RADIUS, CRAG_HEIGHT, seed) for seed in range(4)]
        bushes = [plants.bush(), plants.bush(plants.PINE_GREENS[2], 3), plants.bush(seed=5, berries=palette.BANNER)]
        self.undergrowth = [*bushes, *bushes, *self.rocks, plants.stump(), plants.toadstools()]
        self.flowers = [plants.flowers(colour) for colour in plants.PETALS]
        self.tuft = plants.tuft()


def grow(site):
    """Fills all the room that is left, and gives the field of the woods."""
    kinds = Plants()
    _cliffs(site, kinds)
    _landmarks(site, kinds)
    _coast(site, kinds)
    _lakeside(site)
    forest = _forest(site)
    trees = _trees(site, kinds, forest)
    _undergrowth(site, kinds, forest, trees)
    return forest


def _cliffs(site, kinds):
    wall_x = layout.WALL_X - 2
    pass_ridge = [
        (-189, -30, 1.7),
        (-180, -56, 1.3),
        (-180, -4, 1.2),
        (-204, -62, 1.9),
        (-208, -8, 1.6),
        (-194, 16, 1),
        (-196, -90, 1.2),
        (-168, 8, 0.55),
        (-166, -50, 0.5),
    ]
    wall_ends = [
        (wall_x, WALL_ENDS[0] - 8, 1.1),
        (wall_x + 14, WALL_ENDS[0] - 20, 0.8),
        (wall_x - 4, WALL_ENDS[0] - 28, 1.4),
        (wall_x, WALL_ENDS[1] + 7, 0.9),
        (wall_x + 12, WALL_ENDS[1] + 16, 0.6),
        (wall_x - 12, WALL_ENDS[1] + 20, 1.1),
    ]
    tunnels = [(x, roads.TRACK_END_Z - 16, 1.7) for x, _ in layout.VEHICLES.values()]
    others = [
        (6, -198, 1.5),
        (24, -196, 0.9),
        (-250, -170, 1.3),
        (-236, -180, 0.8),
        (-80, 130, 1.2),
        (-66, 140, 0.7),
        (-280, 110, 1.4),
        (20, 170, 1.2),
        (-30, -260, 1.4),
        (-190, 170, 1.3),
    ]
    for index, (x, z, scale) in enumerate(pass_ridge + wall_ends + tunnels + others):
        site.put(kinds.crags[index % len(kinds.crags)], (x, z), 53 * index, scale)
        site.claim((x, z), CRAG_RADIUS * scale - 1)
        for tree in range(round(2.2 * scale * scale) if scale > 0.75 else 0):
            spot = np.add((x, z), polar(CRAG_RADIUS * scale * (0.15 + 0.09 * (tree % 4)), 137 * (tree + index))[::2])
            site.put(kinds.pines[tree % 3], spot, 40 * tree, 0.62 + 0.08 * (tree % 3), CRAG_HEIGHT * scale)
        site.put(kinds.rocks[index % 3], np.add((x, z), polar(CRAG_RADIUS * scale, 85)[::2]), 70 * index, 1.3)

    for index, (x, z, radius) in enumerate(
        ((-252, -52, 34), (-262, -100, 26), (-290, -20, 28), (-320, -150, 36), (-340, 40, 30))
    ):
        site.erect(plants.peak(radius, radius * 1.25, index), (x, z))

    tunnel = huts.mine_mouth(10, 12)
    for x, _ in layout.VEHICLES.values():
        site.put(tunnel, (x, roads.TRACK_END_Z + 5), -90)
    site.put(huts.mine_mouth(), (5, -180), -90)


def _landmarks(site, kinds):
    site.erect(_giant_bones(), (-226, 62), TO_CAMERA - 60, yard=17)

    circle_centre = (-28, 112)
    stones = join(plants.standing_stone(5 + index % 3, index).move(x=11).turn(y=40 * index + 10) for index in range(9))
    site.erect(stones + props.hearth(), circle_centre, yard=9)
    site.animate("CampFlame", circle_centre, 0.5, scale=1.4)

    lumber_camp = np.array((-222, -128))
    site.erect(huts.longhouse(palette.PINE), lumber_camp, -20, yard=13)
    for offset, yaw in (((12, -9), 60), ((5, 12), 10)):
        site.erect(props.log_pile(), lumber_camp + offset, yaw, yard=5)
    stump = plants.stump()
    for index in range(7):
        site.erect(stump, lumber_camp + polar(19 + 4 * (index % 2), 17 * index - 15)[::2], 50 * index)

    for point in ((-196, -190), (-70, -214), (10, 110)):
        site.erect(huts.watchtower(), point, yard=6)


def _giant_bones():
    spine = tube([(x, 9 - (x + 2) ** 2 / 45, 0) for x in range(-22, 13, 4)], np.linspace(0.3, 1.1, 9), palette.BONE)
    ribs = join(
        tusk(length * 1.3, 0.75, 85, joints=4).turn(y=90).move(x, 0, length * 0.72).paired()
        for x, length in ((-11, 7), (-7, 8.3), (-3, 8.8), (1, 8.7), (5, 7.8))
    )
    return spine + ribs + skull().turn(z=12).place((13, -1, 0), 35, 4.6)


def _coast(site, kinds):
    random = np.random.RandomState(6)
    for point, yaw in (((92, -54), 25), ((93, 14), -40)):
        site.erect(props.rowboat().move(y=-0.1), point, yaw)
    palm, starfish, driftwood = plants.palm(), plants.starfish(), plants.fallen_trunk()
    for z in np.arange(*fields.Z_RANGE, 6.5):
        mesh, inland, height = (
            (palm, 9, 9),
            (palm, 8, 9),
            (starfish, 5.5, 0),
            (kinds.rocks[0], 6, 2),
            (kinds.rocks[1], 7, 2),
            (driftwood, 7, 1),
        )[random.randint(6)]
        point = np.array([(fields.shore_x(z) - inland, z)])
        if abs(z - layout.AVENUE_Z) > 13 and site.has_room(point, 2.5, height)[0]:
            site.put(mesh, point[0], random.uniform(-120, 60), random.uniform(0.7, 1.1))

    def reef(point, size):
        site.put(kinds.rocks[round(point[1]) % 3], point, point[1] * 7, size, land.SEA_LEVEL)
        site.put(foam, point, 0, size, land.SEA_LEVEL + 0.06)

    foam = ring(0.5, 2.3, palette.WHITE, 9).unlit()
    for out, z, size in (
        (7, -4, 1.3),
        (11, 0, 0.7),
        (6, -58, 1),
        (9, 58, 1.8),
        (30, 90, 2.4),
        (36, 85, 1.1),
        (10, -150, 2),
        (48, -130, 2.2),
        (8, 150, 1.6),
        (70, 30, 1.8),
        (75, 34, 0.9),
    ):
        reef((fields.shore_x(z) + out, z), size)

    sandbank = lathe([(9, -0.2), (7.5, 0.45), (4.5, 1), (0, 1)], palette.SAND, 9, caps=(False, False))
    shoal = (
        disc(15, palette.SEA, 11, 0.02) + disc(11.5, palette.SEA_SHALLOW, 10, 0.04) + disc(9.3, palette.WHITE, 9, 0.06)
    )
    cay = (
        shoal.unlit() + sandbank + (palm + palm.place((-2, 0, 2), 150, 0.7) + kinds.rocks[2].move(1, 0, -3)).move(y=0.9)
    )
    for point, yaw in (((176, 84), 0), ((182, -128), 70), ((168, 4), -50)):
        site.put(cay, point, yaw, y=land.SEA_LEVEL)

    islet = (124, -84)
    site.put(kinds.crags[1], islet, 0, 0.6, land.SEA_LEVEL - 1)
    site.put(foam, islet, 0, 3.6, land.SEA_LEVEL + 0.06)
    site.put(huts.lighthouse(), islet, TO_CAMERA, y=4.1)
    site.animate("CampFlame", islet, 18.5, scale=1.8)
    for point, yaw, scale in (((112, -8), 0, 1), ((108, -14), 150, 0.8), ((126, -80), 60, 1.1), ((120, 80), 0, 1)):
        site.animate("CampGull", point, yaw=yaw, scale=scale)


def _lakeside(site):
    reeds = plants.reeds()
    points = fields.jittered(3.5, seed=7)
    is_bank = (np.abs(sample(land.lake(), points)) < 1.2) & (sample(noise(10, seed=7), points) > 0)
    for index, point in enumerate(points[is_bank]):
        site.put(reeds, point, 70 * index)
    site.put(props.rowboat(), (-120, 60), 30, y=-0.3)
    site.show(land.LAKE, 14)


def _forest(site):
    """Woods close in all round the camp, broken by glades."""
    from_camp = fields.lane(CAMP_OUTLINE, 0)
    density = noise(42, seed=8) + np.clip((from_camp - 48) / 14, -1.6, 0.95)
    return np.maximum(fields.rounded(np.maximum(-7 * density, 4 - site.taken), 2.5), 5 - land.beach())


def _trees(site, kinds, forest):
    random = np.random.RandomState(9)
    points = fields.jittered(TREE_SPACING, seed=9, jitter=0.3)
    is_wanted = (sample(forest, points) < 0) | (
        random.uniform(size=len(points)) < np.where(_in_camp(points), 0.5, 0.07)
    )
    is_wanted &= (sample(fields.in_sight(), points) < 16) & (sample(land.beach(), points) > 4)
    is_tall = site.has_room(points, TREE_RADIUS, TREE_HEIGHT * 1.1)
    is_wanted &= site.has_room(points, TREE_RADIUS * 0.7, TREE_HEIGHT * 0.65)
    broadleaf = sample(noise(50, seed=10), points) + random.uniform(-0.7, 0.7, len(points)) + 0.6 * _in_camp(points)
    for point, leafiness, tall in zip(points[is_wanted], broadleaf[is_wanted], is_tall[is_wanted]):
        choices = kinds.pines if leafiness < 0.75 else kinds.oaks if leafiness < 1.65 else kinds.maples
        size = random.uniform(0.85, 1.3) if tall else random.uniform(0.6, 0.75)
        site.put(choices[random.randint(len(choices))], point, random.uniform(-60, 60), size)
    return points[is_wanted]


def _in_camp(points):
    return sample(fields.lane(CAMP_OUTLINE, 100), points) < 0


def _undergrowth(site, kinds, forest, trees):
    random = np.random.RandomState(11)
    from_trees = cKDTree(trees)

    def scatter(meshes, spacing, chance, radius, seed):
        points = fields.jittered(spacing, seed)
        is_open = (
            (sample(forest, points) > -3) & (sample(land.beach(), points) > 2) & (sample(fields.in_sight(), points) < 0)
        )
        is_open &= site.has_room(points, radius) & (from_trees.query(points)[0] > radius + 1)
        is_open &= random.uniform(size=len(points)) < chance * np.where(_in_camp(points), 1, 0.5)
        for point in points[is_open]:
            site.put(meshes[random.randint(len(meshes))], point, random.uniform(0, 360), random.uniform(0.7, 1.2))

    scatter(kinds.undergrowth, 7, 0.45, 1.8, seed=12)
    scatter(kinds.flowers, 6.5, 0.4, 1.5, seed=13)
    scatter([kinds.tuft], 5, 0.4, 0.4, seed=14)
