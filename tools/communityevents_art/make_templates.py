#!/usr/bin/env python3
"""Writes the community event's popup templates under assets/communityevents:
for each of the six popups its controller (with the dimmer) and its layout
(the choice of variants with four choice views, starting soon with its
countdown, time to play, the hub with the reward track and the helper
ranking, the end and the reward-unlocked popups). Reward pictures are filled
in by the popups at run time; the slots start white. The reward tiers' card,
badge, lock and unknown reward are the pictures communityevents-art draws. Run it after changing the
layout numbers here; the written JSON is what ships."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "template_kit"))
from template_kit import (ANY, BLUE, GOLD, GREEN, WHITE, fill, image, label, obj,  # noqa: E402
                          rect, tmp_button, write_templates)

PANEL = [0.12, 0.2, 0.36, 0.97]
GREY = [0.35, 0.38, 0.5, 1]
CLEAR = [0, 0, 0, 0]
SLOT = [0.85, 0.88, 0.95, 1]
# The reward tiers' pictures that communityevents-art draws.
TIER = "Images/CommunityEvents/community_tier_"


def button(oid, pos, size, color, text):
    return tmp_button(oid, pos, size, color, text, 30)


def slot(oid, pos, size):
    return obj(oid, [rect(pos, size), {"type": "RawImage", "color": WHITE}], oid=oid)


def controller(kind):
    comps = [fill(), {"type": f"KVTCommunityEvent{kind}Controller",
                      "layoutPrefabs": [f"communityevents/KVTCommunityEvent{kind}Elements"],
                      "bgDim": f"{kind}Dim"}]
    dim = obj("Dimmer", [fill(), image(CLEAR), {"type": "KVTBackgroundDimmer"}], oid=f"{kind}Dim")
    return {"objects": [obj(f"CommunityEvent{kind}Popup", comps, [dim], active=False)]}


def element(kind, size, fields, children):
    comps = [rect((0, 0), size), image(PANEL),
             {"type": f"KVTCommunityEvent{kind}Elements", "layoutType": ANY,
              "presentationTarget": f"{kind}Panel", "_buttonDone": f"{kind}Done", **fields}]
    done = button(f"{kind}Done", (0, -size[1] / 2 + 70), (360, 90), GREEN, "Done")
    return {"objects": [obj(f"KVTCommunityEvent{kind}Elements", comps, [*children, done],
                            oid=f"{kind}Panel")]}


def choice():
    views, children = [], [label(None, (0, 330), (700, 60), 44, GOLD, "Pick your reward")]
    for i in range(4):
        x, y = -190 + 380 * (i % 2), 140 - 260 * (i // 2)
        p = f"choice{i}"
        views.append(f"{p}View")
        children.append(obj(f"Choice{i}", [rect((x, y), (340, 230)), image(GREY),
                                          {"type": "KVTTMPButton"},
                                          {"type": "KVTCommunityEventChoiceItemView",
                                           "checkMark": f"{p}Check", "button": f"{p}View",
                                           "text": f"{p}Text", "rewardImages": [f"{p}Slot"]}],
                            [slot(f"{p}Slot", (0, 25), (200, 140)),
                             label(f"{p}Text", (0, -85), (320, 44), 26, WHITE, "Variant"),
                             obj("Check", [rect((140, 85), (44, 44)), image(GREEN)],
                                 oid=f"{p}Check", active=False)], oid=f"{p}View"))
    return element("Choice", (820, 820), {"choiceViews": views}, children)


def starting_soon():
    return element("StartingSoon", (760, 640),
                   {"countdownLabel": "soonTimer", "rewardImages": ["soonSlot"]},
                   [label(None, (0, 250), (700, 60), 42, GOLD, "Starting soon"),
                    slot("soonSlot", (0, 60), (360, 240)),
                    label("soonTimer", (0, -120), (600, 50), 34, WHITE)])


def time_to_play():
    return element("TimeToPlay", (760, 700),
                   {"titleText": "playTitle", "hubButton": "playHub", "rewardImages": ["playSlot"]},
                   [label("playTitle", (0, 280), (700, 60), 38, GOLD),
                    slot("playSlot", (0, 90), (360, 240)),
                    button("playHub", (0, -120), (360, 90), BLUE, "See progress")])


def reward_item():
    """One tier on its drawn card: its picture (or the drawn unknown reward),
    the drawn completed badge with its clips, the in-progress percentage and
    the drawn lock."""
    pop = [[0, 1], [0.2, 1.25], [0.5, 1]]
    clips = {"completedCompletionAnimation": {
        "name": "completion", "length": 0.5,
        "tracks": [{"path": "Badge", "property": "LocalScale", "curves": [pop, pop, [[0, 1]]]}]},
        "completedIdleAnimation": {
        "name": "idle", "length": 1.0, "wrap": "Loop",
        "tracks": [{"path": "Badge", "property": "LocalScale",
                    "curves": [[[0, 1], [0.5, 1.05], [1, 1]], [[0, 1], [0.5, 1.05], [1, 1]],
                               [[0, 1]]]}]}}
    children = [
        obj("Scale", [rect((0, 0), (150, 150)), image(WHITE, TIER + "frame")],
            [slot("itemSlot", (0, 0), (122, 122)),
             obj("Unknown", [rect((0, 0), (100, 100)), image(WHITE, TIER + "unknown")],
                 oid="itemUnknown", active=False)], oid="itemScale"),
        obj("Completed", [rect((0, 0), (170, 200)), {"type": "ClipAnimationComponent"}],
            [obj("Badge", [rect((55, 70), (56, 56)), image(WHITE, TIER + "completed")])],
            oid="itemCompleted", active=False),
        obj("InProgress", [rect((0, -95), (170, 40))],
            [label("itemPercent", (0, 0), (170, 40), 24, GOLD)], oid="itemInProgress",
            active=False),
        obj("Locked", [rect((0, 0), (64, 64)), image(WHITE, TIER + "locked")], oid="itemLocked",
            active=False),
    ]
    comps = [rect((0, 0), (180, 230)), {"type": "KVTButton"},
             {"type": "KVTCommunityEventRewardItemView", "scaleContainer": "itemScale",
              "completedContainer": "itemCompleted", "completedAnimator": "itemCompleted",
              **clips, "inProgressContainer": "itemInProgress",
              "inProgressPercentageLabel": "itemPercent", "lockedContainer": "itemLocked",
              "unknownRewardImage": "itemUnknown", "rewardImages": ["itemSlot"],
              "itemButton": "itemTemplate"}]
    return obj("RewardItem", comps, children, oid="itemTemplate", active=False)


def track_view(pos):
    return obj("Track", [rect(pos, (760, 260)),
                         {"type": "KVTCommunityEventRewardGroupView",
                          "rewardItemContainer": "trackItems", "rewardItemTemplate": "itemTemplate"}],
               [obj("Items", [rect((0, 0), (760, 240)),
                              {"type": "HorizontalLayoutGroup", "spacing": 10,
                               "childAlignment": 4, "childControlWidth": False,
                               "childControlHeight": False}], oid="trackItems"),
                reward_item()], oid="hubTrack")


def ranking_view(pos):
    return obj("Ranking", [rect(pos, (700, 130)),
                           {"type": "KVTCommunityEventRankingView", "rankingText": "hubRankText",
                            "barPointer": "hubPointer", "barPointerContainer": "hubBar"}],
               [label("hubRankText", (0, 35), (680, 50), 24, WHITE),
                obj("Bar", [rect((0, -25), (600, 16)), image(GREY)],
                    [obj("Pointer", [rect((0, 0), (24, 40)), image(GOLD)], oid="hubPointer")],
                    oid="hubBar")], oid="hubRanking")


def results_header():
    """The results screen's header block: the reward track."""
    comps = [rect((0, 0), (800, 280)),
             {"type": "KVTCommunityEventResultsScreenHeaderComponentView", "layoutType": ANY,
              "rewardView": "hubTrack"}]
    return {"objects": [obj("KVTCommunityEventResultsHeader", comps, [track_view((0, 0))])]}


def results_details():
    """The results screen's details block: the time left and the ranking."""
    comps = [rect((0, 0), (800, 220)),
             {"type": "KVTCommunityEventResultsScreenDetailsComponentView", "layoutType": ANY,
              "countdownLabel": "detailsTimer", "rankingView": "hubRanking"}]
    return {"objects": [obj("KVTCommunityEventResultsDetails", comps,
                            [label("detailsTimer", (0, 80), (700, 44), 28, WHITE),
                             ranking_view((0, -30))])]}


def hub():
    track = track_view((0, 90))
    ranking = ranking_view((0, -140))
    return element("Hub", (860, 820),
                   {"titleLabel": "hubTitle", "rewardView": "hubTrack",
                    "countdownLabel": "hubTimer", "rankingView": "hubRanking"},
                   [label("hubTitle", (0, 340), (760, 60), 42, GOLD),
                    label("hubTimer", (0, 270), (600, 44), 28, WHITE), track, ranking])


def end():
    return element("End", (780, 820),
                   {"titleText": "endTitle", "bodyText": "endBody", "rankingText": "endRanking",
                    "customizeButton": "endCustomize", "rewardImages": ["endSlot0", "endSlot1"]},
                   [label("endTitle", (0, 340), (740, 60), 40, GOLD),
                    slot("endSlot0", (-160, 170), (260, 180)), slot("endSlot1", (160, 170), (260, 180)),
                    label("endBody", (0, 0), (720, 100), 26, WHITE),
                    label("endRanking", (0, -100), (720, 60), 24, WHITE),
                    button("endCustomize", (0, -210), (420, 90), BLUE, "Customize")])


def reward_unlocked():
    return element("RewardUnlocked", (760, 700),
                   {"previewButton": "unlockedPreview", "rewardImages": ["unlockedSlot"]},
                   [label(None, (0, 280), (700, 60), 40, GOLD, "Reward unlocked!"),
                    slot("unlockedSlot", (0, 90), (360, 240)),
                    button("unlockedPreview", (0, -120), (360, 90), BLUE, "Preview")])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "communityevents")
    docs = []
    for kind, layout in (("Choice", choice()), ("StartingSoon", starting_soon()),
                         ("TimeToPlay", time_to_play()), ("Hub", hub()), ("End", end()),
                         ("RewardUnlocked", reward_unlocked())):
        docs.append((f"KVTCommunityEvent{kind}", controller(kind)))
        docs.append((f"KVTCommunityEvent{kind}Elements", layout))
    docs.append(("KVTCommunityEventResultsHeader", results_header()))
    docs.append(("KVTCommunityEventResultsDetails", results_details()))
    write_templates(out, docs)


if __name__ == "__main__":
    main()
