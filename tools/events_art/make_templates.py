#!/usr/bin/env python3
"""Writes the events screens' templates under assets/events: the events hub
screen with its card, the in-game events button, the events prompt and the
reward collection with its row and badge tile, each screen with a portrait
and a landscape layout; and the two materials every event badge widget
wears (the travel and holiday kinds' widgets name them too). Run it after changing the layout numbers here; the
written JSON is what ships."""
import json
import os
import sys

WHITE = [1, 1, 1, 1]
DARK = [0.1, 0.13, 0.24, 1]
PANEL = [0.1, 0.16, 0.32, 1]
GOLD = [1, 0.84, 0.35, 1]
GREEN = [0.2, 0.62, 0.3, 1]
GREY = [0.45, 0.5, 0.62, 1]
PORTRAIT = [-1, 1, -1, -1]
LANDSCAPE = [-1, 2, -1, -1]
ART = "Images/Events/"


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


def image(color=WHITE, texture=None, aspect=False, sliced=False):
    c = {"type": "Image", "color": color}
    if texture:
        c["texture"] = ART + texture
        c["preserveAspect"] = aspect
    if sliced:
        c["imageType"] = 1
        c["spriteBorder"] = [16, 16, 16, 16]
    return c


def label(oid, pos, size, font, color=WHITE, text="", align=1, anchor=(0.5, 0.5)):
    return obj("Label", [rect(pos, size, anchor), {"type": "Label", "text": text, "color": color,
                                                   "fontSize": font, "horizontalAlignment": align,
                                                   "verticalAlignment": 1}], oid=oid)


def button(oid, pos, size, color, text, font=56, kind="KVTTMPButton"):
    return obj("Button", [rect(pos, size), image(color), {"type": kind, "label": f"{oid}Label"}],
               [label(f"{oid}Label", (0, 0), (size[0] - 20, size[1] - 10), font, text=text)], oid=oid)


def present(p):
    return {"present": {"duration": 0.25, "easing": 0, "type": 0, "from": 8, "to": 1},
            "dismiss": {"duration": 0.2, "easing": 0, "type": 0, "from": 1, "to": 8},
            "presentationTarget": f"{p}Panel"}


def controller(name, kind, layouts, dimmer=None):
    comps = [fill(), {"type": kind, "layoutPrefabs": [f"events/{name}Portrait", f"events/{name}Landscape"]}]
    children = []
    if dimmer:
        comps[1]["dimmer"] = dimmer
        children.append(obj("Dimmer", [fill(), image([0, 0, 0, 0]), {"type": "KVTBackgroundDimmer"}],
                            oid=dimmer))
    return {"objects": [obj(name, comps, children, active=False)]}


# --- The hub screen and its card ----------------------------------------------------------

def hub_card(width=900, height=420):
    c = "Card"
    preview = obj("Preview", [rect((-width / 2 + 190, 10), (300, 300))], [
        obj("Shadow", [rect((8, -12), (300, 300)), image([0, 0, 0, 0.35])], oid="CardShadow"),
        obj("Icon", [rect((0, 0), (280, 280)), image(WHITE, None, True), {"type": "Button"}],
            oid="CardIcon"),
        obj("Overlay", [rect((0, 0), (280, 280)), image([0.1, 0.1, 0.2, 0.55])], oid="CardOverlay",
            active=False),
        obj("Lock", [rect((0, 0), (120, 120)), image(WHITE, "event_lock", True)], oid="CardLock",
            active=False),
    ], oid="CardPreview")
    right = width / 2 - 260
    card = {"type": "KVTEventsHubEventCard", "eventTitleText": "CardTitle", "eventTimerText": "CardTimer",
            "headerImage": "CardHeader", "footerImage": "CardFooter", "hubBackgroundImage": "CardBackground",
            "previewImage": "CardIcon", "previewShadow": "CardShadow", "previewLock": "CardLock",
            "previewOverlayImage": "CardOverlay", "previewImageButton": "CardIcon",
            "eventCompletedImage": "CardDone", "eventComingSoonImage": "CardSoon", "playButton": "CardPlay",
            "progressionSlider": "CardSlider", "progressionText": "CardProgress",
            "iconProgressBarContainer": "CardIconBar", "iconValuesWidthHeight": [70, 70]}
    slider = obj("Slider", [rect((right - 60, -40), (380, 44)), {"type": "Slider", "fillRect": "CardFill",
                                                                 "minValue": 0, "maxValue": 1}], [
        obj("Back", [fill(), image([0.78, 0.8, 0.86, 1])]),
        obj("FillArea", [fill()], [obj("Fill", [fill(), image(GREEN)], oid="CardFill")]),
    ], oid="CardSlider")
    return {"objects": [obj("KVTEventsHubEventCard", [rect((0, 0), (width, height), (0.5, 1), pivot=(0.5, 1)),
                                                      {"type": "LayoutElement", "minHeight": height,
                                                       "preferredHeight": height}, card], [
        obj("Background", [fill(), image(WHITE, "event_card_background", sliced=True)], oid="CardBackground"),
        obj("Header", [rect((0, -45), (0, 90), (0, 1), (1, 1)), image([0.3, 0.3, 0.3, 1])], oid="CardHeader"),
        obj("Footer", [rect((0, 30), (0, 60), (0, 0), (1, 0)), image([0.3, 0.3, 0.3, 1])], oid="CardFooter"),
        label("CardTitle", (0, -45), (width - 60, 80), 52, anchor=(0.5, 1)),
        preview,
        label("CardTimer", (right - 60, 90), (420, 70), 40, DARK),
        slider,
        label("CardProgress", (right - 60, -100), (380, 60), 40, DARK),
        obj("IconBar", [rect((right - 60, -40), (420, 80)),
                        {"type": "HorizontalLayoutGroup", "spacing": 8, "childAlignment": 4}],
            oid="CardIconBar", active=False),
        button("CardPlay", (right - 60, -170), (340, 100), GREEN, "", 46),
        obj("Done", [rect((right - 60, -150), (340, 90)), image(GREEN)],
            [label("CardDoneLabel", (0, 0), (320, 80), 44, text="Completed")], oid="CardDone", active=False),
        obj("Soon", [rect((right - 60, -150), (340, 90)), image(GREY)],
            [label("CardSoonLabel", (0, 0), (320, 80), 44, text="Coming soon")], oid="CardSoon", active=False),
    ], oid="Card")]}


def hub_layout(p, layout_type, pw, ph, card_width):
    scroll = obj("Scroll", [rect((0, -20), (pw - 60, ph - 420)), {"type": "RectMask"},
                            {"type": "ScrollRect", "content": f"{p}Cards", "viewport": f"{p}Scroll",
                             "horizontal": False, "vertical": True}], [
        obj("Cards", [rect((0, 0), (0, 0), (0, 1), (1, 1), pivot=(0.5, 1)),
                      {"type": "VerticalLayoutGroup", "spacing": 30, "childAlignment": 1,
                       "padding": [0, 0, 20, 20]},
                      {"type": "ContentSizeFitter", "verticalFit": 2}], oid=f"{p}Cards"),
    ], oid=f"{p}Scroll")
    panel = obj("Panel", [rect((0, 0), (pw, ph)), image(PANEL)], [
        label(f"{p}Title", (0, ph / 2 - 100), (pw - 300, 110), 72, GOLD, text="Events"),
        scroll,
        button(f"{p}Close", (-pw / 2 + 250, -ph / 2 + 120), (380, 130), GREY, "Close"),
        button(f"{p}Rewards", (pw / 2 - 250, -ph / 2 + 120), (380, 130), [0.16, 0.42, 0.86, 1], "Rewards"),
    ], oid=f"{p}Panel")
    elements = {"type": "KVTEventsHubElements", "layoutType": layout_type, "isCovering": True,
                **present(p), "buttonClose": f"{p}Close", "buttonRewardScreen": f"{p}Rewards",
                "hubEventCardPrefab": "events/KVTEventsHubEventCard",
                "hubCardsContainer": f"{p}Cards", "hubScrollRect": f"{p}Scroll",
                "notificationBadgeEventHubScaleMultiplier": 1.4,
                "notificationBadgeEventHubAnchorMin": [0.8, 0.95],
                "notificationBadgeEventHubAnchorMax": [0.8, 0.95], "notificationBadgeEventHubPivot": [0, 0]}
    return {"objects": [obj(f"KVTEventsHub{p}", [fill(), elements], [panel], oid=p)]}


# --- The in-game events button --------------------------------------------------------------

def button_layout(p, layout_type, height):
    icon = {"type": "KVTEventIconWidget", "icon": f"{p}Icon", "yearLabel": f"{p}Year",
            "timerLabel": f"{p}Timer", "timerContainer": f"{p}TimerBox"}
    root = obj("ButtonRoot", [rect((0, 0), (200, 230)), icon], [
        obj("Icon", [rect((0, 20), (180, 180)), image(WHITE, None, True),
                     {"type": "KVTLongPressButton"}], oid=f"{p}Icon"),
        label(f"{p}Year", (0, 100), (180, 50), 34, GOLD),
        obj("TimerBox", [rect((0, -85), (200, 56)), image([0.05, 0.08, 0.18, 0.85])],
            [label(f"{p}Timer", (0, 0), (196, 52), 34)], oid=f"{p}TimerBox"),
    ], oid=f"{p}Root")
    group = obj("Group", [rect((0, 0), (0, height), (0, 0), (1, 0), pivot=(0.5, 0))], [
        obj("Left", [rect((150, height / 2), (200, 230), (0, 0))], [root], oid=f"{p}Left"),
        obj("Right", [rect((-150, height / 2), (200, 230), (1, 0))], oid=f"{p}Right"),
        obj("Height", [rect((0, height / 2), (10, height), (0, 0))], oid=f"{p}Height"),
    ], oid=f"{p}Group")
    elements = {"type": "KVTEventsPlayfieldButtonElements", "layoutType": layout_type,
                "buttonRoot": f"{p}Root", "groupContainer": f"{p}Group", "heightReference": f"{p}Height",
                "leftButtonContainer": f"{p}Left", "rightButtonContainer": f"{p}Right",
                "iconWidget": f"{p}Root", "playfieldButton": f"{p}Icon"}
    return {"objects": [obj(f"KVTEventsPlayfieldButton{p}", [fill(), elements], [group], oid=p)]}


# --- The events prompt ----------------------------------------------------------------------

def prompt_layout(p, layout_type, pw, ph):
    icon = {"type": "KVTEventIconWidget", "icon": f"{p}Icon", "yearLabel": f"{p}Year"}
    check = obj("CheckBox", [rect((0, -ph / 2 + 330), (pw - 200, 90))], [
        obj("Toggle", [rect((-pw / 2 + 160, 0), (80, 80)), image(WHITE),
                       {"type": "Toggle", "graphic": f"{p}Tick"}],
            [obj("Tick", [rect((0, 0), (56, 56)), image(GREEN)], oid=f"{p}Tick")], oid=f"{p}Toggle"),
        label(f"{p}CheckText", (60, 0), (pw - 400, 80), 40, align=0),
    ], oid=f"{p}Check")
    panel = obj("Panel", [rect((0, 0), (pw, ph)), image(PANEL)], [
        label(f"{p}Title", (0, ph / 2 - 90), (pw - 120, 110), 68, GOLD),
        obj("IconBox", [rect((0, ph / 2 - 330), (300, 300)), icon], [
            obj("Icon", [rect((0, 0), (280, 280)), image(WHITE, None, True)], oid=f"{p}Icon"),
            label(f"{p}Year", (0, -160), (260, 60), 44, GOLD),
        ], oid=f"{p}IconBox"),
        obj("CountdownBox", [rect((0, ph / 2 - 560), (pw - 160, 80)), image([0.05, 0.08, 0.18, 0.85])],
            [label(f"{p}Countdown", (0, 0), (pw - 180, 76), 42)]),
        label(f"{p}Body", (0, -40), (pw - 140, 260), 46),
        check,
        obj("PlayDecoration", [rect((pw / 2 - 250, -ph / 2 + 230), (60, 60)), image(GOLD)],
            oid=f"{p}Decoration"),
        button(f"{p}Play", (pw / 4 - 10, -ph / 2 + 130), (pw / 2 - 80, 130), GREEN, ""),
        button(f"{p}Close", (-pw / 4 + 10, -ph / 2 + 130), (pw / 2 - 80, 130), GREY, ""),
    ], oid=f"{p}Panel")
    elements = {"type": "KVTEventsPromptElements", "layoutType": layout_type, **present(p),
                "iconWidget": f"{p}IconBox", "titleText": f"{p}Title", "textCountdownTimer": f"{p}Countdown",
                "mainText": f"{p}Body", "closeButton": f"{p}Close", "playButton": f"{p}Play",
                "playButtonDecoration": f"{p}Decoration", "checkBoxToggleRect": f"{p}Check",
                "checkBoxToggle": f"{p}Toggle", "checkBoxText": f"{p}CheckText"}
    return {"objects": [obj(f"KVTEventsPrompt{p}", [fill(), elements], [panel], oid=p)]}


# --- The badge widget's materials -------------------------------------------------------------

BADGE_RECOLOR = "events/KVTEventHubBadgeRecolor.material"
BADGE_GLEAM = "events/KVTEventHubBadgeGleam.material"


def badge_materials():
    """The normal look (the tint switched off until a badge is tinted) and the
    gleaming one: the engine's band of light, a sweep every 1.6 seconds over
    a sixth of the badge's extent either side of its centre."""
    recolor = {"shader": "UI/Recolor", "colors": {"_Color": WHITE}, "floats": {"_EffectToggle": 0}}
    gleam = {"shader": "UI/Gleam", "colors": {"_Color": WHITE, "_GleamColor": [1, 0.97, 0.85, 0.85]},
             "floats": {"_EffectToggle": 0, "_GleamSpeed": 0.625, "_GleamBand": 0.16}}
    return {BADGE_RECOLOR: recolor, BADGE_GLEAM: gleam}


def badge_widget_materials():
    return {"recolorEffectMaterial": BADGE_RECOLOR, "gleamEffectMaterial": BADGE_GLEAM}


# --- The reward collection -------------------------------------------------------------------

def badge_tile():
    widget = {"type": "KVTEventHubBadgeWidget", "icon": "TileIcon", "yearLabel": "TileYear",
              "iconAspectRatioFitter": "TileIcon", "badgeBorderRectTransform": "TileBorder",
              "badgeBorderImage": "TileBorder", "badgeCanvasGroup": "TileBadge",
              "newlyEarnedIndicator": "TileNew", **badge_widget_materials()}
    return {"objects": [obj("KVTEventsRewardCollectionBadgeReward", [
        rect((0, 0), (420, 460)),
        {"type": "KVTEventsRewardCollectionBadgeReward", "badgeWidget": "TileBadge",
         "eventNameText": "TileName", "dateText": "TileDate"}], [
        obj("Badge", [rect((0, 50), (300, 300)), {"type": "CanvasGroup"}, widget], [
            obj("Icon", [rect((0, 0), (260, 260)), image(WHITE, "event_badge", True),
                         {"type": "AspectRatioFitter", "aspectMode": 3, "aspectRatio": 1}], oid="TileIcon"),
            obj("Border", [rect((0, 0), (290, 290)), image(WHITE, "event_badge_border", True)], oid="TileBorder"),
            obj("New", [rect((110, 110), (60, 60)), image(WHITE, "event_new_dot", True)], oid="TileNew",
                active=False),
            label("TileYear", (0, -150), (200, 50), 36),
        ], oid="TileBadge"),
        label("TileName", (0, -140), (400, 70), 44),
        label("TileDate", (0, -200), (400, 56), 36, [0.8, 0.86, 1, 1]),
    ], oid="Tile")]}


def reward_row():
    return {"objects": [obj("KVTEventsRewardCollectionGroup", [
        rect((0, 0), (900, 480), (0, 1), (1, 1), pivot=(0.5, 1)),
        {"type": "LayoutElement", "minHeight": 480},
        {"type": "KVTEventsRewardCollectionGroup", "rewardsInGroup": 2, "layoutElement": "Row",
         "rewardContainer": "RowTiles"}], [
        obj("Tiles", [fill(), {"type": "HorizontalLayoutGroup", "spacing": 40, "childAlignment": 4}],
            oid="RowTiles"),
    ], oid="Row")]}


def reward_layout(p, layout_type, pw, ph):
    scroller = obj("Scroller", [rect((0, -30), (pw - 80, ph - 520)), {"type": "RectMask"},
                                {"type": "KVTRecyclingScrollList", "content": f"{p}Rows", "spacing": 10}], [
        obj("Rows", [rect((0, 0), (0, 0), (0, 1), (1, 1), pivot=(0.5, 1))], oid=f"{p}Rows"),
    ], oid=f"{p}Scroller")
    panel = obj("Panel", [rect((0, 0), (pw, ph)), image(PANEL)], [
        label(f"{p}Title", (0, ph / 2 - 90), (pw - 300, 100), 64, GOLD, text="Rewards"),
        obj("Left", [rect((-pw / 2 + 120, ph / 2 - 220), (120, 110)), image(GREY), {"type": "Button"}],
            [label(f"{p}LeftLabel", (0, 0), (110, 100), 64, text="<")], oid=f"{p}Left"),
        label(f"{p}Year", (0, ph / 2 - 220), (400, 110), 72),
        obj("Right", [rect((pw / 2 - 120, ph / 2 - 220), (120, 110)), image(GREY), {"type": "Button"}],
            [label(f"{p}RightLabel", (0, 0), (110, 100), 64, text=">")], oid=f"{p}Right"),
        scroller,
        obj("Empty", [rect((0, 0), (pw - 200, 300))],
            [label(f"{p}EmptyText", (0, 0), (pw - 200, 200), 48, text="No rewards this year")],
            oid=f"{p}Empty", active=False),
        button(f"{p}Close", (0, -ph / 2 + 120), (420, 130), GREY, "Close"),
    ], oid=f"{p}Panel")
    top = obj("TopMask", [rect((0, 0), (0, 0), (0, 1), (1, 1), pivot=(0.5, 1)), image(PANEL)], oid=f"{p}Top")
    bottom = obj("BottomMask", [rect((0, 0), (0, 0), (0, 0), (1, 0), pivot=(0.5, 0)), image(PANEL)],
                 oid=f"{p}Bottom")
    elements = {"type": "KVTEventsRewardCollectionElements", "layoutType": layout_type, "isCovering": True,
                **present(p), "rewardScreenEmptyContainer": f"{p}Empty",
                "rewardPageLeftArrowButton": f"{p}Left", "rewardPageRightArrowButton": f"{p}Right",
                "rewardScreenYearText": f"{p}Year",
                "rewardsCollectionGroupPrefab": "events/KVTEventsRewardCollectionGroup",
                "rewardScreenScroller": f"{p}Scroller", "buttonClose": f"{p}Close",
                "topMaskRect": f"{p}Top", "bottomMaskRect": f"{p}Bottom"}
    return {"objects": [obj(f"KVTEventsRewardCollection{p}", [fill(), elements], [panel, top, bottom], oid=p)]}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "events")
    os.makedirs(out, exist_ok=True)
    docs = {
        "KVTEventsHub": controller("KVTEventsHub", "KVTEventsHubController", None),
        "KVTEventsHubPortrait": hub_layout("Portrait", PORTRAIT, 1000, 1800, 900),
        "KVTEventsHubLandscape": hub_layout("Landscape", LANDSCAPE, 1700, 1150, 900),
        "KVTEventsHubEventCard": hub_card(),
        "KVTEventsPlayfieldButton": controller("KVTEventsPlayfieldButton", "KVTEventsPlayfieldButtonController",
                                               None),
        "KVTEventsPlayfieldButtonPortrait": button_layout("Portrait", PORTRAIT, 300),
        "KVTEventsPlayfieldButtonLandscape": button_layout("Landscape", LANDSCAPE, 260),
        "KVTEventsPrompt": controller("KVTEventsPrompt", "KVTEventsPromptController", None, "EPDim"),
        "KVTEventsPromptPortrait": prompt_layout("Portrait", PORTRAIT, 960, 1500),
        "KVTEventsPromptLandscape": prompt_layout("Landscape", LANDSCAPE, 1300, 1150),
        "KVTEventsRewardCollection": controller("KVTEventsRewardCollection",
                                                "KVTEventsRewardCollectionController", None, "ERCDim"),
        "KVTEventsRewardCollectionPortrait": reward_layout("Portrait", PORTRAIT, 1000, 1800),
        "KVTEventsRewardCollectionLandscape": reward_layout("Landscape", LANDSCAPE, 1300, 1150),
        "KVTEventsRewardCollectionGroup": reward_row(),
        "KVTEventsRewardCollectionBadgeReward": badge_tile(),
    }
    for name, doc in docs.items():
        with open(os.path.join(out, name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")
    for path, doc in badge_materials().items():
        with open(os.path.join(out, os.path.basename(path)), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
