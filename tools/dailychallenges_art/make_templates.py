#!/usr/bin/env python3
"""Writes the daily challenges' templates under assets/dailychallenges: the
day icon, the picture banks, the trophy materials and the calendar panel
(header, day grid, trophy meter and month background) that the screens'
layouts are built from. Run it after changing the numbers here; the written
JSON is what ships."""
import json
import os
import sys

WHITE = [1, 1, 1, 1]
DARK = [0.12, 0.16, 0.28, 1]
IMG = "Images/DailyChallenges/"


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor),
         "anchorMax": list(anchor_max or anchor), "anchoredPosition": list(pos),
         "sizeDelta": list(size)}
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


def image(color=WHITE, texture=None, preserve=True):
    c = {"type": "Image", "color": color}
    if texture:
        c["texture"] = IMG + texture
        c["preserveAspect"] = preserve
    return c


def label(oid, pos, size, font, color=WHITE, text="", align=1, name="Label"):
    return obj(name, [rect(pos, size), {"type": "Label", "text": text, "color": color,
                                        "fontSize": font, "horizontalAlignment": align,
                                        "verticalAlignment": 1}], oid=oid)


def day_icon(cell):
    """One day: a cell whose colour follows the toggle, the number, the crown
    and today's ring."""
    d = "Day"
    colors = {"graphic": f"{d}Cell", "activeOnColor": [1, 0.86, 0.35, 1],
              "activeOffColor": [0.93, 0.94, 0.98, 1], "inactiveOnColor": [0.6, 0.6, 0.65, 1],
              "inactiveOffColor": [0.55, 0.57, 0.64, 1]}
    return {"objects": [obj("KVTDailyChallengeDayIcon", [
        rect((0, 0), (cell, cell)), image([0.93, 0.94, 0.98, 1], "day_cell", False),
        {"type": "KVTDailyChallengeDayIcon", "targetGraphic": f"{d}Cell", "label": f"{d}Number",
         "colorTargets": [colors], "crownImage": f"{d}Crown",
         "currentDayIndicator": f"{d}Today", "toggleTransition": 0}], [
        label(f"{d}Number", (0, 0), (cell, cell), int(cell * 0.42), DARK),
        obj("Crown", [rect((0, 0), (cell * 0.8, cell * 0.8)), image(WHITE, "crown_plain"),
                      {"type": "KVTHotSwapImage", "bank": "dailychallenges/KVTCrownImageBank"}],
            oid=f"{d}Crown", active=False),
        obj("Today", [fill(), image([0.95, 0.45, 0.2, 1], "day_today", False)], oid=f"{d}Today"),
    ], oid=f"{d}Cell")]}


def month_view(p, pos, size, wreath=True):
    """A month trophy (KVTTrophyMonthView) with its glow, wreaths and crown."""
    v = f"{p}View"
    parts = [obj("Glow", [rect((0, 0), (size * 1.3, size * 1.3)), image([1, 0.95, 0.6, 0.5])],
                 oid=f"{v}BG")] if wreath else []
    if wreath:
        parts += [obj("WreathL", [rect((-size * 0.45, 0), (size * 0.5, size)), image()],
                      oid=f"{v}WL"),
                  obj("WreathR", [rect((size * 0.45, 0), (size * 0.5, size)), image()],
                      oid=f"{v}WR"),
                  obj("Crown", [rect((0, size * 0.55), (size * 0.5, size * 0.38)), image()],
                      oid=f"{v}Crown")]
    parts.append(obj("Trophy", [rect((0, 0), (size, size)), image()], oid=f"{v}Main"))
    view = {"type": "KVTTrophyMonthView", "trophyMain": f"{v}Main",
            "data": {"bronzeMaterial": "dailychallenges/TrophyBronze.material",
                     "silverMaterial": "dailychallenges/TrophySilver.material",
                     "goldMaterial": "dailychallenges/TrophyGold.material",
                     "assetBundlePathFormat": "dailychallenges_trophies_{0}",
                     "crownFormat": "crown_{0}", "wreathFormat": "wreath_{0}",
                     "trophyFormat": "trophy_{0}",
                     "engineAssetDirectoryFormatPath": "{0}/{1}"},
            "disabledScale": [0.85, 0.85]}
    if wreath:
        view.update({"trophyBG": f"{v}BG", "wreathLeft": f"{v}WL", "wreathRight": f"{v}WR",
                     "crownTop": f"{v}Crown"})
    return obj(f"{p}MonthView", [rect(pos, (size, size)), view], parts, oid=v)


def trophy_meter(p, pos, width):
    """The month's bar with three trophies, the crown counter and the trophy
    room button."""
    m = f"{p}Meter"
    bar_w = width - 220
    icons = []
    for i, (name, kind, at) in enumerate((("Bronze", 1, 10 / 31), ("Silver", 2, 20 / 31),
                                           ("Gold", 3, 1.0))):
        x = -bar_w / 2 + bar_w * at - 60
        icons.append(obj(f"{name}Icon", [rect((x, 40), (110, 110)),
                                          {"type": "KVTTrophyIcon", "trophyType": kind,
                                           "trophyView": f"{m}{name}View",
                                           "crownRequirementLabel": f"{m}{name}Need",
                                           "decorativeEffects": f"{m}{name}Fx"}], [
            obj("Effects", [rect((0, 0), (130, 130)), image([1, 0.9, 0.4, 0.35])],
                oid=f"{m}{name}Fx", active=False),
            month_view(f"{m}{name}", (0, 0), 90),
            label(f"{m}{name}Need", (0, -70), (110, 40), 30, WHITE),
        ], oid=f"{m}{name}"))
    bar = obj("Bar", [rect((-60, -30), (bar_w, 36)),
                      {"type": "Slider", "fillRect": f"{m}Fill", "interactable": False,
                       "value": 0}], [
        obj("Back", [fill(), image([0.1, 0.12, 0.2, 0.8])]),
        obj("FillArea", [fill()], [
            obj("Fill", [rect(anchor=(0, 0), anchor_max=(0, 1)), image([1, 0.78, 0.2, 1])],
                oid=f"{m}Fill")]),
    ], oid=f"{m}Bar")
    button = obj("TrophyRoom", [rect((width / 2 - 70, 0), (130, 130)), image([0.2, 0.3, 0.55, 1]),
                                {"type": "Button"}], [
        obj("Icon", [rect((0, 0), (100, 100)), image(WHITE, "trophy_gold")])], oid=f"{m}Room")
    meter = {"type": "KVTTrophyMeterView", "crownCountLabel": f"{m}Count",
             "progressBar": f"{m}Bar", "trophyRoomButton": f"{m}Room",
             "crownIcon": f"{m}Crown", "bronzeTrophyIcon": f"{m}Bronze",
             "silverTrophyIcon": f"{m}Silver", "goldTrophyIcon": f"{m}Gold",
             "disableLockedTrophies": True}
    return obj("TrophyMeter", [rect(pos, (width, 200)), meter], [
        obj("Crown", [rect((-bar_w / 2 - 100, -30), (70, 70)), image(WHITE, "crown_plain")],
            oid=f"{m}Crown"),
        bar, label(f"{m}Count", (-60, -80), (300, 50), 36, WHITE), *icons, button,
    ], oid=m)


def calendar_grid(p, pos, cell, gap):
    width = cell * 7 + gap * 6
    return obj("Grid", [rect(pos, (width, cell * 6 + gap * 5)),
                        {"type": "GridLayoutGroup", "cellSize": [cell, cell],
                         "spacing": [gap, gap], "constraint": 1, "constraintCount": 7},
                        {"type": "ToggleGroup"}], oid=f"{p}Grid")


def calendar_panel(p, width, height, cell):
    """A calendar view with its month header, trophy meter and background, as
    the end-game calendar and the tests use it."""
    gap = 8
    grid_top = height / 2 - 170
    grid = calendar_grid(p, (0, grid_top - (cell * 6 + gap * 5) / 2), cell, gap)
    return {"objects": [obj(f"KVTDailyChallengesCalendarPanel{p}", [
        rect((0, 0), (width, height)),
        {"type": "KVTDailyChallengesCalendarView", "calendarGrid": f"{p}Grid",
         "calendarDayPrefab": "dailychallenges/KVTDailyChallengeDayIcon"}], [
        obj("Background", [fill(), {"type": "RawImage", "color": WHITE},
                           {"type": "KVTThemedDailyChallengeUI", "background": f"{p}Bg"}],
            oid=f"{p}Bg"),
        label(f"{p}Header", (0, height / 2 - 70), (width, 100), 64, WHITE),
        grid,
        trophy_meter(p, (0, -height / 2 + 140), width - 60),
    ], oid=p)]}


def bank(name, items):
    return {"bank": name, "items": [IMG + i for i in items]}


def material(color):
    return {"shader": "Default", "blend": "alpha", "colors": {"_Color": color}}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "dailychallenges")
    os.makedirs(root, exist_ok=True)
    docs = {
        "KVTDailyChallengeDayIcon.json": day_icon(120),
        "KVTDailyChallengesCalendarPanelPortrait.json": calendar_panel("Portrait", 1000, 1300, 120),
        "KVTCrownImageBank.json": bank("KVTCrownImageBank", ["crown_plain", "crown_jeweled",
                                                             "crown_perfect",
                                                             "crown_perfect_ontime"]),
        "KVTTrophyImageBank.json": bank("KVTTrophyImageBank", ["trophy_none",
                                                               "trophy_selected_none",
                                                               "trophy_bronze", "trophy_silver",
                                                               "trophy_gold"]),
        "KVTChallengeSolvedImageBank.json": bank("KVTChallengeSolvedImageBank", [
            "trophy_none", "trophy_none", "crown_plain", "crown_jeweled", "trophy_none",
            "crown_perfect", "crown_perfect_ontime"]),
    }
    for name, doc in docs.items():
        with open(os.path.join(root, name), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
    for name, color in (("TrophyBronze", [0.85, 0.55, 0.3, 1]),
                        ("TrophySilver", [0.85, 0.88, 0.95, 1]),
                        ("TrophyGold", [1, 0.82, 0.25, 1])):
        with open(os.path.join(root, name + ".material"), "w") as f:
            json.dump(material(color), f)
            f.write("\n")


if __name__ == "__main__":
    main()
