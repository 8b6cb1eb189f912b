"""The orcs of the road: the walker in camp red, six recruits in their own clothes, and the graduate's cheer."""

from .kit import Model, Node, beam, ease, hull, palette, write_model, write_template
from .kit.palette import rgb
from .orc_body import CAMP_RED, Outfit, bandana, feather, horned_helmet, mohawk, orc, pointed_hat, topknot
from .orc_motion import STAND_CYCLE, WALK_CYCLE, Stance, keyed, perform, stand, stride

CHEER_TIME = 2.7
TIMER_HEIGHT = 5.5
TIMER_SCALE = 0.72
TIMER_LIFT = 0.75
TEAL = rgb(0x1FA39A)
OCHRE = rgb(0xF0A226)
SOOT = rgb(0x3D3A4D)

RECRUITS = [
    Outfit(palette.BLUE, horned_helmet(), shirt=palette.BLUE),
    Outfit(OCHRE, mohawk(rgb(0xFF7A33)), pauldron=OCHRE, skin=rgb(0x72C446)),
    Outfit(palette.PURPLE, topknot(palette.BONE, palette.PURPLE), shirt=palette.PURPLE, sash=palette.GOLD),
    Outfit(palette.BONE, pointed_hat(palette.STRAW, palette.STRAW, 0.5), shirt=palette.BONE, skin=rgb(0x80C242)),
    Outfit(SOOT, bandana(SOOT), shirt=palette.PARCHMENT, sash=SOOT, skin=rgb(0x4DB24A)),
    Outfit(TEAL, bandana(TEAL) + feather(palette.WHITE), shirt=TEAL, pauldron=palette.WOOD, skin=rgb(0x68BE3C)),
]


def walker(name, outfit):
    rig = orc(outfit)
    return Model(name, [rig], [perform("Walk", WALK_CYCLE, stride, rig), perform("StandBy", STAND_CYCLE, stand, rig)])


def sword():
    outline = [(0.45, 0.2), (0.45, -0.16), (1.9, 0.32), (1.8, -0.2), (2.35, -0.12)]
    blade = hull([(x, y, 0) for x, y in outline] + [(1.2, 0, -0.12), (1.2, 0, 0.12)], palette.STEEL)
    return blade + beam((0.45, -0.42, 0), (0.45, 0.42, 0), 0.16, palette.GOLD, 3)


def graduate():
    """Raises a sword and leaps twice for joy, the second time all the way round and tossing his helmet sky high.

    He begins and ends as the walker looks, whose place he takes for the moment.
    """
    rest = Stance(right=25)
    gather = Stance(crouch=0.3, lean=18, nod=8).arms(-25, out=20)
    salute = Stance(lean=-10, nod=-22, right=165, right_out=22, right_grip=-75, right_reach=0.3, left=20, left_out=40)
    landed = salute.but(crouch=0.3, lean=6, right=125, right_grip=-45, right_reach=0)
    leap = salute.but(lift=1.5, left=160, left_out=30, left_leg=30, right_leg=-25, left_knee=0.2)
    motion = keyed(
        (0, rest),
        (0.25, gather),
        (0.5, salute, ease.overshoot),
        (0.75, salute),
        (0.9, landed),
        (1.15, leap, ease.slow_down),
        (1.4, landed, ease.speed_up),
        (1.75, leap.but(lift=2.3, spin=180), ease.slow_down),
        (2.1, landed.but(spin=360), ease.speed_up),
        (2.35, salute.but(spin=360), ease.overshoot),
        (CHEER_TIME, rest.but(spin=360)),
    )
    rig = orc(CAMP_RED, right_hand=sword())
    head = next(node for node in rig.walk() if node.name == "Head")
    head.children.append(Node("Helmet", horned_helmet(palette.GOLD)))
    clip = perform("raise", CHEER_TIME, motion, rig, loop=False)
    clip.key("Helmet", 1.4, move=(0, 0, 0), turn=(0, 0, 0)).key("Helmet", 2.1, scale=1).key("Helmet", 2.45, scale=0)
    clip.key("Helmet", 2.45, ease.slow_down, move=(0, 6.5, 0), turn=(0, 540, 0))
    for part in ("Helmet", "RightTool"):
        clip.key(part, 0, scale=0).key(part, 0.3, ease.overshoot, scale=1)
    clip.key("RightTool", CHEER_TIME - 0.25, scale=1).key("RightTool", CHEER_TIME, scale=0)
    return Model("orc_raise", [rig], [clip])


def actor(model, is_heard=True, **animator):
    """The components of an object that shows a model, plays its clips and sounds their events."""
    components = {"Model": {"file": model.name}, "Animator": animator}
    if is_heard:
        components.update(AudioSource={"positional": True}, AnimationAudio={"SoundSourceOrc": "."})
    return components


def write_pooled(group, model, source, **extra):
    """Writes a model that orcs borrow from the pool, and its template."""
    write_model(model)
    write_template(f"Template/{group}/{model.name}.yaml", {**actor(model, restarts=True), **extra}, source)


def timer():
    """The camp's dial, made small and lifted off its pivot so that it hides neither a hat nor the orc behind."""
    lifted = {"position": (0, TIMER_LIFT, 0)}
    return {
        "template": "Camp/RadialTimer",
        "position": (0, TIMER_HEIGHT, 0),
        "scale": TIMER_SCALE,
        "active": False,
        "SpriteRenderer": "none",
        "children": {"Dial": lifted, "Back": {**lifted, "SpriteRenderer": {"sprite": "TimerBack", "size": 2.4}}},
    }


def orc_template(model):
    references = {"TransformOrcRoot": "Facing", "ObjectOrcWalk": "Facing/Walker", "ObjectCD": "Timer"}
    walking = {"rotation": (0, -90, 0), **actor(model, is_heard=False)}
    return {"Orc": references, "children": {"Facing": {"children": {"Walker": walking}}, "Timer": timer()}}


def build():
    trainee = walker("orc_walk", CAMP_RED)
    write_model(trainee)
    write_template("Template/Game/Orc.yaml", orc_template(trainee), __file__)
    for number, outfit in enumerate(RECRUITS, 1):
        write_pooled("CommonOrc", walker(f"orc_wear{number}", outfit), __file__)
    write_pooled("TrainingOrc", graduate(), __file__)
