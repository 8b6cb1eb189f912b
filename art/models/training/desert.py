"""The desert track: wolf riders lap a mesa, over hurdles and through the ribs of something huge."""

import math

import numpy as np

from ..camp import plants
from ..camp.forms import TEAL, pole, skull, tube, tusk
from ..effects import puffs
from ..kit import (
    LIDDED,
    OPEN,
    Mesh,
    Node,
    beam,
    blob,
    circle,
    cone,
    hull,
    join,
    lathe,
    loft,
    palette,
    polar,
    polygon,
    ring,
)
from ..kit.palette import BANNER, BONE, GOLD, INK, SAND, WHITE, rgb, shade
from ..orc_body import HIP_HEIGHT, Outfit, bandana, orc
from ..orc_motion import Stance, perform, wave
from .ride import COURSE_TIME, ride, show_riders
from .site import DETAIL, MARK, PATCH, Site, patch

GAP = 13
TRACK_RADIUS = 17
TRACK_WIDTH = 8
LANE_SWING = 2.3  # Riders drift across the track, so that those on different laps pass side by side.
START, FINISH = 97, 83 + 3 * 360
HURDLES = (25, 143, 290)
JUMP_SPAN = 17
BOUND_TIME = 0.6
RIDE_OFFSET = (0, 0, 8)
WOLF_SIZE = 1.22
SADDLE_HEIGHT = 2.5 * WOLF_SIZE

TRACK = rgb(0xE3B46F)
SANDSTONE = rgb(0xDD8A55)
CACTUS = rgb(0x4FA66B)
FUR = rgb(0x76819C)
PALE_FUR = rgb(0xE4E8F0)


def mirrored_hull(points, colour):
    return hull([(x, y, z * side) for x, y, z in points for side in (1, -1)], colour)


def wolf_head():
    ruff = lathe([(1.15, -0.35), (0.6, 0.55)], PALE_FUR, 6, caps=(True, False)).turn(z=-72)
    cranium = mirrored_hull([(0.2, 0.75, 0.45), (1.05, 0.6, 0.4), (0.3, -0.3, 0.6), (1.05, -0.25, 0.45)], FUR)
    snout = beam((0.9, 0.08, 0), (2, -0.05, 0), 0.66, PALE_FUR, 4, 0.4, caps=OPEN)
    nose = beam((1.95, -0.04, 0), (2.25, 0.08, 0), 0.42, INK, 4, 0, caps=OPEN)
    ear = cone(0.32, 0.85, shade(FUR, 0.7), 3).floorless().turn(z=18).move(0.45, 0.6, 0.32)
    eye = Mesh([(1.07, 0.4, 0.12), (1.07, 0.6, 0.42), (1.08, 0.36, 0.42)], GOLD)
    tongue = Mesh([(1.3, -0.25, -0.15), (1.5, -0.25, 0.25), (1.1, -0.8, 0.45)], rgb(0xF06B7E)).two_sided()
    return ruff + cranium + snout + nose + tongue + (ear + eye).paired()


def wolf():
    chest = [(1.5, 2.5, 0.45), (1.7, 1.5, 0.5), (0.8, 1.1, 0.55), (0.7, 2.1, 0.85)]
    trunk = mirrored_hull([*chest, (0, 2.45, 0.4), (-1.7, 2.3, 0.45), (-1.8, 1.5, 0.55)], FUR)
    saddle = mirrored_hull([(0.45, 2.56, 0.42), (-0.95, 2.5, 0.42), (0.35, 1.6, 0.86), (-0.85, 1.6, 0.76)], GOLD)
    tail = lathe([(0.15, 0), (0.45, 1), (0, 2)], [FUR, PALE_FUR], 4, caps=OPEN).turn(z=70)
    leg = lathe([(0.3, -1.6), (0.2, -1.15), (0.48, 0.1)], [PALE_FUR, FUR], 4, caps=OPEN)
    pair = leg.move(z=0.45).turn(z=9) + leg.move(z=-0.45).turn(z=-9)
    parts = [
        Node("Muzzle", wolf_head(), (1.6, 2.15, 0)),
        Node("Tail", tail, (-1.65, 2.1, 0)),
        Node("Forelegs", pair, (1.1, 1.6, 0)),
        Node("Hindlegs", pair, (-1.3, 1.65, 0)),
    ]
    return Node("Wolf", children=[Node("Trunk", trunk + saddle, scale=WOLF_SIZE, children=parts)])


def bearing_at(time):
    """Steady, but for a second of gathering speed and another of pulling up."""
    gone = min(time, 1) ** 2 / 2 + max(time - 1, 0) - max(time - COURSE_TIME + 1, 0) ** 2 / 2
    return START + (FINISH - START) * gone / (COURSE_TIME - 1)


def place_at(time):
    return polar(TRACK_RADIUS + LANE_SWING * math.cos(2 * math.pi * time / COURSE_TIME), bearing_at(time))


def jump_at(time):
    """How far through a leap the wolf is, from -1 to 1 while it is in the air."""
    return min(((bearing_at(time) - hurdle + 180) % 360 - 180 for hurdle in HURDLES), key=abs) / JUMP_SPAN


def airborne(time):
    return max(0.0, 1 - jump_at(time) ** 2)


def gallop(time, bounding, leaping, phase=0.0):
    """A value that swings by `bounding` with every bound, and is held at `leaping` over a hurdle."""
    share = min(1, 2.5 * airborne(time))
    return (1 - share) * bounding * wave(time, BOUND_TIME, phase) + share * leaping


def rider_stance(time):
    stance = Stance(lean=14 + gallop(time, 7, 8, 0.1), nod=-14, lift=0.08 + gallop(time, 0.08, 0.25, 0.8), astride=52)
    waving = max(airborne(time), min(max(3 * wave(time, 7.5) - 1.5, 0), 1))
    return stance.arms(78, out=-18).but(right=78 + 95 * waving, right_out=-18 + 56 * waving, left_leg=22, right_leg=22)


def wolf_rider(site):
    rig, mount = orc(Outfit(headgear=bandana(TEAL), shirt=BANNER)), wolf()
    mount.children.append(Node("Seat", at=(-0.3, SADDLE_HEIGHT - HIP_HEIGHT + 0.25, 0), children=[rig]))
    dust = Node("Dust", puffs(0.7, count=3, size=0.7))
    rider = Node("Rider", children=[mount, dust, Node("TimerHook", at=(0, 2.5, 0))])

    clip = perform("wolf_run", COURSE_TIME, rider_stance, rig, loop=False)
    clip.drive("Rider", move=lambda t: np.add(place_at(t), (0, 2 * airborne(t), 0)))
    clip.drive("Rider", turn=lambda t: (0, -90 - bearing_at(t), 0))
    clip.drive("Wolf", move=lambda t: (0, 0.2 + gallop(t, 0.26, 0), 0))
    clip.drive("Wolf", turn=lambda t: (5, 0, gallop(t, 7, -24 * jump_at(t), 0.25)))
    clip.drive("Forelegs", turn=lambda t: (0, 0, 8 + gallop(t, 48, 55)))
    clip.drive("Hindlegs", turn=lambda t: (0, 0, -8 + gallop(t, -45, -55, 0.08)))
    clip.drive("Muzzle", turn=lambda t: (0, 0, gallop(t, -7, 8, 0.2)))
    clip.drive("Tail", turn=lambda t: (0, 0, gallop(t, 18, 12, 0.6)))
    clip.drive("Dust", move=lambda t: (-1.8 - 2.6 * (t / BOUND_TIME % 1), 0.2, 0))
    clip.drive("Dust", scale=lambda t: 0 if airborne(t) else math.sin(math.pi * (t / BOUND_TIME % 1)) ** 2)
    for lap in range(3):
        clip.sound(0.2 + lap * COURSE_TIME / 3, "WolfRider")

    ride(site, "orc_wolf_run", rider, clip, place_at(0), place_at(COURSE_TIME), RIDE_OFFSET)
    show_riders(site, rider, clip, (3.2, 27, 31.5, 15, 56.6, 39.2))


def butte(radius, height, seed):
    plan = circle(radius, 7) * np.random.RandomState(seed).uniform(0.85, 1.15, (7, 1))
    strata = ((1.15, 0), (0.9, 0.25), (0.86, 0.5), (0.78, 0.56), (0.74, 0.85), (0.8, 0.88), (0.72, 1))
    bands = [shade(SANDSTONE, factor) for factor in (1.05, 0.9, 1.15, 1, 0.85, 1.1)]
    return loft([plan * width + (0, height * level, 0) for width, level in strata], bands, caps=LIDDED).mottled(
        0.025, seed
    )


def cactus(height):
    stem = lathe([(0.55, 0), (0.62, height - 0.6), (0, height)], CACTUS, 5, caps=OPEN)
    branch = tube([(0, 0, 0), (1.2, 0.2, 0), (1.35, 1.4, 0), (1.35, 1.8, 0)], (0.36, 0.42, 0.42, 0), CACTUS, 4)
    bloom = cone(0.25, 0.4, rgb(0xFF7FA8), 3).floorless().move(y=height - 0.1)
    return stem + bloom + branch.move(y=height * 0.35) + branch.turn(y=180).move(y=height * 0.5)


def hurdle():
    """It lies across the track, along x."""
    half = TRACK_WIDTH / 2
    stripes = np.linspace(-half, half, 7)
    bars = (beam((stripes[i], 1.3, 0), (stripes[i + 1], 1.3, 0), 0.42, (BANNER, WHITE)[i % 2]) for i in range(6))
    trestle = (pole((0, 0, 0.9), (0, 2, -0.4), 0.28)).paired()
    return join(bars) + trestle.move(x=half) + trestle.move(x=-half)


def ribcage(site):
    rib = tube(
        [(5.6, 0, 0), (6, 3.4, 0), (4.9, 6.8, 0), (2.5, 8.8, 0), (0, 9.3, 0)], (0.55, 0.6, 0.5, 0.42, 0.36), BONE, 4
    )
    bearings = (178, 189, 200, 211)
    for bearing in bearings:
        site.put(rib + rib.turn(y=180) + cone(0.8, 1.7, BONE, 4).move(y=9), TRACK_RADIUS, bearing)
    spine = [polar(TRACK_RADIUS, bearing, 9.2) for bearing in (173, *bearings, 216)]
    site.add(*(beam(start, end, 0.75, shade(BONE, 0.94)) for start, end in zip(spine, spine[1:])))


def mark_track(site):
    inner, outer = TRACK_RADIUS - TRACK_WIDTH / 2, TRACK_RADIUS + TRACK_WIDTH / 2
    site.add(ring(inner, outer, TRACK, 40, PATCH + 0.002))
    site.add(*(ring(radius, radius + 0.3, shade(TRACK, 0.92), 40, MARK) for radius in (inner, 15.5, 18.2, outer - 0.3)))
    square = [(0, 0), (1, 0), (1, 1), (0, 1)]
    for row, column in np.ndindex(2, TRACK_WIDTH):
        chequer = polygon(square, (WHITE, INK)[(row + column) % 2], DETAIL)
        site.add(chequer.move(inner + column, 0, row - 1).turn(y=-site.entrance))
    for bearing in HURDLES:
        site.put(hurdle(), TRACK_RADIUS, bearing)


def landscape(site):
    for radius, bearing, size, height in ((4.5, 250, 4.6, 6), (7.8, 290, 2.6, 3.6), (6.5, 195, 2.8, 4)):
        site.put(butte(size, height, bearing), radius, bearing)
    site.put(skull().move(y=6 / 1.7), 4.5, 250, facing=35, scale=1.7)
    oasis = patch(4.9, palette.GRASS, MARK, 2, 12, 0.08) + patch(3.7, palette.SEA_SHALLOW, DETAIL, 2, 12, 0.08)
    site.put(oasis + patch(2.4, palette.SEA, DETAIL + 0.004, 3), 6, 62)
    site.put(plants.palm(), 8, 118, facing=30, scale=0.8)
    site.put(plants.reeds(), 7, 20, scale=0.8)
    for radius, bearing, height in ((10, 345, 4.4), (10, 152, 3.6), (22.2, 236, 4.5), (22.3, 264, 3.6), (22.4, 335, 3)):
        site.put(cactus(height), radius, bearing, facing=130 if radius < 20 else bearing + 90)
    site.scatter(lambda seed: blob(0.6, SANDSTONE, seed, 6).move(y=0.2), 9, inner=10.5, outer=12.3, seed=4)


def design():
    site = Site("T6", "TrainingDesert", TEAL, __file__)
    site.pave(SAND, rgb(0xE2C583), patches=22)
    site.gateway(GAP)
    mark_track(site)
    ribcage(site)
    site.rope_fence(lambda _: tusk(3, 0.45, 35, sides=4), 25, GAP, 1.6, BANNER)
    landscape(site)
    wolf_rider(site)
    return site
