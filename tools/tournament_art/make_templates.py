#!/usr/bin/env python3
"""Writes the daily tournament's templates under assets/tournament: the
tournament screen (controller and portrait layout) with its bracket of four
team nodes, their paths to the champion podium and the podium, and the VS
view shown over the table before a tournament game. Run it after changing
the layout numbers here; the written JSON is what ships."""
import json
import os
import sys

WHITE = [1, 1, 1, 1]
DARK = [0.07, 0.1, 0.22, 1]
PANEL = [0.11, 0.16, 0.33, 1]
GOLD = [1, 0.82, 0.3, 1]
GREEN = [0.2, 0.62, 0.3, 1]
BLUE = [0.2, 0.42, 0.85, 1]
PURPLE = [0.5, 0.3, 0.75, 1]
TRACK = [0.22, 0.27, 0.45, 1]
FILL = [1, 0.78, 0.2, 1]
USER = [0.25, 0.7, 0.95, 1]
RIVAL = [0.85, 0.35, 0.35, 1]
PORTRAIT = [-1, 1, -1, -1]
# Canvas units per layout unit below: the canvas of a portrait phone is
# about 2048 units wide.
K = 1.9
ANY = [-1, -1, -1, -1]

# The bracket: four first-stage nodes (two qualifier matches of two teams),
# each path five equal pieces to the podium.
NODE_X = -380
NODE_YS = [330, 130, -130, -330]
MATCH_YS = [230, -230]
JOIN_X = -150
FINAL_X = 140
PODIUM = (380, 0)
BAR = 22


def rect(pos=(0, 0), size=(0, 0), anchor=(0.5, 0.5), anchor_max=None, pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor),
         "anchorMax": list(anchor_max or anchor),
         "anchoredPosition": [round(v * K, 1) for v in pos],
         "sizeDelta": [round(v * K, 1) for v in size]}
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


def image(color=WHITE):
    return {"type": "Image", "color": color}


def label(oid, pos, size, font, color=WHITE, text="", anchor=(0.5, 0.5)):
    return obj("Label", [rect(pos, size, anchor), {"type": "Label", "text": text, "color": color,
                                                   "fontSize": round(font * K), "horizontalAlignment": 1,
                                                   "verticalAlignment": 1}], oid=oid)


def button(oid, pos, size, color, text, font=52, children=()):
    return obj(oid, [rect(pos, size), image(color), {"type": "KVTTMPButton", "label": f"{oid}Label"}],
               [label(f"{oid}Label", (0, 0), (size[0] - 20, size[1] - 10), font, text=text),
                *children], oid=oid)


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
                 obj("Avatar", [rect((0, 0), (size - 26, size - 26)), image([0.9, 0.9, 0.9, 1]),
                                {"type": "TBXTimedTourneyAvatarView", "avatarIcon": f"{prefix}Avatar"}],
                     oid=f"{prefix}Avatar")]
    comps = [rect(pos, (size, size)), {"type": "CanvasGroup"}, {"type": "KVTMecanimComponent"},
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


def bracket():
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
    comps = [rect((0, -40), (1000, 900)), {"type": "KVTMecanimComponent"},
             {"type": "TBXTimedTourneyZoomedBracketView", "enterPathDelayStart": 0.1,
              "enterPathDelayPerNode": 0.15, "losePathDelayStart": 0.1,
              "advancePathDelayStart": 0.1, "fadePathDelay": 0.1, "animator": "bracket",
              "nodeViews": [f"node{k}" for k in range(4)], "finalView": "finalView",
              "tallyBadgeEffects": ["doubleFx"], "winnerEffects": ["winnerGlow"],
              "vsLabelsContainer": "vsLabels"}]
    return obj("Bracket", comps, tracks + paths + [vs, double, base, final] + nodes, oid="bracket")


def screen_element():
    ad_icon = obj("AdIcon", [rect((-150, 0), (60, 60)), image(GOLD)], oid="watchAdIcon")
    children = [
        label(None, (0, -150), (1000, 110), 76, GOLD, "Daily Tournament", anchor=(0.5, 1)),
        label("description", (0, -250), (980, 100), 40, WHITE, anchor=(0.5, 1)),
        label("timer", (0, -330), (900, 60), 38, [0.8, 0.85, 1, 1], anchor=(0.5, 1)),
        obj("Trophy", [rect((-420, -160), (110, 110), anchor=(0.5, 1)), image(GOLD)], oid="trophy"),
        bracket(),
        button("play", (0, 300), (560, 130), GREEN, ""),
        button("done", (0, 300), (560, 130), BLUE, "Done"),
        button("replay", (0, 150), (560, 110), PURPLE, "Retry", 44, [ad_icon]),
        button("stats", (-330, 150), (200, 110), BLUE, "Stats", 40),
        obj("Tooltip", [rect((330, 150), (110, 110)), image(BLUE), {"type": "Button"}],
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
            c["components"][0]["anchorMin"] = c["components"][0]["anchorMax"] = [0.5, 0]
    comps = [fill(), image(DARK),
             {"type": "TBXTimedTourneyScreenElement", "layoutType": PORTRAIT,
              "presentationTarget": "screenPanel",
              "trophyRectTransform": "trophy", "descriptionLabel": "description",
              "timerLabel": "timer", "playButton": "play", "doneButton": "done",
              "closeButton": "close", "replayButton": "replay", "watchAdIcon": "watchAdIcon",
              "tooltipButton": "tooltipButton", "tooltipBounds": "tooltipBounds",
              "debugNextDayButton": "debugNext", "debugTrashDayButton": "debugTrash",
              "statsButton": "stats", "bracketView": "bracket"}]
    return {"objects": [obj("TBXTimedTourneyScreenPortrait", comps, children, oid="screenPanel")]}


def screen_controller():
    comps = [fill(), {"type": "TBXTimedTourneyScreenController",
                      "layoutPrefabs": ["tournament/TBXTimedTourneyScreenPortrait"],
                      "_dimmer": "screenDim"}]
    dim = obj("Dimmer", [fill(), image([0, 0, 0, 0]), {"type": "KVTBackgroundDimmer"}], oid="screenDim")
    return {"objects": [obj("TBXTimedTourneyScreen", comps, [dim], active=False)]}


def vs_view():
    def side(t, y, color):
        return obj(f"Team{t}", [rect((0, y), (360, 200)), image(color)],
                   [obj("Avatar", [rect((0, 0), (160, 160)), image([0.9, 0.9, 0.9, 1]),
                                   {"type": "TBXTimedTourneyAvatarView", "avatarIcon": f"vsAvatar{t}"}],
                        oid=f"vsAvatar{t}")])
    children = [
        label("vsTitle", (0, 330), (900, 110), 80, GOLD),
        label("vsSubTitle", (0, 240), (900, 70), 42, WHITE),
        side(0, 60, USER), label(None, (0, -80), (200, 90), 70, GOLD, "VS"), side(1, -220, RIVAL),
        obj("QualifierRibbon", [rect((0, -380), (500, 60)), image(BLUE)],
            [label(None, (0, 0), (480, 56), 36, WHITE, "Qualifier")], oid="vsQualifierOnly"),
        obj("FinalRibbon", [rect((0, -380), (500, 60)), image(GOLD)],
            [label(None, (0, 0), (480, 56), 36, DARK, "Final")], oid="vsFinalOnly"),
        obj("Skip", [rect((-90, 90), (150, 80), anchor=(1, 0)), image([0, 0, 0, 0.4]),
                     {"type": "KVTButton"}], [label(None, (0, 0), (140, 70), 36, WHITE, "Skip")],
            oid="vsSkip"),
    ]
    comps = [rect((0, 0), (1000, 900)), image([0.05, 0.08, 0.18, 0.92]), {"type": "KVTMecanimComponent"},
             {"type": "TBXTimedTourneyVSView", "layoutType": ANY, "titleLabel": "vsTitle",
              "subTitleLabel": "vsSubTitle",
              "participantsByTeam": [["vsAvatar0"], ["vsAvatar1"]],
              "qualifierOnlyObjects": ["vsQualifierOnly"], "finalOnlyObjects": ["vsFinalOnly"],
              "animator": "vsRoot", "skipButton": "vsSkip"}]
    return {"objects": [obj("TBXTimedTourneyVSView", comps, children, oid="vsRoot")]}


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "tournament")
    os.makedirs(out, exist_ok=True)
    for name, doc in (("TBXTimedTourneyScreen", screen_controller()),
                      ("TBXTimedTourneyScreenPortrait", screen_element()),
                      ("TBXTimedTourneyVSView", vs_view())):
        with open(os.path.join(out, name + ".json"), "w") as f:
            json.dump(doc, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
