"""Pieces of templates, as the dictionaries that `write_template` takes."""

TAP_LAYER = 8


def tappable(centre, size):
    return {"layer": TAP_LAYER, "BoxCollider": {"center": centre, "size": size}}


def static(model, shadow=True):
    """Scenery that never moves or hides."""
    return {"Model": {"file": model, "static": True, **({} if shadow else {"shadow": False})}}


def still(model, position=(0, 0, 0)):
    """A model without clips that the game shows or hides."""
    return {"position": position, "Model": {"file": model}}


def animated(model, position=(0, 0, 0), **placement):
    return {"position": position, **placement, "Model": {"file": model}, "Animator": {}}


def hidden(entry):
    return {"active": False, **entry}


def numbered(name, entries):
    """Children named `name`1, `name`2 and so on."""
    return {f"{name}{number}": entry for number, entry in enumerate(entries, 1)}


def tip(icon, position, scale=1.0):
    return _with_icon("Camp/Tip", "Bubble/Icon", icon, position, scale)


def label(icon, position, scale=1.0):
    return _with_icon("Camp/Label", "Icon", icon, position, scale)


def _with_icon(template, path, icon, position, scale):
    children = {path: {"SpriteRenderer": {"sprite": icon}}}
    return {"template": template, "position": position, "scale": scale, "children": children}
