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


def tip(icon, position):
    return {
        "template": "Camp/Tip",
        "position": position,
        "children": {"Bubble/Icon": {"SpriteRenderer": {"sprite": icon}}},
    }


def label(icon, position):
    return {"template": "Camp/Label", "position": position, "children": {"Icon": {"SpriteRenderer": {"sprite": icon}}}}
