"""What the two riding grounds share: a model that carries its orc round a course, with the timer following."""

from ..kit import Model, Node

COURSE_TIME = 60


def ride(site, name, rider, clip, entry, leave, offset=(0, 0, 0)):
    """Sets a ground up for the clip that moves the node `rider`, in the ground's space, from `entry` to `leave`.

    The game stands a riding orc at the centre plus `offset` with its model turned right round, which "Course" undoes.
    """
    course = Node("Course", at=(offset[0], 0, offset[2]), turn=(0, 180, 0), children=[rider])
    timer_hook = {"Course": {"children": {"Rider": {"ModelSocket": {"node": "TimerHook"}}}}}
    site.borrows(Model(name, [course], [clip]), children=timer_hook)
    site.marker("Entry", entry)
    site.marker("Exit", leave)


def show_riders(site, rider, clip, times):
    on_course = Model("Riders", [rider], [clip])
    for time in times:
        site.show(on_course.mesh(clip.name, time))
