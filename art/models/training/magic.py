"""The rune circle: apprentices stand on glowing sigils and hurl spells at three hovering crystals."""

import numpy as np

from ..camp.forms import around, block, pole
from ..effects import flash, flight, puffs, star, visible
from ..kit import LIDDED, OPEN, Model, Node, beam, blob, disc, ease, join, lathe, palette, polar, polygon, ribbon, ring
from ..kit.palette import BONE, GOLD, PURPLE, WOOD_DARK, mix, rgb, shade
from ..orc_body import Outfit, orc, pointed_hat
from ..orc_motion import Stance, keyed, perform, trace, wave
from .site import AMBIENT_TIME, DETAIL, MARK, PATCH, Site, ahead, patch

RANGE = 7.5
CRYSTAL_HEIGHT = 7
GAP = 28
FLAGSTONE = rgb(0x7568B4)
MENHIR = rgb(0xB0ABCE)
CYAN = rgb(0x7DF3FF)
PINK = rgb(0xFF8AE6)
VIOLET = rgb(0xB784FF)

CRYSTALS = [((4.5, 0, 0.6), PINK), ((-1.1, 0, -3.2), CYAN), ((-3.4, 0, 2.5), VIOLET)]
# For each spot, the crystal that the game turns its orc to, and the spot's bearing from that crystal.
SPOTS = [(1, 243), (2, 196), (0, 346), (2, 148), (0, 30), (1, 318), (1, 281), (0, 94), (2, 243)]
RUNES = [
    [(0, -1), (0.6, 0), (0, 1), (-0.6, 0), (0, -1)],
    [(-0.6, 1), (-0.6, 0), (0, -1), (0.6, 0), (0.6, 1)],
    [(-0.6, -0.8), (0, 1), (0.6, -0.8), (-0.6, -0.8)],
    [(0.6, -0.9), (-0.6, -0.9), (-0.6, 0.9), (0.6, 0.9), (0.6, -0.1), (0, -0.1)],
]

CAST_TIME = 3.6
GATHERED, CAST, HIT = 1.4, 1.75, 2.3
STAFF_LENGTH = 2.3


def gem(radius, height, colour):
    """A crystal standing on its lower point, its facets shaded by hand."""
    shape = lathe([(0, 0), (radius, height * 0.3), (radius * 0.85, height * 0.72), (0, height)], colour, 5)
    glint = np.clip(shape.normals() @ (0.6, 0.6, -0.3), -1, 1)[:, None]
    lighter, darker = colour + np.subtract(1, colour) * glint * 0.7, colour * (1 + glint * 0.4)
    return shape.paint(np.where(glint > 0, lighter, darker)).unlit()


def cluster(colour):
    shards = ((0, 0, 1), (28, 40, 0.65), (32, 170, 0.55), (25, 280, 0.72))
    return join(gem(0.75, 4.4, colour).move(y=-1).scale(size).turn(z=tilt).turn(y=yaw) for tilt, yaw, size in shards)


def rune(index, colour=CYAN, y=DETAIL):
    stroke = RUNES[index % len(RUNES)]
    return join(ribbon(pair, 0.24, colour, y) for pair in zip(stroke, stroke[1:])).unlit()


def staff():
    head = lathe([(0, -0.35), (0.3, 0), (0, 0.5)], CYAN, 3).turn(z=-90).move(x=STAFF_LENGTH)
    return beam((-1.1, 0, 0), (STAFF_LENGTH - 0.2, 0, 0), 0.18, WOOD_DARK, 3, caps=OPEN) + head


def casting_motion():
    rest = Stance(right=45, right_out=18, right_grip=38).legs(6)
    raised = Stance(lift=0.25, lean=-10, nod=-20, right=150, right_out=12, right_grip=-55, left=140, left_out=40)
    drawn = raised.but(lift=0, lean=-20, twist=28, right=175, right_grip=-50, left=90, left_out=10).legs(16)
    thrust = Stance(lean=16, twist=-24, look=20, nod=-26, right=112, right_grip=-62, right_reach=0.3, left=-30).legs(24)
    return keyed(
        (0, rest),
        (0.5, raised),
        (0.95, raised.but(lift=0.6, roll=6, left_out=60)),
        (GATHERED, drawn),
        (CAST - 0.14, drawn),
        (CAST, thrust, ease.speed_up),
        (HIT + 0.2, thrust),
        (3.1, rest),
        (CAST_TIME, rest),
    )


def apprentice():
    rig = orc(
        Outfit(headgear=pointed_hat(palette.SEA_DEEP, palette.SEA, 1.4), shirt=palette.BANNER, sash=GOLD),
        right_hand=staff(),
    )
    clip = perform("magic", CAST_TIME, casting_motion(), rig)
    clip.sound(0.35, "MagicSpell").sound(CAST, "MagicShoot").sound(HIT, "MagicExplosion")
    goal = (RANGE - 0.6, CRYSTAL_HEIGHT, 0)
    orb = blob(0.55, palette.WHITE, 1, 8).unlit() + star(1.15, CYAN)
    burst = star(2.4, palette.WHITE) + puffs(1.7, PINK, 5, 0.22).turn(x=35, z=50)
    model = Model("orc_magic", [rig, Node("Spell", orb), Node("Burst", burst, goal)], [clip])

    staff_tip = trace(rig, casting_motion(), CAST_TIME, "RightTool", (STAFF_LENGTH + 0.6, 0, 0))
    thrown = flight(staff_tip(CAST), goal, CAST, HIT, arc=-0.5)
    clip.drive("Spell", move=lambda t: staff_tip(t) if t < CAST else thrown(t), turn=lambda t: (0, 200 * t, 300 * t))
    visible(clip, "Spell", 0.4, HIT, grow=GATHERED - 0.4)
    flash(clip, "Burst", HIT, 0.55)
    return model


def sigil():
    points = [polar(1.55 if index % 2 else 0.7, 45 * index + 45)[::2] for index in range(8)]
    marks = ring(1.55, 1.8, CYAN, 14, DETAIL + 0.008) + polygon(points, VIOLET, DETAIL + 0.008)
    return Model.still("Sigil", marks.unlit())


def menhir(index, height):
    stone = lathe([(1.15, 0), (1.2, height * 0.45), (0.85, height * 0.9), (0.4, height)], MENHIR, 4, caps=LIDDED)
    mark = rune(index, y=0).scale(0.55).turn(y=90).turn(z=-90).move(0.62, height * 0.45)
    return stone.scale(0.7, 1, 1.15).mottled(0.04, index) + mark + mark.turn(y=180)


def cauldron():
    pot = lathe([(0.8, 0.2), (1.5, 1), (1.15, 1.9), (1.35, 2.1), (1.1, 2.1)], rgb(0x3D3A4D), 8, caps=OPEN)
    return pot + disc(1.12, rgb(0xA6F55A), 8, 2.05).unlit() + around(pole((0, 0, 0), (-0.3, 0.7, 0), 0.3), 3, 1.2)


def lectern():
    page = block(1.3, 0.14, 0.9, BONE).move(0, 0.1, 0.47).turn(x=-8).paired() + block(1.5, 0.1, 2.1, palette.BANNER)
    return lathe([(0.8, 0), (0.3, 0.5), (0.3, 2.1)], MENHIR, 5, caps=OPEN) + page.turn(z=-25).move(y=2.1)


def inscribe(site):
    dim = mix(FLAGSTONE, CYAN, 0.45)
    site.add((ring(14, 14.25, dim, 36, MARK) + ring(6.1, 6.35, dim, 24, MARK)).unlit())
    site.add(disc(6.1, shade(FLAGSTONE, 0.8), 24, PATCH + 0.002))
    for index in range(20):
        site.put(rune(index, dim, MARK).scale(0.55, 1, 0.55).turn(y=90), 13.1, 18 * index)
    wheel = around(ring(2.85, 3.05, dim, 14, MARK), 3, 3.05).unlit()
    site.animate("Wheel", wheel, (0, 0, 0), turn=lambda t: (0, 120 * t / AMBIENT_TIME, 0))


def hang_crystals(site):
    site.fields["TrainingTargets"] = []
    for index, (at, colour) in enumerate(CRYSTALS):
        site.children[f"Target{index + 1}"] = {"position": at}
        site.fields["TrainingTargets"].append(f"Target{index + 1}")
        site.add(patch(1.2, mix(FLAGSTONE, colour, 0.6), DETAIL, sides=10, wobble=0).unlit().move(*at))
        site.animate(
            "Crystal",
            gem(1, 3.4, colour).move(y=CRYSTAL_HEIGHT - 1.6),
            at,
            move=lambda t, phase=index / 3: (0, 0.3 * wave(t, 3, phase), 0),
            turn=lambda t: (0, 360 * t / AMBIENT_TIME, 0),
        )


def design():
    site = Site("T7", "TrainingMagic", PURPLE, __file__)
    site.pave(FLAGSTONE, rgb(0x4F4682), patches=20)
    inscribe(site)
    site.gateway(GAP, post=MENHIR)
    for index, bearing in enumerate(site.rim(21, GAP + 11)):
        height = 5.2 if 150 < bearing < 300 else 3
        if index % 2 == 0:
            site.put(menhir(index // 2, height + index % 4 * 0.3), 15.6, bearing)
        else:
            site.put(cluster((CYAN, PINK, VIOLET)[index % 3]), 15.7, bearing, 50 * index, height / 5.5)
    site.put(cauldron(), 13.2, 226)
    site.fire(polar(13.2, 226, 2), 0.7, (rgb(0x7BE04A), rgb(0xDFFF9A)))
    site.put(lectern(), 13.2, 195, facing=30)
    hang_crystals(site)

    model, prop = site.borrows(apprentice()), sigil()
    for index, (crystal, bearing) in enumerate(SPOTS):
        spot = ahead(CRYSTALS[crystal][0], bearing, RANGE)
        site.add(disc(1.8, shade(FLAGSTONE, 0.8), 14, DETAIL + 0.004).move(*spot))
        site.marker(f"Sigil{index + 1}", spot, **site.use(prop))
        site.show(prop.mesh(), spot)
        site.show(model.mesh("magic", (2.0, 1.0, 0.1, 2.45, 1.3)[index % 5]), spot, bearing + 180)
    return site
