#!/usr/bin/env python3
"""Writes the daily tournament's templates under assets/tournament: the
tournament screen (controller, portrait and landscape layouts) with its
bracket of four team nodes, their paths to the champion podium, the podium
and the tooltip, the VS view shown over the table before a tournament game
(one per orientation) and the winner or loser banner. Every animator state
the views play has its clip here; one-shot states move on when their clip
is over, idles loop. The avatars and the trophy wear the pictures that
tournament-art draws. Run it after changing the layout numbers here; the
written JSON is what ships."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "template_kit"))
from template_kit import (ANY, BLUE, DARK, GOLD, GREEN, K, USER, WHITE, animator, fill,  # noqa: E402
                          image, label, obj, rect, scale_track, state, write_templates)
from template_kit import tmp_button as button  # noqa: E402

PANEL = [0.11, 0.16, 0.33, 1]
PURPLE = [0.5, 0.3, 0.75, 1]
TRACK = [0.22, 0.27, 0.45, 1]
FILL = [1, 0.78, 0.2, 1]
RIVAL = [0.85, 0.35, 0.35, 1]
PORTRAIT = [-1, 1, -1, -1]
LANDSCAPE = [-1, 2, -1, -1]
# The pictures tournament-art draws: the avatar a player without a picture
# of their own keeps, and the trophy.
AVATAR = "Images/Tournament/tournament_avatar"
TROPHY = "Images/Tournament/tournament_trophy"

# The bracket: four first-stage nodes (two qualifier matches of two teams),
# each path five equal pieces to the podium.
NODE_X = -380
NODE_YS = [330, 130, -130, -330]
MATCH_YS = [230, -230]
JOIN_X = -150
FINAL_X = 140
PODIUM = (380, 0)
BAR = 22


def pulse(path, low, high, length):
    return scale_track(path, [(0, low), (length / 2, high), (length, low)])


def node_states():
    """A node: its backing breathes while active, shrinks when beaten, pops
    when it wins or unlocks, and grows in as the champion."""
    both = lambda keys: [scale_track("Backing", keys), scale_track("Avatar", keys)]
    return [
        state("Idle Active", 1.6, [pulse("Backing", 1, 1.05, 1.6)], loop=True),
        state("Lose Idle", 0.2, both([(0, 0.85), (0.2, 0.85)])),
        state("Lose", 0.5, both([(0, 1), (0.15, 1.12), (0.5, 0.85)]), to="Lose Idle"),
        state("Unlock2", 0.5, both([(0, 0.6), (0.3, 1.15), (0.5, 1)]), to="Idle Active"),
        state("Win", 0.6, both([(0, 1), (0.25, 1.3), (0.6, 1)]), to="Idle Active"),
        state("Champion 1", 0.9, both([(0, 0.4), (0.5, 1.25), (0.9, 1)]), to="Idle Active"),
    ]


def bracket_states():
    """The bracket: the VS marks breathe while a match waits, the podium glows
    for a champion; the entrance, the advance to the final and the winner's
    moment are one-shot clips ending in their idles."""
    hold = lambda path, v: scale_track(path, [(0, v), (0.2, v)])
    return [
        state("Idle", 2, [pulse("VsLabels", 1, 1.06, 2)], loop=True),
        state("Finals Match Idle", 2, [pulse("VsLabels", 1, 1.1, 2)], loop=True),
        state("Lose Qualifiers", 0.2, [hold("VsLabels", 1)]),
        state("Lose Finals", 0.2, [hold("VsLabels", 1)]),
        state("Idle Winner", 1.5, [pulse("Podium/Glow", 1, 1.12, 1.5)], loop=True),
        state("Enter", 1.2, [scale_track("", [(0, 0.85), (0.8, 1.03), (1.2, 1)])],
              to="Idle"),
        state("Advance To Finals", 0.8, [scale_track("VsLabels", [(0, 1), (0.4, 1.3), (0.8, 1)])],
              to="Finals Match Idle"),
        # The double-points badge pops when its sound plays (1.45 s in).
        state("Winner", 2.2, [scale_track("Podium/Glow", [(0, 0.5), (0.6, 1.3), (1.2, 1)]),
                              scale_track("DoublePoints", [(0, 1), (1.45, 1), (1.7, 1.3),
                                                           (2.2, 1)])],
              to="Idle Winner"),
    ]


def bar(oid, start, end):
    """A straight path piece from start to end, filled from its start."""
    (x0, y0), (x1, y1) = start, end
    if y0 == y1:
        pivot = (0, 0.5) if x1 > x0 else (1, 0.5)
        size = (abs(x1 - x0), BAR)
        method, origin = 0, 0 if x1 > x0 else 1
    else:
        pivot = (0.5, 0) if y1 > y0 else (0.5, 1)
        size = (BAR, abs(y1 - y0))
        method, origin = 1, 0 if y1 > y0 else 1
    return obj(oid, [rect((x0, y0), size, pivot=pivot),
                     {"type": "Image", "color": FILL, "imageType": 2, "fillMethod": method,
                      "fillOrigin": origin, "fillAmount": 0}], oid=oid)


def track(start, end):
    (x0, y0), (x1, y1) = start, end
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    size = (abs(x1 - x0) + BAR, BAR) if y0 == y1 else (BAR, abs(y1 - y0) + BAR)
    return obj("Track", [rect((cx, cy), size), image(TRACK)])


def path_points(k):
    y, my = NODE_YS[k], MATCH_YS[k // 2]
    return [(NODE_X + 70, y), (JOIN_X, y), (JOIN_X, my), (FINAL_X, my), (FINAL_X, 0),
            (PODIUM[0] - 90, 0)]


def node(prefix, pos, size, with_path, k=0, fx=False):
    """A team node: backing, avatar, idle glow and (for the first stage) its path."""
    children = []
    if fx:
        children.append(obj("IdleFx", [rect((0, 0), (size + 36, size + 36)), image([0.4, 0.85, 1, 0.5])],
                            oid=f"{prefix}Fx", active=False))
    children += [obj("Backing", [rect((0, 0), (size, size)), image(USER)], oid=f"{prefix}Backing"),
                 obj("Avatar", [rect((0, 0), (size - 26, size - 26)), image(WHITE, AVATAR),
                                {"type": "TBXTimedTourneyAvatarView", "avatarIcon": f"{prefix}Avatar"}],
                     oid=f"{prefix}Avatar")]
    comps = [rect(pos, (size, size)), {"type": "CanvasGroup"},
             *animator(prefix, "Idle Active", node_states(), ("Champ", "Idle", "Win")),
             {"type": "TBXTimedTourneyBracketNodeView", "appUserTeamColor": USER,
              "opponentTeamColor": RIVAL, "backingImages": [f"{prefix}Backing"],
              "animator": prefix, "players": [f"{prefix}Avatar"],
              "multiPath": f"{prefix}Path" if with_path else None,
              "optionalIdleFx": f"{prefix}Fx" if fx else None, "visibilityGroup": prefix}]
    return obj(prefix, comps, children, oid=prefix)


def path_object(k):
    """A node's path: the five pieces in a canvas group, placed in bracket space."""
    prefix = f"node{k}"
    pts = path_points(k)
    pieces = [bar(f"{prefix}Piece{i}", pts[i], pts[i + 1]) for i in range(5)]
    start = obj("Start", [rect(pts[0], (BAR + 10, BAR + 10)), image(FILL)], oid=f"{prefix}Start")
    return obj(f"{prefix}Path", [fill(), {"type": "CanvasGroup"},
                                 {"type": "TBXMultiPathFill",
                                  "fillPaths": [f"{prefix}Piece{i}" for i in range(5)],
                                  "startPoint": f"{prefix}Start", "canvasGroup": f"{prefix}Path"}],
               [start, *pieces], oid=f"{prefix}Path")


def bracket(pos):
    tracks = []
    seen = set()
    for k in range(4):
        pts = path_points(k)
        for i in range(5):
            key = (pts[i], pts[i + 1])
            if key not in seen:
                seen.add(key)
                tracks.append(track(*key))
    paths = [path_object(k) for k in range(4)]
    nodes = [node(f"node{k}", (NODE_X, NODE_YS[k]), 140, True, k, fx=True) for k in range(4)]
    podium = node("podium", PODIUM, 180, False)
    final = obj("Podium", [rect(PODIUM, (220, 220)), {"type": "TBXTimedTourneyBracketFinalView",
                                                     "nodeView": "podium"}],
                [obj("Glow", [rect((0, 0), (260, 260)), image([1, 0.85, 0.3, 0.35])], oid="winnerGlow")],
                oid="finalView")
    base = obj("PodiumBase", [rect((PODIUM[0], PODIUM[1] - 130), (240, 40)), image(GOLD)])
    final["children"].append(podium)
    final["children"][-1]["components"][0] = rect((0, 0), (180, 180))
    vs = obj("VsLabels", [fill()],
             [label(None, (NODE_X, my), (120, 60), 44, GOLD, "VS") for my in MATCH_YS] +
             [label(None, (FINAL_X + 60, 0), (120, 60), 44, GOLD, "VS")], oid="vsLabels")
    double = obj("DoublePoints", [rect((FINAL_X + 110, 420), (300, 80)), image(PURPLE)],
                 [label(None, (0, 0), (280, 70), 44, WHITE, "x2 Points")], oid="doubleFx")
    comps = [rect(pos, (1000, 900)), *animator("bracket", "Idle", bracket_states()),
             {"type": "TBXTimedTourneyZoomedBracketView", "enterPathDelayStart": 0.1,
              "enterPathDelayPerNode": 0.15, "losePathDelayStart": 0.1,
              "advancePathDelayStart": 0.1, "fadePathDelay": 0.1, "animator": "bracket",
              "nodeViews": [f"node{k}" for k in range(4)], "finalView": "finalView",
              "tallyBadgeEffects": ["doubleFx"], "winnerEffects": ["winnerGlow"],
              "vsLabelsContainer": "vsLabels"}]
    return obj("Bracket", comps, tracks + paths + [vs, double, base, final] + nodes, oid="bracket")


def tooltip(pos, layout_name):
    """The tooltip bubble above its button and the dimmer behind it; both
    wait inactive until the button is tapped."""
    dim = obj("TooltipDimmer", [fill(), image([0, 0, 0, 0.35]), {"type": "KVTBackgroundDimmer"}],
              oid="tooltipDim", active=False)
    bubble = obj("TooltipView", [rect(pos, (620, 220), pivot=(0.5, 0)), {"type": "CanvasGroup"},
                                 image([0.12, 0.14, 0.3, 0.96]),
                                 {"type": "TBXTooltipView", "tooltipGroup": "tooltipView",
                                  "label": "tooltipText", "rewardIcon": "tooltipIcon",
                                  "presentationTarget": "tooltipView"}],
                 [obj("Icon", [rect(anchor=(0.03, 0.1), anchor_max=(0.25, 0.9)), image()],
                      oid="tooltipIcon"),
                  obj("Text", [rect(anchor=(0.05, 0.06), anchor_max=(0.95, 0.94)),
                               {"type": "Label", "text": "", "color": WHITE,
                                "fontSize": round(30 * K), "horizontalAlignment": 1,
                                "verticalAlignment": 1}], oid="tooltipText")],
                 oid="tooltipView", active=False)
    return [dim, bubble]


def screen_element(landscape):
    """One layout of the screen. Portrait: title, description and countdown
    above the bracket, the buttons below it. Landscape: the bracket on the
    left, everything else in a column on the right."""
    if landscape:
        col = 520
        at = dict(title=(col - 40, 450), description=(col, 330), timer=(col, 245), trophy=(col, 160),
                  bracket=(-400, -20), play=(col, -330), replay=(col, -190), stats=(col - 150, 10),
                  tip=(col + 150, 10), anchor=(0.5, 0.5))
    else:
        at = dict(title=(0, -150), description=(0, -250), timer=(0, -330), trophy=(-420, -160),
                  bracket=(0, -40), play=(0, 300), replay=(0, 150), stats=(-330, 150),
                  tip=(330, 150))
    top = (0.5, 0.5) if landscape else (0.5, 1)
    bottom = (0.5, 0.5) if landscape else (0.5, 0)
    ad_icon = obj("AdIcon", [rect((-150, 0), (60, 60)), image(GOLD)], oid="watchAdIcon")
    tip_x, tip_y = at["tip"]
    children = [
        label(None, at["title"], (680 if landscape else 1000, 110), 64 if landscape else 76, GOLD,
              "Daily Tournament", anchor=top),
        label("description", at["description"], (760 if landscape else 980, 110), 38, WHITE,
              anchor=top),
        label("timer", at["timer"], (760 if landscape else 900, 60), 36, [0.8, 0.85, 1, 1],
              anchor=top),
        obj("Trophy", [rect(at["trophy"], (110, 110), anchor=top), image(WHITE, TROPHY)],
            oid="trophy"),
        bracket(at["bracket"]),
        button("play", at["play"], (560, 130), GREEN, ""),
        button("done", at["play"], (560, 130), BLUE, "Done"),
        button("replay", at["replay"], (560, 110), PURPLE, "Retry", 44, [ad_icon]),
        button("stats", at["stats"], (200, 110), BLUE, "Stats", 40),
        obj("Tooltip", [rect(at["tip"], (110, 110)), image(BLUE), {"type": "Button"}],
            [label(None, (0, 0), (100, 100), 60, WHITE, "?")], oid="tooltipButton"),
        obj("Close", [rect((-70, -70), (100, 100), anchor=(1, 1)), image([0.75, 0.2, 0.2, 1]),
                      {"type": "KVTTMPButton", "label": "closeLabel"}],
            [label("closeLabel", (0, 0), (90, 90), 60, WHITE, "X")], oid="close"),
        obj("DebugNext", [rect((0, 0), (10, 10)), {"type": "Button"}], oid="debugNext"),
        obj("DebugTrash", [rect((0, 0), (10, 10)), {"type": "Button"}], oid="debugTrash"),
        obj("TooltipBounds", [fill()], oid="tooltipBounds"),
    ]
    for c in children:
        if c["name"] in ("play", "done", "replay", "stats", "Tooltip"):
            c["components"][0]["anchorMin"] = c["components"][0]["anchorMax"] = list(bottom)
    # The bubble sits just above the tooltip button, its bottom edge first.
    children += tooltip((tip_x - 160, tip_y + 75), "landscape" if landscape else "portrait")
    children[-1]["components"][0]["anchorMin"] = children[-1]["components"][0]["anchorMax"] = \
        list(bottom)
    name = "TBXTimedTourneyScreenLandscape" if landscape else "TBXTimedTourneyScreenPortrait"
    comps = [fill(), image(DARK),
             {"type": "TBXTimedTourneyScreenElement", "layoutType": LANDSCAPE if landscape else PORTRAIT,
              "presentationTarget": "screenPanel",
              "trophyRectTransform": "trophy", "descriptionLabel": "description",
              "timerLabel": "timer", "playButton": "play", "doneButton": "done",
              "closeButton": "close", "replayButton": "replay", "watchAdIcon": "watchAdIcon",
              "tooltipButton": "tooltipButton", "tooltipView": "tooltipView",
              "tooltipBounds": "tooltipBounds", "sharedTooltipDimmer": "tooltipDim",
              "debugNextDayButton": "debugNext", "debugTrashDayButton": "debugTrash",
              "statsButton": "stats", "bracketView": "bracket"}]
    return {"objects": [obj(name, comps, children, oid="screenPanel")]}


def screen_controller():
    comps = [fill(), {"type": "TBXTimedTourneyScreenController",
                      "layoutPrefabs": ["tournament/TBXTimedTourneyScreenPortrait",
                                        "tournament/TBXTimedTourneyScreenLandscape"],
                      "_dimmer": "screenDim"}]
    dim = obj("Dimmer", [fill(), image([0, 0, 0, 0]), {"type": "KVTBackgroundDimmer"}], oid="screenDim")
    return {"objects": [obj("TBXTimedTourneyScreen", comps, [dim], active=False)]}


def vs_states():
    """The VS card pops in, holds a moment when skipped, and shrinks away."""
    return [
        state("Intro", 1.0, [scale_track("", [(0, 0.5), (0.6, 1.05), (1.0, 1)])], to="Idle"),
        state("Idle", 0.6, [scale_track("", [(0, 1), (0.6, 1)])], to="Outro"),
        state("Outro", 0.4, [scale_track("", [(0, 1), (0.4, 0.2)])], to="Gone"),
        state("Gone", 0.1, [scale_track("", [(0, 0), (0.1, 0)])]),
    ]


def vs_view(landscape):
    """Portrait: the two teams one above the other. Landscape: side by side."""
    def side(t, pos, color):
        return obj(f"Team{t}", [rect(pos, (360, 200)), image(color)],
                   [obj("Avatar", [rect((0, 0), (160, 160)), image(WHITE, AVATAR),
                                   {"type": "TBXTimedTourneyAvatarView", "avatarIcon": f"vsAvatar{t}"}],
                        oid=f"vsAvatar{t}")])
    if landscape:
        size, title_y, sub_y, sides, vs_at, ribbon_y = (1300, 720), 270, 190, ((-380, -40), (380, -40)), \
            (0, -40), -260
    else:
        size, title_y, sub_y, sides, vs_at, ribbon_y = (1000, 900), 330, 240, ((0, 60), (0, -220)), \
            (0, -80), -380
    children = [
        label("vsTitle", (0, title_y), (900, 110), 80, GOLD),
        label("vsSubTitle", (0, sub_y), (900, 70), 42, WHITE),
        side(0, sides[0], USER), label(None, vs_at, (200, 90), 70, GOLD, "VS"),
        side(1, sides[1], RIVAL),
        obj("QualifierRibbon", [rect((0, ribbon_y), (500, 60)), image(BLUE)],
            [label(None, (0, 0), (480, 56), 36, WHITE, "Qualifier")], oid="vsQualifierOnly"),
        obj("FinalRibbon", [rect((0, ribbon_y), (500, 60)), image(GOLD)],
            [label(None, (0, 0), (480, 56), 36, DARK, "Final")], oid="vsFinalOnly"),
        obj("Skip", [rect((-90, 90), (150, 80), anchor=(1, 0)), image([0, 0, 0, 0.4]),
                     {"type": "KVTButton"}], [label(None, (0, 0), (140, 70), 36, WHITE, "Skip")],
            oid="vsSkip"),
    ]
    comps = [rect((0, 0), size), image([0.05, 0.08, 0.18, 0.92]),
             *animator("vsRoot", "Intro", vs_states()),
             {"type": "TBXTimedTourneyVSView", "layoutType": LANDSCAPE if landscape else PORTRAIT,
              "titleLabel": "vsTitle", "subTitleLabel": "vsSubTitle",
              "participantsByTeam": [["vsAvatar0"], ["vsAvatar1"]],
              "qualifierOnlyObjects": ["vsQualifierOnly"], "finalOnlyObjects": ["vsFinalOnly"],
              "animator": "vsRoot", "skipButton": "vsSkip"}]
    name = "TBXTimedTourneyVSViewLandscape" if landscape else "TBXTimedTourneyVSView"
    return {"objects": [obj(name, comps, children, oid="vsRoot")]}


def banner():
    """The winner or loser banner over the table: it sweeps in, holds and
    shrinks away; either intro ends in the shown state, which keeps it
    folded until the manager removes it."""
    sweep = lambda name: state(name, 1.6, [scale_track("", [(0, 0.3), (0.3, 1.08), (0.45, 1),
                                                            (1.3, 1), (1.6, 0)])],
                               to="Shown")
    states = [sweep("Winner Intro"), sweep("Lose Intro"),
              state("Shown", 0.1, [scale_track("", [(0, 0), (0.1, 0)])])]
    children = [
        label("bannerTitle", (0, 40), (1000, 120), 80, WHITE),
        label("bannerSubTitle", (0, -70), (1000, 70), 40, WHITE),
    ]
    comps = [rect((0, 0), (1100, 300)), image([0.55, 0.4, 0.05, 0.95]),
             *animator("bannerRoot", "Shown", states),
             {"type": "TBXTimedTourneyBannerView", "titleLabel": "bannerTitle",
              "subTitleLabel": "bannerSubTitle", "animator": "bannerRoot"}]
    return {"objects": [obj("TBXTimedTourneyBanner", comps, children, oid="bannerRoot")]}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "tournament")
    write_templates(out, (("TBXTimedTourneyScreen", screen_controller()),
                          ("TBXTimedTourneyScreenPortrait", screen_element(False)),
                          ("TBXTimedTourneyScreenLandscape", screen_element(True)),
                          ("TBXTimedTourneyVSView", vs_view(False)),
                          ("TBXTimedTourneyVSViewLandscape", vs_view(True)),
                          ("TBXTimedTourneyBanner", banner())))


if __name__ == "__main__":
    main()
