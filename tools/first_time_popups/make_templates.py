#!/usr/bin/env python3
"""Writes the one-time explanation popups' templates under assets/ui/ftue:
the Go Rummy explanation and the settings explanation, each a paged popup
of one page (header, picture of the idea drawn from plain shapes, text, an
OK button that closes it) with its portrait and landscape layouts. Run it
after changing the texts or the layout numbers here; the written JSON is
what ships."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "template_kit"))
from template_kit import (BLUE, DARK, GOLD, GREEN, WHITE, fill, image, label, obj, rect,  # noqa: E402
                          tmp_button, write_templates)

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "ui", "ftue")
PANEL = [0.97, 0.96, 0.92, 1]
CARD = [1, 1, 1, 1]
CARD_EDGE = [0.55, 0.58, 0.66, 1]
RED = [0.78, 0.16, 0.18, 1]
MELD_BAR = [0.2, 0.62, 0.3, 1]

POPUPS = {
    "RummyGoRummyFTUE": {
        "header": "Go Rummy!",
        "text": "Your hand is nearly all melds. Keep them in your hand: when every card "
                "fits, lay them all down in one turn and discard your last card to go "
                "Rummy and score double points.",
        "picture": "hand",
    },
    "RummySettingsFTUE": {
        "header": "Make it yours",
        "text": "Open Settings from the menu button at any time to sort your hand your "
                "way, turn hints on or off, and choose sounds and card styles.",
        "picture": "settings",
    },
}

# Layout units (the kit writes canvas units): panel size, picture height and
# place, text box, button.
LAYOUTS = {
    "Portrait": {"type": [-1, 1, -1, -1], "panel": (900, 820), "header": 330, "picture": 150,
                 "text": (-80, (780, 260)), "button": -320, "text_font": 34},
    "Landscape": {"type": [-1, 2, -1, -1], "panel": (1040, 640), "header": 250, "picture": 95,
                  "text": (-98, (940, 170)), "button": -250, "text_font": 30},
}


def card(name, x, y, rank, suit_color, melded):
    """A face-up card drawn from rectangles, with its meld bar when melded."""
    children = [obj("Face", [rect(size=(66, 96)), image(CARD)]),
                label(None, (0, 12), (60, 50), 34, suit_color, rank, name="Rank")]
    if melded:
        children.append(obj("MeldBar", [rect((0, -40), (66, 10)), image(MELD_BAR)]))
    return obj(name, [rect((x, y), (72, 102)), image(CARD_EDGE)], children)


def hand_picture(y):
    """Eight melded cards (a set of sevens, a black run from 4 to 8) and two
    loose ones: a hand close to a Go Rummy."""
    ranks = [("7", RED, True), ("7", DARK, True), ("7", RED, True), ("4", DARK, True),
             ("5", DARK, True), ("6", DARK, True), ("7", DARK, True), ("8", DARK, True),
             ("K", RED, False), ("2", RED, False)]
    step = 76
    first = -step * (len(ranks) - 1) / 2
    cards = [card(f"Card{i}", first + i * step, 0, r, c, m) for i, (r, c, m) in enumerate(ranks)]
    return obj("Picture", [rect((0, y), (800, 110))], cards)


def settings_picture(y):
    """A gear button above three setting rows with their switches."""
    rows = []
    for i, on in enumerate((True, False, True)):
        row_y = 30 - i * 42
        rows.append(obj(f"Row{i}", [rect((40, row_y), (420, 34)), image([0.88, 0.89, 0.93, 1])], [
            obj("Switch", [rect((170, 0), (60, 26)), image(GREEN if on else CARD_EDGE)], [
                obj("Knob", [rect((16 if on else -16, 0), (24, 24)), image(WHITE)])])]))
    gear = obj("Gear", [rect((-250, 0), (90, 90)), image(BLUE)], [
        obj("Hub", [rect(size=(40, 40)), image(PANEL)])])
    return obj("Picture", [rect((0, y), (600, 130))], [gear, *rows])


def layout(name, popup, spec):
    pw, ph = spec["panel"]
    text_y, text_size = spec["text"]
    picture = hand_picture if popup["picture"] == "hand" else settings_picture
    page = obj("Page0", [rect((0, 0), (pw - 40, ph - 40)), {"type": "CanvasGroup"},
                         {"type": "KVTPaginatedPopupPage", "group": "page0", "pageText": "page0Text"}],
               [picture(spec["picture"]),
                obj("Text", [rect((0, text_y), text_size),
                             {"type": "Label", "text": popup["text"], "color": DARK,
                              "fontSize": round(spec["text_font"] * 1.9), "horizontalAlignment": 1,
                              "verticalAlignment": 1}], oid="page0Text")], oid="page0")
    header = label("header", (0, spec["header"]), (pw - 80, 80), 52, DARK, popup["header"],
                   name="Header")
    ok = tmp_button("close", (0, spec["button"]), (300, 100), GREEN, "OK", font=44)
    panel = obj("Panel", [rect(size=(pw, ph)), image(PANEL), {"type": "CanvasGroup"}],
                [obj("Stripe", [rect((0, ph / 2 - 10), (pw, 20)), image(GOLD)]), page, header, ok],
                oid="panel")
    elements = {"type": "KVTPaginatedPopupElements", "layoutType": spec["type"],
                "presentationTarget": "panel",
                "present": {"duration": 0.2, "easing": 0, "type": 0, "from": 8, "to": 1},
                "dismiss": {"duration": 0.2, "easing": 0, "type": 0, "from": 1, "to": 8},
                "rootGroup": "panel", "header": "header", "closeButton": "close",
                "shouldAllowPageTurning": False, "pages": ["page0"]}
    safe = obj("SafeArea", [fill(), {"type": "KVTSafeAreaOffset", "offsetOptions": 15}], [panel])
    return {"objects": [obj(name, [fill(), elements], [safe], active=False)]}


def root(name):
    controller = {"type": "RummySimplePaginatedPopupController",
                  "layoutPrefabs": [f"ui/ftue/{name}Portrait", f"ui/ftue/{name}Landscape"],
                  "dimmer": "dimmer", "rootGroup": name}
    dimmer = obj("Dimmer", [fill(), image([0, 0, 0, 0]), {"type": "KVTBackgroundDimmer"}],
                 oid="dimmer")
    return {"objects": [obj(name, [fill(), {"type": "CanvasGroup"}, controller], [dimmer], oid=name,
                            active=False)]}


def main():
    docs = []
    for name, popup in POPUPS.items():
        docs.append((name, root(name)))
        for orientation, spec in LAYOUTS.items():
            docs.append((name + orientation, layout(orientation, popup, spec)))
    write_templates(OUT, docs)


if __name__ == "__main__":
    main()
