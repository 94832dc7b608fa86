#!/usr/bin/env python3
"""Writes the crown race's templates under assets/crownrace: the results
banner's content (online and offline, three stands around the player with
the crown that flies onto the player's stand) and the end popups (the won
trophy on the player's avatar, or the final standings as a row of avatars)
the race's card on the goals screen with its four states, and the start
popup. Every stand carries its
animator with the states its views play; one-shot states move on when their
clip is over, idles loop. Run it after changing the layout numbers here; the
written JSON is what ships."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "template_kit"))
import template_kit as kit  # noqa: E402
from template_kit import (ANY, DARK, GOLD, K, USER, WHITE, animator, fill, obj, rect,  # noqa: E402
                          scale_track, state, write_templates)

PANEL = [0.11, 0.16, 0.33, 0.96]
SILVER = [0.85, 0.88, 0.93, 1]
BRONZE = [0.84, 0.56, 0.33, 1]
PLATE = [0.2, 0.25, 0.4, 1]
CLEAR = [0, 0, 0, 0]
ART = "crownrace/art/"


def image(color=WHITE, sprite=None):
    """An image, with one of the race's pictures when named."""
    return kit.image(color, ART + sprite if sprite else None)


def label(oid, pos, size, font, color=WHITE, text="", anchor=(0.5, 0.5)):
    """A centred text whose object carries its id as its name."""
    return kit.label(oid, pos, size, font, color, text, anchor, name=oid or "Label")


# The stand animator's names, as the views read them from the template.
HOP_START, HOP, REBOUND, HOP_END = "Hop Start", "Hop", "Rebound", "Hop End"
STANDALONE, LAST_HOP = "IsStandaloneStart", "IsLastHop"
LAUNCH_LEN, HOP_REBOUND_LEN, SPEED = 0.25, 0.8, 1.0


def stand_states():
    """The stand: the launch crouches the banner, the hop stretches it, the
    rebound or the last hop's end settles it; a crown landing pops the crown
    count and the race's end lifts the whole stand."""
    hold = lambda path: scale_track(path, [(0, 1), (0.1, 1)])
    # Every state but the crown's keeps the count at its size, so a crown
    # landing cut short by a hop leaves no grown count behind.
    count = hold("Count")
    return [
        state("Idle", 2.0, [scale_track("Banner", [(0, 1), (1, 1.02), (2, 1)]), count], loop=True),
        state("Crown", 0.3, [scale_track("Count", [(0, 1), (0.12, 1.3), (0.3, 1)])], to="Idle"),
        state("End", 0.8, [scale_track("", [(0, 1), (0.35, 1.15), (0.8, 1)]), count], to="Idle"),
        state(HOP_START, LAUNCH_LEN, [scale_track("Banner", [(0, 1), (LAUNCH_LEN, 0.92)]), count],
              transitions=[{"to": "Idle", "exitTime": 1,
                            "conditions": [{"parameter": STANDALONE, "kind": "IsTrue"}]},
                           {"to": HOP, "exitTime": 1,
                            "conditions": [{"parameter": STANDALONE, "kind": "IsFalse"}]}]),
        state(HOP, 0.5, [scale_track("Banner", [(0, 0.92), (0.25, 1.06), (0.5, 1)]), count],
              transitions=[{"to": HOP_END, "exitTime": 1,
                            "conditions": [{"parameter": LAST_HOP, "kind": "IsTrue"}]},
                           {"to": REBOUND, "exitTime": 1,
                            "conditions": [{"parameter": LAST_HOP, "kind": "IsFalse"}]}]),
        state(REBOUND, HOP_REBOUND_LEN - 0.5, [scale_track("Banner", [(0, 1), (0.15, 1.03),
                                                                      (0.3, 1)]), count],
              to="Idle"),
        state(HOP_END, 0.4, [scale_track("Banner", [(0, 1), (0.2, 1.05), (0.4, 1)]), count],
              to="Idle"),
    ]


def base_states():
    """The stand's second layer: the podium bumps when an avatar lands on it."""
    return [state("Rest", 0.1, [scale_track("", [(0, 1), (0.1, 1)])], loop=True),
            state("Podium Update", 0.3, [scale_track("", [(0, 1), (0.1, 1.08), (0.3, 1)])],
                  to="Rest")]


def stand(prefix, pos, anchor=(0.5, 0.5)):
    """One stand: pennant with the rank, the avatar, the name plate and the
    crown count."""
    p = lambda name: f"{prefix}{name}"
    children = [
        obj("Base", [rect((0, -150), (210, 26)), image(PLATE),
                     *animator(p("Base"), "Rest", base_states())], oid=p("Base")),
        obj("BannerBorder", [rect((0, 30), (170, 248)), image(WHITE, "crownrace_border_first")],
            oid=p("BannerBorder"), active=False),
        obj("Banner", [rect((0, 30), (150, 225)), image(WHITE, "crownrace_banner_npc")],
            [label(p("Rank"), (0, 78), (140, 44), 32, DARK)], oid=p("Banner")),
        obj("CrownBorder", [rect((0, 10), (128, 128)), image(USER)], oid=p("CrownBorder"),
            active=False),
        obj("AvatarParent", [rect((0, 10), (112, 112))],
            [obj("Participant", [rect((0, 0), (112, 112)), image(WHITE, "crownrace_avatar"),
                                 {"type": "TBXPodiumCompetitionParticipantView",
                                  "avatar": p("Participant")},
                                 {"type": "KVTButton"}], oid=p("Participant"))],
            oid=p("AvatarParent")),
        obj("PlateBackgroundHuman", [rect((0, -92), (222, 54)), image(USER)],
            [label(p("HumanName"), (0, 0), (200, 40), 22, DARK)], oid=p("PlateBackground"),
            active=False),
        obj("Plate", [rect((0, -92), (210, 44)), image(PLATE)],
            [label(p("Name"), (0, 0), (200, 40), 22, WHITE)], oid=p("Plate")),
        obj("PlateBorderHuman", [rect((0, -70), (222, 6)), image(WHITE)], oid=p("PlateBorder"),
            active=False),
        obj("Count", [rect((0, -128), (170, 34))],
            [obj("CrownIcon", [rect((-58, 0), (34, 30)), image(WHITE, "crownrace_crown")]),
             label(p("Count"), (14, 0), (120, 34), 26, GOLD)], oid=p("CountRoot")),
    ]
    comps = [rect(pos, (230, 330), anchor),
             *animator(p("Stand"), "Idle", stand_states(), (STANDALONE, LAST_HOP),
                       {"StartLaunchLength": LAUNCH_LEN, "HopPlusReboundLength": HOP_REBOUND_LEN,
                        "HopSpeed": SPEED}),
             {"type": "TBXPodiumCompetitionStandView",
              "rankLabel": p("Rank"), "avatarParent": p("AvatarParent"),
              "collectionCount": p("Count"), "nameplateDefaultLabel": p("Name"),
              "nameplateHumanLabel": p("HumanName"), "participantView": p("Participant"),
              "imgBanner": p("Banner"), "imgNameplate": p("Plate"),
              "crownBorderHuman": p("CrownBorder"), "nameplateBorderHuman": p("PlateBorder"),
              "nameplateBackgroundHuman": p("PlateBackground"),
              "bannerBorderHuman": p("BannerBorder"),
              "sprBannerFirst": ART + "crownrace_banner_first",
              "sprBannerSecond": ART + "crownrace_banner_second",
              "sprBannerThird": ART + "crownrace_banner_third",
              "sprBannerPlayer": ART + "crownrace_banner_player",
              "sprBannerNPC": ART + "crownrace_banner_npc",
              "sprBannerBorderFirst": ART + "crownrace_border_first",
              "sprBannerBorderSecond": ART + "crownrace_border_second",
              "sprBannerBorderThird": ART + "crownrace_border_third",
              "colorNameplateFirst": [0.62, 0.45, 0.08, 1], "colorNameplateSecond": [0.45, 0.48, 0.55, 1],
              "colorNameplateThird": [0.5, 0.3, 0.15, 1], "colorNameplateDefault": PLATE,
              "colorNameTextFirst": [1, 0.95, 0.75, 1], "colorNameTextSecond": WHITE,
              "colorNameTextThird": [1, 0.9, 0.8, 1], "colorNameTextDefault": WHITE,
              "animationController": {
                  "mecanim": p("Stand"), "layerOneMecanim": p("Base"),
                  "standCrownStateName": "Crown", "standEndStateName": "End",
                  "idleStateName": "Idle",
                  "participantHop_IsStandaloneStartParamName": STANDALONE,
                  "participantHopStateName_Start": HOP_START,
                  "participantHopStateName_Hop": HOP,
                  "participantHop_IsLastHopParamName": LAST_HOP,
                  "participantHopStateName_Rebound": REBOUND,
                  "participantHopStateName_End": HOP_END,
                  "participantPodiumUpdateStateName": "Podium Update",
                  "participantPodiumHopSpeedMultiplierParamName": "HopSpeed",
                  "participantPodiumHopStartLaunchClipLengthParamName": "StartLaunchLength",
                  "participantPodiumHopHopPlusReboundClipLengthParamName": "HopPlusReboundLength"},
              "btnAvatar": p("Participant")}]
    return obj(f"Stand{prefix}", comps, children, oid=f"{prefix}Stand")


def banner_content(offline):
    """Three stands side by side, best rank on the left, and the crown
    template hidden under the content."""
    name = "Offline" if offline else "Online"
    stands = [stand(f"s{i}", (-260 + 260 * i, -10)) for i in range(3)]
    crown = obj("Crown", [rect((0, 0), (60, 52)), image(WHITE, "crownrace_crown")],
                oid="crownItem", active=False)
    title = label(None, (0, 200), (700, 50), 32, GOLD, "")
    content = obj("Content", [fill(), {"type": "TBXPodiumCompetitionResultsBanner",
                                       "contentContainer": "container",
                                       "isOfflineDisplay": offline,
                                       "podiumWidgets": ["s0Stand", "s1Stand", "s2Stand"],
                                       "crownItem": "crownItem"}],
                  [obj("Container", [fill()], [title, *stands], oid="container"), crown],
                  oid="content")
    element = obj(f"TBXPodiumCompetitionResultsBanner{name}",
                  [rect((0, 0), (900, 460)), image(PANEL),
                   {"type": "TBXDynamicEventResultsBannerElement", "layoutType": ANY,
                    "presentationTarget": "bannerPanel", "isRelaxedMode": False,
                    "button": "bannerPanel", "contentView": "content"},
                   {"type": "KVTButton"}], [content], oid="bannerPanel")
    return {"objects": [element]}


def banner_controller(offline):
    name = "Offline" if offline else "Online"
    comps = [fill(), {"type": "TBXDynamicEventResultsBannerController",
                      "layoutPrefabs": [f"crownrace/TBXPodiumCompetitionResultsBanner{name}"]}]
    return {"objects": [obj(f"TBXPodiumCompetitionResultsBanner{name}Controller", comps)]}


def button(oid, pos, size, color, text):
    return obj(oid, [rect(pos, size), image(color), {"type": "KVTButton"}],
               [label(None, (0, 0), (size[0] - 20, size[1] - 10), 34, WHITE, text)], oid=oid)


def popup_controller(kind):
    comps = [fill(), {"type": f"TBXPodiumCompetitionEnd{kind}Controller",
                      "layoutPrefabs": [f"crownrace/TBXPodiumCompetitionEnd{kind}Element"],
                      "bgDim": "endDim"}]
    dim = obj("Dimmer", [fill(), image(CLEAR), {"type": "KVTBackgroundDimmer"}], oid="endDim")
    return {"objects": [obj(f"CTCEnd{kind}Popup", comps, [dim], active=False)]}


def win_element():
    """The player's avatar on the trophy's banner, the crown and frame over
    it, and how long the trophy lasts."""
    avatar = obj("AvatarBanner", [rect((0, 60), (300, 380)), image(WHITE, "crownrace_banner_first")],
                 [obj("Avatar", [rect((0, 30), (200, 200)), image(WHITE, "crownrace_avatar")],
                      oid="winAvatar"),
                  obj("Trophy", [rect((0, 30), (260, 260)),
                                 {"type": "TBXDynamicEventAvatarRewardElement",
                                  "crownImage": "winCrown", "frameImage": "winFrame"}],
                      [obj("Frame", [rect((0, 0), (250, 250)), image(WHITE)], oid="winFrame"),
                       obj("Crown", [rect((0, 120), (120, 100)), image(WHITE)], oid="winCrown")],
                      oid="winTrophy")], oid="winBanner")
    children = [label(None, (0, 330), (700, 70), 52, GOLD, "You won a crown!"), avatar,
                label("winBody", (0, -200), (720, 120), 32, WHITE),
                button("winButton", (0, -330), (420, 100), [0.2, 0.62, 0.3, 1], "Collect")]
    comps = [rect((0, 0), (820, 820)), image(PANEL),
             {"type": "TBXPodiumCompetitionEndWinElement", "layoutType": ANY,
              "presentationTarget": "winPanel", "bodyLabel": "winBody", "button": "winButton",
              "avatarRewardContainer": "winTrophy", "avatarBackgroundBanner": "winBanner",
              "avatarIcon": "winAvatar"}]
    return {"objects": [obj("TBXPodiumCompetitionEndWinElement", comps, children, oid="winPanel")]}


def loss_element():
    """The fifteen final places, five to a row, best first, and when the
    next race starts."""
    icons, places = [], []
    for i in range(15):
        row, col = divmod(i, 5)
        x, y = -260 + 130 * col, 190 - 150 * row
        ring = GOLD if i == 0 else SILVER if i == 1 else BRONZE if i == 2 else PLATE
        places.append(obj(f"Place{i + 1}", [rect((x, y), (112, 112)), image(ring)],
                          [obj("Avatar", [rect((0, 0), (96, 96)), image(WHITE, "crownrace_avatar")],
                               oid=f"lossIcon{i}"),
                           label(None, (0, -66), (100, 30), 20, WHITE, str(i + 1))]))
        icons.append(f"lossIcon{i}")
    children = [label(None, (0, 340), (700, 70), 52, GOLD, "The race is over"), *places,
                label("lossBody", (0, -240), (720, 110), 30, WHITE),
                button("lossButton", (0, -350), (420, 100), [0.2, 0.42, 0.85, 1], "OK")]
    comps = [rect((0, 0), (820, 860)), image(PANEL),
             {"type": "TBXPodiumCompetitionEndLossElement", "layoutType": ANY,
              "presentationTarget": "lossPanel", "bodyLabel": "lossBody", "button": "lossButton",
              "placementAvatarIcons": icons}]
    return {"objects": [obj("TBXPodiumCompetitionEndLossElement", comps, children, oid="lossPanel")]}


GEMS = ("bronze", "silver", "gold", "platinum", "diamond", "grandmaster")
LEAGUES_ART = "leagues/art/"


def leagues_badge(prefix, pos, size):
    """A leagues tier badge: one base and one laurel per gem category, the
    centre prize, the final category's prize and crowns, and the sparkles."""
    p = lambda name: f"{prefix}{name}"
    stretch = lambda lo, hi: {"type": "RectTransform", "anchorMin": list(lo), "anchorMax": list(hi),
                              "anchoredPosition": [0, 0], "sizeDelta": [0, 0]}
    picture = lambda texture=None: {"type": "Image", "color": WHITE, "preserveAspect": True,
                                    **({"texture": LEAGUES_ART + texture} if texture else {})}
    laurels = [obj(f"Laurel{g}", [stretch((-0.25, -0.2), (1.25, 1.15)),
                                  {"type": "TBXLeaguesBadgeLaurel", "decorationPrize": p(f"lp{i}"),
                                   "decorationDefault": p(f"ld{i}")}],
                   [obj("Default", [stretch((0, 0), (1, 1)), picture("leagues_laurel")],
                        oid=p(f"ld{i}")),
                    obj("Prize", [stretch((0.4, 0), (0.6, 0.16)), picture()], oid=p(f"lp{i}"),
                        active=False)], oid=p(f"laurel{i}"), active=False)
               for i, g in enumerate(GEMS)]
    bases = [obj(f"Base{g}", [stretch((0, 0), (1, 1)), picture(f"leagues_badge_{g}")],
                 oid=p(f"base{i}"), active=False) for i, g in enumerate(GEMS)]
    crowns = [obj(f"Crown{i}", [stretch((0.22, 0.8), (0.78, 1.12)),
                                picture("leagues_crown_2" if i == 2 else "leagues_crown_1")],
                  oid=p(f"crown{i}"), active=False) for i in range(3)]
    children = [*laurels, *bases,
                obj("Prize", [stretch((0.22, 0.3), (0.78, 0.7)), picture("leagues_prize_i")],
                    oid=p("prize")),
                obj("FinalPrize", [stretch((0.22, 0.3), (0.78, 0.7)), picture("leagues_prize_iii")],
                    oid=p("finalPrize"), active=False),
                *crowns, obj("Sparkles", [stretch((0, 0), (1, 1))], oid=p("sparkles"), active=False)]
    comps = [rect(pos, size),
             {"type": "TBXLeaguesBadge", "leagueTierBadgeBases": [p(f"base{i}") for i in range(6)],
              "leagueTierBadgeLaurels": [p(f"laurel{i}") for i in range(6)],
              "leagueTierBadgePrize": p("prize"), "finalGemBadgePrize": p("finalPrize"),
              "finalGemCrownContainers": [p(f"crown{i}") for i in range(3)],
              "sparkles": p("sparkles")}]
    return obj("TierBadge", comps, children, oid=p("badge"))


def goals_card():
    """The card: the race's name, then what its state shows: the time left
    and the placement, the finished note, the start countdown, or the
    leagues tier it needs."""
    active = obj("Active", [fill()],
                 [label("cardTimer", (170, 30), (300, 50), 30, GOLD),
                  label("cardPlacement", (170, -30), (300, 50), 28, WHITE)], oid="cardActive")
    finished = obj("Finished", [fill()],
                   [label(None, (170, 0), (300, 60), 30, WHITE, "Race finished")],
                   oid="cardFinished")
    upcoming = obj("Upcoming", [fill()],
                   [label(None, (170, 30), (300, 44), 26, WHITE, "Next race in"),
                    label("cardUpcomingTimer", (170, -25), (300, 50), 30, GOLD)],
                   oid="cardUpcoming")
    locked = obj("Locked", [fill()],
                 [label(None, (170, 30), (300, 44), 26, WHITE, "Unlocks in league"),
                  label("cardLockedName", (170, -25), (300, 50), 30, GOLD),
                  leagues_badge("cardBadge", (360, 0), (110, 110))], oid="cardLocked")
    children = [obj("Icon", [rect((-300, 0), (120, 104)), image(WHITE, "crownrace_crown")]),
                label(None, (-90, 0), (240, 60), 36, WHITE, "Crown Race"),
                active, finished, upcoming, locked]
    comps = [rect((0, 0), (840, 200)), image(PANEL), {"type": "KVTTMPButton"},
             {"type": "TBXDynamicEventPodiumEventUICard", "timerLabel": "cardTimer",
              "placementLabel": "cardPlacement", "button": "podiumCard",
              "activeStateObjects": ["cardActive"], "finishedStateObjects": ["cardFinished"],
              "upcomingStateObjects": ["cardUpcoming"], "upcomingTimerLabel": "cardUpcomingTimer",
              "lockedStateObjects": ["cardLocked"], "lockedLeagueName": "cardLockedName",
              "lockedLeagueBadge": "cardBadgebadge"}]
    return {"objects": [obj("TBXDynamicEventPodiumEventUICard", comps, children, oid="podiumCard")]}


def start_popup():
    """The race's announcement: its name, the time left, let's go, try later
    and the row that stops showing races."""
    tmp = lambda oid, pos, size, color, text: obj(
        oid, [rect(pos, size), image(color), {"type": "KVTTMPButton", "label": f"{oid}Label"}],
        [label(f"{oid}Label", (0, 0), (size[0] - 20, size[1] - 10), 34, WHITE, text)], oid=oid)
    children = [obj("Icon", [rect((0, 250), (200, 176)), image(WHITE, "crownrace_crown")]),
                label(None, (0, 120), (700, 70), 52, GOLD, "The Crown Race is on!"),
                label(None, (0, 40), (720, 80), 28, WHITE,
                      "Win games to collect crowns and climb the stands."),
                label("startTimeLeft", (0, -40), (600, 50), 30, GOLD),
                tmp("startLetsGo", (0, -140), (420, 100), [0.2, 0.62, 0.3, 1], "Let's go"),
                tmp("startTryLater", (0, -260), (420, 90), [0.3, 0.34, 0.5, 1], "Try later"),
                obj("Suppression", [rect((0, -360), (600, 60))],
                    [obj("Box", [rect((-250, 0), (50, 50)), image(WHITE), {"type": "KVTButton"}],
                         [obj("Check", [rect((0, 0), (34, 34)), image([0.2, 0.62, 0.3, 1])],
                              oid="startCheck")], oid="startCheckButton"),
                     label(None, (40, 0), (500, 50), 24, WHITE, "Keep showing crown races")],
                    oid="startSuppression")]
    comps = [rect((0, 0), (820, 900)), image(PANEL),
             {"type": "TBXPodiumCompetitionStartElement", "layoutType": ANY,
              "presentationTarget": "startPanel", "timeLeftText": "startTimeLeft",
              "eventSuppressionContainer": "startSuppression",
              "eventSuppressionCheckmark": "startCheck",
              "eventSuppressionButton": "startCheckButton", "tryLaterButton": "startTryLater",
              "letsGoButton": "startLetsGo"}]
    return {"objects": [obj("TBXPodiumCompetitionStartElement", comps, children, oid="startPanel")]}


def start_controller():
    comps = [fill(), {"type": "TBXPodiumCompetitionStartController",
                      "layoutPrefabs": ["crownrace/TBXPodiumCompetitionStartElement"],
                      "bgDim": "startDim"}]
    dim = obj("Dimmer", [fill(), image(CLEAR), {"type": "KVTBackgroundDimmer"}], oid="startDim")
    return {"objects": [obj("CTCStartPopup", comps, [dim], active=False)]}


SCREEN_STANDS = 15
STAND_ROW, STAND_COLUMN = 360, 270


def screen_stand_position(i):
    """Best three on the first row (first in the middle, raised), then three
    to a row in rank order, so each stand sits beside the next rank's."""
    if i < 3:
        column = (1, 0, 2)[i]
        return (STAND_COLUMN * (column - 1), -190 + (30 if i == 0 else 0))
    row, column = divmod(i - 3, 3)
    return (STAND_COLUMN * (column - 1), -190 - STAND_ROW * (row + 1))


def paged_button(oid, pos, size, color, text, icon=None):
    children = [label(f"{oid}Label", (30 if icon else 0, 0), (size[0] - 80, size[1] - 10), 30,
                      WHITE, text)]
    if icon:
        children.append(obj("Icon", [rect((-size[0] / 2 + 45, 0), (56, 48)), image(WHITE, icon)],
                            oid=f"{oid}Icon"))
    comps = [rect(pos, size), image(color), {"type": "KVTButton"},
             {"type": "TBXDynamicEventScreenPagedButtonView", "button": oid,
              "label": f"{oid}Label", **({"icon": f"{oid}Icon"} if icon else {})}]
    return obj(oid, comps, children, oid=oid)


def header(prefix, title, with_timer=True, active=True):
    """The page's header: the race's name, the time left and the info button."""
    p = lambda name: f"{prefix}{name}"
    children = [label(None, (0, 40), (640, 60), 44, GOLD, title)]
    fields = {"type": "TBXPodiumCompetitionScreenHeaderView", "layoutType": ANY}
    if with_timer:
        children.append(obj("Timer", [rect((0, -25), (500, 50))],
                            [obj("Clock", [rect((-110, 0), (40, 40)), image(GOLD)]),
                             label(p("TimerLabel"), (20, 0), (200, 46), 30, WHITE)],
                            oid=p("Timer")))
        children.append(obj("Info", [rect((300, 20), (70, 70)), image(USER), {"type": "KVTButton"}],
                            [label(None, (0, 0), (60, 60), 40, WHITE, "i")], oid=p("Info")))
        fields.update({"infoButton": p("Info"), "timerContainer": p("Timer"),
                       "timerLabel": p("TimerLabel")})
    comps = [rect((0, -85), (0, 170), (0, 1), (1, 1)), image(PANEL), fields]
    return obj(f"Header{prefix}", comps, children, oid=p("Header"), active=active)


def end_clip():
    """The race-end animation: the finish banner pops in over the stands."""
    pop = [[0, 0], [0.45, 1.2], [0.7, 0.95], [0.9, 1]]
    return {"name": "RaceEnd", "length": 1.6,
            "tracks": [{"path": "EndBanner", "property": "LocalScale",
                        "curves": [pop, pop, [[0, 1]]]}]}


def main_page():
    """The stands in a vertical scroll list under the header, and the end
    banner the race-end clip brings in."""
    stands = [stand(f"p{i}", screen_stand_position(i), (0.5, 1)) for i in range(SCREEN_STANDS)]
    content = obj("Content", [rect((0, 0), (0, 1800 / K), (0, 1), (1, 1), (0.5, 1))], stands,
                  oid="screenContent")
    scroll = obj("Scroll", [rect((0, -85), (0, -170), (0, 0), (1, 1)), image([0, 0, 0, 0.01]),
                            {"type": "RectMask"},
                            {"type": "ScrollRect", "content": "screenContent",
                             "horizontal": False, "vertical": True, "movementType": 2}],
                 [content], oid="screenScroll")
    banner = obj("EndBanner", [rect((0, 240), (640, 110)), image(GOLD)],
                 [label(None, (0, 0), (600, 90), 48, DARK, "The race is over!")])
    banner["scale"] = [0, 0, 1]
    comps = [rect((0, 60), (0, -120), (0, 0), (1, 1)), {"type": "ClipAnimationComponent"},
             {"type": "TBXPodiumCompetitionScreenContentView", "layoutType": ANY,
              "headerView": "mainHeader",
              "podiumWidgets": [f"p{i}Stand" for i in range(SCREEN_STANDS)],
              "scrollRect": "screenScroll", "scrollableContentRect": "screenContent",
              "animationComponent": "screenMain", "eventEndAnimation": end_clip(),
              "scrollRectCollider": "screenScroll"}]
    return obj("MainPage", comps, [scroll, header("main", "Crown Race"), banner],
               oid="screenMain")


def chart_segment():
    """A chart cell: its point (with the placement, the trophy and the line
    back to the point before) at the height of its placement, the point
    before on its left edge, the week it was and the vertical guide."""
    moving = obj("Moving", [rect((0, 0), (0, 0), (0, 0), (1, 0.5))],
                 [obj("Solid", [rect((0, 0), (4, 0), (1, 0), (1, 1)), image([1, 1, 1, 0.35])],
                      oid="segSolid"),
                  obj("Dotted", [rect((0, 0), (4, 0), (1, 0), (1, 1)), image([1, 1, 1, 0.15])],
                      oid="segDotted", active=False),
                  obj("Line", [rect((0, 0), (100, 7), (1, 1), pivot=(1, 0.5)), image(GOLD)],
                      oid="segLine"),
                  obj("Dot", [rect((0, 0), (26, 26), (1, 1)), image(GOLD)], oid="segDot"),
                  label("segRank", (0, 38), (110, 40), 26, WHITE, anchor=(1, 1)),
                  obj("Crown", [rect((0, 95), (80, 80), (1, 1)),
                                {"type": "TBXDynamicEventAvatarRewardElement",
                                 "crownImage": "segCrownImage", "frameImage": "segFrameImage"}],
                      [obj("Frame", [rect((0, 0), (76, 76)), image(WHITE)], oid="segFrameImage"),
                       obj("CrownImage", [rect((0, 20), (60, 50)), image(WHITE)],
                           oid="segCrownImage")], oid="segCrown")],
                 oid="segMoving")
    left = obj("LeftMoving", [rect((0, 0), (0, 0), (0, 0), (0, 0.5))],
               [obj("LeftShadow", [rect((0, 38), (96, 40), (0.5, 1)), image([0, 0, 0, 0.35])],
                    oid="segLeftShadow"),
                label("segLeftRank", (0, 38), (110, 40), 24, SILVER, anchor=(0.5, 1)),
                obj("LeftDot", [rect((0, 0), (22, 22), (0.5, 1)), image(SILVER)], oid="segLeftDot")],
               oid="segLeftMoving")
    date = label("segDate", (0, 26), (220, 40), 22, SILVER, anchor=(0.5, 0))
    # The points' area leaves room for the labels above the best point and
    # for the week under the lowest.
    plot = obj("Plot", [rect((0, -35), (0, -230), (0, 0), (1, 1))], [moving, left])
    comps = [rect((0, 0), (200, 0)),
             {"type": "TBXPodiumCompetitionHistoryChartSegment", "crownContainer": "segCrown",
              "rightmostRankLabel": "segRank", "leftRankLabel": "segLeftRank",
              "leftRankLabelBackgroundShadow": "segLeftShadow", "dateLabel": "segDate",
              "chartLineSegment": "segLine", "movingElementsContainer": "segMoving",
              "dot": "segDot", "verticalLineSolid": "segSolid", "verticalLineDotted": "segDotted",
              "leftMovingElementsContainer": "segLeftMoving", "leftDot": "segLeftDot"}]
    return obj("Segment", comps, [plot, date], oid="chartSegment", active=False)


def history_chart():
    """The chart under the header: a horizontal recycling list of cells and
    the first-race note."""
    chart_list = obj("List", [fill(), image([0, 0, 0, 0.01]), {"type": "RectMask"},
                              {"type": "KVTRecyclingScrollList", "content": "chartContent",
                               "scrollDirection": 1, "padding": [30, 90]}],
                     [obj("Content", [fill()], oid="chartContent")], oid="chartList")
    ftue = obj("Ftue", [rect((0, 130), (700, 80), (0.5, 0)), image([0, 0, 0, 0.6])],
               [label(None, (0, 0), (680, 70), 26, WHITE,
                      "This chart shows how you placed in your recent races.")],
               oid="chartFtue")
    comps = [rect((0, -520), (0, 700), (0, 1), (1, 1)), image([0.09, 0.13, 0.28, 1]),
             {"type": "TBXPodiumCompetitionHistoryChartView", "scroller": "chartList",
              "chartSegmentPrefab": "chartSegment", "ftueContainer": "chartFtue",
              "scrollInputTarget": "chartList", "zeroPositionOffset": 0.2}]
    return obj("Chart", comps, [chart_list, chart_segment(), ftue], oid="historyChart")


def history_page():
    """The history: a header (the first-race one without history), the
    chart, then the statistics, one line each."""
    stats = obj("Stats", [rect((0, -470), (0, -940), (0, 0), (1, 1)),
                          {"type": "VerticalLayoutGroup", "spacing": 12,
                           "padding": [40, 40, 20, 20], "childAlignment": 1,
                           "childControlWidth": True, "childControlHeight": False,
                           "childForceExpandWidth": True, "childForceExpandHeight": False}],
                oid="historyStats")
    comps = [rect((0, 60), (0, -120), (0, 0), (1, 1)),
             {"type": "TBXPodiumCompetitionHistoryScreenContentView", "layoutType": ANY,
              "headerView": "historyHeader", "alternateHeaderView": "firstHeader",
              "historyChart": "historyChart",
              "statWidgetPrefab": "crownrace/TBXPodiumCompetitionHistoryStatLine",
              "scrollableContentRect": "historyStats"}]
    return obj("HistoryPage", comps,
               [header("history", "Your Crown Races"),
                header("first", "Your first Crown Race", with_timer=False, active=False),
                history_chart(), stats],
               oid="historyPage", active=False)


def stat_line():
    comps = [rect((0, 0), (900, 70)), image(PLATE),
             {"type": "LayoutElement", "preferredHeight": round(70 * K)},
             {"type": "TBXPodiumCompetitionHistoryStatLineView", "statName": "statName",
              "statValue": "statValue"}]
    children = [label("statName", (-180, 0), (520, 60), 28, WHITE),
                label("statValue", (300, 0), (240, 60), 28, GOLD)]
    children[0]["components"][1]["horizontalAlignment"] = 0
    children[1]["components"][1]["horizontalAlignment"] = 2
    return {"objects": [obj("TBXPodiumCompetitionHistoryStatLine", comps, children)]}


def screen_element():
    """The race screen: the two pages over a dark backdrop and the footer
    with close, back and history."""
    footer = obj("Footer", [rect((0, 60), (0, 120), (0, 0), (1, 0)), image(PANEL)],
                 [paged_button("screenClose", (330, 0), (280, 90), [0.62, 0.2, 0.2, 1], "Close"),
                  paged_button("screenBack", (-330, 0), (280, 90), [0.3, 0.34, 0.5, 1], "Back"),
                  paged_button("screenHistory", (0, 0), (320, 90), [0.2, 0.42, 0.85, 1],
                               "History", "crownrace_crown")],
                 oid="screenFooter")
    comps = [fill(), image(DARK),
             {"type": "TBXPodiumCompetitionScreenElement", "layoutType": ANY,
              "presentationTarget": "screenPanel", "footerContainer": "screenFooter",
              "closeButton": "screenClose", "backButton": "screenBack",
              "historyButton": "screenHistory", "mainView": "screenMain",
              "historyView": "historyPage"}]
    return {"objects": [obj("TBXPodiumCompetitionScreenElement", comps,
                            [main_page(), history_page(), footer], oid="screenPanel")]}


def screen_controller():
    comps = [fill(), {"type": "TBXPodiumCompetitionScreenController",
                      "layoutPrefabs": ["crownrace/TBXPodiumCompetitionScreenElement"],
                      "_dimmer": "screenDim"}]
    dim = obj("Dimmer", [fill(), image(CLEAR), {"type": "KVTBackgroundDimmer"}], oid="screenDim")
    return {"objects": [obj("CTCScreen", comps, [dim], active=False)]}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "crownrace")
    write_templates(out, (("TBXPodiumCompetitionResultsBannerOnline", banner_content(False)),
            ("TBXPodiumCompetitionResultsBannerOffline", banner_content(True)),
            ("TBXPodiumCompetitionResultsBannerOnlineController", banner_controller(False)),
            ("TBXPodiumCompetitionResultsBannerOfflineController", banner_controller(True)),
            ("TBXPodiumCompetitionEndWin", popup_controller("Win")),
            ("TBXPodiumCompetitionEndWinElement", win_element()),
            ("TBXPodiumCompetitionEndLoss", popup_controller("Loss")),
            ("TBXPodiumCompetitionEndLossElement", loss_element()),
            ("TBXDynamicEventPodiumEventUICard", goals_card()),
            ("TBXPodiumCompetitionStart", start_controller()),
            ("TBXPodiumCompetitionStartElement", start_popup()),
            ("TBXPodiumCompetitionScreen", screen_controller()),
            ("TBXPodiumCompetitionScreenElement", screen_element()),
            ("TBXPodiumCompetitionHistoryStatLine", stat_line())))


if __name__ == "__main__":
    main()
