#!/usr/bin/env python3
"""Writes the goals screen's templates under assets/goals: the screen with its
dimmer, and its portrait and landscape layouts (countdown, summary bar with
the bonus panel, the scroll list of goal cards, the done button). Run it
after changing the layout numbers here; the written JSON is what ships."""
import json
import os
import sys

WHITE = [1, 1, 1, 1]
DARK = [0.12, 0.16, 0.28, 1]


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


def image(color=WHITE, texture=None):
    c = {"type": "Image", "color": color}
    if texture:
        c["texture"] = "Images/Goals/" + texture
        c["preserveAspect"] = True
    return c


def label(oid, pos, size, font, color=WHITE, text="", align=1):
    return obj("Label", [rect(pos, size), {"type": "Label", "text": text, "color": color,
                                           "fontSize": font, "horizontalAlignment": align,
                                           "verticalAlignment": 1}], oid=oid)


def picture(name, pos, size, texture, oid=None, active=True, color=WHITE):
    return obj(name, [rect(pos, size), image(color, texture)], oid=oid, active=active)


def card(p, i, width, height):
    """One goal card: the flip root holding both faces, then the dim overlay."""
    c = f"{p}Card{i}"
    incomplete = obj("Incomplete", [fill(), image([0.95, 0.96, 1, 1])], [
        label(f"{c}Desc", (-170, height * 0.2), (width - 560, height * 0.27), 54, DARK, align=0),
        obj("Progress", [rect((-170, -height * 0.07), (width - 560, 50))], [
            obj("Back", [fill(), image([0.78, 0.8, 0.86, 1])]),
            obj("Fill", [rect(anchor=(0, 0), anchor_max=(0, 1), pivot=(0, 0.5)),
                         image([0.22, 0.7, 0.36, 1])], oid=f"{c}FillImg"),
        ] + [obj("FillDriver", [fill(), {"type": "KVTHorizontalFill", "image": f"{c}FillImg"}],
                 oid=f"{c}Fill")], oid=f"{c}Progress"),
        label(f"{c}ProgressText", (-170, -height * 0.2), (width - 560, 70), 42, DARK, align=0),
        picture("Coin", (width / 2 - 250, height * 0.2), (90, 90), "goal_xp_coin", oid=f"{c}Coin"),
        label(f"{c}Reward", (width / 2 - 130, height * 0.2), (160, 90), 52, DARK, align=0),
        obj("Skip", [rect((width / 2 - 330, -height * 0.24), (190, min(120, height * 0.3))), image([0.45, 0.5, 0.62, 1]),
                     {"type": "KVTButton"}],
            [picture("Icon", (0, 0), (80, 80), "goal_skip")], oid=f"{c}Skip"),
        obj("Play", [rect((width / 2 - 120, -height * 0.24), (190, min(120, height * 0.3))), image([0.2, 0.62, 0.3, 1]),
                     {"type": "KVTTMPButton"}],
            [picture("Icon", (0, 0), (80, 80), "goal_play")], oid=f"{c}Play"),
    ], oid=f"{c}Incomplete")
    complete = obj("Complete", [fill(), image([0.2, 0.64, 0.34, 1]),
                                {"type": "CanvasGroup", "alpha": 0}], [
        label(f"{c}DescDone", (-170, height * 0.1), (width - 560, height * 0.27), 54, WHITE, align=0),
        picture("Check", (width / 2 - 200, 0), (height * 0.36, height * 0.36), "goal_checkmark", oid=f"{c}Check"),
        label(f"{c}RewardDone", (-170, -height * 0.2), (width - 560, 80), 46, WHITE, align=0),
    ], oid=f"{c}Complete", active=False)
    root = obj("FlipRoot", [fill()], [incomplete, complete], oid=f"{c}Flip")
    overlay = obj("Dim", [fill(), image([0.05, 0.07, 0.15, 0.55]),
                          {"type": "CanvasGroup", "alpha": 0}], oid=f"{c}Dim", active=False)
    view = {"type": "KVTGoalView", "goalIndex": i, "parentIncomplete": f"{c}Incomplete",
            "parentComplete": f"{c}Complete", "textDescription": f"{c}Desc",
            "textDescriptionComplete": f"{c}DescDone", "parentProgress": f"{c}Progress",
            "textProgress": f"{c}ProgressText", "sliderProgress": f"{c}Fill",
            "coinIconTransform": f"{c}Coin", "textRewardQty": f"{c}Reward",
            "textRewardComplete": f"{c}RewardDone", "buttonSkip": f"{c}Skip",
            "buttonPlay": f"{c}Play", "parentCheckmarkScale": f"{c}Check",
            "flipRootTransform": f"{c}Flip", "disableOverlay": f"{c}Dim"}
    top = -height / 2 - 30 - i * (height + 40)
    return obj(f"Card{i}", [rect((0, top), (width, height), anchor=(0.5, 1)), view],
               [root, overlay], oid=c, active=i < 3)


def layout(p, layout_type, panel, cards):
    """One layout: `panel` is (width, height), `cards` the card size."""
    pw, ph = panel
    cw, chh = cards
    cells = []
    for i in range(3):
        x = -pw / 2 + 200 + i * 260
        cells.append(obj(f"Cell{i}", [rect((x, ph / 2 - 330), (200, 200))], [
            picture("Incomplete", (0, 0), (200, 200), "goal_cell_incomplete", oid=f"{p}CellOff{i}"),
            obj("Complete", [rect((0, 0), (200, 200)), {"type": "CanvasGroup", "alpha": 0}], [
                picture("Face", (0, 0), (200, 200), "goal_cell_complete", oid=f"{p}CellCheck{i}"),
            ], oid=f"{p}CellOn{i}", active=False),
            picture("Radial", (0, 0), (200, 200), "goal_glow_radial", oid=f"{p}CellRadial{i}",
                    active=False),
            picture("Star", (0, 0), (200, 200), "goal_glow_star", oid=f"{p}CellStar{i}",
                    active=False),
        ]))
    bx = pw / 2 - 330
    bonus = obj("Bonus", [rect((bx, ph / 2 - 330), (460, 200))], [
        obj("Back", [fill(), image([0.3, 0.36, 0.52, 1]), {"type": "CanvasGroup", "alpha": 1}],
            oid=f"{p}BonusBack"),
        obj("Incomplete", [fill()], [
            picture("Coin", (-140, 0), (110, 110), "goal_xp_coin"),
            label(f"{p}BonusOffText", (60, 0), (260, 120), 64),
        ], oid=f"{p}BonusOff"),
        obj("Complete", [fill(), image([0.95, 0.72, 0.15, 1]), {"type": "CanvasGroup", "alpha": 0}],
            [picture("Coin", (-140, 0), (110, 110), "goal_xp_coin", oid=f"{p}BonusCoin"),
             label(f"{p}BonusOnText", (60, 0), (260, 120), 64, DARK)],
            oid=f"{p}BonusOn", active=False),
        picture("Radial", (0, 0), (260, 260), "goal_glow_radial", oid=f"{p}BonusRadial",
                active=False),
        picture("Star", (0, 0), (260, 260), "goal_glow_star", oid=f"{p}BonusStar", active=False),
    ])
    list_height = ph - 900
    scroll = obj("Scroll", [rect((0, -40), (pw - 100, list_height)), {"type": "RectMask"},
                            {"type": "ScrollRect", "content": f"{p}Content",
                             "viewport": f"{p}Scroll", "horizontal": False, "vertical": True}], [
        obj("Content", [rect((0, 0), (0, 4 * (chh + 40) + 40), anchor=(0, 1),
                             anchor_max=(1, 1), pivot=(0.5, 1))],
            [card(p, i, cw, chh) for i in range(4)], oid=f"{p}Content"),
    ], oid=f"{p}Scroll")
    done = obj("Done", [rect((0, -ph / 2 + 150), (640, 170)), image([0.16, 0.42, 0.86, 1]),
                        {"type": "KVTTMPButton", "label": f"{p}DoneLabel"}],
               [label(f"{p}DoneLabel", (0, 0), (600, 150), 64, text="Done")], oid=f"{p}Done")
    info = obj("Info", [rect((pw / 2 - 110, ph / 2 - 100), (120, 120)),
                        image([0.3, 0.36, 0.52, 1]), {"type": "Button"}],
               [label(f"{p}InfoLabel", (0, 0), (120, 120), 72, text="?")], oid=f"{p}Info")
    panel_obj = obj("Panel", [rect((0, 0), (pw, ph)), image([0.1, 0.16, 0.32, 1])], [
        label(f"{p}Countdown", (0, ph / 2 - 100), (pw - 300, 110), 60, [0.8, 0.86, 1, 1]),
        obj("Bar", [rect((0, ph / 2 - 330), (pw - 100, 240)), image([0.16, 0.22, 0.4, 1])],
            oid=f"{p}BarBack"),
        *cells, bonus, scroll, done, info,
    ], oid=f"{p}Panel")
    elements = {
        "type": "KVTGoalsElements", "layoutType": layout_type, "presentationTarget": f"{p}Panel",
        "present": {"duration": 0.25, "easing": 0, "type": 0, "from": 8, "to": 1},
        "dismiss": {"duration": 0.2, "easing": 0, "type": 0, "from": 1, "to": 8},
        "textCountdownTimer": f"{p}Countdown",
        "bonusCompleteTimerTextAndProgressBarColor": [1, 0.84, 0.3, 1],
        "bonusIncompleteBackground": f"{p}BonusBack", "goalProgressBarBackground": f"{p}BarBack",
        "goalIncompleteParents": [f"{p}CellOff{i}" for i in range(3)],
        "goalCompleteParents": [f"{p}CellOn{i}" for i in range(3)],
        "goalCompleteCheckmarks": [f"{p}CellCheck{i}" for i in range(3)],
        "goalCompleteRadialGlows": [f"{p}CellRadial{i}" for i in range(3)],
        "goalCompleteStarGlows": [f"{p}CellStar{i}" for i in range(3)],
        "bonusIncompleteParent": f"{p}BonusOff", "bonusIncompleteAmountText": f"{p}BonusOffText",
        "bonusCompleteParent": f"{p}BonusOn", "bonusCompleteAmountText": f"{p}BonusOnText",
        "bonusCoinIconTransform": f"{p}BonusCoin", "bonusCompleteRadialGlow": f"{p}BonusRadial",
        "bonusCompleteStarGlow": f"{p}BonusStar", "goalScrollRect": f"{p}Scroll",
        "goalViews": [f"{p}Card{i}" for i in range(4)], "buttonDone": f"{p}Done",
        "infoButton": f"{p}Info"}
    return {"objects": [obj(f"KVTGoalsScreen{p}", [fill(), elements], [panel_obj], oid=p)]}


def screen():
    dim = obj("Dimmer", [fill(), image([0, 0, 0, 0]), {"type": "KVTBackgroundDimmer"}],
              oid="GoalsDim")
    root = obj("KVTGoalsScreen", [fill(), {
        "type": "KVTGoalsController",
        "layoutPrefabs": ["goals/KVTGoalsScreenPortrait", "goals/KVTGoalsScreenLandscape"],
        "dimmer": "GoalsDim"}], [dim], active=False)
    return {"objects": [root]}


def tutorial_layout(source, p, card_size):
    """The paginated popup's layout with a sample summary bar and goal card on
    its first page, looping a goal being completed."""
    with open(source) as f:
        doc = json.load(f)
    root = doc["objects"][0]
    elements = next(c for c in root["components"] if c["type"] == "KVTPaginatedPopupElements")
    elements["type"] = "KVTGoalsTutorialElements"
    elements["goalView"] = f"{p}Card0"
    elements["goalIncompleteParents"] = [f"{p}CellOff{i}" for i in range(3)]
    elements["goalCompleteParents"] = [f"{p}CellOn{i}" for i in range(3)]
    elements["goalCompleteCheckmarks"] = [f"{p}CellCheck{i}" for i in range(3)]
    elements["ANIMATED_GOAL_INDEX"] = 0

    def find(o, oid):
        if o.get("id") == oid:
            return o
        for ch in o.get("children", []):
            r = find(ch, oid)
            if r:
                return r
        return None

    page = find(root, "page0")
    cw, ch = card_size
    cells = []
    for i in range(3):
        cells.append(obj(f"Cell{i}", [rect((-260 + i * 260, 40), (180, 180))], [
            picture("Incomplete", (0, 0), (180, 180), "goal_cell_incomplete", oid=f"{p}CellOff{i}"),
            obj("Complete", [rect((0, 0), (180, 180)), {"type": "CanvasGroup", "alpha": 0}], [
                picture("Face", (0, 0), (180, 180), "goal_cell_complete", oid=f"{p}CellCheck{i}"),
            ], oid=f"{p}CellOn{i}", active=False),
        ]))
    sample = card(p, 0, cw, ch)
    sample["components"][0] = rect((0, -ch / 2 - 120), (cw, ch))
    page.setdefault("children", []).extend(cells + [sample])
    return doc


def tutorial_screen(name, controller, layouts):
    with open(os.path.join(ASSETS, "ui", "paginated", "KVTPaginatedPopup.json")) as f:
        doc = json.load(f)
    root = doc["objects"][0]
    root["name"] = name
    for c in root["components"]:
        if c["type"] == "KVTPaginatedPopupController":
            c["type"] = controller
            c["layoutPrefabs"] = layouts
    return doc


ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "goals")
    docs = {
        "KVTGoalsScreen.json": screen(),
        "KVTGoalsScreenPortrait.json": layout("GSP", [-1, 1, -1, -1], (1900, 3200), (1700, 560)),
        "KVTGoalsScreenLandscape.json": layout("GSL", [-1, 2, -1, -1], (2300, 1900), (2100, 380)),
    }
    paginated = os.path.join(ASSETS, "ui", "paginated")
    docs["KVTGoalsTutorialPortrait.json"] = tutorial_layout(
        os.path.join(paginated, "KVTPaginatedPopupPortrait.json"), "GTP", (1500, 420))
    docs["KVTGoalsTutorialLandscape.json"] = tutorial_layout(
        os.path.join(paginated, "KVTPaginatedPopupLandscape.json"), "GTL", (1500, 380))
    docs["KVTGoalsTutorial.json"] = tutorial_screen(
        "KVTGoalsTutorial", "KVTGoalsTutorialController",
        ["goals/KVTGoalsTutorialPortrait", "goals/KVTGoalsTutorialLandscape"])
    # The goal slots' colours (the goal progress toast tints with them).
    docs["KVTGoalColors.json"] = {
        "goal1Color": [0.2, 0.6, 0.95, 1], "goal2Color": [0.3, 0.8, 0.35, 1],
        "goal3Color": [0.95, 0.6, 0.15, 1], "goal4Color": [0.8, 0.3, 0.85, 1]}
    docs["KVTAchievementsTutorial.json"] = tutorial_screen(
        "KVTAchievementsTutorial", "KVTAchievementsTutorialController",
        ["ui/paginated/KVTPaginatedPopupPortrait", "ui/paginated/KVTPaginatedPopupLandscape"])
    for name, doc in docs.items():
        with open(os.path.join(out, name), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
