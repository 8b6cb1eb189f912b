"""Triangles with one colour each."""

import numpy as np

from .space import placement, triple, unit

LIT, UNLIT, BLENDED = range(3)


class Mesh:
    """A value: every operation returns a new mesh, and `+` joins two.

    `corners` is (triangles, 3, xyz), wound so that (b - a) x (c - a) points outward; `colours` is (triangles, sRGBA).
    """

    def __init__(self, corners=(), colours=(1, 1, 1), materials=LIT):
        self.corners = np.asarray(corners, float).reshape(-1, 3, 3)
        colours = np.asarray(colours, float)
        self.colours = np.ones((len(self), 4))
        self.colours[:, : colours.shape[-1]] = colours
        self.materials = np.broadcast_to(materials, (len(self),))

    def __len__(self):
        return len(self.corners)

    def __add__(self, other):
        return join([self, other])

    def normals(self):
        return unit(self._crosses())

    def areas(self):
        return np.linalg.norm(self._crosses(), axis=1) / 2

    def centres(self):
        return self.corners.mean(axis=1)

    def bounds(self):
        """The lowest and the highest corner of the box around the mesh."""
        return self.corners.min(axis=(0, 1)), self.corners.max(axis=(0, 1))

    def transformed(self, matrix):
        corners = self.corners @ matrix[:3, :3].T + matrix[:3, 3]
        is_mirrored = np.linalg.det(matrix[:3, :3]) < 0
        return self._with_corners(corners[:, ::-1] if is_mirrored else corners)

    def move(self, x=0.0, y=0.0, z=0.0):
        return self._with_corners(self.corners + (x, y, z))

    def turn(self, x=0.0, y=0.0, z=0.0):
        """Turned about the origin. A positive y takes +x toward -z, a positive z takes +x up."""
        return self.transformed(placement(turn=(x, y, z)))

    def scale(self, *factors):
        """Scaled about the origin, by one factor or by three."""
        return self.transformed(np.diag([*triple(factors), 1]))

    def place(self, at, yaw=0.0, scale=1.0):
        """Scaled, turned about y, then moved to `at`."""
        return self.transformed(placement(at, (0, yaw, 0), scale))

    def centred(self):
        return self.move(*-np.mean(self.bounds(), axis=0))

    def paired(self):
        """Together with its mirror image across z = 0: both ears from one."""
        return self + self.scale(1, 1, -1)

    def flipped(self):
        """Inside out."""
        return self._with_corners(self.corners[:, ::-1])

    def two_sided(self):
        return self + self.flipped()

    def warp(self, function):
        """With every corner at `function(x, y, z)`, which takes and gives three arrays."""
        return self._with_corners(np.stack(function(*np.moveaxis(self.corners, -1, 0)), axis=-1))

    def only(self, keep):
        """Only the triangles where the mask is true."""
        return Mesh(self.corners[keep], self.colours[keep], self.materials[keep])

    def facing(self, direction, least=0.9):
        """A mask of the triangles that look along `direction`."""
        return self.normals() @ unit(direction) > least

    def without(self, direction, least=0.9):
        """Less the triangles that look along `direction`, for sides that are never seen."""
        return self.only(~self.facing(direction, least))

    def floorless(self):
        return self.without((0, -1, 0))

    def paint(self, colour, where=slice(None)):
        """Recoloured, all over or where a mask such as `facing()` is true."""
        colours = self.colours.copy()
        colours[where, :3] = colour
        return Mesh(self.corners, colours, self.materials)

    def paint_top(self, colour, least=0.9):
        return self.paint(colour, self.facing((0, 1, 0), least))

    def mottled(self, amount=0.04, seed=0):
        """With each triangle a little lighter or darker."""
        factors = 1 + np.random.RandomState(seed).uniform(-amount, amount, (len(self), 1))
        return self.paint(np.minimum(1, self.colours[:, :3] * factors))

    def unlit(self):
        """Showing its own colour in any light: flames, glow, water."""
        return Mesh(self.corners, self.colours, UNLIT)

    def translucent(self, opacity):
        """Unlit, and blended over what lies behind."""
        return Mesh(self.corners, np.insert(self.colours[:, :3], 3, opacity, axis=1), BLENDED)

    def _crosses(self):
        return np.cross(self.corners[:, 1] - self.corners[:, 0], self.corners[:, 2] - self.corners[:, 0])

    def _with_corners(self, corners):
        return Mesh(corners, self.colours, self.materials)


def join(meshes):
    """One mesh out of any number."""
    meshes = [Mesh(), *meshes]
    return Mesh(
        np.concatenate([mesh.corners for mesh in meshes]),
        np.concatenate([mesh.colours for mesh in meshes]),
        np.concatenate([mesh.materials for mesh in meshes]),
    )
