"""The war map: an island of twelve regions along one trail, and a mask of each region."""

import random
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageChops, ImageColor
from scipy import interpolate, ndimage

from .atlas import Sprite
from .raster import INK, render_picture

WIDTH, HEIGHT = 960, 1200
ZOOM = 2  # The ground is painted this much larger, then reduced.
MASK_SCALE = 2  # Map pixels to one pixel of a region's mask.
REACH = 150  # How far the land extends from a region's centre, less near the frame.
HARBOUR = (170, 1086)


@dataclass(frozen=True)
class Region:
    """`landmark` and each entry of `scenery` name a prop of parts/Props.svg, then perhaps its colour."""

    centre: tuple[int, int]
    ground: str
    landmark: str
    landmark_scale: float
    scenery: tuple[str, ...]

    @property
    def flag_foot(self):
        return self.centre[0] + 22, self.centre[1] + 42

    @property
    def landmark_foot(self):
        return self.centre[0] - 56, self.centre[1] + 4


REGIONS = (
    Region((262, 1000), "#F3DFA6", "lighthouse", 1.15, ("palm", "palm", "house #55A8F2", "rock #C9C2B4")),
    Region((520, 996), "#C3DD6A", "windmill", 1.25, ("field #FFD557", "field #A9703F", "hay", "sheep")),
    Region((750, 948), "#9CCF62", "keep", 1.1, ("house #E0452F", "house #FF8A1E", "tree #5DB548")),
    Region((752, 716), "#62AE62", "lodge", 1.15, ("pine #2F8A5E", "pine #3FA06A")),
    Region((506, 770), "#7FA377", "stilts", 1.15, ("pond", "reeds", "reeds", "snag #6E5A44")),
    Region((226, 748), "#DDB964", "mushroom #E0452F", 2.4, ("tree #F08A2A", "tree #D9532F", "mushroom #B45CF0")),
    Region((204, 498), "#FADB86", "pyramid", 1.1, ("cactus", "dune", "dune")),
    Region((478, 522), "#EDA268", "arch", 1.1, ("mesa", "mesa", "rock #C95F38", "cactus")),
    Region((750, 470), "#A9B5A6", "mine #8F9AB0", 0.95, ("peak #9AA5BA", "peak #8490A8", "pine #3F8A6A")),
    Region((762, 222), "#E6F6FC", "igloo", 1.25, ("shard", "peak #A5DCF2", "pine #C8ECEA")),
    Region((508, 256), "#8A6E6A", "volcano", 1.0, ("lava", "lava", "rock #54454C", "snag #3E3238")),
    Region((232, 226), "#9C8CBC", "citadel", 1.0, ("snag #4A4062", "rock #6D6190", "pine #55497A")),
)

SEA_SIGHTS = """
    <use href="Props.svg#compass" transform="translate(884 1126)"/>
    <use href="Props.svg#serpent" transform="translate(730 1170)"/>
    <use href="Props.svg#pier" transform="translate(140 1092)"/>
    <use href="IconShip.svg#art" transform="translate(22 1070) scale(0.75)" stroke-width="4.5"/>"""


def _ripple(random_source, size):
    """Smooth noise over the enlarged map, with features about `size` map pixels wide."""
    coarse = random_source.uniform(-1, 1, (HEIGHT // size, WIDTH // size)).astype(np.float32)
    return np.asarray(Image.fromarray(coarse).resize((WIDTH * ZOOM, HEIGHT * ZOOM), Image.BICUBIC))


def _survey():
    """The number of the region that owns each pixel of the enlarged map; 0 is sea."""
    source = np.random.default_rng(7)
    y, x = np.mgrid[: HEIGHT * ZOOM, : WIDTH * ZOOM].astype(np.float32) / ZOOM
    to_frame = np.minimum.reduce([x, y, WIDTH - x, HEIGHT - 14 - y])
    reach = REACH - np.maximum(0, 70 - to_frame)
    x = x + 24 * _ripple(source, 80) + 8 * _ripple(source, 30)
    y = y + 24 * _ripple(source, 80) + 8 * _ripple(source, 30)
    distances = np.stack([np.hypot(x - region.centre[0], y - region.centre[1]) for region in REGIONS])
    land = ndimage.binary_fill_holes(distances.min(axis=0) < reach + 12 * _ripple(source, 28))
    return np.where(land, distances.argmin(axis=0) + 1, 0)


def _depth(mask):
    """How far inside the mask each pixel lies, in map pixels."""
    return ndimage.distance_transform_edt(mask) / ZOOM


def _paint_ground(owners):
    land = owners > 0
    cliff = land | np.roll(land, 14 * ZOOM, axis=0)
    offshore = _depth(~cliff)
    pixels = np.empty((*owners.shape, 3))
    for limit, colour in ((np.inf, "#2C9FD0"), (44, "#43BCDD"), (22, "#7ADBE6"), (9, "#FFFFFF")):
        pixels[offshore < limit] = ImageColor.getrgb(colour)
    pixels[offshore < 4] = INK
    pixels[cliff] = ImageColor.getrgb("#A9703F")
    pixels[cliff & (_depth(~land) < 3)] = INK

    patches = _ripple(np.random.default_rng(3), 36) > 0.35
    for number, region in enumerate(REGIONS, 1):
        inside = owners == number
        depth = _depth(inside)
        pixels[inside] = ImageColor.getrgb(region.ground)
        pixels[inside & (patches | (depth < 8))] *= 0.94
        pixels[inside & (depth < 1.5)] *= 0.55
    return Image.fromarray(pixels.astype(np.uint8)).reduce(ZOOM).convert("RGBA")


def _trail():
    """Points along a curve from the harbour through every flag, sagging between them to pass below the landmarks."""
    stops = [HARBOUR]
    for region in REGIONS:
        (last_x, last_y), (x, y) = stops[-1], region.flag_foot
        is_climb = abs(y - last_y) > abs(x - last_x)
        bend = (46, 0) if is_climb else (0, 14)
        stops += [((last_x + x) / 2 + bend[0], (last_y + y) / 2 + bend[1]), (x, y)]
    curve, _ = interpolate.splprep(np.transpose(stops), s=0)
    return np.transpose(interpolate.splev(np.linspace(0, 1, 500), curve))


def _prop(description, x, y, scale):
    name, *colour = description.split()
    tint = f' color="{colour[0]}"' if colour else ""
    place = f"translate({x} {y}) scale({scale})"
    return f'<use href="Props.svg#{name}" transform="{place}" stroke-width="{2.8 / scale}"{tint}/>'


def _scatter(source, allowed, spacing):
    """Random places on the pixels allowed, no two nearer than `spacing`."""
    places = []
    for _ in range(6000):
        x, y = source.randrange(WIDTH), source.randrange(HEIGHT)
        if allowed[y, x] and all(np.hypot(x - other_x, y - other_y) > spacing for other_x, other_y in places):
            places.append((x, y))
    return places


def _furnish(owners, trail):
    """Every prop on land, from the back to the front, leaving the trail, the flags and the landmarks clear."""
    source = random.Random(12)
    free = np.ones(owners.shape, bool)
    for x, y in trail.astype(int):
        free[y - 12 : y + 46, x - 28 : x + 28] = False
    props = []
    for region in REGIONS:
        (x, y), (flag_x, flag_y) = region.landmark_foot, region.flag_foot
        free[y - 84 : y + 44, x - 62 : x + 62] = False
        free[flag_y - 70 : flag_y + 62, flag_x - 30 : flag_x + 56] = False
        props.append((y, _prop(region.landmark, x, y, region.landmark_scale)))
    for number, region in enumerate(REGIONS, 1):
        inland = ndimage.distance_transform_edt(owners == number) > 15
        for index, (x, y) in enumerate(_scatter(source, free & inland, 35)):
            props.append((y, _prop(region.scenery[index % len(region.scenery)], x, y, source.uniform(0.66, 0.86))))
    open_sea = ndimage.distance_transform_edt(owners == 0) > 44
    open_sea[HARBOUR[1] - 30 :] = False
    props += [(0, _prop("wave", x, y, 1)) for x, y in _scatter(source, open_sea, 90)]
    return "".join(svg for _, svg in sorted(props))


def _draw_overlay(owners):
    trail = _trail()
    path = "M" + " ".join(f"{x:.1f} {y:.1f}" for x, y in trail)
    feet = [region.flag_foot for region in REGIONS]
    camps = "".join(f'<ellipse cx="{x}" cy="{y}" rx="23" ry="13" fill="#FBF1DA"/>' for x, y in feet)
    return render_picture(
        f"""<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}"
        fill="none" stroke="#3A2418" stroke-width="3" stroke-linejoin="round" stroke-linecap="round">
      <path d="{path}" stroke-width="19" opacity="0.3"/>
      <path d="{path}" stroke="#FBF1DA" stroke-width="14"/>
      <path d="{path}" stroke="#D8432F" stroke-width="4.5" stroke-dasharray="8 13"/>
      {camps}{_furnish(owners, trail)}{SEA_SIGHTS}
      <rect x="3" y="3" width="{WIDTH - 6}" height="{HEIGHT - 6}" rx="33" stroke-width="7"/>
    </svg>"""
    )


def _rounded_corners():
    return render_picture(
        f"""<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}">
      <rect width="{WIDTH}" height="{HEIGHT}" rx="36"/>
    </svg>"""
    ).getchannel("A")


def _mask(owners, number, bare_ground):
    """A region's white sprite, and its centre on the map. It has holes for the trail and the props."""
    coverage = Image.fromarray((owners == number).astype(np.uint8) * 255).reduce(ZOOM * MASK_SCALE)
    left, top, right, bottom = box = coverage.getbbox()
    image = Image.new("RGBA", (right - left, bottom - top), "white")
    image.putalpha(ImageChops.multiply(coverage, bare_ground).crop(box))
    centre = ((left + right) * MASK_SCALE // 2, (top + bottom) * MASK_SCALE // 2)
    return Sprite(f"MapRegion{number}", image, MASK_SCALE), centre


class WarMap:
    def __init__(self):
        owners = _survey()
        self.picture = _paint_ground(owners)
        overlay = _draw_overlay(owners[::ZOOM, ::ZOOM])
        self.picture.alpha_composite(overlay)
        self.picture.putalpha(_rounded_corners())
        bare_ground = ImageChops.invert(overlay.getchannel("A")).reduce(MASK_SCALE)
        masks = [_mask(owners, number, bare_ground) for number in range(1, len(REGIONS) + 1)]
        self.masks, self.mask_centres = zip(*masks)

    def places(self):
        """A Markdown table of where the masks and flags go, measured from the map's centre with y up."""

        def place(x, y):
            return f"[{x - WIDTH // 2}, {HEIGHT // 2 - y}]"

        lines = ["| Sprite | Landmark | Mask's centre | Mask's size | Flag's foot |", "|---|---|---|---|---|"]
        for region, mask, centre in zip(REGIONS, self.masks, self.mask_centres):
            size = [side * MASK_SCALE for side in mask.image.size]
            landmark = region.landmark.split()[0]
            lines.append(f"| `{mask.name}` | {landmark} | {place(*centre)} | {size} | {place(*region.flag_foot)} |")
        return "\n".join(lines) + "\n"
