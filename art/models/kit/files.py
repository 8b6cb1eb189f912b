"""Where assets go, and how templates are written."""

from pathlib import Path

import numpy as np
import yaml

ASSETS = Path(__file__).resolve().parents[3] / "assets"


def asset_path(relative):
    """The place of an asset, with its folder made."""
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def write_template(relative, tree, source):
    """Writes dictionaries and lists to assets/`relative` as YAML. `source` is the calling script's `__file__`."""
    script = Path(source).resolve().relative_to(ASSETS.parent).as_posix()
    text = yaml.dump(_plain(tree), Dumper=_Dumper, sort_keys=False, default_flow_style=None, width=120)
    asset_path(relative).write_text(f"# Written by {script}.\n{text}", encoding="utf-8")


class _Dumper(yaml.SafeDumper):
    """Indents lists under their keys, as a person would."""

    def increase_indent(self, flow=False, indentless=False):
        return super().increase_indent(flow, False)


def _plain(value):
    """The value in YAML's own types, with short numbers."""
    if isinstance(value, dict):
        return {key: _plain(item) for key, item in value.items()}
    if isinstance(value, (list, tuple, np.ndarray)):
        return [_plain(item) for item in value]
    if isinstance(value, (float, np.number)):
        rounded = round(float(value), 3)
        return int(rounded) if rounded.is_integer() else rounded
    return value
