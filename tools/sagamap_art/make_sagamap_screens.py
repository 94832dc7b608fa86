#!/usr/bin/env python3
"""Writes the weekly saga map's scene templates under assets/sagamap/templates
(background, path with its fill mask and trail, level node with its padlock,
decoration card, marker and blocker, drawn with the sprites the art tool
paints) and its screen templates under assets/sagamap/screens:
the map screen (a portrait and a landscape layout: header with the place,
level bar and countdown, footer with play, home, settings, goals and
badges, the side buttons wearing the icons the art tool draws), its
earned-badge widget, the badge book (one page layout with its page arrows'
icons, and its seen and new tiles) and the in-game button (portrait and landscape).
Deterministic; run it after changing the numbers here; the written files
are what ships."""
import json
import os
import sys

OUT = "sagamap/screens/"
SPRITES = "sagamap/weekly/sprites/"
WHITE = [1, 1, 1, 1]
DARK = [0.1, 0.13, 0.24, 1]
HEADER = [0.16, 0.27, 0.5, 1]
SUBHEADER = [0.22, 0.36, 0.62, 1]
GOLD = [1, 0.84, 0.35, 1]
GREEN = [0.2, 0.62, 0.3, 1]
GREY = [0.45, 0.48, 0.55, 1]
BADGE_BORDER = "Images/Weekly/weekly_badge_border.png"
PORTRAIT, LANDSCAPE, ANY = [-1, 1, -1, -1], [-1, 2, -1, -1], [-1, -1, -1, -1]
FADE = {"duration": 0.25, "easing": 0, "type": 0, "from": 1, "to": 1}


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


def image(color=WHITE, texture=None):
    c = {"type": "Image", "color": color}
    if texture:
        c["texture"] = texture
        c["preserveAspect"] = True
    return c


def label(oid, r, font, text="", color=WHITE):
    return obj(oid, [r, {"type": "Label", "text": text, "color": color, "fontSize": font,
                         "horizontalAlignment": 1, "verticalAlignment": 1}], oid=oid)


def button(oid, r, color, text, font=40, kind="Button"):
    return obj(oid, [r, image(color), {"type": kind, "targetGraphic": oid}],
               [label(f"{oid}Label", fill(), font, text)], oid=oid)


def icon_button(oid, r, color, icon, size, children=()):
    """A button: its plate in the theme's colour, a white icon on it."""
    return obj(oid, [r, image(color), {"type": "Button", "targetGraphic": oid}], [
        obj(f"{oid}Icon", [rect((0, 0), (size, size)),
                           {"type": "Image", "color": WHITE, "texture": icon,
                            "raycastTarget": False}]),
        *children,
    ], oid=oid)


def root(name, controller):
    return {"objects": [obj(name, [fill(), controller])]}


def badge_widget(p, size, hidden=False, at=(0, 0)):
    """A badge with its dimmer, confetti and year, its frame centred at
    `at`; the earned animation's starts hidden and fades in."""
    widget = {"type": "KVTEventBadgeWidget", "badgeImage": f"{p}Picture",
              "badgeAspectRatioFitter": f"{p}Picture", "badgeBorderImage": f"{p}Border",
              "badgeCanvasGroup": f"{p}Badge", "yearLabel": f"{p}Year", "timerLabel": f"{p}Timer",
              "timerContainer": f"{p}TimerBox", "containerImage": f"{p}Frame",
              "badgeEarnedDimmerImage": f"{p}Dimmer", "dimmerCanvasGroup": f"{p}Dimmer",
              "badgeCompleteConfetti": f"{p}Confetti",
              # The hub badge's pair: the tint effect and the engine's gleam.
              "recolorEffectMaterial": "events/KVTEventHubBadgeRecolor.material",
              "gleamEffectMaterial": "events/KVTEventHubBadgeGleam.material"}
    return obj(f"{p}Root", [fill()], [
        obj(f"{p}Dimmer", [rect((0, 0), (4000, 4000)), image([0, 0, 0, 1]),
                           {"type": "CanvasGroup", "alpha": 0}], oid=f"{p}Dimmer"),
        obj(f"{p}Frame", [rect(at, (size, size))], [
            obj(f"{p}Badge", [fill(), {"type": "CanvasGroup", "alpha": 0 if hidden else 1}, widget], [
                obj(f"{p}Picture", [rect((0, 0), (size * 0.9, size * 0.9)), {"type": "RawImage"},
                                    {"type": "AspectRatioFitter", "aspectMode": 3}],
                    oid=f"{p}Picture"),
                obj(f"{p}Border", [fill(), image(WHITE, BADGE_BORDER)], oid=f"{p}Border"),
                label(f"{p}Year", rect((0, -size * 0.62), (size, size * 0.25)), int(size * 0.16)),
                obj(f"{p}TimerBox", [rect((0, -size * 0.9), (size * 1.4, size * 0.28)), image(DARK)],
                    [label(f"{p}Timer", fill(), int(size * 0.14))], oid=f"{p}TimerBox",
                    active=False),
                obj(f"{p}Confetti", [rect(), {"type": "ParticleEmitter"}], oid=f"{p}Confetti"),
            ], oid=f"{p}Badge"),
        ], oid=f"{p}Frame"),
    ])


def map_layout(p, layout_type, header, footer):
    """Header rows: the place with the countdown, then the level bar."""
    row = header / 2
    elements = {
        "type": "KVTSagaMapScreenElements", "layoutType": layout_type, "presentationTarget": f"{p}Panel",
        "isCovering": True, "present": FADE, "dismiss": FADE,
        "scrollArea": f"{p}ScrollArea", "headerBackgroundRect": f"{p}HeaderBackground",
        "headerContentRects": [f"{p}TitleRow", f"{p}ProgressRow"],
        "footerBackgroundRect": f"{p}FooterBackground", "footerContentRect": f"{p}FooterContent",
        "badgeButtonRect": f"{p}Badges", "locationNameText": f"{p}Location",
        "textCountdownTimer": f"{p}Countdown", "progressionTitleText": f"{p}PlayerTitle",
        "progressionLevelText": f"{p}PlayerLevel", "progressionXPText": f"{p}PlayerXP",
        "progressionFill": f"{p}XPFill", "headerImage": f"{p}HeaderBackground",
        "subheaderImage": f"{p}ProgressRow", "footerImage": f"{p}FooterBackground",
        "dividerImages": [f"{p}Divider"], "homeButtonImage": f"{p}Home",
        "progressionBarImage": f"{p}XPFill", "playButtonImage": f"{p}Play",
        "buttonPlay": f"{p}Play", "buttonHome": f"{p}Home", "settingsButton": f"{p}Settings",
        "goalsButton": f"{p}Goals", "badgeButton": f"{p}Badges", "buttonPlayAD": f"{p}PlayAD",
        "badgeNotification": f"{p}BadgesNotification",
        "badgeWidgetTemplate": OUT + "KVTSagaMapEarnedBadgeWidget", "badgeScale": 0.3}
    top = dict(anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1))
    bottom = dict(anchor=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0))
    small = (160, footer * 0.6)
    icon = footer * 0.45
    return {"objects": [obj(f"KVTSagaMapScreen{p}", [fill(), elements], [
        obj(f"{p}Panel", [fill()], [
            obj(f"{p}ScrollArea", [fill()], oid=f"{p}ScrollArea"),
            obj(f"{p}HeaderBackground", [rect((0, 0), (0, header), **top), image(HEADER)],
                oid=f"{p}HeaderBackground"),
            obj(f"{p}TitleRow", [rect((0, 0), (0, row), **top)], [
                label(f"{p}Location", rect((0, 0), (0, 0), (0.05, 0.35), (0.7, 1)), 48),
                label(f"{p}Countdown", rect((0, 0), (0, 0), (0.7, 0.35), (0.95, 1)), 34),
                obj(f"{p}Divider", [rect((0, 0), (0, 4), (0.05, 0.1), (0.95, 0.1)), image(GOLD)],
                    oid=f"{p}Divider"),
            ], oid=f"{p}TitleRow"),
            obj(f"{p}ProgressRow", [rect((0, -row), (0, row), **top), image(SUBHEADER)], [
                label(f"{p}PlayerTitle", rect((0, 0), (0, 0), (0.05, 0.5), (0.6, 1)), 30),
                label(f"{p}PlayerLevel", rect((0, 0), (0, 0), (0.6, 0.5), (0.95, 1)), 30),
                obj(f"{p}XPTrack", [rect((0, 0), (0, 0), (0.05, 0.12), (0.95, 0.42)), image(DARK)], [
                    obj(f"{p}XPFill", [fill(), image(GREEN), {"type": "KVTHorizontalFill"}],
                        oid=f"{p}XPFill"),
                    label(f"{p}PlayerXP", fill(), 24),
                ]),
            ], oid=f"{p}ProgressRow"),
            obj(f"{p}FooterBackground", [rect((0, 0), (0, footer), **bottom), image(HEADER)],
                oid=f"{p}FooterBackground"),
            obj(f"{p}FooterContent", [rect((0, 0), (0, footer), **bottom)], [
                icon_button(f"{p}Home", rect((110, 0), small, (0, 0.5)), SUBHEADER,
                            SPRITES + "sagamap_icon_home", icon),
                icon_button(f"{p}Settings", rect((290, 0), small, (0, 0.5)), SUBHEADER,
                            SPRITES + "sagamap_icon_settings", icon),
                obj(f"{p}Play", [rect((0, 0), (360, footer * 0.7)), image(GREEN),
                                 {"type": "KVTLongPressButton", "targetGraphic": f"{p}Play"}], [
                    label(f"{p}PlayLabel", fill(), 40, "PLAY"),
                    obj(f"{p}PlayAD", [rect((150, 40), (60, 60)), image(GOLD)], oid=f"{p}PlayAD",
                        active=False),
                ], oid=f"{p}Play"),
                icon_button(f"{p}Goals", rect((-290, 0), small, (1, 0.5)), SUBHEADER,
                            SPRITES + "sagamap_icon_goals", icon),
                icon_button(f"{p}Badges", rect((-110, 0), small, (1, 0.5)), SUBHEADER,
                            SPRITES + "sagamap_icon_badges", icon, [
                    obj(f"{p}BadgesNotification", [rect((60, 40), (36, 36)),
                                                   image([0.9, 0.2, 0.2, 1], SPRITES + "sagamap_disc")],
                        oid=f"{p}BadgesNotification", active=False),
                ]),
            ], oid=f"{p}FooterContent"),
        ], oid=f"{p}Panel"),
    ])]}


def map_screen():
    controller = {"type": "KVTSagaMapScreenController", "scrollAreaMask": "ScrollAreaMask",
                  "layoutPrefabs": [OUT + "KVTSagaMapScreenLandscape", OUT + "KVTSagaMapScreenPortrait"]}
    screen = root("KVTSagaMapScreen", controller)
    screen["objects"][0]["children"] = [obj("ScrollAreaMask", [rect((0, 0), (100, 100))],
                                            oid="ScrollAreaMask")]
    screen["objects"][0]["active"] = False
    return screen


def badge_tile(name, p, border):
    """Top to bottom: the badge, its year under it, the place, the date;
    each line on a band of its own."""
    widget = badge_widget(p, 180, at=(0, 78))
    return {"objects": [obj(name, [rect((0, 0), (280, 380)),
                                   {"type": "KVTEventBadgeTile", "badgeWidget": f"{p}Badge",
                                    "eventNameText": f"{p}Name", "dateText": f"{p}Date"}], [
        obj(f"{p}Back", [fill(), image(border)]),
        widget,
        label(f"{p}Name", rect((0, -112), (260, 44)), 30),
        label(f"{p}Date", rect((0, -158), (260, 40)), 24),
    ])]}


def badges_layout():
    p = "Book"
    elements = {
        "type": "KVTWeeklyEventsBadgesScreenElements", "layoutType": ANY, "presentationTarget": f"{p}Panel",
        "present": FADE, "dismiss": FADE, "badgeScreenEmptyContainer": f"{p}Empty",
        "badgeScreenEmptyText": f"{p}EmptyText", "badgeScreenWithBadgesContainer": f"{p}WithBadges",
        "badgeScreenTilesContainer": f"{p}Tiles", "badgeScreenYearText": f"{p}Year",
        "badgePageLeftArrowButton": f"{p}Left", "badgePageRightArrowButton": f"{p}Right",
        "buttonClose": f"{p}Close", "badgeScreenScrollRect": f"{p}Scroll",
        "badgeScreenTile": OUT + "KVTWeeklyEventsBadgeTile",
        "badgeScreenNewTile": OUT + "KVTWeeklyEventsBadgeNewTile",
        "topMaskRect": f"{p}TopMask", "bottomMaskRect": f"{p}BottomMask"}
    top = dict(anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1))
    return {"objects": [obj("KVTWeeklyEventsBadgesPage", [fill(), elements], [
        obj(f"{p}Panel", [rect((0, 0), (0, 0), (0.04, 0.06), (0.96, 0.94)), image(HEADER)], [
            obj(f"{p}TopMask", [rect((0, 0), (0, 0), **top), image(DARK)], oid=f"{p}TopMask"),
            obj(f"{p}BottomMask", [rect((0, 0), (0, 0), (0, 0), (1, 0), (0.5, 0)), image(DARK)],
                oid=f"{p}BottomMask"),
            icon_button(f"{p}Left", rect((90, -110), (120, 100), (0, 1)), SUBHEADER,
                        SPRITES + "sagamap_icon_page_left", 72),
            label(f"{p}Year", rect((0, -110), (300, 100), (0.5, 1)), 56),
            icon_button(f"{p}Right", rect((-90, -110), (120, 100), (1, 1)), SUBHEADER,
                        SPRITES + "sagamap_icon_page_right", 72),
            button(f"{p}Close", rect((0, 90), (300, 100), (0.5, 0)), GREY, "CLOSE"),
            obj(f"{p}Empty", [rect((0, 0), (0, 0), (0, 0.2), (1, 0.8))], [
                label(f"{p}EmptyText", fill(), 40, "WEEKLY_EVENTS_BADGES_EMPTY"),
            ], oid=f"{p}Empty", active=False),
            obj(f"{p}WithBadges", [rect((0, 0), (0, 0), (0, 0.16), (1, 0.84))], [
                obj(f"{p}Scroll", [fill(), {"type": "ScrollRect", "content": f"{p}Tiles",
                                            "horizontal": False}], [
                    obj(f"{p}Tiles", [rect((0, 0), (0, 1600), (0, 1), (1, 1), (0.5, 1)),
                                      {"type": "GridLayoutGroup", "cellSize": [280, 380],
                                       "spacing": [24, 24], "childAlignment": 1}], [
                        obj(f"{p}TilesHeader", [rect((0, 0), (280, 380))]),
                    ], oid=f"{p}Tiles"),
                ], oid=f"{p}Scroll"),
            ], oid=f"{p}WithBadges"),
        ], oid=f"{p}Panel"),
    ])]}


def badges_screen():
    screen = root("KVTWeeklyEventsBadgesScreen", {
        "type": "KVTWeeklyEventsBadgesScreenController",
        "layoutPrefabs": [OUT + "KVTWeeklyEventsBadgesPage"]})
    screen["objects"][0]["active"] = False
    return screen


def button_layout(p, layout_type, toolbar):
    elements = {"type": "KVTWeeklyEventsPlayfieldButtonElements", "layoutType": layout_type,
                "buttonRoot": f"{p}Root", "groupContainer": f"{p}Group",
                "heightReference": f"{p}Height", "leftButtonContainer": f"{p}Left",
                "rightButtonContainer": f"{p}Right", "badgeWidget": f"{p}BadgeBadge",
                "playfieldButton": f"{p}Root"}
    corner = dict(anchor=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0))
    widget = badge_widget(f"{p}Badge", 150)
    return {"objects": [obj(f"KVTWeeklyEventsPlayfieldButton{p}", [fill(), elements], [
        obj(f"{p}Group", [rect((0, toolbar), (0, 240), **corner)], [
            obj(f"{p}Left", [rect((130, 0), (220, 240), (0, 0.5))], oid=f"{p}Left"),
            obj(f"{p}Right", [rect((-130, 0), (220, 240), (1, 0.5))], [
                obj(f"{p}Root", [rect((0, 0), (200, 200)), image([0, 0, 0, 0]),
                                 {"type": "KVTLongPressButton", "targetGraphic": f"{p}Root"}], [
                    obj(f"{p}Height", [fill()], oid=f"{p}Height"),
                    widget,
                ], oid=f"{p}Root"),
            ], oid=f"{p}Right"),
        ], oid=f"{p}Group"),
    ])]}


def playfield_button():
    return root("KVTWeeklyEventsPlayfieldButton", {
        "type": "KVTWeeklyEventsPlayfieldButtonController",
        "layoutPrefabs": [OUT + "KVTWeeklyEventsPlayfieldButtonLandscape",
                          OUT + "KVTWeeklyEventsPlayfieldButtonPortrait"]})


SCENE = "sagamap/templates/"
# Draw order: background, path, nodes, padlocks, cards, blocker, marker.
ORDER = {"background": -10, "path": 0, "trail": 1, "node": 10, "padlock": 11, "card": 0,
         "blocker": 20, "marker": 30}
PATH_WIDTH = 0.28


def sprite(texture, size, order, color=WHITE):
    return {"type": "SpriteRenderer", "texture": SPRITES + texture, "size": list(size),
            "sortingOrder": ORDER[order], "color": color}


def scene(name, components, children=(), position=(0, 0, 0)):
    o = obj(name, components, children)
    if any(position):
        o["position"] = list(position)
    return {"objects": [o]}


def scene_templates():
    line = {"type": "LineRenderer", "width": PATH_WIDTH, "sortingOrder": ORDER["path"]}
    return {
        "KVTSagaMapBackground": scene("Background", [sprite("sagamap_background.png", (40, 40),
                                                            "background")], position=(0, 0, 5)),
        "KVTSagaMapPath": scene("PathRoot", [], [
            obj("Path", [dict(line)]),
            obj("PathFilling", [dict(line, maskInteraction=2)]),
            obj("PathFillingFilled", [dict(line, maskInteraction=1)]),
            obj("PathFillMask", [{"type": "SpriteMask"}], active=False),
            obj("PathFillTrail", [{"type": "TrailRenderer", "width": PATH_WIDTH * 1.6, "time": 0.3,
                                   "emitting": False, "sortingOrder": ORDER["trail"]}]),
        ]),
        # The node takes taps on its collider; the scene view makes its
        # buttons' parts.
        "KVTSagaMapNode": scene("Node", [{"type": "BoxCollider2D", "size": [1.1, 1.1]}]),
        "KVTSagaMapDecorationCard": scene("DecorationCardFront", [
            sprite("sagamap_card_back.png", (0.9, 1.2), "card", [0.95, 0.6, 0.85, 1])]),
        "KVTSagaMapMarker": scene("LevelMarker", [sprite("sagamap_marker.png", (0.8, 1.0), "marker")]),
        "KVTSagaMapBlocker": scene("LevelBlocker", [sprite("sagamap_blocker.png", (1.8, 0.9),
                                                           "blocker")]),
    }


def write(assets, name, content, folder=OUT):
    path = os.path.join(assets, folder, name + ".json")
    with open(path, "w") as f:
        json.dump(content, f, indent=1)
        f.write("\n")


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets")
    os.makedirs(os.path.join(assets, OUT), exist_ok=True)
    os.makedirs(os.path.join(assets, SCENE), exist_ok=True)
    for name, content in scene_templates().items():
        write(assets, name, content, SCENE)
    write(assets, "KVTSagaMapScreen", map_screen())
    write(assets, "KVTSagaMapScreenPortrait", map_layout("Portrait", PORTRAIT, 300, 200))
    write(assets, "KVTSagaMapScreenLandscape", map_layout("Landscape", LANDSCAPE, 220, 160))
    earned = badge_widget("Earned", 600, hidden=True)
    write(assets, "KVTSagaMapEarnedBadgeWidget", {"objects": [earned]})
    write(assets, "KVTWeeklyEventsBadges", badges_screen())
    write(assets, "KVTWeeklyEventsBadgesPage", badges_layout())
    write(assets, "KVTWeeklyEventsBadgeTile", badge_tile("KVTWeeklyEventsBadgeTile", "Seen", DARK))
    write(assets, "KVTWeeklyEventsBadgeNewTile",
          badge_tile("KVTWeeklyEventsBadgeNewTile", "New", GOLD))
    write(assets, "KVTWeeklyEventsPlayfieldButton", playfield_button())
    write(assets, "KVTWeeklyEventsPlayfieldButtonPortrait", button_layout("Portrait", PORTRAIT, 180))
    write(assets, "KVTWeeklyEventsPlayfieldButtonLandscape", button_layout("Landscape", LANDSCAPE, 0))


if __name__ == "__main__":
    main()
