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
    """A month trophy (KVTTrophyMonthView) with its glow, wreaths and crown,
    laid out in the art's own pixels and scaled to `size` (the pictures take
    their native size when they load)."""
    v = f"{p}View"
    extent = 250.0 if wreath else 128.0
    parts = [obj("Glow", [rect((0, 0), (200, 200)), image([1, 0.95, 0.6, 0.45])],
                 oid=f"{v}BG")] if wreath else []
    if wreath:
        parts += [obj("WreathL", [rect((-62, -6), (96, 192)), image()], oid=f"{v}WL"),
                  dict(obj("WreathR", [rect((62, -6), (96, 192)), image()], oid=f"{v}WR"),
                       scale=[-1, 1, 1]),
                  obj("Crown", [rect((0, 92), (96, 72)), image()], oid=f"{v}Crown")]
    parts.append(obj("Trophy", [rect((0, 0), (128, 128)), image()], oid=f"{v}Main"))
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
    s = size / extent
    return dict(obj(f"{p}MonthView", [rect(pos, (extent, extent)), view], parts, oid=v),
                scale=[s, s, 1])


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


def button(oid, pos, size, color, text="", font=44, kind="KVTTMPButton", children=()):
    comps = [rect(pos, size), image(color), {"type": kind}]
    kids = list(children)
    if kind == "KVTTMPButton":
        comps[2]["label"] = f"{oid}Label"
        kids.append(label(f"{oid}Label", (0, 0), size, font, WHITE, text))
    return obj(oid, comps, kids, oid=oid)


def switch(oid, pos):
    """A reminders switch: a track with a knob shown while on."""
    return obj(oid, [rect(pos, (150, 70)), image([0.35, 0.38, 0.48, 1]),
                     {"type": "Toggle", "graphic": f"{oid}Knob", "toggleTransition": 0}], [
        obj("Knob", [rect((35, 0), (70, 60)), image([0.3, 0.8, 0.4, 1])], oid=f"{oid}Knob")],
        oid=oid)


def calendar_block(p, pos, cell):
    """The month's grid as a calendar view over a drag region."""
    gap = 8
    width, height = cell * 7 + gap * 6, cell * 6 + gap * 5
    return obj("Calendar", [rect(pos, (width, height)), image([0, 0, 0, 0.001]),
                            {"type": "EventTrigger"},
                            {"type": "KVTDailyChallengesCalendarView", "calendarGrid": f"{p}Grid",
                             "calendarDayPrefab": "dailychallenges/KVTDailyChallengeDayIcon"}],
               [calendar_grid(p, (0, 0), cell, gap)], oid=f"{p}Calendar")


def details(p, pos, width):
    """The selected day's details, its play options and the reminders."""
    d = f"{p}Det"
    plain = obj("PlayOptions", [rect(pos, (width, 330))], [
        label(f"{d}Today", (-width / 4, 120), (width / 2, 60), 44, WHITE),
        label(f"{d}Date", (-width / 4, 60), (width / 2, 60), 52, WHITE),
        label(f"{d}Solved", (-width / 4, 0), (width / 2, 56), 40, WHITE),
        obj("SolvedIcon", [rect((width / 2 - 280, 60), (110, 110)), image(),
                           {"type": "KVTHotSwapImage",
                            "bank": "dailychallenges/KVTChallengeSolvedImageBank"}],
            oid=f"{d}Icon"),
        obj("PlayParent", [rect((width / 4, -90), (360, 120))], [
            button(f"{d}Play", (0, 0), (360, 120), [0.2, 0.62, 0.3, 1], "", 52,
                   children=[obj("Flash", [rect((0, 0), (360, 120)), image([1, 1, 1, 0]),
                                           {"type": "KVTImageFlasher", "graphic": f"{d}PlayFlash"}],
                                 oid=f"{d}PlayFlash")])], oid=f"{d}PlayParent"),
        obj("PremiumParent", [rect((width / 4, -90), (360, 120))], [
            button(f"{d}Premium", (0, 0), (360, 120), [0.85, 0.55, 0.1, 1], "", 52)],
            oid=f"{d}PremiumParent", active=False),
        obj("Leaderboard", [rect((-width / 4, -90), (200, 110))], [
            button(f"{d}Board", (0, 0), (200, 110), [0.25, 0.4, 0.7, 1], "", 36, kind="Button",
                   children=[obj("Icon", [rect((0, 0), (80, 80)), image(WHITE, "trophy_gold")])])],
            oid=f"{d}BoardVis"),
        switch(f"{d}Remind", (width / 2 - 100, 130)),
    ], oid=f"{d}Plain")
    future = obj("PlayOptionsFuture", [rect(pos, (width, 330))], [
        label(f"{d}FToday", (-width / 4, 90), (width / 2, 60), 44, WHITE),
        label(f"{d}FDate", (-width / 4, 30), (width / 2, 60), 52, WHITE),
        button(f"{d}FPlay", (width / 4, -60), (360, 120), [0.85, 0.55, 0.1, 1], "", 48),
        switch(f"{d}FRemind", (width / 2 - 100, 130)),
    ], oid=f"{d}Future", active=False)
    fields = {"todayLabel": f"{d}Today", "dateLabel": f"{d}Date", "solvedStateLabel": f"{d}Solved",
              "solvedIcon": f"{d}Icon", "playButtonParent": f"{d}PlayParent",
              "playButton": f"{d}Play", "premiumButtonParent": f"{d}PremiumParent",
              "premiumButton": f"{d}Premium", "leaderboardVisibility": f"{d}BoardVis",
              "leaderboardButton": f"{d}Board", "notificationsToggle": f"{d}Remind",
              "containerPlayOptions": f"{d}Plain", "containerPlayOptionsPlayFuture": f"{d}Future",
              "futureTodayLabel": f"{d}FToday", "futureDateLabel": f"{d}FDate",
              "futureDaysButton": f"{d}FPlay", "notificationsToggleFutureDays": f"{d}FRemind",
              "solvedOnTimeLabelColor": [1, 0.85, 0.3, 1]}
    return [plain, future], fields


def screen_layout(p, layout_type, landscape):
    w, h = (1900, 1040) if landscape else (1040, 1840)
    cell = 112 if landscape else 130
    cal_pos = (-w / 4 + 20, 40) if landscape else (0, h / 2 - 260 - (cell * 6 + 40) / 2)
    det_pos = (w / 4, 200) if landscape else (0, -h / 2 + 520)
    det_w = w / 2 - 80 if landscape else w - 80
    meter_pos = (w / 4, -200) if landscape else (0, -h / 2 + 170)
    parts, fields = details(p, det_pos, det_w)
    header_x = cal_pos[0]
    header_y = h / 2 - 90
    panel = obj("Panel", [rect((0, 0), (w, h))], [
        obj("Background", [fill(), {"type": "RawImage", "color": WHITE},
                           {"type": "KVTThemedDailyChallengeUI", "background": f"{p}Bg"}],
            oid=f"{p}Bg"),
        obj("Shade", [fill(), image([0.05, 0.07, 0.15, 0.45])]),
        button(f"{p}Done", (-w / 2 + 90, h / 2 - 90), (130, 110), [0.55, 0.2, 0.25, 1], "X", 56),
        button(f"{p}Help", (w / 2 - 90, h / 2 - 90), (110, 110), [0.25, 0.4, 0.7, 1], "?", 56),
        button(f"{p}Prev", (header_x - 380, header_y - 110), (110, 100), [0.25, 0.3, 0.5, 1], "<", 56,
               kind="KVTTMPButton"),
        label(f"{p}Header", (header_x, header_y - 110), (560, 100), 68, WHITE),
        button(f"{p}Next", (header_x + 380, header_y - 110), (110, 100), [0.25, 0.3, 0.5, 1], ">", 56,
               kind="KVTTMPButton"),
        calendar_block(p, cal_pos, cell),
        *parts,
        trophy_meter(p, meter_pos, (w / 2 - 80) if landscape else (w - 80)),
        label(f"{p}Total", (meter_pos[0] + 200, meter_pos[1] + 150), (400, 60), 40, WHITE,
              align=0),
    ], oid=f"{p}Panel")
    elements = {"type": "KVTDailyChallengesElements", "layoutType": layout_type,
                "presentationTarget": f"{p}Panel",
                "present": {"duration": 0.25, "easing": 0, "type": 0, "from": 8, "to": 1},
                "dismiss": {"duration": 0.2, "easing": 0, "type": 0, "from": 1, "to": 8},
                "doneButton": f"{p}Done", "helpButton": f"{p}Help",
                "themedElements": f"{p}Bg", "headerLabel": f"{p}Header",
                "previousMonthButton": f"{p}Prev", "nextMonthButton": f"{p}Next",
                "calendar": f"{p}Calendar", "draggableCalendarRegion": f"{p}Calendar",
                "trophyMeter": f"{p}Meter", "totalCrownsEarnedLabel": f"{p}Total", **fields}
    return {"objects": [obj(f"KVTDailyChallenges{p}", [fill(), elements], [panel], oid=p,
                            active=False)]}


def controller(name, kind, layouts, extra=None):
    c = {"type": kind, "layoutPrefabs": layouts, "dimmer": f"{name}Dim"}
    c.update(extra or {})
    return {"objects": [obj(name, [fill(), c], [
        obj("Dimmer", [fill(), image([0, 0, 0, 0]), {"type": "KVTBackgroundDimmer"}],
            oid=f"{name}Dim")], active=False)]}


def month_tile():
    """One month of the trophy room: header strip and title, the plain
    trophy picture or the month trophy, and the crown count."""
    t = "Tile"
    tile = {"type": "KVTTrophyMonthButton", "button": f"{t}", "monthTitle": f"{t}Title",
            "crownCount": f"{t}Count", "headerBackground": f"{t}Header",
            "trophyImageBank": f"{t}Plain", "trophy": f"{t}Plain", "trophyView": f"{t}View",
            "backgroundSelectedImageBank": f"{t}Bg",
            "crownTextColor": {"disabled": [0.5, 0.5, 0.5, 1], "enabled": [0.12, 0.16, 0.28, 1],
                               "selected": [0.55, 0.35, 0.05, 1]},
            "headerTextColor": {"disabled": [0.5, 0.5, 0.5, 1], "enabled": [1, 1, 1, 1],
                                "selected": [1, 0.9, 0.4, 1]},
            "trophyColors": {"disabled": [0.45, 0.45, 0.5, 1], "enabled": [0.7, 0.72, 0.8, 1],
                             "selected": [1, 1, 1, 1]}}
    return {"objects": [obj("KVTTrophyMonthButton", [
        rect((0, 0), (290, 330)), {"type": "Button"}, tile], [
        obj("Background", [fill(), image([0.9, 0.92, 0.97, 1]),
                           {"type": "KVTHotSwapImage", "bank": "dailychallenges/KVTTrophyTileBank"}],
            oid=f"{t}Bg"),
        obj("Header", [rect((0, 130), (290, 70)), image([0.2, 0.3, 0.55, 1])], oid=f"{t}Header"),
        label(f"{t}Title", (0, 130), (280, 70), 40, WHITE),
        obj("Plain", [rect((0, 0), (150, 150)), image(WHITE, "trophy_none"),
                      {"type": "KVTHotSwapImage", "bank": "dailychallenges/KVTTrophyImageBank"}],
            oid=f"{t}Plain"),
        month_view(f"{t}", (0, 0), 180),
        label(f"{t}Count", (0, -130), (280, 60), 38, DARK),
    ], oid=t)]}


def room_layout(p, layout_type, landscape):
    w, h = (1900, 1040) if landscape else (1040, 1840)
    grid_w = 3 * 290 + 2 * 20
    grid_h = 4 * 330 + 3 * 20
    view_w, view_h = (grid_w + 20, h - 200) if landscape else (grid_w + 20, h - 820)
    view_pos = (w / 2 - view_w / 2 - 40, -40) if landscape else (0, -h / 2 + view_h / 2 + 40)
    ov_pos = (-w / 4, 0) if landscape else (0, h / 2 - 330)
    r = f"Room{p}"
    overview = obj("Overview", [rect(ov_pos, (800, 500)),
                                {"type": "KVTSelectedTrophyOverview", "trophyHotSwap": f"{r}OvPlain",
                                 "trophyMonthView": f"{r}OvView", "monthYearText": f"{r}OvDate",
                                 "solvedText": f"{r}OvSolved", "numberUntilNextText": f"{r}OvNext",
                                 "earnedTrophyRadialAnimation": f"{r}OvRays"}], [
        obj("Rays", [rect((0, 60), (320, 320)), image([1, 0.9, 0.5, 0.35])], oid=f"{r}OvRays",
            active=False),
        obj("Plain", [rect((0, 60), (220, 220)), image(WHITE, "trophy_selected_none"),
                      {"type": "KVTHotSwapImage", "bank": "dailychallenges/KVTTrophyImageBank"}],
            oid=f"{r}OvPlain"),
        month_view(f"{r}Ov", (0, 60), 280),
        label(f"{r}OvDate", (0, -120), (780, 70), 56, WHITE),
        label(f"{r}OvSolved", (0, -180), (780, 56), 42, WHITE),
        label(f"{r}OvNext", (0, -235), (780, 56), 38, [1, 0.85, 0.4, 1]),
    ], oid=f"{r}Ov")
    scroll = obj("Scroll", [rect(view_pos, (view_w, view_h)), image([0, 0, 0, 0.25]),
                            {"type": "RectMask"},
                            {"type": "ScrollRect", "content": f"{r}Tiles", "viewport": f"{r}Scroll",
                             "horizontal": False, "vertical": True}], [
        obj("Tiles", [rect((0, 0), (grid_w, grid_h), anchor=(0.5, 1), pivot=(0.5, 1)),
                      {"type": "GridLayoutGroup", "cellSize": [290, 330], "spacing": [20, 20],
                       "constraint": 1, "constraintCount": 3}], oid=f"{r}Tiles"),
    ], oid=f"{r}Scroll")
    yx = view_pos[0]
    yy = view_pos[1] + view_h / 2 + 70
    panel = obj("Panel", [rect((0, 0), (w, h)), image([0.1, 0.13, 0.25, 0.97])], [
        button(f"{r}Close", (-w / 2 + 90, h / 2 - 80), (130, 110), [0.55, 0.2, 0.25, 1], "X", 56,
               kind="Button", children=[label(f"{r}CloseL", (0, 0), (130, 110), 56, WHITE, "X")]),
        button(f"{r}Help", (w / 2 - 90, h / 2 - 80), (110, 110), [0.25, 0.4, 0.7, 1], "?", 56,
               kind="Button", children=[label(f"{r}HelpL", (0, 0), (110, 110), 56, WHITE, "?")]),
        overview,
        button(f"{r}Prev", (yx - 260, yy), (110, 100), [0.25, 0.3, 0.5, 1], "<", 56, kind="Button",
               children=[label(f"{r}PrevL", (0, 0), (110, 100), 56, WHITE, "<")]),
        label(f"{r}Year", (yx, yy), (300, 100), 64, WHITE),
        button(f"{r}Next", (yx + 260, yy), (110, 100), [0.25, 0.3, 0.5, 1], ">", 56, kind="Button",
               children=[label(f"{r}NextL", (0, 0), (110, 100), 56, WHITE, ">")]),
        scroll,
    ], oid=f"{r}Panel")
    element = {"type": "KVTTrophyRoomPopupElement", "layoutType": layout_type,
               "presentationTarget": f"{r}Panel",
               "present": {"duration": 0.25, "easing": 0, "type": 0, "from": 8, "to": 1},
               "dismiss": {"duration": 0.2, "easing": 0, "type": 0, "from": 1, "to": 8},
               "monthTrophyParent": f"{r}Tiles", "selectedTrophyOverview": f"{r}Ov",
               "yearText": f"{r}Year", "previousYearButton": f"{r}Prev",
               "nextYearButton": f"{r}Next", "closeButton": f"{r}Close", "helpButton": f"{r}Help",
               "scrollRect": f"{r}Scroll"}
    return {"objects": [obj(f"KVTTrophyRoom{p}", [fill(), element], [panel], oid=r, active=False)]}


def end_game_calendar(p, landscape):
    """The victory's small calendar: a calendar view with its month header,
    trophy meter and month background, embedded in the victory view."""
    w, h = (1100, 980) if landscape else (1000, 1250)
    cell = 100 if landscape else 120
    gap = 8
    grid_h = cell * 6 + gap * 5
    e = f"End{p}"
    elements = {"type": "KVTDailyChallengesEndGameCalendarElements", "layoutType":
                [-1, 2, -1, -1] if landscape else [-1, 1, -1, -1],
                "presentationTarget": f"{e}Panel",
                "present": {"duration": 0.3, "easing": 0, "type": 0, "from": 8, "to": 1},
                "dismiss": {"duration": 0.3, "easing": 0, "type": 0, "from": 1, "to": 8},
                "calendarGrid": f"{e}Grid",
                "calendarDayPrefab": "dailychallenges/KVTDailyChallengeDayIcon",
                "headerLabel": f"{e}Header", "trophyMeter": f"{e}Meter",
                "themedElements": f"{e}Bg"}
    panel = obj("Panel", [rect((0, 0), (w, h))], [
        obj("Background", [fill(), {"type": "RawImage", "color": WHITE},
                           {"type": "KVTThemedDailyChallengeUI", "background": f"{e}Bg"}],
            oid=f"{e}Bg"),
        obj("Shade", [fill(), image([0.05, 0.07, 0.15, 0.35])]),
        label(f"{e}Header", (0, h / 2 - 70), (w, 100), 64, WHITE),
        calendar_grid(e, (0, h / 2 - 150 - grid_h / 2), cell, gap),
        trophy_meter(e, (0, -h / 2 + 130), w - 60),
    ], oid=f"{e}Panel")
    return obj(f"Calendar{p}", [fill(), elements], [panel], oid=e,
               active=False)


def victory_view():
    """The daily-challenge victory view: the banner texts, the big icon (crown
    picture or month trophy), its particles, the ghost crown and the small
    calendar."""
    v = "Dcv"
    view = {"type": "KVTDailyChallengeVictoryAnimation", "victoryAnimation": f"{v}Banner",
            "iconAnimation": f"{v}IconRoot", "headerLabel": f"{v}Header",
            "subheaderLabel": f"{v}Sub", "crownImageBank": "dailychallenges/KVTCrownImageBank",
            "trophyImageBank": "dailychallenges/KVTTrophyImageBank", "iconRoot": f"{v}IconRoot",
            "iconView": f"{v}Icon", "iconParticles": f"{v}Particles", "trophyView": f"{v}TrophyView",
            "ghostCrownCanvasGroup": f"{v}Ghost", "ghostCrown": f"{v}Ghost",
            "calendarController": f"{v}Calendar", "youWinStandardFontSize": [130, 80]}
    return {"objects": [obj("KVTDailyChallengeVictory", [fill(), view], [
        obj("Vignette", [fill(), image([0, 0, 0, 0.55])]),
        obj("Banner", [rect((0, 600), (1000, 400)), {"type": "ClipAnimationComponent"}], [
            label(f"{v}Header", (0, 60), (1000, 150), 110, [1, 0.84, 0.25, 1]),
            label(f"{v}Sub", (0, -80), (1000, 110), 80, [1, 0.84, 0.25, 1]),
        ], oid=f"{v}Banner"),
        obj("Calendar", [fill(), {"type": "KVTDailyChallengesEndGameCalendarController",
                                  "embeddedLayouts": ["EndPortrait", "EndLandscape"]}],
            [end_game_calendar("Portrait", False), end_game_calendar("Landscape", True)],
            oid=f"{v}Calendar", active=False),
        obj("IconRoot", [rect((0, 0), (300, 300)), {"type": "ClipAnimationComponent"}], [
            obj("Icon", [rect((0, 0), (300, 300)), image(WHITE, "crown_plain"),
                         {"type": "KVTHotSwapImage", "bank": "dailychallenges/KVTCrownImageBank"}],
                oid=f"{v}Icon"),
            month_view(f"{v}Trophy", (0, 0), 300),
        ], oid=f"{v}IconRoot"),
        obj("Particles", [rect((0, 0), (10, 10)),
                          {"type": "ParticleEmitter",
                           "settings": {"burst": 24, "lifetime": 0.8, "speed": 300,
                                        "startSize": [12, 24], "playOnStart": False}}],
            oid=f"{v}Particles"),
        obj("Ghost", [rect((0, 0), (70, 70)), image(WHITE, "crown_plain"),
                      {"type": "CanvasGroup", "alpha": 0}], oid=f"{v}Ghost", active=False),
    ], oid=v, active=False)]}


def challenger_layout(p, layout_type, landscape):
    """The challenger's calendar: the daily challenges layout whose details
    show the day's opponent and a close button."""
    doc = screen_layout(p, layout_type, landscape)
    root = doc["objects"][0]
    root["name"] = f"TBXDailyChallenger{p}"
    elements = root["components"][1]
    elements["type"] = "TBXDailyChallengerElements"
    c = f"{p}Opp"
    w = 900 if landscape else 980
    pos = (450, 200) if landscape else (0, -300)
    opponent = obj("Opponent", [rect(pos, (w, 360))], [
        obj("Avatar", [rect((-w / 2 + 160, 0), (240, 240)), image(WHITE, "trophy_none")],
            oid=f"{c}Avatar"),
        obj("Stars", [rect((-w / 2 + 160, 140), (200, 60)), image([1, 0.9, 0.3, 1])],
            oid=f"{c}Stars", active=False),
        label(f"{c}State", (120, 80), (w - 360, 70), 44, WHITE),
        label(f"{c}Date", (120, 0), (w - 360, 70), 52, WHITE),
        obj("Tag", [rect((120, -80), (220, 60)), image([0.8, 0.2, 0.2, 1])], [
            label(f"{c}TagText", (0, 0), (220, 60), 36, WHITE, "Hard")], oid=f"{c}Tag",
            active=False),
        button(f"{c}Close", (w / 2 - 80, 140), (110, 100), [0.55, 0.2, 0.25, 1], "X", 48,
               kind="Button", children=[label(f"{c}CloseL", (0, 0), (110, 100), 48, WHITE, "X")]),
    ], oid=f"{c}Container", active=False)
    root["children"][0]["children"].append(opponent)
    elements.update({"calendarDateCompletionStateText": f"{c}Date",
                     "dailyOpponentContainer": f"{c}Container",
                     "dailyOpponentDiffiultyTagContainer": f"{c}Tag",
                     "dailyOpponentDiffiultyTagText": f"{c}TagText", "closeButton": f"{c}Close",
                     "challengerConcussionStarContainer": f"{c}Stars",
                     "challengerAvatarImage": f"{c}Avatar", "challengerAvatarStateText": f"{c}State"})
    return doc


def result_popup(p, win, landscape):
    w, h = (1300, 900) if landscape else (960, 1300)
    r = f"{'Win' if win else 'Lose'}{p}"
    parts = [
        label(f"{r}Title", (0, h / 2 - 100), (w - 80, 110), 70, WHITE),
        label(f"{r}Main", (0, -h / 2 + 330), (w - 80, 120), 46, WHITE),
        button(f"{r}Left", (-w / 4, -h / 2 + 120), (360, 130), [0.25, 0.4, 0.7, 1], "", 44,
               kind="Button"),
        button(f"{r}Right", (w / 4, -h / 2 + 120), (360, 130), [0.2, 0.62, 0.3, 1], "", 44,
               kind="Button", children=[label(f"{r}NextText", (0, 0), (360, 130), 44, WHITE)]),
    ]
    elements = {"type": "TBXDailyChallengerResults" + ("Win" if win else "Lose") + "Elements",
                "layoutType": [-1, 2, -1, -1] if landscape else [-1, 1, -1, -1],
                "presentationTarget": f"{r}Panel",
                "present": {"duration": 0.25, "easing": 0, "type": 0, "from": 8, "to": 1},
                "dismiss": {"duration": 0.2, "easing": 0, "type": 0, "from": 1, "to": 8},
                "titleText": f"{r}Title", "mainText": f"{r}Main", "nextButtonText": f"{r}NextText",
                "buttonLeft": f"{r}Left", "buttonRight": f"{r}Right"}
    if win:
        parts += [obj("Portrait", [rect((0, 40), (380, 380)), image(WHITE, "trophy_none")],
                      oid=f"{r}Image"),
                  obj("Stars", [rect((0, 250), (260, 70)), image([1, 0.9, 0.3, 1])],
                      oid=f"{r}Stars", active=False)]
        elements.update({"mainImage": f"{r}Image", "mainImageConcussionStars": f"{r}Stars",
                         "winAnimation": f"{r}Panel", "winAnimationClipIdle": "idle",
                         "winAnimationClipStamp": "stamp"})
    panel_components = [rect((0, 0), (w, h)), image([0.12, 0.15, 0.3, 0.98])]
    if win:
        panel_components.append({"type": "ClipAnimationComponent"})
    panel = obj("Panel", panel_components, parts, oid=f"{r}Panel")
    return {"objects": [obj(f"TBXDailyChallengerResults{r}", [fill(), elements], [panel], oid=r,
                            active=False)]}


def reveal_popup(p, landscape):
    """The feature reveal: a title, a line of text, play now and not now."""
    w, h = (1300, 800) if landscape else (960, 1100)
    r = f"Reveal{p}"
    parts = [
        label(f"{r}Title", (0, h / 2 - 150), (w - 80, 180), 70, WHITE,
              "Meet your daily challenger!"),
        label(f"{r}Main", (0, 40), (w - 80, 240), 46, WHITE,
              "A new rival waits for you every day."),
        button(f"{r}NotNow", (-w / 4, -h / 2 + 120), (360, 130), [0.25, 0.4, 0.7, 1], "Not now",
               44, kind="Button",
               children=[label(f"{r}NotNowText", (0, 0), (360, 130), 44, WHITE, "Not now")]),
        button(f"{r}PlayNow", (w / 4, -h / 2 + 120), (360, 130), [0.2, 0.62, 0.3, 1],
               "Play now", 44, kind="Button",
               children=[label(f"{r}PlayNowText", (0, 0), (360, 130), 44, WHITE, "Play now")]),
    ]
    elements = {"type": "TBXDailyChallengerFeatureRevealElements",
                "layoutType": [-1, 2, -1, -1] if landscape else [-1, 1, -1, -1],
                "presentationTarget": f"{r}Panel",
                "present": {"duration": 0.25, "easing": 0, "type": 0, "from": 8, "to": 1},
                "dismiss": {"duration": 0.2, "easing": 0, "type": 0, "from": 1, "to": 8},
                "playNowButton": f"{r}PlayNow", "notNowButton": f"{r}NotNow"}
    panel = obj("Panel", [rect((0, 0), (w, h)), image([0.12, 0.15, 0.3, 0.98])], parts,
                oid=f"{r}Panel")
    return {"objects": [obj(f"TBXDailyChallengerFeatureReveal{p}", [fill(), elements], [panel],
                            oid=r, active=False)]}


def reveal_controller():
    """The reveal popup's controller: its dimmer is the field "bgDim"."""
    doc = controller("TBXDailyChallengerFeatureReveal", "TBXDailyChallengerFeatureRevealController",
                     ["dailychallenges/TBXDailyChallengerFeatureRevealPortrait",
                      "dailychallenges/TBXDailyChallengerFeatureRevealLandscape"])
    c = doc["objects"][0]["components"][1]
    c["bgDim"] = c.pop("dimmer")
    return doc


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
        "KVTDailyChallengesPortrait.json": screen_layout("Portrait", [-1, 1, -1, -1], False),
        "KVTDailyChallengesLandscape.json": screen_layout("Landscape", [-1, 2, -1, -1], True),
        "KVTDailyChallengesMenu.json": controller(
            "KVTDailyChallengesMenu", "KVTDailyChallengesController",
            ["dailychallenges/KVTDailyChallengesPortrait",
             "dailychallenges/KVTDailyChallengesLandscape"]),
        "KVTTrophyMonthButton.json": month_tile(),
        "KVTTrophyRoomPortrait.json": room_layout("Portrait", [-1, 1, -1, -1], False),
        "KVTTrophyRoomLandscape.json": room_layout("Landscape", [-1, 2, -1, -1], True),
        "KVTTrophyRoom.json": controller(
            "KVTTrophyRoom", "KVTTrophyRoomPopupController",
            ["dailychallenges/KVTTrophyRoomPortrait", "dailychallenges/KVTTrophyRoomLandscape"],
            {"trophyMonthButtonPrefab": "dailychallenges/KVTTrophyMonthButton"}),
        "KVTTrophyTileBank.json": bank("KVTSelectedImageBank", ["day_cell", "day_cell"]),
        "KVTDailyChallengeVictory.json": victory_view(),
        "TBXDailyChallengerPortrait.json": challenger_layout("Portrait", [-1, 1, -1, -1], False),
        "TBXDailyChallengerLandscape.json": challenger_layout("Landscape", [-1, 2, -1, -1], True),
        "TBXDailyChallengerMenu.json": controller(
            "TBXDailyChallengerMenu", "TBXDailyChallengerController",
            ["dailychallenges/TBXDailyChallengerPortrait",
             "dailychallenges/TBXDailyChallengerLandscape"]),
        "TBXDailyChallengerResultsWinPortrait.json": result_popup("Portrait", True, False),
        "TBXDailyChallengerResultsWinLandscape.json": result_popup("Landscape", True, True),
        "TBXDailyChallengerResultsLosePortrait.json": result_popup("Portrait", False, False),
        "TBXDailyChallengerResultsLoseLandscape.json": result_popup("Landscape", False, True),
        "TBXDailyChallengerResultsWin.json": controller(
            "TBXDailyChallengerResultsWin", "TBXDailyChallengerResultsWinController",
            ["dailychallenges/TBXDailyChallengerResultsWinPortrait",
             "dailychallenges/TBXDailyChallengerResultsWinLandscape"]),
        "TBXDailyChallengerResultsLose.json": controller(
            "TBXDailyChallengerResultsLose", "TBXDailyChallengerResultsLoseController",
            ["dailychallenges/TBXDailyChallengerResultsLosePortrait",
             "dailychallenges/TBXDailyChallengerResultsLoseLandscape"]),
        "TBXDailyChallengerFeatureRevealPortrait.json": reveal_popup("Portrait", False),
        "TBXDailyChallengerFeatureRevealLandscape.json": reveal_popup("Landscape", True),
        "TBXDailyChallengerFeatureReveal.json": reveal_controller(),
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
