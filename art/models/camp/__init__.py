"""The camp and the country round it: everything that is not an orc or a training ground.

Each subject writes its models and the template that places them; positions come from `layout`.
"""

from . import (
    airship,
    ambience,
    dragon,
    gates,
    plots,
    scenery,
    sea,
    ship,
    station,
    training_base,
    treasure,
    wagon,
    war_building,
)

SUBJECTS = (
    airship, ambience, dragon, gates, plots, scenery, sea, ship, station, training_base, treasure, wagon, war_building,
)  # fmt: skip


def build():
    for subject in SUBJECTS:
        subject.build()
