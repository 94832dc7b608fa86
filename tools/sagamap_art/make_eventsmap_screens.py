#!/usr/bin/env python3
"""Writes the events map screen's templates under assets/eventsmap/screens:
the screen (its controller and the scroll area's mask) and its portrait and
landscape layouts (header with the event's name, time left and the
player's level bar; footer with play (its gleam material, no-ads sprite
swap, challenge border, rewarded-video icon and no-ads countdown), home,
settings, goals and rewards), the play button's sprite bank and its gleam
material. Built from the weekly map screen's template pieces. Deterministic;
run it after changing the numbers here; the written files are what ships."""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from make_sagamap_screens import (DARK, FADE, GOLD, GREEN, LANDSCAPE, PORTRAIT, SUBHEADER,  # noqa: E402
                                  WHITE, fill, icon_button, image, label, obj, rect, write)

OUT = "eventsmap/screens/"
SPRITES = "eventsmap/test/sprites/"
HEADER = [0.2, 0.45, 0.62, 1]
BANK = OUT + "KVTEventsHubSagaMapPlayButtonImages"
GLEAM = OUT + "KVTEventsHubSagaMapPlayButtonGleam.material"
LAYOUTS = {"Portrait": (PORTRAIT, 300, 240, 1.0), "Landscape": (LANDSCAPE, 220, 170, 0.8)}


def play_button(p, footer, scale):
    size = (380 * scale, footer * 0.62)
    return [
        obj(f"{p}Play", [rect((40, 0), size),
                         {"type": "Image", "color": WHITE, "texture": SPRITES + "eventsmap_play_green",
                          "material": GLEAM},
                         {"type": "KVTLongPressButton", "targetGraphic": f"{p}Play"},
                         {"type": "KVTHotSwapImage", "bank": BANK, "targetImage": f"{p}Play"}], [
            label(f"{p}PlayLabel", fill(), 46 * scale, "PLAY"),
        ], oid=f"{p}Play"),
        obj(f"{p}ChallengeBorder", [rect((40, 0), (size[0] + 20, size[1] + 20)), image(GOLD)],
            oid=f"{p}Border", active=False),
        obj(f"{p}RewardedVideoIcon", [rect((40 + size[0] / 2 - 20, size[1] / 2 - 10), (60, 60)),
                                      image(GOLD)], oid=f"{p}AdIcon", active=False),
        obj(f"{p}NoAds", [rect((40, size[1] / 2 + 30), (200, 50)), image(DARK),
                          {"type": "KVTDailyStreakNoAdsTimer", "noAdsTimerText": f"{p}NoAdsTime"}],
            [label(f"{p}NoAdsTime", fill(), 28)], oid=f"{p}NoAds", active=False),
    ]


def layout(p):
    layout_type, header, footer, scale = LAYOUTS[p]
    row = header / 2
    elements = {
        "type": "KVTEventsHubSagaMapScreenElements", "layoutType": layout_type,
        "presentationTarget": f"{p}Panel", "isCovering": True, "present": FADE, "dismiss": FADE,
        "scrollArea": f"{p}ScrollArea", "headerBackgroundRect": f"{p}HeaderBg",
        "headerContentRects": [f"{p}TitleRow", f"{p}ProgressRow"],
        "footerBackgroundRect": f"{p}FooterBg", "footerContentRect": f"{p}FooterContent",
        "rewardsButtonRect": f"{p}Rewards", "sagaMapNameText": f"{p}Name",
        "textCountdownTimer": f"{p}TimeLeft", "playButtonLabel": f"{p}PlayLabel",
        "progressionTitleText": f"{p}PlayerTitle", "progressionLevelText": f"{p}PlayerLevel",
        "progressionXPText": f"{p}PlayerXP", "progressionFill": f"{p}XPFill",
        "headerImage": f"{p}HeaderBg", "subheaderImage": f"{p}ProgressRow",
        "footerImage": f"{p}FooterBg", "homeButtonImage": f"{p}Home",
        "progressionBarImage": f"{p}XPFill", "playButtonImage": f"{p}Play",
        "dividerImages": [f"{p}Divider"], "settingsButton": f"{p}Settings", "goalsButton": f"{p}Goals",
        "rewardsButton": f"{p}Rewards", "buttonHome": f"{p}Home", "buttonPlay": f"{p}Play",
        "playButtonSwapImage": f"{p}Play", "noAdsTimer": f"{p}NoAds",
        "buttonPlayChallengeBorder": f"{p}Border", "buttonPlayAD": f"{p}AdIcon",
        "dailyStreakNoAds": f"{p}NoAds"}
    if p == "Landscape":
        elements["headerLandscapeBottomImage"] = f"{p}HeaderBottom"
    top = dict(anchor=(0, 1), anchor_max=(1, 1), pivot=(0.5, 1))
    bottom = dict(anchor=(0, 0), anchor_max=(1, 0), pivot=(0.5, 0))
    small = (120 * scale, 120 * scale)
    icon = 84 * scale
    header_bg = [rect((0, 0), (0, header), **top), image(HEADER)]
    header_children = []
    if p == "Landscape":
        header_children.append(obj(f"{p}HeaderBottom", [rect((0, 0), (0, 8), (0, 0), (1, 0), (0.5, 0)),
                                                       image(HEADER)], oid=f"{p}HeaderBottom"))
    play = play_button(p, footer, scale)
    xp = [obj(f"{p}XPFill", [fill(), {"type": "Image", "color": GREEN, "imageType": 2,
                                      "fillMethod": 0, "fillAmount": 0}], oid=f"{p}XPFill"),
          label(f"{p}PlayerXP", fill(), 24 * scale)]
    return {"objects": [obj(f"KVTEventsHubSagaMapScreen{p}", [fill(), elements], [
        obj(f"{p}Panel", [fill()], [
            # Between footer and header as designed: the screens that apply no
            # safe-area insets keep it so, and the map is cut to it.
            obj(f"{p}ScrollArea", [rect((0, (footer - header) / 2), (0, -(footer + header)),
                                        (0, 0), (1, 1))], oid=f"{p}ScrollArea"),
            obj(f"{p}Header", header_bg, header_children, oid=f"{p}HeaderBg"),
            obj(f"{p}TitleRow", [rect((0, 0), (0, row), **top)], [
                label(f"{p}Name", rect((0, 0), (0, 0), (0.05, 0.3), (0.65, 1)), 50 * scale),
                label(f"{p}TimeLeft", rect((0, 0), (0, 0), (0.65, 0.3), (0.95, 1)), 34 * scale),
                obj(f"{p}Divider", [rect((0, 0), (0, 4), (0.05, 0.1), (0.95, 0.1)), image(GOLD)],
                    oid=f"{p}Divider"),
            ], oid=f"{p}TitleRow"),
            obj(f"{p}ProgressRow", [rect((0, -row), (0, row), **top), image(SUBHEADER)], [
                label(f"{p}PlayerTitle", rect((0, 0), (0, 0), (0.05, 0.5), (0.6, 1)), 30 * scale),
                label(f"{p}PlayerLevel", rect((0, 0), (0, 0), (0.6, 0.5), (0.95, 1)), 30 * scale),
                obj(f"{p}XPTrack", [rect((0, 0), (0, 0), (0.05, 0.12), (0.95, 0.42)), image(DARK)], xp),
            ], oid=f"{p}ProgressRow"),
            obj(f"{p}Footer", [rect((0, 0), (0, footer), **bottom), image(HEADER)], oid=f"{p}FooterBg"),
            obj(f"{p}FooterContent", [rect((0, 0), (0, footer), **bottom)], [
                icon_button(f"{p}Home", rect((110 * scale, 0), small, (0, 0.5)), SUBHEADER,
                            SPRITES + "eventsmap_icon_home", icon),
                icon_button(f"{p}Settings", rect((250 * scale, 0), small, (0, 0.5)), SUBHEADER,
                            SPRITES + "eventsmap_icon_settings", icon),
                *play,
                icon_button(f"{p}Goals", rect((-250 * scale, 0), small, (1, 0.5)), SUBHEADER,
                            SPRITES + "eventsmap_icon_goals", icon),
                # Far enough in from the edge for the badge on its corner.
                icon_button(f"{p}Rewards", rect((-110 * scale, 0), small, (1, 0.5)), SUBHEADER,
                            SPRITES + "eventsmap_icon_rewards", icon),
            ], oid=f"{p}FooterContent"),
        ], oid=f"{p}Panel"),
    ])]}


def screen():
    controller = {"type": "KVTTravelEventsHubSagaMapScreenController", "scrollAreaMask": "MapMask",
                  "layoutPrefabs": [OUT + "KVTEventsHubSagaMapScreenLandscape",
                                    OUT + "KVTEventsHubSagaMapScreenPortrait"]}
    return {"objects": [obj("KVTEventsHubSagaMapScreen", [fill(), controller], [
        obj("ScrollAreaMask", [rect((0, 0), (100, 100))], oid="MapMask"),
    ], active=False)]}


def bank():
    """The play button's pictures by ButtonImages: none, then green, yellow
    and blue for phones, then for tablets."""
    colours = ["green", "yellow", "blue"]
    items = [None] + [SPRITES + f"eventsmap_play_{c}" for c in colours] * 2
    return {"bank": "KVTButtonImagesBank", "items": items}


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets")
    os.makedirs(os.path.join(assets, OUT), exist_ok=True)
    write(assets, "KVTEventsHubSagaMapScreen", screen(), OUT)
    for p in LAYOUTS:
        write(assets, f"KVTEventsHubSagaMapScreen{p}", layout(p), OUT)
    write(assets, "KVTEventsHubSagaMapPlayButtonImages", bank(), OUT)
    with open(os.path.join(assets, GLEAM), "w") as f:
        f.write('{"shader": "UI/Gleam", "blend": "alpha", "floats": {"_GleamSpeed": 0}}\n')


if __name__ == "__main__":
    main()
