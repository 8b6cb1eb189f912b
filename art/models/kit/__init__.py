"""A small kit for flat-shaded, low-poly models with rigid animation.

Everything is in game space: left-handed, y up, angles in degrees, applied z, then x, then y.

    from .kit import Clip, Model, Node, box, cone, palette, write_model

    def build():
        pole = box(0.3, 6, 0.3, palette.WOOD) + cone(0.3, 0.8, palette.BONE).move(y=6)
        flag = Node("Flag", box(2, 1, 0.1, palette.BANNER).move(x=1), at=(0, 4.8, 0))
        wave = Clip("Wave", 2.0, loop=True)
        wave.key("Flag", 0, turn=(0, -15, 0)).key("Flag", 1, turn=(0, 15, 0))
        write_model(Model("Flagpole", [Node("Pole", pole, children=[flag])], [wave]))
"""

from . import ease, palette
from .clip import Clip
from .files import ASSETS, write_template
from .gltf import write_model
from .mesh import Mesh, join
from .model import Model, Node, Pose
from .picture import render, sheet, strip
from .shapes import LIDDED, OPEN, beam, blob, box, cone, disc, extrude, hull, lathe, loft, polygon, prism, ribbon, ring
from .shapes import sail, taper
from .space import circle, heading, polar

__all__ = [
    "ASSETS", "Clip", "Mesh", "Model", "Node", "Pose", "beam", "blob", "box", "circle", "cone", "disc", "ease",
    "extrude", "heading", "hull", "join", "lathe", "loft", "palette", "polar", "polygon", "prism", "render", "ribbon",
    "ring", "sail", "sheet", "strip", "taper", "write_model", "write_template", "LIDDED", "OPEN",
]  # fmt: skip
