"""Everything that merely stands there, gathered into two static models and one template."""

from ..kit import Model, write_model, write_template
from . import land, objects, village, wall, wilds
from .building_site import Site
from .pier import pier


def build():
    site = Site()
    site.put(pier(), (0, 0))
    wall.raise_on(site)
    village.furnish(site)
    forest = wilds.grow(site)
    write_model(Model.still("CampLand", land.surface(forest, site.yards)))
    write_model(site.model("CampScenery"))
    children = {"Land": objects.static("CampLand", shadow=False), "Standing": objects.static("CampScenery")}
    write_template("Template/Camp/Scenery.yaml", {"children": children | site.moving_objects()}, __file__)
