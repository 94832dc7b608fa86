#!/usr/bin/env python3
"""Writes the winning-animation collection screens' templates under
assets/collection: the menu (a scroll list of pack views over a dimmer, a done
button) and the popup (the header and one pack view), with the pack view and
its item view (locked, not yet collected, collected). The layouts are sized
by anchors, so one element serves both orientations. Run it after changing
the numbers here; the written JSON is what ships."""
import json
import os
import sys

WHITE = [1, 1, 1, 1]
PANEL = [0.10, 0.14, 0.26, 0.97]
PRESENT = {"duration": 0.25, "easing": 0, "type": 0, "from": 1, "to": 1}


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor),
         "anchorMax": list(anchor_max or anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def fill(inset=0):
    return rect(size=(-2 * inset, -2 * inset), anchor=(0, 0), anchor_max=(1, 1))


def obj(name, components, children=(), oid=None, active=True):
    o = {"name": name, "components": components}
    if oid:
        o["id"] = oid
    if not active:
        o["active"] = False
    if children:
        o["children"] = list(children)
    return o


def image(color):
    return {"type": "Image", "color": color}


def label(oid, r, font, text="", color=WHITE):
    return obj(oid, [r, {"type": "Label", "text": text, "color": color, "fontSize": font,
                         "horizontalAlignment": 1, "verticalAlignment": 1, "wrap": True}],
               oid=oid)


def button(oid, r, color, children=(), caption=None, font=48):
    kids = list(children)
    if caption:
        kids.append(label(oid + "Text", fill(), font, caption))
    return obj(oid, [r, image(color), {"type": "KVTButton"}], kids, oid=oid)


def item_view(p):
    """One animation: three buttons of which one shows, the icon images."""
    size = fill()
    collected = button(f"{p}Collected", size, [0.95, 0.78, 0.25, 1], [
        obj(f"{p}Icon", [fill(12), image(WHITE)], oid=f"{p}Icon"),
        obj(f"{p}Effect", [fill(12), image([1, 1, 1, 0.35]), ], oid=f"{p}Effect"),
    ])
    return obj(f"{p}Item", [rect(size=(180, 180)), {
        "type": "KVTAnimationCollectionPackItemView",
        "lockedButton": f"{p}Locked", "uncollectedButton": f"{p}Uncollected",
        "collectedButton": f"{p}Collected", "collectedItemImage": f"{p}Icon",
        "collectedItemEffectImage": f"{p}Effect", "itemNameLabel": f"{p}Name"}], [
        button(f"{p}Locked", size, [0.30, 0.32, 0.38, 1], caption="?", font=72),
        button(f"{p}Uncollected", size, [0.45, 0.55, 0.80, 1], caption="!", font=72),
        collected,
        label(f"{p}Name", rect((0, -110), (200, 40)), 28),
    ], oid=f"{p}Item", active=False)


def pack_view(p, r, active=True, with_subheader=True):
    kids = [label(f"{p}Header", rect((0, -40), (-40, 70), (0, 1), (1, 1)), 56)]
    if with_subheader:
        kids.append(label(f"{p}Sub", rect((0, -100), (-40, 50), (0, 1), (1, 1)), 36,
                          color=[0.8, 0.85, 1, 1]))
    kids.append(obj(f"{p}Grid", [rect((0, -150), (-40, 0), (0, 0), (1, 1), pivot=(0.5, 1)),
                                 {"type": "GridLayoutGroup", "cellSize": [180, 180],
                                  "spacing": [24, 24], "childAlignment": 1}],
                    [item_view(p)], oid=f"{p}Grid"))
    fields = {"type": "KVTAnimationCollectionPackView", "packHeaderLabel": f"{p}Header",
              "itemCollectionContainer": f"{p}Grid", "itemViewTemplate": f"{p}Item"}
    if with_subheader:
        fields["packSubheaderLabel"] = f"{p}Sub"
    return obj(f"{p}Pack", [r, image([1, 1, 1, 0.08]), fields], kids, oid=f"{p}Pack",
               active=active)


def element(name, kind, fields, children):
    comp = {"type": kind, "layoutType": [-1, -1, -1, -1], "presentationTarget": "Panel" + name,
            "isCovering": True, "present": PRESENT, "dismiss": PRESENT}
    comp.update(fields)
    return {"objects": [obj(name, [fill(), comp], [
        obj("Panel" + name, [fill(), ], children, oid="Panel" + name)], oid=name)]}


def screen(name, kind, prefab):
    return {"objects": [obj(name, [fill(), {"type": kind, "layoutPrefabs": [prefab],
                                             "dimmer": name + "Dim"}], [
        obj("Dimmer", [fill(), image([0, 0, 0, 0]), {"type": "KVTBackgroundDimmer"}],
            oid=name + "Dim")], active=False)]}


def menu_element():
    p = "ACM"
    content = obj(f"{p}Content", [rect((0, 0), (0, 0), (0, 1), (1, 1), pivot=(0.5, 1)),
                                  {"type": "VerticalLayoutGroup", "spacing": 24,
                                   "childForceExpandHeight": False},
                                  {"type": "ContentSizeFitter", "verticalFit": 2}],
                  [pack_view(p, rect(size=(0, 420)), active=False)], oid=f"{p}Content")
    content["children"][0]["components"].append({"type": "LayoutElement", "minHeight": 420,
                                                 "preferredHeight": 420})
    scroll = obj(f"{p}Scroll", [rect((0, 20), (-80, -300), (0, 0), (1, 1)), {"type": "RectMask"},
                                image([0, 0, 0, 0.01]),
                                {"type": "ScrollRect", "content": f"{p}Content",
                                 "viewport": f"{p}Scroll", "horizontal": False,
                                 "vertical": True}], [content], oid=f"{p}Scroll")
    body = obj(f"{p}Body", [rect((0, 0), (-120, -80), (0, 0), (1, 1)), image(PANEL)], [
        label(f"{p}Title", rect((0, -70), (-40, 100), (0, 1), (1, 1)), 72, "Celebrations"),
        obj(f"{p}Packs", [fill(), {"type": "CanvasGroup", "alpha": 1}], [scroll],
            oid=f"{p}Packs"),
        button(f"{p}Done", rect((0, 90), (420, 120), (0.5, 0), (0.5, 0)), [0.20, 0.62, 0.32, 1],
               caption="Done", font=56),
    ])
    return element("KVTAnimationCollectionMenuElement", "KVTAnimationCollectionMenuElements", {
        "scrollRect": f"{p}Scroll", "doneButton": f"{p}Done",
        "packCollectionContainer": f"{p}Content", "packViewTemplate": f"{p}Pack",
        "packCollectionCanvasGroup": f"{p}Packs"}, [body])


def popup_element():
    p = "ACP"
    body = obj(f"{p}Body", [rect((0, 0), (1300, 760)), image(PANEL)], [
        label(f"{p}Title", rect((0, -70), (-40, 100), (0, 1), (1, 1)), 72),
        pack_view(p, rect((0, -40), (-80, 560), (0.5, 0.5), (0.5, 0.5)) | {"sizeDelta": [1220, 560]},
                  with_subheader=False),
    ])
    return element("KVTAnimationCollectionPopupElement", "KVTAnimationCollectionPopupElements", {
        "packView": f"{p}Pack", "headerText": f"{p}Title"}, [body])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "collection")
    files = {
        "KVTAnimationCollectionMenu": screen("KVTAnimationCollectionMenu",
                                             "KVTAnimationCollectionMenuController",
                                             "collection/KVTAnimationCollectionMenuElement"),
        "KVTAnimationCollectionMenuElement": menu_element(),
        "KVTAnimationCollectionPopup": screen("KVTAnimationCollectionPopup",
                                              "KVTAnimationCollectionPopupController",
                                              "collection/KVTAnimationCollectionPopupElement"),
        "KVTAnimationCollectionPopupElement": popup_element(),
    }
    for name, doc in files.items():
        with open(os.path.join(out, name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
