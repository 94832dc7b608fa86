#!/usr/bin/env python3
"""Writes the puzzle gallery's and the puzzle detail's screen templates under
assets/puzzles (sizes in the UI manager's canvas units, 2048 on the short
side): each screen's controller with its dimmer, and one layout element per
orientation. The gallery is a scrolling grid of customization tiles (a hidden
tile is the pool's original) over the unlocked-count line and the close
button; the detail shows one puzzle large with its titles, status, the
reminder switch, the four buttons and the region that takes the paging swipe.
Run it after changing the layouts: python3 tools/puzzles_art/make_screen_templates.py"""
import json
import os
import sys

PORTRAIT = [-1, 1, -1, -1]
LANDSCAPE = [-1, 2, -1, -1]
PRESENT = {"duration": 0.25, "easing": 0, "type": 0, "from": 1, "to": 1}
DISMISS = {"duration": 0.2, "easing": 0, "type": 0, "from": 1, "to": 1}
PANEL_COLOUR = [0.09, 0.1, 0.18, 0.97]


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch(inset=(0, 0)):
    return rect((0, 0), (1, 1), (0, 0), inset)


def label(font_size, colour=(1, 1, 1, 1), align=1):
    return {"type": "Label", "text": "", "fontSize": font_size, "color": list(colour),
            "horizontalAlignment": align, "verticalAlignment": 1}


def button(ident, anchors, colour, font_size, active=True):
    node = {"name": "Button", "id": ident,
            "components": [rect(*anchors), {"type": "Image", "color": list(colour)},
                           {"type": "KVTTMPButton", "label": ident + "Label",
                            "targetGraphic": ident}],
            "children": [{"name": "Label", "id": ident + "Label",
                          "components": [stretch(), label(font_size)]}]}
    if not active:
        node["active"] = False
    return node


def controller(name, controller_type, prefix):
    return {"objects": [{
        "name": name, "active": False,
        "components": [stretch(), {"type": controller_type,
                                   "layoutPrefabs": ["puzzles/" + name + "Portrait",
                                                     "puzzles/" + name + "Landscape"],
                                   "dimmer": prefix + "Dim"}],
        "children": [{"name": "Dimmer", "id": prefix + "Dim",
                      "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 0]},
                                     {"type": "KVTBackgroundDimmer"}]}]}]}


def tile(p, cell):
    """The customization tile the gallery's pool copies: picture, drop shadow,
    lock, progress count and the marks the tile component expects."""
    def mark(name, ident, anchors, colour, active=False, children=None):
        node = {"name": name, "id": p + ident, "components": [rect(*anchors),
                                                              {"type": "Image",
                                                               "color": list(colour)}]}
        if not active:
            node["active"] = False
        if children:
            node["children"] = children
        return node
    return {
        "name": "CustomizeView", "id": p + "Tile", "active": False,
        "components": [rect((0, 1), (0, 1), (0, 0), cell),
                       {"type": "KVTCustomizeItem", "targetImage": p + "TileImg",
                        "targetButton": p + "Tile", "ScrollToSizer": p + "TileSizer",
                        "roundedNorm": p + "TileRounded", "squaredNorm": p + "TileSquare",
                        "darkModeIcon": p + "TileDark", "puzzlePieceIcon": p + "TilePuzzle",
                        "lockedIcon": p + "TileLock", "dropShadow": p + "TileShadow",
                        "progressCountImage": p + "TileProgress",
                        "progressCountText": p + "TileProgressText",
                        "customView": p + "TileCustom"},
                       {"type": "Image", "color": [0, 0, 0, 0.01]},
                       {"type": "Button", "targetGraphic": p + "Tile"}],
        "children": [
            mark("DropShadow", "TileShadow", ((0, 0), (1, 1), (12, -12), (0, 0)),
                 (0, 0, 0, 0.4)),
            {"name": "Picture", "id": p + "TileImg",
             "components": [stretch((-16, -16)), {"type": "RawImage", "raycastTarget": False}]},
            {"name": "ScrollToSizer", "id": p + "TileSizer", "components": [stretch()]},
            {"name": "Custom", "id": p + "TileCustom", "active": False,
             "components": [stretch()]},
            mark("Rounded", "TileRounded", ((0, 0), (1, 1)), (1, 1, 1, 0.15)),
            mark("Square", "TileSquare", ((0, 0), (1, 1)), (1, 1, 1, 0.1)),
            mark("DarkMode", "TileDark", ((1, 1), (1, 1), (-34, -34), (48, 48)),
                 (0.1, 0.1, 0.25, 1)),
            mark("Puzzle", "TilePuzzle", ((0, 1), (0, 1), (34, -34), (48, 48)),
                 (0.9, 0.6, 0.1, 1)),
            mark("Locked", "TileLock", ((0, 0), (1, 1), (0, 0), (-16, -16)), (0.05, 0.05, 0.1, 0.75),
                 children=[{"name": "Padlock", "components": [
                     rect((0.5, 0.5), (0.5, 0.5), (0, 0), (cell[0] * 0.22, cell[0] * 0.26)),
                     {"type": "Image", "color": [0.95, 0.78, 0.3, 1]}]}]),
            mark("Progress", "TileProgress", ((0, 0), (1, 0), (0, 50), (-16, 84)),
                 (0, 0, 0, 0.65),
                 children=[{"name": "Text", "id": p + "TileProgressText",
                            "components": [stretch(), label(60)]}])]}


def gallery_element(name, layout, columns, cell, spacing):
    p = name
    return {"objects": [{
        "name": "KVTPuzzleGallery" + name, "active": False,
        "components": [stretch(), {
            "type": "KVTPuzzleGalleryElements", "layoutType": layout,
            "present": PRESENT, "dismiss": DISMISS, "presentationTarget": p + "Panel",
            "isCovering": True,
            "scrollRect": p + "Scroll", "optionsLayout": p + "Grid", "optionPrefab": p + "Tile",
            "inProgressText": p + "Count", "cancelButton": p + "Close"}],
        "children": [{
            "name": "Panel", "id": p + "Panel",
            "components": [stretch(), {"type": "Image", "color": PANEL_COLOUR}],
            "children": [
                {"name": "Count", "id": p + "Count",
                 "components": [rect((0, 0.9), (1, 0.98)), label(96)]},
                {"name": "Scroll", "id": p + "Scroll",
                 "components": [rect((0.03, 0.13), (0.97, 0.89)),
                                {"type": "Image", "color": [0.05, 0.06, 0.12, 1]},
                                {"type": "RectMask"},
                                {"type": "ScrollRect", "content": p + "Grid",
                                 "viewport": p + "Scroll", "horizontal": False,
                                 "vertical": True}],
                 "children": [{
                     "name": "Grid", "id": p + "Grid",
                     "components": [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                                    {"type": "GridLayoutGroup", "cellSize": list(cell),
                                     "spacing": list(spacing), "constraint": 1,
                                     "constraintCount": columns, "padding": [60, 60, 60, 60],
                                     "childAlignment": 1},
                                    {"type": "ContentSizeFitter", "verticalFit": 2}],
                     "children": [tile(p, cell)]}]},
                button(p + "Close", ((0.35, 0.025), (0.65, 0.105)), (0.42, 0.44, 0.5, 1), 72)]}]}]}


def detail_element(name, layout, image_size, image_centre, text_top, buttons_y, side=(0.0, 1.0)):
    """side: the horizontal share of the screen the texts and buttons use."""
    p = name
    w, h = image_size
    x0, x1 = side

    def at(a, b):
        return x0 + (x1 - x0) * a, x0 + (x1 - x0) * b
    left = ((at(0.06, 0.46)[0], buttons_y[0]), (at(0.06, 0.46)[1], buttons_y[1]))
    right = ((at(0.54, 0.94)[0], buttons_y[0]), (at(0.54, 0.94)[1], buttons_y[1]))
    wide = ((at(0.3, 0.7)[0], buttons_y[0]), (at(0.3, 0.7)[1], buttons_y[1]))
    tx0, tx1 = at(0.05, 0.95)
    rx0, rx1 = at(0.2, 0.8)
    return {"objects": [{
        "name": "KVTPuzzleDetail" + name, "active": False,
        "components": [stretch(), {
            "type": "KVTPuzzleDetailElements", "layoutType": layout,
            "present": PRESENT, "dismiss": DISMISS, "presentationTarget": p + "Panel",
            "isCovering": True,
            "backButtonNormal": p + "Back", "backButtonAlternate": p + "BackAlt",
            "playButton": p + "Play", "previewButton": p + "Preview",
            "puzzleImage": p + "Image", "viewTitleText": p + "ViewTitle",
            "puzzleTitleText": p + "PuzzleTitle", "puzzleMainText": p + "MainText",
            "puzzleNotificationContainer": p + "Reminder",
            "puzzleNotificationToggle": p + "ReminderToggle",
            "changePuzzleDraggableRegion": p + "Drag",
            "changePuzzleDragThreshold": 40, "changePuzzleDragDistance": 75}],
        "children": [{
            "name": "Panel", "id": p + "Panel",
            "components": [stretch(), {"type": "Image", "color": PANEL_COLOUR}],
            "children": [
                {"name": "DragRegion", "id": p + "Drag",
                 "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 0.01]},
                                {"type": "EventTrigger"}]},
                {"name": "ViewTitle", "id": p + "ViewTitle",
                 "components": [rect((0, 0.91), (1, 0.98)), label(104)]},
                {"name": "PuzzleImage", "id": p + "Image",
                 "components": [rect(image_centre, image_centre, (0, 0), (w, h)),
                                {"type": "RawImage", "raycastTarget": False},
                                {"type": "KVTUIRectTransformSnapshotData", "width": w,
                                 "height": h}]},
                {"name": "PuzzleTitle", "id": p + "PuzzleTitle",
                 "components": [rect((tx0, text_top - 0.06), (tx1, text_top)), label(84)]},
                {"name": "MainText", "id": p + "MainText",
                 "components": [rect((tx0, text_top - 0.13), (tx1, text_top - 0.06)),
                                label(64, (0.85, 0.87, 0.95, 1))]},
                {"name": "Reminder", "id": p + "Reminder", "active": False,
                 "components": [rect((rx0, text_top - 0.2), (rx1, text_top - 0.14))],
                 "children": [
                     {"name": "Toggle", "id": p + "ReminderToggle",
                      "components": [rect((0, 0.5), (0, 0.5), (60, 0), (100, 100)),
                                     {"type": "Image", "color": [0.9, 0.9, 0.9, 1]},
                                     {"type": "Toggle", "graphic": p + "ReminderMark"}],
                      "children": [{"name": "Mark", "id": p + "ReminderMark",
                                    "components": [stretch((-24, -24)),
                                                   {"type": "Image",
                                                    "color": [0.2, 0.7, 0.35, 1]}]}]},
                     {"name": "Label", "components": [
                         rect((0, 0), (1, 1), (70, 0), (-140, 0)),
                         {"type": "Label", "text": "Remind me", "fontSize": 60,
                          "color": [1, 1, 1, 1], "horizontalAlignment": 0,
                          "verticalAlignment": 1}]}]},
                button(p + "Back", left, (0.42, 0.44, 0.5, 1), 72),
                button(p + "BackAlt", wide, (0.42, 0.44, 0.5, 1), 72, active=False),
                button(p + "Play", right, (0.2, 0.62, 0.3, 1), 72, active=False),
                button(p + "Preview", right, (0.2, 0.45, 0.8, 1), 72, active=False)]}]}]}


def write(folder, name, document):
    with open(os.path.join(folder, name + ".json"), "w") as f:
        json.dump(document, f)
        f.write("\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "puzzles")
    write(root, "KVTPuzzleGallery",
          controller("KVTPuzzleGallery", "KVTPuzzleGalleryController", "PG"))
    write(root, "KVTPuzzleGalleryPortrait",
          gallery_element("Portrait", PORTRAIT, 3, (560, 560), (36, 48)))
    write(root, "KVTPuzzleGalleryLandscape",
          gallery_element("Landscape", LANDSCAPE, 5, (560, 560), (48, 48)))
    write(root, "KVTPuzzleDetail",
          controller("KVTPuzzleDetail", "KVTPuzzleDetailController", "PD"))
    write(root, "KVTPuzzleDetailPortrait",
          detail_element("Portrait", PORTRAIT, (1700, 1700), (0.5, 0.62), 0.36, (0.03, 0.11)))
    write(root, "KVTPuzzleDetailLandscape",
          detail_element("Landscape", LANDSCAPE, (1500, 1500), (0.28, 0.47), 0.7, (0.1, 0.2),
                         (0.52, 1.0)))


if __name__ == "__main__":
    main()
