"""Draws meshes as the game's camera sees them, for pictures in the interface and for checking a model."""

import numpy as np
from PIL import Image

from . import palette
from .mesh import BLENDED, LIT, Mesh
from .space import rotation_matrix, unit

CAMERA = (33.5, -130, 0)
TO_SUN = unit((0.62, 0.78, -0.12))
SHADE = np.array((0.56, 0.60, 0.72))
SHADOW = np.array((0.72, 0.75, 0.83))
SHADOW_HEIGHT = 0.12
SUPERSAMPLING = 2


def render(mesh, size=(640, 400), centre=None, half_height=None, background=palette.GRASS, camera=CAMERA):
    """A picture of a mesh with its shadow. A `background` of None is transparent.

    The picture fits the mesh, unless `centre` (a point) and `half_height` (the camera's size) frame it.
    """
    mesh = mesh.only(mesh.areas() > 1e-9)
    width, height = (side * SUPERSAMPLING for side in size)
    view = rotation_matrix(camera)
    if centre is None or half_height is None:
        middle, fitted = _fit(mesh.corners @ view, size)
    # A framed picture may show nothing, as a clip that begins out of sight does.
    middle = middle if centre is None else np.asarray(centre) @ view
    zoom = height / 2 / (half_height or fitted)

    def draw(part):
        on_screen = (part.corners @ view - middle) * (zoom, -zoom, 1) + (width / 2, height / 2, 0)
        return _rasterise(on_screen, width, height)

    seen = mesh.only(mesh.normals() @ view[:, 2] < 0)
    solid, blended = seen.only(seen.materials != BLENDED), seen.only(seen.materials == BLENDED)
    backdrop = (0, 0, 0, 0) if background is None else (*background, 1)
    nearest, depth = draw(solid)
    pixels = np.vstack([_lit(solid), backdrop]).astype(np.float32)[nearest]
    pixels[draw(_shadow(mesh))[1] < depth, :3] *= SHADOW

    nearest, blended_depth = draw(blended)
    is_veiled = blended_depth < depth
    veil = blended.colours[nearest[is_veiled]]
    pixels[is_veiled] += (np.insert(veil[:, :3], 3, 1, axis=1) - pixels[is_veiled]) * veil[:, 3:]

    premultiplied = (pixels.clip(0, 1) * 255).round().astype(np.uint8).tobytes()
    return Image.frombytes("RGBa", (width, height), premultiplied).reduce(SUPERSAMPLING).convert("RGBA")


def strip(model, clip, frames=8, size=(200, 240), yaw=0.0, scenery=Mesh(), **framing):
    """Frames of the named clip side by side. `frames` is their number, or a list of times."""
    times = np.linspace(0, model.clip(clip).duration, frames, endpoint=False) if np.isscalar(frames) else frames
    meshes = [(model.mesh(clip, time) + scenery).turn(y=yaw) for time in times]
    view = rotation_matrix(framing.get("camera", CAMERA))
    middle, half_height = _fit(np.concatenate([mesh.corners for mesh in meshes]) @ view, size)
    framing = {"centre": view @ middle, "half_height": half_height, **framing}
    return sheet([render(mesh, size, **framing) for mesh in meshes], len(meshes))


def sheet(pictures, columns=1):
    """Pictures in a grid."""
    width, height = np.max([picture.size for picture in pictures], axis=0)
    whole = Image.new("RGBA", (width * columns, height * -(-len(pictures) // columns)))
    for index, picture in enumerate(pictures):
        whole.paste(picture, (index % columns * width, index // columns * height))
    return whole


def _fit(corners, size):
    """The middle of corners in view space, and the half height that shows them all with a margin."""
    low, high = corners.min(axis=(0, 1)), corners.max(axis=(0, 1))
    return (low + high) / 2, 0.52 * max(high[1] - low[1], (high[0] - low[0]) * size[1] / size[0])


def _lit(mesh):
    """The colours in sunlight, in which an upward face keeps its own."""
    sunlight = np.maximum(mesh.normals() @ TO_SUN, 0)[:, None] / TO_SUN[1]
    colours = mesh.colours.copy()
    colours[:, :3] *= np.where(mesh.materials[:, None] == LIT, SHADE + (1 - SHADE) * sunlight, 1)
    return colours


def _shadow(mesh):
    is_raised = mesh.corners[..., 1].max(axis=1) > SHADOW_HEIGHT
    corners = mesh.only(is_raised & (mesh.materials == LIT)).corners
    corners = corners - TO_SUN * np.maximum(corners[..., 1:2] - SHADOW_HEIGHT, 0) / TO_SUN[1]
    corners[..., 1] = SHADOW_HEIGHT
    return Mesh(corners)


def _runs(starts, ends):
    """Every whole number of each range, beside the index of its range."""
    lengths = np.maximum(ends - starts, 0)
    owners = np.repeat(np.arange(len(starts)), lengths)
    return owners, np.arange(lengths.sum()) - (np.cumsum(lengths) - lengths - starts)[owners]


def _rasterise(corners, width, height):
    """For each pixel, the index of the nearest triangle (-1 for none) and its depth."""

    def pixel(coordinates, limit):
        return np.ceil(coordinates - 0.5).clip(0, limit).astype(int)

    corners = np.take_along_axis(corners, corners[..., 1].argsort(axis=1)[..., None], axis=1)
    triangles, rows = _runs(pixel(corners[:, 0, 1], height), pixel(corners[:, 2, 1], height))
    top, middle, bottom = np.moveaxis(corners[triangles], 1, 0)
    y = rows[:, None] + 0.5

    def crossing(start, end):
        return start + (end - start) * (y - start[:, 1:2]) / np.maximum(end[:, 1:2] - start[:, 1:2], 1e-9)

    long, short = crossing(top, bottom), np.where(y < middle[:, 1:2], crossing(top, middle), crossing(middle, bottom))
    left, right = np.where(long[:, :1] < short[:, :1], (long, short), (short, long))
    spans, columns = _runs(pixel(left[:, 0], width), pixel(right[:, 0], width))
    slopes = (right[:, 2] - left[:, 2]) / np.maximum(right[:, 0] - left[:, 0], 1e-9)
    depths = left[spans, 2] + (columns + 0.5 - left[spans, 0]) * slopes[spans]
    places = rows[spans] * width + columns

    depth = np.full(width * height, np.inf)
    np.minimum.at(depth, places, depths)
    nearest = np.full(width * height, -1)
    is_nearest = depths == depth[places]
    nearest[places[is_nearest]] = triangles[spans[is_nearest]]
    return nearest.reshape(height, width), depth.reshape(height, width)
