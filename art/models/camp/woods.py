"""Trees and undergrowth, scattered over all the room that is left, out to the edge of sight."""

import numpy as np
from scipy.spatial import cKDTree

from ..kit import palette
from . import fields, land, plants
from .fields import noise, sample

TREE_SPACING = 7.6
TREE_RADIUS, TREE_HEIGHT = 3.0, 11
# The woods keep their distance from this line through the camp.
CAMP_SPINE = ((30, -30), (-110, -30), (-130, -130), (0, -110), (30, -30), (0, 30), (-90, 20))


class Plants:
    """One mesh of each kind, for all copies to share."""

    def __init__(self):
        self.pines = [plants.pine(colour) for colour in plants.PINE_GREENS]
        self.oaks = [plants.oak(colour, seed) for seed, colour in enumerate(plants.LEAF_GREENS)]
        self.maples = [plants.oak(colour, seed) for seed, colour in enumerate(plants.AUTUMN)]
        self.rocks = [plants.rock(seed) for seed in range(3)]
        self.palm = plants.palm()
        bushes = [plants.bush(), plants.bush(plants.PINE_GREENS[2], 3), plants.bush(seed=5, berries=palette.BANNER)]
        self.undergrowth = [*bushes, *bushes, *self.rocks, plants.stump(), plants.toadstools()]
        self.flowers = [plants.flowers(colour) for colour in plants.PETALS]
        self.tuft = plants.tuft()


def grow(site, kinds):
    """Gives the field of the forest."""
    forest = _forest(site)
    _undergrowth(site, kinds, forest, _trees(site, kinds, forest))
    return forest


def _forest(site):
    """Woods close in all round the camp, broken by glades."""
    from_camp = fields.lane(CAMP_SPINE, 0)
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
    return sample(fields.lane(CAMP_SPINE, 100), points) < 0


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
