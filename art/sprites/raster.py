"""Turns SVG into pixels, and gives drawings the finish they all share."""

import io
import re
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image
from scipy import ndimage

HERE = Path(__file__).resolve().parent
INK = (0x3A, 0x24, 0x18)

# Outlines are grown on a larger copy, so that they come out smooth.
OVERSAMPLING = 4


def render(file, zoom=1):
    png = subprocess.run(["rsvg-convert", "--zoom", str(zoom), file], stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA")


def render_picture(svg, zoom=1):
    """Draws SVG text that may link to the icons and the parts."""
    # The renderer follows no link that leaves the drawing's folder, so everything is gathered in one.
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        sources = {file.name: file.read_text() for shelf in ("icons", "parts") for file in (HERE / shelf).glob("*.svg")}
        for file, text in {**sources, "picture.svg": svg}.items():
            (folder / file).write_text(re.sub(r'href="\.\./\w+/', 'href="', text))
        return render(folder / "picture.svg", zoom)


def _ink_layer(coverage):
    layer = Image.new("RGBA", coverage.shape[::-1], INK)
    layer.putalpha(Image.fromarray(np.round(coverage * 255).astype(np.uint8)))
    return layer


def outlined(drawing, outline, shade):
    """Reduces an oversampled drawing, with a heavy line round it and a band of shade inside its lower right.

    Both widths are in pixels of the result.
    """
    solid = np.asarray(drawing)[..., 3] > 127
    outer = ndimage.distance_transform_edt(~solid) <= outline * OVERSAMPLING
    reach = shade * OVERSAMPLING
    lit = ndimage.shift(solid, (-reach, -reach / 2), order=0, mode="nearest")

    image = _ink_layer(outer)
    image.alpha_composite(drawing)
    image.alpha_composite(_ink_layer((solid & ~lit) * 0.14))
    return image.reduce(OVERSAMPLING)


def bleed(image):
    """Gives clear pixels the colour of the nearest visible one, so that filtering leaves no dark fringe."""
    pixels = np.array(image)
    clear = pixels[..., 3] == 0
    rows, columns = ndimage.distance_transform_edt(clear, return_distances=False, return_indices=True)
    pixels[..., :3] = pixels[rows, columns, :3]
    return Image.fromarray(pixels)
