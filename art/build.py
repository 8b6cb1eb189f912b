"""Rebuilds assets/ from the sources in art/, the same each time.

    build.py               every subject
    build.py orcs sound    only these
    build.py models        every subject in art/models/

A subject is a module or package with a `build()` function: each script in
art/models/ that has one, and the packages sprites, sound and fonts.
"""

import argparse
import importlib
import pkgutil
import sys
import time
from pathlib import Path

ART = Path(__file__).resolve().parent
PACKAGES = ("sprites", "sound", "fonts")


def module_names():
    """Maps the name of everything that may be a subject to its module's full name."""
    models = sorted(module.name for module in pkgutil.iter_modules([str(ART / "models")]))
    names = {name: f"models.{name}" for name in models}
    names.update({name: name for name in PACKAGES if (ART / name).is_dir()})
    return names


def main():
    modules = module_names()
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("subjects", nargs="*", metavar="subject")
    asked = parser.parse_args().subjects

    for name in asked:
        if name != "models" and name not in modules:
            parser.error(f"there is no subject '{name}'")

    for name, module in modules.items():
        if asked and name not in asked and module.partition(".")[0] not in asked:
            continue
        build = getattr(importlib.import_module(module), "build", None)
        if build:
            started = time.monotonic()
            build()
            print(f"{name}: {time.monotonic() - started:.1f} s")
        elif name in asked:
            parser.error(f"'{name}' only serves other subjects and builds nothing itself")


if __name__ == "__main__":
    sys.dont_write_bytecode = True
    main()
