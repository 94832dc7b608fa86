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


def tab(p, name, x):
    """One tab of the tab menu: its face, the selection bar and the label."""
    t = f"{p}Tab{name}"
    return obj(name, [rect(anchor=(0, 0), anchor_max=(0, 1)),
                      {"type": "LayoutElement", "minWidth": 300, "preferredWidth": 340},
                      image([0.2, 0.28, 0.48, 1]),
                      {"type": "KVTToggle", "graphic": f"{t}Sel", "label": f"{t}Label"}], [
        obj("Selected", [rect((0, 10), (0, 20), anchor=(0, 0), anchor_max=(1, 0)),
                         image([1, 0.8, 0.2, 1])], oid=f"{t}Sel"),
        obj("Label", [fill(), {"type": "Label", "text": "", "color": WHITE, "fontSize": 44,
                               "horizontalAlignment": 1, "verticalAlignment": 1}],
            oid=f"{t}Label"),
    ], oid=t)


def achievement_row(p, width):
    """The achievements list's row template (260 high)."""
    r = f"{p}Row"
    h = 240
    bar_w = width - 700
    progress = obj("Progress", [rect((-width / 2 + 60 + bar_w / 2, -40), (bar_w, 44))], [
        obj("Back", [fill(), image([0.78, 0.8, 0.86, 1])]),
        obj("FillIn", [rect(anchor=(0, 0), anchor_max=(0, 1), pivot=(0, 0.5)),
                       image([0.3, 0.5, 0.9, 1])], oid=f"{r}FillInImg"),
        obj("FillClaim", [rect(anchor=(0, 0), anchor_max=(0, 1), pivot=(0, 0.5)),
                          image([0.22, 0.7, 0.36, 1])], oid=f"{r}FillClaimImg"),
        obj("InDriver", [fill(), {"type": "KVTHorizontalFill", "image": f"{r}FillInImg"}],
            oid=f"{r}SliderIn"),
        obj("ClaimDriver", [fill(), {"type": "KVTHorizontalFill", "image": f"{r}FillClaimImg"}],
            oid=f"{r}SliderClaim", active=False),
        label(f"{r}ProgressText", (0, -60), (bar_w, 60), 40, DARK),
    ], oid=f"{r}Progress")
    button = obj("Claim", [rect((width / 2 - 200, 0), (300, 150)), image([0.55, 0.6, 0.7, 1]),
                           {"type": "KVTTMPButton"}], [
        obj("Bg", [fill(), image([0.2, 0.66, 0.32, 1])], oid=f"{r}ClaimBg", active=False),
        label(f"{r}ClaimText", (0, 30), (280, 70), 42, DARK),
        picture("Coin", (-60, -35), (60, 60), "goal_xp_coin", oid=f"{r}Coin"),
        label(f"{r}RewardText", (30, -35), (140, 60), 40, DARK, align=0),
    ], oid=f"{r}Claim")
    done = obj("Completed", [rect((width / 2 - 200, -50), (300, 70))], [
        label(f"{r}TimesText", (0, 0), (300, 70), 44, WHITE)], oid=f"{r}Completed", active=False)
    view = {"type": "TBXAchievementView", "incompleteBg": f"{r}Incomplete",
            "completeBg": f"{r}Complete", "textDescription": f"{r}Desc",
            "parentProgress": f"{r}Progress", "textProgress": f"{r}ProgressText",
            "sliderInProgress": f"{r}SliderIn", "sliderClaimable": f"{r}SliderClaim",
            "buttonClaim": f"{r}Claim", "buttonClaimBg": f"{r}ClaimBg",
            "buttonClaimTxt": f"{r}ClaimText", "buttonTextColorClaimable": WHITE,
            "buttonTextColorInProgress": DARK, "coinIconTransform": f"{r}Coin",
            "buttonRewardTxt": f"{r}RewardText", "parentCompletedText": f"{r}Completed",
            "timesCompletedText": f"{r}TimesText", "lockImg": f"{r}Lock",
            "lockLevelTxt": f"{r}LockText", "parentCheckmarkScale": f"{r}Check",
            "disableOverlay": f"{r}Dim"}
    return obj("RowTemplate", [rect((0, 0), (width, 260), anchor=(0.5, 1)), view], [
        obj("Incomplete", [rect((0, 0), (width, h)), image([0.95, 0.96, 1, 1])],
            oid=f"{r}Incomplete"),
        obj("Complete", [rect((0, 0), (width, h)), image([0.2, 0.64, 0.34, 1])],
            oid=f"{r}Complete", active=False),
        label(f"{r}Desc", (-width / 2 + 60 + bar_w / 2, 50), (bar_w, 80), 48, DARK, align=0),
        progress, button, done,
        picture("Check", (width / 2 - 200, 30), (90, 90), "goal_checkmark", oid=f"{r}Check",
                active=False),
        obj("Lock", [rect((width / 2 - 200, 40), (70, 70)), image([0.45, 0.48, 0.56, 1])],
            oid=f"{r}Lock", active=False),
        label(f"{r}LockText", (width / 2 - 200, -40), (320, 70), 34, DARK),
        obj("Dim", [rect((0, 0), (width, h)), image([0.05, 0.07, 0.15, 0.55]),
                    {"type": "CanvasGroup", "alpha": 0}], oid=f"{r}Dim", active=False),
    ], oid=r, active=False)


def achievements_page(p, width, height):
    a = f"{p}Ach"
    claim_all = obj("ClaimAllTemplate", [rect((0, 0), (width, 200), anchor=(0.5, 1)),
                                         {"type": "KVTRecyclingCellView"}], [
        obj("Button", [rect((0, 0), (700, 150)), image([0.2, 0.66, 0.32, 1]),
                       {"type": "KVTTMPButton"}],
            [label(f"{a}ClaimAllText", (0, 0), (680, 140), 56, text="Claim all")]),
    ], oid=f"{a}ClaimAll", active=False)
    spacer = obj("SpacerTemplate", [rect((0, 0), (width, 260), anchor=(0.5, 1)),
                                    {"type": "KVTRecyclingCellView"}], oid=f"{a}Spacer",
                 active=False)
    listing = obj("List", [rect((0, 0), (width, height)), {"type": "RectMask"},
                           {"type": "KVTRecyclingScrollList", "content": f"{a}Content",
                            "spacing": 20, "padding": [10, 10]},
                           {"type": "TBXAchievementsListView", "scrollList": f"{a}List",
                            "rowTemplate": f"{p}Row", "claimAllTemplate": f"{a}ClaimAll",
                            "spacerTemplate": f"{a}Spacer",
                            "animationContainer": f"{a}Floating"}], [
        obj("Content", [rect(anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1))],
            oid=f"{a}Content"),
        achievement_row(p, width), claim_all, spacer,
    ], oid=f"{a}List")
    floating = obj("Floating", [rect((0, 0), (width, height))], oid=f"{a}Floating")
    return obj("AchievementsPage", [rect((0, -60), (width, height)),
                                    {"type": "TBXAchievementsScreenPageView",
                                     "achievementList": f"{a}List"}],
               [listing, floating], oid=f"{a}Page", active=False)


def special_tab(p, width, height):
    s = f"{p}Special"
    column = obj("Column", [rect((0, 0), (width, height), pivot=(0.5, 1), anchor=(0.5, 1)),
                            {"type": "VerticalLayoutGroup", "spacing": 30,
                             "childControlWidth": True, "childControlHeight": False,
                             "childForceExpandWidth": True, "childForceExpandHeight": False}],
                 oid=f"{s}Column")
    return obj("SpecialTab", [rect((0, -60), (width, height)),
                              {"type": "TBXSpecialGoalsTabView"}],
               [obj("ColumnHolder", [rect((0, height / 2), (width, height), anchor=(0.5, 0.5))],
                    [column])], oid=s, active=False)


def card_game_layout(p, layout_type, panel, cards):
    """The card game's layout: the daily goals layout inside a content object,
    the tab menu at the top of the panel, the achievements page and the
    special tab in the list's place."""
    pw, ph = panel
    doc = layout(p, layout_type, panel, cards)
    root = doc["objects"][0]
    root["name"] = f"TBXGoalsScreen{p}"
    elements = root["components"][1]
    elements["type"] = "TBXGoalsScreenElements"
    elements["toggleMenuView"] = f"{p}Tabs"
    elements["dailyGoalsParent"] = f"{p}Daily"
    elements["achievementParent"] = f"{p}AchPage"
    elements["specialParent"] = f"{p}Special"
    panel_obj = root["children"][0]
    kept, daily = [], []
    for child in panel_obj["children"]:
        (kept if child["name"] in ("Done", "Info") else daily).append(child)
    # The countdown moves to the right of the tabs.
    for child in daily:
        if child.get("id") == f"{p}Countdown":
            child["components"][0] = rect((pw / 2 - 500, ph / 2 - 100), (640, 110))
    tabs_width = 3 * 340 + 16
    menu = obj("TabMenu", [rect((-pw / 2 + 60 + tabs_width / 2, ph / 2 - 100), (tabs_width, 130)),
                           {"type": "TBXGoalsScreenToggleMenuView", "toggleParent": f"{p}TabRow",
                            "dailyLifeTimeToggle": f"{p}TabRow"}], [
        obj("Tabs", [fill(), {"type": "HorizontalLayoutGroup", "spacing": 8,
                              "childControlWidth": True, "childControlHeight": True,
                              "childForceExpandWidth": False},
                     {"type": "KVTToggleGroup", "leftEndToggle": f"{p}TabLeft",
                      "middleToggle": f"{p}TabMiddle", "rightEndToggle": f"{p}TabRight"}],
            [tab(p, "Left", 0), tab(p, "Middle", 1), tab(p, "Right", 2)], oid=f"{p}TabRow"),
    ], oid=f"{p}Tabs")
    content_w, content_h = pw - 100, ph - 560
    panel_obj["children"] = [
        menu, obj("DailyContent", [fill()], daily, oid=f"{p}Daily"),
        achievements_page(p, content_w, content_h), special_tab(p, content_w, content_h),
    ] + kept
    return doc


def leagues_part(template, oid, prefix, drop=()):
    """A copy of the object `oid` of a leagues screen template, its ids and
    the references to them renamed with `prefix`; the objects named in
    `drop` are left out, and so are the fields that pointed at them."""
    import copy
    with open(os.path.join(ASSETS, "leagues", "screens", template)) as f:
        doc = json.load(f)

    def find(o):
        if o.get("id") == oid:
            return o
        for ch in o.get("children", []):
            r = find(ch)
            if r:
                return r
        return None

    part = copy.deepcopy(next(r for r in map(find, doc["objects"]) if r))

    dropped = set()

    def note_dropped(o):
        if o.get("id"):
            dropped.add(o["id"])
        for ch in o.get("children", []):
            note_dropped(ch)

    def prune(o):
        for ch in o.get("children", []):
            if ch.get("id") in drop:
                note_dropped(ch)
        o["children"] = [ch for ch in o.get("children", []) if ch.get("id") not in drop]
        for ch in o["children"]:
            prune(ch)
        if not o["children"]:
            del o["children"]

    prune(part)
    ids = set()

    def collect(o):
        if o.get("id"):
            ids.add(o["id"])
        for ch in o.get("children", []):
            collect(ch)

    collect(part)

    def rename(value):
        if isinstance(value, str) and value in ids:
            return prefix + value
        if isinstance(value, list):
            return [rename(v) for v in value]
        return value

    def walk(o):
        if o.get("id"):
            o["id"] = prefix + o["id"]
        for c in o.get("components", []):
            for key in [k for k, v in c.items() if isinstance(v, str) and v in dropped]:
                del c[key]
            for key, value in c.items():
                if key != "type":
                    c[key] = rename(value)
        for ch in o.get("children", []):
            walk(ch)

    walk(part)
    return part


def special_opponent_card(p, width, height):
    """The leagues' special-opponent card of the special tab: the month and
    the opponent's name over its leave countdown; once met (or open to the
    user) its progress view with the reward bar and what it still has to
    win, else its portrait and the badge and name of the tier needed."""
    c = f"{p}SO"
    long_widget = leagues_part("TBXSpecialOpponentAppearsPortrait.json", "aProgress", f"{c}Long")
    long_widget["components"][0] = rect(anchor=(0.03, 0.24), anchor_max=(0.97, 0.7))
    locked_widget = leagues_part(
        "TBXSpecialOpponentAppearsPortrait.json", "aProgress", f"{c}Locked",
        drop=("aBar", "aNext", "aTooltip", "aTooltipDim", "aTimer", "aTimerExplain"))
    locked_widget["components"][0] = rect(anchor=(0.03, 0.4), anchor_max=(0.5, 0.7))
    badge = leagues_part("TBXLeaguesHubElementPortrait.json", "hbadge", f"{c}Badge")
    badge["components"][0] = rect(anchor=(0.12, 0.08), anchor_max=(0.12, 0.36),
                                  size=(height * 0.28, 0))
    unlocked = obj("Unlocked", [fill()], [
        long_widget,
        label(f"{c}Body", (0, -height / 2 + 90), (width - 120, 130), 46, DARK),
    ], oid=f"{c}Unlocked")
    locked = obj("Locked", [fill()], [
        locked_widget, badge,
        label(f"{c}TierName", (width * 0.1, -height * 0.28), (width * 0.6, 120), 56, DARK, align=0),
    ], oid=f"{c}Locked")
    header = [
        label(f"{c}Month", (-width / 4, height / 2 - 70), (width / 2 - 60, 90), 50, DARK, align=0),
        label(f"{c}Name", (-width / 4, height / 2 - 165), (width / 2 - 60, 100), 64, DARK, align=0),
        label(f"{c}Timer", (width / 4, height / 2 - 70), (width / 2 - 80, 90), 50, DARK, align=2),
    ]
    divider = obj("Divider", [rect(anchor=(0.05, 0), anchor_max=(0.95, 0), pos=(0, -15),
                                   size=(0, 6)), image([0.7, 0.74, 0.84, 1])], oid=f"{c}Divider")
    return obj("SpecialOpponentCard", [
        rect((0, 0), (width, height)), image([0.95, 0.96, 1, 1]),
        {"type": "TBXSpecialGoalsUICardSpecialOpponents",
         "belowCardDividerImage": f"{c}Divider",
         "lockedSpecialOpponentWidget": f"{c}Locked" + "aProgress",
         "longSpecialOpponentWidget": f"{c}Long" + "aProgress",
         "monthHeaderText": f"{c}Month", "nameHeaderText": f"{c}Name",
         "headerTimerText": f"{c}Timer", "bodyText": f"{c}Body",
         "lockedLeagueBadge": f"{c}Badge" + "hbadge", "lockedLeagueName": f"{c}TierName",
         "unlockedScreenOnlyItems": [f"{c}Unlocked"],
         "lockedScreenOnlyItems": [f"{c}Locked"]}],
        header + [unlocked, locked, divider], oid=f"{c}Card")


def with_special_opponent_card(doc, p, width, height):
    """The card game's layout with the special-opponent card in the special
    tab's column, for a game with the leagues' special opponent."""
    def find(o, oid):
        if o.get("id") == oid:
            return o
        for ch in o.get("children", []):
            r = find(ch, oid)
            if r:
                return r
        return None

    root = doc["objects"][0]
    root["name"] = f"TBXGoalsScreenSpecialOpponent{p}"
    tab = find(root, f"{p}Special")
    card = special_opponent_card(p, width, height)
    next(c for c in tab["components"] if c["type"] == "TBXSpecialGoalsTabView")[
        "specialOpponentCard"] = card["id"]
    find(root, f"{p}SpecialColumn").setdefault("children", []).append(card)
    return doc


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


def plain_tutorial_layout(source, elements_type):
    """The paginated popup's layout as it is, its elements of the given type."""
    with open(source) as f:
        doc = json.load(f)
    root = doc["objects"][0]
    elements = next(c for c in root["components"] if c["type"] == "KVTPaginatedPopupElements")
    elements["type"] = elements_type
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
    docs["TBXGoalsScreenPortrait.json"] = card_game_layout(
        "TGP", [-1, 1, -1, -1], (1900, 3200), (1700, 560))
    docs["TBXGoalsScreenLandscape.json"] = card_game_layout(
        "TGL", [-1, 2, -1, -1], (2300, 1900), (2100, 380))
    docs["TBXGoalsScreenSpecialOpponentPortrait.json"] = with_special_opponent_card(
        card_game_layout("TGP", [-1, 1, -1, -1], (1900, 3200), (1700, 560)), "TGP", 1800, 1000)
    docs["TBXGoalsScreenSpecialOpponentLandscape.json"] = with_special_opponent_card(
        card_game_layout("TGL", [-1, 2, -1, -1], (2300, 1900), (2100, 380)), "TGL", 2200, 760)
    with open(os.path.join(ASSETS, "shell", "screens", "TBXGoals.json")) as f:
        special_screen = json.load(f)
    special_screen["objects"][0]["name"] = "TBXGoalsSpecialOpponent"
    next(c for c in special_screen["objects"][0]["components"]
         if c["type"] == "TBXGoalsScreenController")["layoutPrefabs"] = [
        "goals/TBXGoalsScreenSpecialOpponentPortrait",
        "goals/TBXGoalsScreenSpecialOpponentLandscape"]
    docs["TBXGoalsSpecialOpponent.json"] = special_screen
    docs["TBXSpecialGoalsTutorial.json"] = tutorial_screen(
        "TBXSpecialGoalsTutorial", "TBXSpecialGoalsTutorialController",
        ["ui/paginated/KVTPaginatedPopupPortrait", "ui/paginated/KVTPaginatedPopupLandscape"])
    for orientation in ("Portrait", "Landscape"):
        docs[f"KVTAchievementsTutorial{orientation}.json"] = plain_tutorial_layout(
            os.path.join(paginated, f"KVTPaginatedPopup{orientation}.json"),
            "KVTAchievementsTutorialElements")
    docs["KVTAchievementsTutorial.json"] = tutorial_screen(
        "KVTAchievementsTutorial", "KVTAchievementsTutorialController",
        ["goals/KVTAchievementsTutorialPortrait", "goals/KVTAchievementsTutorialLandscape"])
    for name, doc in docs.items():
        with open(os.path.join(out, name), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
