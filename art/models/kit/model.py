"""A model: a tree of rigid nodes, and the clips that move them."""

from dataclasses import dataclass, field
from typing import NamedTuple

import numpy as np

from .mesh import Mesh, join
from .space import placement, triple


class Pose(NamedTuple):
    """How far a node is from its rest: `move` and `turn` add to it, `scale` multiplies it."""

    move: tuple = (0, 0, 0)
    turn: tuple = (0, 0, 0)
    scale: tuple = (1, 1, 1)


@dataclass
class Node:
    """A rigid part at rest in its parent's space. Its mesh is modelled around its own pivot."""

    name: str
    mesh: Mesh = field(default_factory=Mesh)
    at: tuple = (0, 0, 0)
    turn: tuple = (0, 0, 0)
    scale: tuple = (1, 1, 1)
    children: list = field(default_factory=list)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def posed(self, pose):
        """The node's position, euler angles and scale in a pose."""
        return np.add(self.at, pose.move), np.add(self.turn, pose.turn), triple(self.scale) * triple(pose.scale)


@dataclass
class Model:
    """What one file in assets/Model/ holds. The first clip is the default state."""

    name: str
    roots: list
    clips: list = field(default_factory=list)

    @staticmethod
    def still(name, mesh):
        return Model(name, [Node(name, mesh)])

    def nodes(self):
        return [node for root in self.roots for node in root.walk()]

    def clip(self, name):
        return {clip.name: clip for clip in self.clips}[name]

    def triangle_count(self):
        return sum(len(node.mesh) for node in self.nodes())

    def matrices(self, clip=None, time=0.0):
        """Each node's matrix in model space, by name: at rest, or at a time in the clip of that name."""
        matrices = {}

        def visit(node, parent):
            pose = self.clip(clip).pose(node.name, time) if clip else Pose()
            matrices[node.name] = parent @ placement(*node.posed(pose))
            for child in node.children:
                visit(child, matrices[node.name])

        for root in self.roots:
            visit(root, np.identity(4))
        return matrices

    def mesh(self, clip=None, time=0.0):
        """The whole model as one mesh: at rest, or at a time in the clip of that name."""
        matrices = self.matrices(clip, time)
        return join(node.mesh.transformed(matrices[node.name]) for node in self.nodes())
