"""The pieces the template generators under tools/ build screens from:
rectangles, objects, images, labels, the whole-JSON writer and the animator
states with their clips. Positions and sizes are given in layout units and
written in canvas units (K per layout unit)."""
import json
import os

WHITE = [1, 1, 1, 1]
DARK = [0.07, 0.1, 0.22, 1]
GOLD = [1, 0.82, 0.3, 1]
USER = [0.25, 0.7, 0.95, 1]
GREEN = [0.2, 0.62, 0.3, 1]
BLUE = [0.2, 0.42, 0.85, 1]
# Canvas units per layout unit: the canvas of a portrait phone is about 2048
# units wide.
K = 1.9
ANY = [-1, -1, -1, -1]


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor),
         "anchorMax": list(anchor_max or anchor),
         "anchoredPosition": [round(v * K, 1) for v in pos],
         "sizeDelta": [round(v * K, 1) for v in size]}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def fill():
    return rect(anchor=(0, 0), anchor_max=(1, 1))


def obj(name, components, children=(), oid=None, active=True):
    o = {"name": name, "components": components}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def image(color=WHITE, texture=None):
    c = {"type": "Image", "color": color}
    if texture:
        c["texture"] = texture
    return c


def label(oid, pos, size, font, color=WHITE, text="", anchor=(0.5, 0.5), name="Label"):
    """A centred text; the object is called `name`."""
    return obj(name, [rect(pos, size, anchor),
                      {"type": "Label", "text": text, "color": color,
                       "fontSize": round(font * K), "horizontalAlignment": 1,
                       "verticalAlignment": 1}], oid=oid)


def tmp_button(oid, pos, size, color, text, font=52, children=()):
    """A dialog button with its label (white text filling the button)."""
    return obj(oid, [rect(pos, size), image(color), {"type": "KVTTMPButton", "label": f"{oid}Label"}],
               [label(f"{oid}Label", (0, 0), (size[0] - 20, size[1] - 10), font, text=text),
                *children], oid=oid)


def scale_track(path, keys):
    """Uniform scale of the object at path (relative to the animator's)."""
    curve = [[t, v] for t, v in keys]
    return {"path": path, "property": "LocalScale", "curves": [curve, curve, [[0, 1]]]}


def state(name, length, tracks, to=None, loop=False, transitions=None):
    """A state playing one clip; a one-shot state goes on to `to` at its end
    unless its own transitions are given."""
    st = {"name": name, "clip": {"name": name, "wrap": "Loop" if loop else "Once",
                                 "length": length, "tracks": tracks}}
    if transitions:
        st["transitions"] = transitions
    elif to:
        st["transitions"] = [{"to": to, "exitTime": 1}]
    return st


def animator(oid, default, states, bools=(), floats=None):
    """The animator of an object and the player the views hold (same object)."""
    controller = {"defaultState": default, "states": states}
    if bools:
        controller["bools"] = {b: False for b in bools}
    if floats:
        controller["floats"] = floats
    return [{"type": "AnimatorComponent", "controller": controller},
            {"type": "KVTMecanimComponent", "animator": oid}]


def write_templates(out, docs):
    """Writes each (name, document) pair as out/name.json."""
    os.makedirs(out, exist_ok=True)
    for name, doc in docs:
        with open(os.path.join(out, name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
