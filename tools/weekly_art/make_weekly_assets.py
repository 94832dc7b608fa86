#!/usr/bin/env python3
"""Writes the weekly events' data under assets/weekly and the header's
objective settings and template under assets/objectives: the data asset with
the 53 weeks' definitions and the badge nodes' configurations, the objective
goal library, the objective catalogue (ten levels for each of 53 weeks) with
the tutorial and easy lists, the deal metadata file ("deal<TAB>text" lines),
the map and header themes, the header animations' settings, and the prompt,
badge widget, badge tile and header templates. Deterministic; run it after
changing the numbers here; the written files are what ships."""
import csv
import json
import os
import sys

PLACES = [
    "Lisbon", "Kyoto", "Cusco", "Reykjavik", "Marrakesh", "Havana", "Dubrovnik", "Hanoi",
    "Quebec", "Cape Town", "Valparaiso", "Tallinn", "Petra", "Bruges", "Oaxaca", "Zanzibar",
    "Salzburg", "Luang Prabang", "Cartagena", "Edinburgh", "Hoi An", "Seville", "Queenstown",
    "Istanbul", "Bergen", "Siena", "Jaipur", "Tromso", "Porto", "Galway", "Santorini",
    "Chefchaouen", "Banff", "Ljubljana", "Hallstatt", "Mendoza", "Kotor", "Granada", "Matera",
    "Lucerne", "Krakow", "Essaouira", "Hobart", "Colmar", "Antigua", "Bagan", "Sintra",
    "Tbilisi", "Ushuaia", "Nara", "Valletta", "Aswan", "Savannah",
]
assert len(PLACES) == 53
ART = "Images/Weekly/"
BUNDLE = "weekly_art"

# The objective goals: what a level asks beside the win.
GOALS = [
    {"name": "WinInMoves", "goalID": 1, "displayFormat": "Win within {0} moves",
     "objectiveHeaderDisplaySO": "ObjectiveHeaderDisplayStat",
     "stats": [{"kind": "Moves", "op": "LessThanOrEqual", "target": 60, "progressive": True}]},
    {"name": "WinInTime", "goalID": 2, "displayFormat": "Win within {0}",
     "objectiveHeaderDisplaySO": "ObjectiveHeaderDisplayTime",
     "stats": [{"kind": "Time", "op": "LessThanOrEqual", "target": 300, "progressive": True,
                "displayAsTimeSpan": True}]},
    {"name": "WinWithoutUndos", "goalID": 3, "displayFormat": "Win without undos",
     "objectiveHeaderDisplaySO": "ObjectiveHeaderDisplayDescription",
     "stats": [{"kind": "Undos", "op": "LessThanOrEqual", "target": 0,
                "ignoreDescriptionFormatParameter": True}]},
    {"name": "WinWithoutHints", "goalID": 4, "displayFormat": "Win without hints",
     "objectiveHeaderDisplaySO": "ObjectiveHeaderDisplayDescription",
     "stats": [{"kind": "Hints", "op": "LessThanOrEqual", "target": 0,
                "ignoreDescriptionFormatParameter": True}]},
    {"name": "ScoreAtLeast", "goalID": 5, "displayFormat": "Win scoring {0} or more",
     "objectiveHeaderDisplaySO": "ObjectiveHeaderDisplayStat",
     "stats": [{"kind": "Score", "op": "GreaterThanOrEqual", "target": 100, "progressive": True}]},
]
# Goals whose levels never offer auto-complete (the move and time limits).
WITHOUT_AUTO_COMPLETE = [1, 2]


def objective(deal, goal, value, secondary=-1, text=""):
    o = {"dealNumber": deal, "goalId": goal, "statValue": value, "statSecondaryValue": secondary,
         "statStringValue": text}
    o["name"] = f"Goal ID: {goal}, Deal #{deal}" + (f", X: {value}" if value != -1 else "") + \
        (f", Y: {secondary}" if secondary != -1 else "")
    return o


def catalogue():
    levels = []
    for week in range(53):
        for level in range(10):
            i = week * 10 + level
            goal = [1, 2, 3, 5, 4][i % 5]
            value = {1: 70 - level * 2, 2: 420 - level * 15, 3: -1, 4: -1, 5: 80 + level * 5}[goal]
            levels.append(objective(100000 + i * 7, goal, value))
    return levels


def colour(h):
    h = h % 1.0 * 6
    x = 1 - abs(h % 2 - 1)
    r, g, b = [(1, x, 0), (x, 1, 0), (0, 1, x), (0, x, 1), (x, 0, 1), (1, 0, x)][int(h) % 6]
    return [round(0.25 + 0.6 * c, 3) for c in (r, g, b)] + [1]


def location_key(place):
    """The text key of a location's name in the catalogue."""
    return "WEEKLY_EVENTS_LOCATION_" + "".join(c if c.isalnum() else "_" for c in place.upper())


def add_location_texts(root):
    """Adds the locations' names to the text catalogue (framework keys, after
    the other weekly events' texts) where they are missing."""
    path = os.path.join(root, "localization", "catalogue.csv")
    with open(path, newline="") as f:
        rows = list(csv.reader(f))
    known = {(r[0], r[1]) for r in rows[1:]}
    missing = [["KVT", location_key(p), p] for p in PLACES if ("KVT", location_key(p)) not in known]
    if not missing:
        return
    last = max(i for i, r in enumerate(rows) if r[0] == "KVT" and r[1].startswith("WEEKLY_EVENTS_"))
    rows[last + 1:last + 1] = missing
    with open(path, "w", newline="") as f:
        csv.writer(f, lineterminator="\n").writerows(rows)


def definition(i):
    n = f"{i:02d}"
    return {
        "locationName": location_key(PLACES[i]),
        "mapTheme": f"Map{i % 4}",
        "headerTheme": f"Header{i % 4}",
        "blockerTheme": "weekly/blockers/Default",
        "eventResources": {
            "badge": [BUNDLE, f"weekly_badge_{n}", f"{ART}weekly_badge_{n}.png"],
            "grayscaleBadge": [BUNDLE, f"weekly_badge_{n}_grey", f"{ART}weekly_badge_{n}_grey.png"],
            "marker": [BUNDLE, f"weekly_badge_{n}", f"{ART}weekly_badge_{n}.png"],
            "decorationsRevealed": [[BUNDLE, f"weekly_badge_{(i + k) % 53:02d}",
                                     f"{ART}weekly_badge_{(i + k) % 53:02d}.png"] for k in (1, 2)],
        },
    }


def badge_configs():
    colours = [[0.80, 0.50, 0.25, 1], [0.75, 0.77, 0.80, 1], [1.0, 0.80, 0.20, 1],
               [0.45, 0.80, 0.95, 1], [0.70, 0.45, 0.95, 1]]
    configs = []
    for status in range(1, 6):
        configs.append({
            "badgeStatus": status,
            "mapBadgeBorderSprite": [BUNDLE, "weekly_badge_border", f"{ART}weekly_badge_border.png"],
            "mapBadgePathFillSprite": [BUNDLE, "weekly_badge_path_fill", f"{ART}weekly_badge_path_fill.png"],
            "mapBadgeLockedSprite": [BUNDLE, "weekly_badge_locked", f"{ART}weekly_badge_locked.png"],
            "mapBadgeBorderShadow": [BUNDLE, "weekly_badge_border", f"{ART}weekly_badge_border.png"],
            "badgeColor": colours[status - 1],
            "badgeRecolorMode": 2,
            "shouldRecolorBorder": True,
        })
    return {"sagaMapBadgeConfigs": configs, "dimmerFadeInDuration": 0.15, "badgeFadeInDuration": 0.3,
            "badgeAppearDuration": 0.6, "holdDuration": 1.35, "moveToTabDuration": 0.6,
            "badgeFadeOutDuration": 0.3, "dimmerAlpha": 0.7, "appearTweenElasticity": 2,
            "minimumBadgeScale": 0.05}


def themes():
    maps, headers = {}, {}
    for t in range(4):
        base = colour(t / 4)
        maps[f"Map{t}"] = {"mapBackgroundColor": base, "mapPathColor": [1, 1, 1, 0.6],
                           "mapPathFilledColor": [1, 0.85, 0.3, 1], "StartColor": base,
                           "nodeBaseColor": base, "nodeDarkColor": [0.1, 0.1, 0.2, 1],
                           "nodeOuterCircleColor": [1, 1, 1, 1], "nodeOutlineColor": [0.2, 0.2, 0.3, 1],
                           "nodeOutlineFilledColor": [1, 0.85, 0.3, 1], "subheaderColor": [1, 1, 1, 1],
                           "dividerColor": [1, 1, 1, 0.4], "progressionColor": [1, 0.85, 0.3, 1],
                           "buttonColor": [0.2, 0.62, 0.3, 1]}
        headers[f"Header{t}"] = {
            "headerDecorationLeft": [BUNDLE, "weekly_header_left", f"{ART}weekly_header_left.png"],
            "headerDecorationRight": [BUNDLE, "weekly_header_right", f"{ART}weekly_header_right.png"],
            "leftHeaderDecorationColor": colour(t / 4 + 0.1),
            "rightHeaderDecorationColor": colour(t / 4 + 0.1)}
    return {"mapThemes": maps, "headerThemes": headers}


def metadata():
    lines = []
    for i in range(530):
        deal = 100000 + i * 7
        moves = [{"f": (i + k) % 7, "o": (i + 2 * k) % 7, "c": 1, "t": 0, "u": "f",
                  "s": f"{k * 1.5:.2f}"} for k in range(3)]
        lines.append(f"{deal}\t{json.dumps(moves, separators=(',', ':'))}")
    return "\n".join(lines) + "\n"


# --- Templates -----------------------------------------------------------------------------

WHITE = [1, 1, 1, 1]
DARK = [0.1, 0.13, 0.24, 1]
PANEL = [0.12, 0.18, 0.36, 1]
GOLD = [1, 0.84, 0.35, 1]
GREEN = [0.2, 0.62, 0.3, 1]


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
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


def image(color=WHITE, texture=None, aspect=False):
    c = {"type": "Image", "color": color}
    if texture:
        c["texture"] = ART + texture
    if texture or aspect:
        c["preserveAspect"] = aspect
    return c


def label(oid, pos, size, font, color=WHITE, text="", anchor=(0.5, 0.5)):
    return obj("Label", [rect(pos, size, anchor), {"type": "Label", "text": text, "color": color,
                                                   "fontSize": font, "horizontalAlignment": 1,
                                                   "verticalAlignment": 1}], oid=oid)


def button(oid, pos, size, color, font=56):
    return obj("Button", [rect(pos, size), image(color), {"type": "KVTTMPButton", "label": f"{oid}Label"}],
               [label(f"{oid}Label", (0, 0), (size[0] - 20, size[1] - 10), font)], oid=oid)


def badge_widget(p, size):
    widget = {"type": "KVTEventBadgeWidget", "badgeImage": f"{p}Picture", "badgeAspectRatioFitter": f"{p}Fit",
              "badgeBorderImage": f"{p}Border", "badgeCanvasGroup": f"{p}Badge", "yearLabel": f"{p}Year",
              "timerLabel": f"{p}Timer", "timerContainer": f"{p}TimerBox", "containerImage": f"{p}Frame",
              # The hub badge's pair: the tint effect and the engine's gleam.
              "recolorEffectMaterial": "events/KVTEventHubBadgeRecolor.material",
              "gleamEffectMaterial": "events/KVTEventHubBadgeGleam.material"}
    return obj("Badge", [rect((0, 0), (size, size)), {"type": "CanvasGroup"}, widget], [
        obj("Frame", [fill()], [
            obj("Picture", [rect((0, 0), (size * 0.9, size * 0.9)), {"type": "RawImage"},
                            {"type": "AspectRatioFitter", "aspectMode": 3}], oid=f"{p}Picture"),
            obj("Border", [fill(), image(WHITE, "weekly_badge_border.png", True)], oid=f"{p}Border"),
        ], oid=f"{p}Frame"),
        obj("Fit", [rect()], oid=f"{p}FitHolder"),
        label(f"{p}Year", (0, -size * 0.62), (size, size * 0.25), int(size * 0.16)),
        obj("TimerBox", [rect((0, -size * 0.9), (size * 1.4, size * 0.28)), image(DARK)],
            [label(f"{p}Timer", (0, 0), (size * 1.3, size * 0.26), int(size * 0.14))],
            oid=f"{p}TimerBox", active=False),
    ], oid=f"{p}Badge")


def fix_fitter(o, p):
    # The fitter sits on the picture itself.
    widget = o["components"][2]
    widget["badgeAspectRatioFitter"] = f"{p}Picture"
    o["children"] = [c for c in o["children"] if c.get("id") != f"{p}FitHolder"]
    return o


def inactive(o):
    o["active"] = False
    return o


def placed(o, pos, size):
    o["components"][0] = rect(pos, (size, size))
    return o


def prompt_layout(p, layout_type, pw, ph):
    elements = {"type": "KVTWeeklyEventsPromptElements", "layoutType": layout_type,
                "badge": f"{p}Badge", "titleText": f"{p}Title", "textCountdownTimer": f"{p}Countdown",
                "mainText": f"{p}Text", "closeButton": f"{p}Close", "playButton": f"{p}Play",
                "playButtonDecoration": f"{p}PlayDecoration", "isCovering": True,
                "present": {"duration": 0.25, "easing": 0, "type": 0, "from": 8, "to": 1},
                "dismiss": {"duration": 0.2, "easing": 0, "type": 0, "from": 1, "to": 8},
                "presentationTarget": f"{p}Panel"}
    panel = obj("Panel", [rect((0, 0), (pw, ph)), image(PANEL)], [
        label(f"{p}Title", (0, ph / 2 - 90), (pw - 80, 110), 64, GOLD),
        placed(fix_fitter(badge_widget(p, 300), p), (0, ph / 2 - 330), 300),
        label(f"{p}Text", (0, -40), (pw - 100, 220), 44),
        obj("CountdownBox", [rect((0, -190), (pw - 160, 70)), image(DARK)],
            [label(f"{p}Countdown", (0, 0), (pw - 180, 64), 40)], oid=f"{p}CountdownBox"),
        button(f"{p}Play", (0, -ph / 2 + 210), (520, 120), GREEN),
        obj("PlayDecoration", [rect((220, -ph / 2 + 250), (90, 90)), image(GOLD)], oid=f"{p}PlayDecoration",
            active=False),
        button(f"{p}Close", (0, -ph / 2 + 80), (420, 90), [0.35, 0.38, 0.5, 1], 44),
    ], oid=f"{p}Panel")
    return {"objects": [obj(f"KVTWeeklyEventsPrompt{p}", [fill(), elements], [panel])]}


def prompt_controller():
    comps = [fill(), {"type": "KVTWeeklyEventsPromptController",
                      "layoutPrefabs": ["weekly/KVTWeeklyEventsPromptPortrait",
                                        "weekly/KVTWeeklyEventsPromptLandscape"],
                      "dimmer": "WEPDim"}]
    dimmer = obj("Dimmer", [fill(), image([0, 0, 0, 0]), {"type": "KVTBackgroundDimmer"}], oid="WEPDim")
    return {"objects": [obj("KVTWeeklyEventsPrompt", comps, [dimmer], active=False)]}


def badge_tile():
    tile = {"type": "KVTEventBadgeTile", "badgeWidget": "TileBadge", "eventNameText": "TileName",
            "dateText": "TileDate"}
    badge = placed(fix_fitter(badge_widget("Tile", 200), "Tile"), (0, 40), 200)
    return {"objects": [obj("KVTEventBadgeTile", [rect((0, 0), (280, 380)), tile], [
        badge, label("TileName", (0, -130), (270, 60), 34), label("TileDate", (0, -175), (270, 50), 28,
                                                                  [0.8, 0.85, 1, 1])])]}


def header_display(name, kind, so, oid, with_progress):
    d = {"type": kind, "objectiveDescription": f"{oid}Description", "objectiveHeaderDisplaySO": so}
    children = [obj("Description", [rect((-60 if with_progress else 0, 0), (560 if with_progress else 680, 80)),
                                    {"type": "KVTObjectiveHeaderDescription",
                                     "descriptionCentered": f"{oid}DescriptionLabel"}],
                    [label(f"{oid}DescriptionLabel", (0, 0), (560 if with_progress else 680, 80), 36)],
                    oid=f"{oid}Description")]
    if with_progress:
        d["objectiveProgressLabel"] = f"{oid}Progress"
        children.append(label(f"{oid}Progress", (290, 0), (160, 80), 40, GOLD))
    return obj(name, [rect((0, 0), (720, 90)), d], children, oid=oid, active=False)


def header_template():
    elements = {
        "type": "KVTObjectiveHeaderElements",
        "objectiveHeadersContainer": "OHNormalDisplays",
        "objectiveChallengeHeadersContainer": "OHChallengeDisplays",
        "objectiveContainer": "OHContainer", "objectiveHeaderBarContainer": "OHBar",
        "objectiveChallengeHeaderBarContainer": "OHChallengeBar",
        "objectiveLeftDecoration": "OHLeft", "objectiveRightDecoration": "OHRight",
        "objectiveGleamContainer": "OHGleam", "objectiveCompleteContainer": "OHComplete",
        "objectiveHeaderAnimations": "objectives/KVTObjectiveHeaderAnimations",
        "challengeLevelHeaderText": "OHChallengeTitle",
        "challengeHeaderTopSpacing": 40, "challengeHeaderBannerSpacing": 60,
        # Loaded when the area first shows an objective, not with the header.
        "leftDecorationTexture": "Images/Weekly/weekly_header_left.png",
        "rightDecorationTexture": "Images/Weekly/weekly_header_right.png",
        "gleamTexture": "Images/Weekly/weekly_header_gleam.png",
        "completeTexture": "Images/Weekly/weekly_header_ribbon.png",
    }
    def displays(prefix):
        return [header_display("Description", "KVTObjectiveHeaderDisplayDescription",
                               "ObjectiveHeaderDisplayDescription", f"{prefix}Desc", False),
                header_display("Stat", "KVTObjectiveHeaderDisplayStat", "ObjectiveHeaderDisplayStat",
                               f"{prefix}Stat", True),
                header_display("Time", "KVTObjectiveHeaderDisplayTime", "ObjectiveHeaderDisplayTime",
                               f"{prefix}Time", True)]
    container = obj("Container", [rect((0, -70), (900, 120), (0.5, 1))], [
        obj("Bar", [rect((0, 0), (760, 100)), image(PANEL)],
            [obj("Displays", [fill()], displays("OHN"), oid="OHNormalDisplays")], oid="OHBar"),
        obj("ChallengeBar", [rect((0, 0), (760, 100)), image([0.45, 0.12, 0.12, 1])],
            [obj("Displays", [fill()], displays("OHC"), oid="OHChallengeDisplays")], oid="OHChallengeBar",
            active=False),
        obj("Left", [rect((-440, 0), (120, 90)), image(GOLD, None, True)], oid="OHLeft"),
        obj("Right", [rect((440, 0), (120, 90)), image(GOLD, None, True)], oid="OHRight"),
        obj("Gleam", [rect((0, 0), (90, 110)), image([1, 1, 1, 0.8])],
            oid="OHGleam", active=False),
        obj("Complete", [rect((0, -130), (560, 110)), image(GREEN)],
            [label("OHCompleteLabel", (0, 0), (520, 90), 48, WHITE, "Objective complete!")],
            oid="OHComplete", active=False),
        inactive(label("OHChallengeTitle", (0, 110), (700, 80), 48, GOLD, "Challenge!")),
    ], oid="OHContainer")
    return {"objects": [obj("KVTObjectiveHeader", [rect((0, 0), (0, 240), (0, 1), (1, 1), (0.5, 1)), elements],
                            [container])]}


HEADER_LAYOUTS = ["PhonePortrait", "PhoneLandscape", "TabletPortrait", "TabletLandscape"]


def add_objective_area(layout):
    """Gives a header layout its objective area: the objective header as the
    last child of the header's root (hidden with the header), named by the
    layout's "objectiveHeaderElements" field. It is active so that it sets
    itself up when its layout first shows; the header hides it until it
    shows objective content. Run again, it replaces the area."""
    top = layout["objects"][0]
    header_root = top["children"][0]
    header_root["children"] = [c for c in header_root["children"] if c.get("name") != "ObjectiveHeader"]
    area = header_template()["objects"][0]
    area["name"], area["id"] = "ObjectiveHeader", "objectiveHeader"
    header_root["children"].append(area)
    for c in top["components"]:
        if c["type"] == "KVTHeaderElements":
            c["objectiveHeaderElements"] = "objectiveHeader"
    return layout


def write_header_layouts(root):
    for name in HEADER_LAYOUTS:
        path = os.path.join(root, "shell", "widgets", f"KVTHeader{name}.json")
        with open(path) as f:
            layout = json.load(f)
        with open(path, "w", newline="\n") as f:
            f.write(json.dumps(add_objective_area(layout)))


ANIMATIONS = {
    "objectiveTransitionInDuration": 1.5, "objectiveTransitionInDelay": 0.05,
    "objectiveRiseAnimDuration": 1, "objectiveRiseAnimDelay": 2.5,
    "objectiveCompleteAnimDuration": 1.5, "objectiveCompleteAnimDelay": 0.05,
    "completedMessageDuration": 0, "completedMessageDelay": 0,
    "gleamAnimationDuration": 0.5, "gleamAnimationDelay": 0.1,
    "objectiveContainerScaleUp": [0, 0], "objectiveContainerScaleUpDuration": 0,
    "objectiveContainerScaleUpDelay": 0, "scaleUpPlayStyle": 0, "extraDelayAtEnd": 1,
    "fastForwardTimeScale": 4, "objectiveChallengeTextInDuration": 1.5,
    "objectiveChallengeTextInDelay": 0.05, "objectiveChallengeTextOutDuration": 1.5,
    "objectiveChallengeTextOutDelay": 0.05,
}


def write(root, rel, content):
    path = os.path.join(root, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", newline="\n") as f:
        if isinstance(content, str):
            f.write(content)
        else:
            json.dump(content, f, indent=1)
            f.write("\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    levels = catalogue()
    write(root, "weekly/KVTWeeklyEventsData.json", {
        "eventDefinitions": [definition(i) for i in range(53)],
        "objectiveGoalsLibrary": "weekly/KVTWeeklyEventsGoals",
        "objectiveGoalsWithoutAutoComplete": WITHOUT_AUTO_COMPLETE,
        "allEventObjectives": ["weekly/KVTWeeklyEventsObjectives"],
        "dealMetadataFilePaths": ["weekly/metadata/KVTWeeklyEventsDealMetadata.txt"],
        "themes": "weekly/KVTWeeklyEventsThemes",
        "sagaMapBadgeNodeConfig": badge_configs(),
    })
    write(root, "weekly/KVTWeeklyEventsGoals.json", {"goals": GOALS})
    write(root, "weekly/KVTWeeklyEventsObjectives.json", {
        "maxObjectivesPerWeek": 20,
        "tutorialDealObjectives": [objective(90000 + k, 3, -1) for k in range(3)],
        "allDealObjectives": levels,
        "easyDealObjectives": [objective(200000 + k * 11, 4, -1) for k in range(60)],
    })
    write(root, "weekly/KVTWeeklyEventsThemes.json", themes())
    write(root, "weekly/metadata/KVTWeeklyEventsDealMetadata.txt", metadata())
    write(root, "weekly/KVTWeeklyEventsPrompt.json", prompt_controller())
    write(root, "weekly/KVTWeeklyEventsPromptPortrait.json", prompt_layout("Portrait", [-1, 1, -1, -1], 900, 1300))
    write(root, "weekly/KVTWeeklyEventsPromptLandscape.json", prompt_layout("Landscape", [-1, 2, -1, -1], 1200, 1000))
    write(root, "weekly/KVTEventBadgeTile.json", badge_tile())
    write(root, "objectives/KVTObjectiveHeaderAnimations.json", ANIMATIONS)
    write(root, "objectives/KVTObjectiveHeader.json", header_template())
    write_header_layouts(root)
    add_location_texts(root)


if __name__ == "__main__":
    main()
