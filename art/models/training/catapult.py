"""The catapult field: two crews of four batter what is left of a castle wall."""

import numpy as np

from ..camp import plants, props
from ..camp.forms import PLANK, block, decal, log, pole, skull, stake
from ..effects import flash, flight, puffs, star, visible
from ..kit import LIDDED, OPEN, Clip, Model, Node, beam, blob, cone, ease, heading, join, lathe, palette, polar, ribbon
from ..kit.palette import BANNER, BLUE, ROPE, STONE, WOOD, WOOD_DARK, rgb, shade
from ..orc_body import Outfit, bandana, orc
from ..orc_motion import STAND_CYCLE, Stance, keyed, perform, stand, trace
from ..orcs import actor
from .fist import dummy
from .site import DETAIL, MARK, Site, patch

GAP = 24
FIELD = rgb(0xD5C27C)
MUD = rgb(0xB89459)
MASONRY = rgb(0xE6E0D4)
WALL_RADIUS = 21.8
EMPLACEMENTS = [((6.6, 0, -8.2), 202), ((6.6, 0, 8.2), 158)]

# In a catapult's own space, where it throws along +x.
AXLE = (0, 1.7, 0)
BUCKET = (-5.6, 2.75, 0)
IMPACT = (20.5, 3.6, 0)
THROW_ANGLE = -76
LOADER_SEAT = (-8.2, 0, 3.2)
PULLER_SEAT = (-1.2, 0, 6)
WINCH = (-2.4, 1.5, 2.2)
LOADER_REACH = np.hypot(*np.subtract(BUCKET, LOADER_SEAT)[::2])
PULLER_REACH = np.hypot(*np.subtract(WINCH, PULLER_SEAT)[::2])

# The steps of the game's cycle. The stone lands as the load ends, and the throw follows the pull.
LOAD_TIME = 0.5
PULL_TIME = 1.5
THROW_TIME = 6
RELEASE, HIT = 0.38, 1.55  # Within the throw. The game holds its first frame, so it starts with a pause.

CREW = Outfit(headgear=bandana(palette.BONE), shirt=BANNER)


def shot():
    return blob(0.8, palette.STONE_DARK, 5, 10, 0.08)


def carriage():
    rail = beam((-4.4, 1.2, 1.5), (3.8, 1.2, 1.5), 0.75, WOOD)
    upright = pole((0.2, 1.4, 1.5), (0.2, 5.2, 1.5), 0.65, WOOD) + pole((3.3, 1.4, 1.5), (0.4, 4.7, 1.5), 0.5, PLANK)
    horn = cone(0.4, 1.3, palette.BONE, 4).floorless().move(0.2, 5.2, 1.5)
    wheels = props.wheel(1.3).move(2.5, 1.25, 2.15) + props.wheel(0.95).move(WINCH[0], 0.95, 2.15)
    ties = join(beam((x, 1.2, -1.5), (x, 1.2, 1.5), 0.6, WOOD_DARK) for x in (-4, 3.4))
    buffer = beam((0.2, 4.8, -1.9), (0.2, 4.8, 1.9), 0.6, WOOD_DARK)
    buffer += beam((0.1, 4.8, -0.8), (0.1, 4.8, 0.8), 0.95, BANNER, 6)
    skein = log(2.4, 0.6, ROPE).turn(y=90).move(*AXLE)
    return (rail + upright + horn + wheels).paired() + ties + buffer + skein + skull().place((3.9, 1.2, 0), 0, 0.7)


def throwing_arm():
    x, y, _ = np.subtract(BUCKET, AXLE)
    bowl = lathe([(0.6, -0.75), (1.2, -0.1), (0.95, -0.1), (0, -0.55)], [WOOD, BANNER, WOOD_DARK], 7)
    return beam((0.7, 0, 0), (x + 0.7, y - 0.55, 0), 0.6, PLANK) + bowl.move(x, y)


def catapult():
    throw = Clip("Animation", THROW_TIME).sound(0.2, "Catapult").sound(HIT, "Obstacle")
    throw.key("Arm", 0.2, turn=(0, 0, 0)).key("Arm", RELEASE, ease.speed_up, turn=(0, 0, THROW_ANGLE))
    throw.key("Arm", RELEASE + 0.14, ease.slow_down, turn=(0, 0, THROW_ANGLE + 14))
    throw.key("Arm", 1.2, ease.spring, turn=(0, 0, THROW_ANGLE + 3)).key("Arm", 2.6, turn=(0, 0, THROW_ANGLE + 3))
    for notch in range(1, 6):
        throw.key("Arm", 2.6 + 0.6 * notch, turn=(0, 0, THROW_ANGLE * (1 - notch / 5)))
    at_rest = {"move": (0, 0, 0), "turn": (0, 0, 0)}
    throw.key("Carriage", RELEASE - 0.03, **at_rest).key("Carriage", 0.85, ease.speed_up, **at_rest)
    throw.key("Carriage", 0.58, ease.slow_down, move=(0.3, 0.4, 0), turn=(0, 0, -8))

    arm = Node("Arm", throwing_arm(), AXLE, children=[Node("Load", shot(), np.subtract(BUCKET, AXLE))])
    debris = puffs(2.2, count=7, size=0.5).turn(z=70) + star(3.4)
    nodes = [Node("Carriage", carriage(), children=[arm]), Node("Shot", shot()), Node("Debris", debris, IMPACT)]
    rest = Clip("Rest", 1, loop=True)
    for hidden in ("Load", "Shot", "Debris"):
        rest.key(hidden, 0, scale=0)
    model = Model("Catapult", nodes, [rest, throw])

    throw.key("Load", 0, scale=1).key("Load", RELEASE, ease.step, scale=0)
    start = model.matrices("Animation", RELEASE)["Load"][:3, 3]
    throw.drive("Shot", move=flight(start, IMPACT, RELEASE, HIT, arc=5.5), turn=lambda t: (0, 0, -400 * min(t, HIT)))
    visible(throw, "Shot", RELEASE, HIT + 0.1, shrink=0.1)
    flash(throw, "Debris", HIT, 0.8)
    return model


def waiting(stance):
    return lambda time: stance.but(look=stand(time).look, crouch=stand(time).crouch)


def loader():
    """Lobs his stone into the bucket, ducks the throw, and picks up the next."""
    holding = Stance(lean=-8, crouch=0.08).arms(62, out=-14, reach=0.2).legs(8)
    tossed = Stance(lean=-6, lift=0.4, nod=-14).arms(140, out=4, reach=0.2).legs(14)
    ducking = Stance(crouch=0.35, lean=20, nod=15).arms(172, out=4)
    stooping = Stance(crouch=0.25, lean=48, nod=-25).arms(85, out=-14, reach=0.2).legs(8)
    watching = Stance(nod=-20, right=165, right_out=-20)
    picked, duration = 6.4, 7.6
    keys = [
        (0, holding),
        (0.1, holding.but(crouch=0.3, lean=12)),
        (0.26, tossed),
        (0.9, Stance()),
        (2.3, Stance(look=20)),
        (2.8, ducking),
        (3.7, ducking),
        (4.2, watching),
        (5.2, watching),
        (picked, stooping),
        (7.2, holding),
        (duration, holding),
    ]

    rig = orc(CREW)
    standby = perform("standby", STAND_CYCLE, waiting(holding), rig)
    load = perform("putstone", duration, keyed(*keys), rig, loop=False, then="standby").sound(LOAD_TIME, "Obstacle")
    model = Model("orc_putstone", [rig, Node("Stone", shot())], [standby, load])
    hands = [trace(rig, keyed(*keys), duration, arm, (0.25, -1.45, 0)) for arm in ("LeftArm", "RightArm")]

    def held(time):
        return (hands[0](time) + hands[1](time)) / 2

    lobbed = flight(held(0.22), (LOADER_REACH, BUCKET[1], 0), 0.22, LOAD_TIME, arc=0.8)
    load.drive("Stone", move=lambda t: lobbed(t) if 0.22 < t < picked - 1 else held(t))
    load.key("Stone", 0, scale=1).key("Stone", LOAD_TIME + 0.06, ease.step, scale=0)
    load.key("Stone", picked - 0.2, scale=0).key("Stone", picked, scale=1)
    standby.drive("Stone", move=lambda t: held(0) - (0, stand(t).crouch - holding.crouch, 0))
    return model


def puller():
    """Heaves on the winch rope until it lets go and sits him down."""
    gripping = Stance(lean=4).arms(62, out=-42, reach=0.3).legs(12)
    reaching = gripping.but(lean=22, forward=0.3).arms(85, out=-42, reach=0.4)
    heaving = gripping.but(tip=-24, lean=-6, nod=-4, forward=0.2, left_leg=20, right_leg=-36).arms(
        35, out=-42, reach=0.3
    )
    seated = heaving.but(lift=-0.75, forward=-0.9, tip=0, lean=-22, left_leg=85, right_leg=75).arms(
        70, out=-42, reach=0.3
    )
    cheering = gripping.but(lift=0.7, nod=-18, left=168, left_out=28)
    keys = [
        (0, gripping),
        (0.25, reaching),
        (0.6, heaving),
        (0.9, reaching),
        (1.3, heaving),
        (PULL_TIME + 0.15, heaving.but(tip=-34)),
        (PULL_TIME + 0.45, seated, ease.speed_up),
        (2.6, seated),
        (3.0, gripping),
        (3.3, cheering, ease.slow_down),
        (3.6, cheering.but(lift=0), ease.speed_up),
        (4.4, gripping),
    ]

    rig = orc(CREW)
    anchor = (PULLER_REACH, WINCH[1], 0)
    line = Node("Rope", beam((0, 0, 0), (-1, 0, 0), 0.2, ROPE, 3, caps=OPEN), anchor)

    def on_the_rope(name, duration, motion, **playback):
        hand = trace(rig, motion, duration, "RightArm", (0.1, -1.3, 0))
        clip = perform(name, duration, motion, rig, **playback)
        clip.drive("Rope", scale=lambda t: (np.linalg.norm(anchor - hand(t)) + 0.4, 1, 1))
        return clip.drive("Rope", turn=lambda t: (0, heading(hand(t), anchor), -heading(hand(t)[:2], anchor[:2])))

    standby = on_the_rope("standby", STAND_CYCLE, waiting(gripping))
    pull = on_the_rope("pull", keys[-1][0], keyed(*keys), loop=False, then="standby")
    return Model("orc_pull", [rig, line], [standby, pull])


def heap(count=4, size=0.75):
    places = [polar(0.85, 120 * index, 0.55) for index in range(3)] + [(0, 1.5, 0)]
    return join(blob(0.8, shade(STONE, 0.85 + 0.06 * i), i, 8).move(*at) for i, at in enumerate(places[:count])).scale(
        size
    )


def tower(height, is_roofed):
    profile = [(3, 0), (2.6, 1), (2.5, height - 1.4), (3, height - 0.9), (3, height)]
    body = lathe(profile, MASONRY, 8, caps=LIDDED).mottled(0.05, height)
    slit = decal([(-0.3, 0), (0.3, 0), (0.3, 1.3), (0, 1.7), (-0.3, 1.3)], palette.INK).move(2.38, height - 4)
    if is_roofed:
        return body + slit + cone(3.4, 4.2, BLUE, 8).floorless().move(y=height)
    merlons = (block(0.8, 1.1, 1.2, MASONRY).move(2.3, height).turn(y=45 * index) for index in (0, 2, 3, 4, 6))
    return body.paint_top(shade(MASONRY, 0.7)) + slit + join(merlons)


def enemy_banner():
    cloth = decal([(-1.1, 0), (1.1, 0), (1.1, -3.2), (0.5, -4.2), (0.1, -3.3), (-0.5, -3.9), (-1.1, -3.4)], BLUE)
    crown = [(-0.6, -2.1), (0.6, -2.1), (0.75, -1), (0.3, -1.45), (0, -0.85), (-0.3, -1.45), (-0.75, -1)]
    return cloth + decal(crown, palette.GOLD).move(x=0.04)


def ruin(site):
    """Courses of blocks, broken down where the stones land."""
    courses = [1, 2, 3, 3, 2, 3, 4, 4, 3, 4, 5, 5, 5, 4, 5, 4, 3, 4, 4, 3, 3, 4, 2, 1]
    for column, count in enumerate(courses):
        for course in range(count):
            bearing = 108 + 6.2 * column + 1.6 * (course % 2)
            stone = block(2.2, 1.45, 2.35, shade(MASONRY, 0.86 + 0.045 * ((column * 3 + course * 2) % 4)))
            site.put(stone.move(-0.08 * (course % 2), 1.45 * course + 0.01 * (column % 2)), WALL_RADIUS, bearing)
    site.put(tower(8, is_roofed=False), WALL_RADIUS, 160)
    site.put(tower(9, is_roofed=True), WALL_RADIUS, 204)
    site.put(enemy_banner().move(1.2, 6.8), WALL_RADIUS, 181)
    for index, bearing in enumerate((122, 130, 137, 148, 191, 218, 226, 234, 241)):
        fallen = block(1.5, 1.1, 1.9, shade(MASONRY, 0.9)).turn(z=15 * (index % 3)).move(y=-0.15)
        site.put(fallen, 18.6 - index % 3, bearing, 67 * index)
    for index, (radius, bearing) in enumerate(((15.5, 127), (13, 165), (16, 208), (14.5, 236), (8, 205))):
        crater = patch(2.3, MUD, MARK, index) + patch(1.5, shade(MUD, 0.75), DETAIL, index + 1)
        site.put(crater + shot().move(y=0.3), radius, bearing)


def emplace(site, name, at, bearing, engine, crew):
    """One catapult with its four seats, each under the part that its orc faces."""
    parts = {"Engine": actor(engine)}
    site.show(engine.mesh("Animation", 0.9 * (at[2] < 0)), at, bearing)
    for side, hand in ((1, "Left"), (-1, "Right")):
        for role, seat, part, faced in (
            ("PutStone", LOADER_SEAT, "Bucket", BUCKET),
            ("Pull", PULLER_SEAT, hand + "Winch", WINCH),
        ):
            seat, faced = np.multiply((seat, faced), (1, 0, side))
            parts.setdefault(part, {"position": faced, "children": {}})
            parts[part]["children"][role + hand] = {"position": seat - faced}
            site.fields["TrainingPos"].append(f"{name}/{part}/{role}{hand}")
            site.show(crew[role].place(seat, heading(seat, faced)), at, bearing)
    site.children[name] = {"position": at, "rotation": (0, -bearing, 0), "children": parts}
    site.fields["AnimatorCatapult"].append(f"{name}/Engine")

    stones = heap(3, 0.55).move(*(np.add(LOADER_SEAT, (BUCKET[0], 0, 0)) / 2)).paired()
    ruts = ribbon([(-5, 2.15), (6, 2.15)], 0.7, shade(MUD, 0.88), DETAIL).paired()
    site.add((patch(5.4, MUD, MARK, 3, 14, 0.06).scale(1.45, 1, 1).move(x=-1.5) + ruts + stones).place(at, -bearing))


def furnish(site):
    for side in (-1, 1):
        for bearing in (35, 51, 67, 83, 99):
            site.put(props.barricade().scale(0.8, 0.75, 0.95), 23, side * bearing, facing=side * bearing)
            site.put(stake(0.5, 3), 23.4, side * (bearing + 8))
    site.put(props.supplies(), 20, 285, facing=30)
    site.put(heap(size=1.3), 15.5, 272)
    site.put(heap(size=1.2), 20.3, 70)
    site.put(props.barrels(), 19.5, 88, scale=0.8)
    site.put(props.standard(), 20.5, 266, facing=30)
    site.brazier(2, 180)
    for index, (radius, bearing) in enumerate(((12, 183), (14.5, 192), (15.5, 175), (13, 222), (12.5, 140))):
        site.put(dummy().mesh().turn(z=-14 * (index % 3 == 1)), radius, bearing, facing=200)
    site.scatter(lambda _: plants.tuft(rgb(0xADB65E)), 12, inner=17, outer=21, seed=2, gap=25)


def design():
    site = Site("T5", "TrainingCatapult", BANNER, __file__)
    site.pave(FIELD, rgb(0xADB65E), patches=26)
    site.gateway(GAP)
    ruin(site)
    furnish(site)

    engine = catapult()
    site.use(engine)
    crew = {"PutStone": site.borrows(loader()).mesh("standby"), "Pull": site.borrows(puller()).mesh("pull", 1.3)}
    site.fields.update(AnimatorCatapult=[], Catapult2="Catapult2")
    for number, (at, bearing) in enumerate(EMPLACEMENTS, 1):
        emplace(site, f"Catapult{number}", at, bearing, engine, crew)
    return site
