"""Everything that merely stands there, gathered into two static models and one template."""

from ..kit import Model, write_model, write_template
from . import cliffs, coast, land, landmarks, objects, village, wall, woods
from .building_site import Site
from .pier import pier


def build():
    site, kinds = Site(), woods.Plants()
    site.put(pier(), (0, 0))
    wall.raise_on(site)
    village.furnish(site)
    cliffs.raise_on(site, kinds)
    landmarks.furnish(site)
    coast.furnish(site, kinds)
    forest = woods.grow(site, kinds)
    write_model(Model.still("CampLand", land.surface(forest, site.yards)))
    write_model(site.model("CampScenery"))
    children = {"Land": objects.static("CampLand", shadow=False), "Standing": objects.static("CampScenery")}
    write_template("Template/Camp/Scenery.yaml", {"children": children | site.moving_objects()}, __file__)
