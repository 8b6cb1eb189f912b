"""Writes models as binary glTF. That format is right-handed, so z is negated on the way out."""

import json
import struct

import numpy as np

from .files import asset_path
from .mesh import BLENDED, LIT, UNLIT
from .model import Pose
from .space import quaternion

SAMPLES_PER_SECOND = 60
TOLERANCE = {"move": 0.008, "turn": 0.003, "scale": 0.008}
JUMP_TIME = 0.0005
PATHS = {"move": "translation", "turn": "rotation", "scale": "scale"}

VERTICES, INDICES = 34962, 34963
COMPONENT_TYPES = {"uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4"}
UNLIT_EXTENSION = "KHR_materials_unlit"
MATTE = {"pbrMetallicRoughness": {"metallicFactor": 0}}
MATERIALS = {
    LIT: {"name": "Lit", **MATTE},
    UNLIT: {"name": "Unlit", **MATTE, "extensions": {UNLIT_EXTENSION: {}}},
    BLENDED: {"name": "Blended", **MATTE, "extensions": {UNLIT_EXTENSION: {}}, "alphaMode": "BLEND"},
}


def write_model(model):
    """Writes assets/Model/<name>.glb."""
    asset_path(f"Model/{model.name}.glb").write_bytes(_Writer(model).binary())


class _Writer:
    def __init__(self, model):
        self.model = model
        self.data = bytearray()
        self.document = {"asset": {"version": "2.0", "generator": "Tuskhold modelling kit"}, "scene": 0}
        self.nodes = {}
        self.meshes = {}
        self.materials = {}

    def binary(self):
        self._add("scenes", {"nodes": [self._node(root) for root in self.model.roots]})
        # Every clip sets all that any clip moves, so no state inherits a pose from the one before.
        channels = sorted({channel for clip in self.model.clips for channel in clip.channels()})
        for clip in self.model.clips:
            self._animation(clip, channels)
        self._add("buffers", {"byteLength": len(self.data)})
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = (
            struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN") + self.data
        )
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _add(self, kind, entry):
        self.document.setdefault(kind, []).append(entry)
        return len(self.document[kind]) - 1

    def _accessor(self, values, dtype, target=None, bounded=False):
        values = np.asarray(values).astype(dtype).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self.data), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        self.data += values.tobytes() + bytes(-values.nbytes % 4)
        accessor = {
            "bufferView": self._add("bufferViews", view),
            "componentType": COMPONENT_TYPES[dtype],
            "count": len(values),
            "type": ELEMENT_TYPES[values.shape[1]],
        }
        if bounded:
            accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self._add("accessors", accessor)

    def _node(self, node):
        entry = {"name": node.name}
        for (channel, path), value, neutral in zip(PATHS.items(), node.posed(Pose()), Pose()):
            if not np.array_equal(value, neutral):
                entry[path] = _converted(channel, value).round(7).tolist()
        if len(node.mesh):
            entry["mesh"] = self._mesh(node.mesh)
        if node.children:
            entry["children"] = [self._node(child) for child in node.children]
        if node.name in self.nodes:
            raise ValueError(f"{self.model.name} has two nodes named '{node.name}'")
        self.nodes[node.name] = (self._add("nodes", entry), node)
        return self.nodes[node.name][0]

    def _mesh(self, mesh):
        """Nodes that hold the very same mesh share it."""
        if mesh not in self.meshes:
            solid = mesh.only(mesh.areas() > 1e-8)
            kinds = np.unique(solid.materials)
            primitives = [self._primitive(solid.only(solid.materials == kind), kind) for kind in kinds]
            self.meshes[mesh] = self._add("meshes", {"primitives": primitives})
        return self.meshes[mesh]

    def _primitive(self, mesh, kind):
        mesh = mesh.scale(1, 1, -1)
        colours = mesh.colours if kind == BLENDED else mesh.colours[:, :3]
        per_face = np.column_stack([mesh.normals(), _linear(colours)])
        rows = np.column_stack([mesh.corners.reshape(-1, 3), np.repeat(per_face, 3, axis=0)]).round(4) + 0.0
        vertices, indices = _welded(rows)
        attributes = {
            "POSITION": self._accessor(vertices[:, :3], "float32", VERTICES, bounded=True),
            "NORMAL": self._accessor(vertices[:, 3:6], "float32", VERTICES),
            "COLOR_0": self._accessor(vertices[:, 6:], "float32", VERTICES),
        }
        index_type = "uint16" if len(vertices) < 0xFFFF else "uint32"
        return {
            "attributes": attributes,
            "indices": self._accessor(indices, index_type, INDICES),
            "material": self._material(kind),
        }

    def _material(self, kind):
        if kind not in self.materials:
            self.materials[kind] = self._add("materials", MATERIALS[kind])
            if kind != LIT:
                self.document["extensionsUsed"] = [UNLIT_EXTENSION]
        return self.materials[kind]

    def _animation(self, clip, channels):
        extras = {"loop": clip.loop}
        if clip.then:
            extras["next"] = clip.then
        if clip.events:
            extras["events"] = sorted(clip.events, key=lambda event: event["time"])
        animation = {"name": clip.name, "channels": [], "samplers": [], "extras": extras}
        for name, channel in channels:
            index, node = self.nodes[name]
            times, values = _baked(clip, node, channel)
            target = {"node": index, "path": PATHS[channel]}
            animation["channels"].append({"sampler": len(animation["samplers"]), "target": target})
            animation["samplers"].append(
                {"input": self._accessor(times, "float32", bounded=True), "output": self._accessor(values, "float32")}
            )
        self._add("animations", animation)


def _linear(colours):
    linear = colours.copy()
    rgb = colours[:, :3]
    linear[:, :3] = np.where(rgb <= 0.04045, rgb / 12.92, ((rgb + 0.055) / 1.055) ** 2.4)
    return linear


def _welded(rows):
    """The distinct rows in order of first use, which suits a vertex cache, and each row's index among them."""
    _, first_use, inverse = np.unique(rows, axis=0, return_index=True, return_inverse=True)
    return rows[np.sort(first_use)], np.argsort(np.argsort(first_use))[inverse.ravel()]


def _converted(channel, values):
    if channel == "turn":
        return quaternion(values) * (-1, -1, 1, 1) + 0.0
    return values * (1, 1, -1) + 0.0 if channel == "move" else values


def _baked(clip, node, channel):
    """A channel as the few linear keys that follow its eases closely."""
    keyed = np.array(clip.key_times(node.name, channel))
    regular = np.linspace(0, clip.duration, int(clip.duration * SAMPLES_PER_SECOND) + 2)
    times = np.unique(np.concatenate([regular, keyed, keyed - JUMP_TIME]).clip(0, clip.duration).round(4))
    offsets = np.array([clip.value(node.name, channel, time) for time in times])
    rest = node.posed(Pose())[Pose._fields.index(channel)]
    values = _converted(channel, rest * offsets if channel == "scale" else rest + offsets)
    if channel == "turn":
        # Of a turn's two quaternions, take the one nearer to the sample before.
        values[1:] *= np.cumprod(np.where((values[1:] * values[:-1]).sum(axis=1) < 0, -1, 1))[:, None]
    kept = _simplified(times, values, TOLERANCE[channel])
    return times[kept], values[kept].round(6) + 0.0


def _simplified(times, values, tolerance):
    """The indices of the samples needed to stay within `tolerance` of them all."""
    kept = {0, len(times) - 1}
    spans = [(0, len(times) - 1)]
    while spans:
        first, last = spans.pop()
        shares = (times[first:last] - times[first]) / (times[last] - times[first])
        errors = np.abs(values[first] + np.outer(shares, values[last] - values[first]) - values[first:last]).max(axis=1)
        if errors.max() > tolerance:
            worst = first + int(errors.argmax())
            kept.add(worst)
            spans += [(first, worst), (worst, last)]
    return sorted(kept)
