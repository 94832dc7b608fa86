#!/usr/bin/env python3
"""Writes the brain-training event's screen templates and data under
assets/braintraining: the event page (one full-screen layout: header with the
name and the time left, the card-game and mini-game sections with icon, bar
and points text, the row of badge slots, the light-bulb brain with its rays
and the buttons), the first-time overlay, the definitions of week indexes 1
to 53 with their tiers, the animation configuration with its defaults, the
point icon that flies into the sections and the in-game buttons, and the two
confetti bursts of a landing badge and of the fourth badge.
Sizes are canvas units of a 1080 x 1920 reference."""
import json
import os
import sys

ART = "Images/BrainTraining/"


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (1, 1))


def label(text, size, colour=(1, 1, 1, 1), align=1):
    return {"type": "Label", "text": text, "color": list(colour), "fontSize": size,
            "horizontalAlignment": align, "verticalAlignment": 1}


def image(colour=(1, 1, 1, 1), texture=None, **extra):
    c = {"type": "Image", "color": list(colour)}
    if texture:
        c["texture"] = ART + texture
        c["preserveAspect"] = True
    c.update(extra)
    return c


def node(name, components, children=None, ident=None, active=True):
    n = {"name": name, "components": components}
    if ident:
        n["id"] = ident
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def button(name, ident, pos, size, text, colour):
    return node(name, [rect((0.5, 0), (0.5, 0), pos, size), image(colour),
                       {"type": "Button"}],
                [node("Label", [stretch(), label(text, 44)])], ident)


def section(prefix, y_min, y_max, icon):
    p = prefix
    return node(p.capitalize() + "Section", [
        rect((0.05, y_min), (0.95, y_max)), image((0.1, 0.1, 0.2, 0.85)),
        {"type": "KVTBrainTrainingGameTypeComponents",
         "headerText": p + "Header", "descText": p + "Desc", "iconImage": p + "Icon",
         "brainFillImage": p + "Fill", "scoreBackgroundImage": p + "ScoreBg",
         "headerBackgroundImage": p + "HeaderBg", "groupImageButton": p + "IconButton",
         "pointRectTransform": p + "Points", "pointText": p + "Points",
         "pointSlider": p + "Fill", "brainAwardAnimationTargetPosition": p + "Target"}], [
        node("HeaderBg", [rect((0, 0.78), (1, 1)), image()], [
            node("Header", [stretch(), label("", 52, (0.1, 0.1, 0.2, 1))], ident=p + "Header")],
            p + "HeaderBg"),
        node("Icon", [rect((0, 0), (0.35, 0.76), (0, 0), (-40, -40)),
                      image(texture=icon), {"type": "Button"}], ident=p + "Icon"),
        node("IconButton", [rect((0, 0), (0.35, 0.76)), image((1, 1, 1, 0)), {"type": "Button"}],
             ident=p + "IconButton"),
        node("Desc", [rect((0.37, 0.5), (0.98, 0.76)), label("", 34, align=0)], ident=p + "Desc"),
        node("ScoreBg", [rect((0.37, 0.12), (0.98, 0.44)), image()], [
            node("Bar", [rect((0, 0), (1, 1), (0, 0), (-12, -12)), image((0.15, 0.15, 0.25, 1))], [
                node("Fill", [stretch(), image(imageType=2, fillMethod=0, fillOrigin=0,
                                               fillAmount=0)], ident=p + "Fill")]),
            node("Points", [stretch(), label("", 44)], ident=p + "Points"),
            node("Target", [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (10, 10))], ident=p + "Target")],
            p + "ScoreBg")])


def page_element():
    badge = node("BadgeTemplate", [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (180, 180)), image(texture="brain_badge_0"),
        {"type": "CanvasGroup"}, {"type": "LayoutElement", "preferredWidth": 180,
                                  "preferredHeight": 180},
        {"type": "KVTBrainTrainingEventPageBadgeHelper", "badgeImage": "badgeTemplate",
         "badgeRectTransform": "badgeTemplate", "badgeCanvasGroup": "badgeTemplate",
         "badgeLayoutElement": "badgeTemplate"}], ident="badgeTemplate", active=False)
    return {"objects": [node("KVTBrainTrainingEventPageElement", [
        stretch(),
        {"type": "KVTBrainTrainingEventPageElements", "layoutType": [-1, -1, -1, -1],
         "presentationTarget": "panel", "isCovering": True,
         "present": {"duration": 0.25, "easing": 0, "type": 0, "from": 1, "to": 1},
         "dismiss": {"duration": 0.25, "easing": 0, "type": 0, "from": 1, "to": 1},
         "brainTrainingEventPageCanvasGroup": "panel", "headerText": "title",
         "textCountdownTimer": "timer", "backgroundImage": "background",
         "cardGameSection": "CardSection", "miniGameSection": "MiniSection",
         "badgeProgressTransform": "badges", "brainTrainingBadge": "badgeTemplate",
         "brainBulbImage": "bulb", "brainLightRays": "rays", "brainLightRaysCanvasGroup": "rays",
         "backButton": "back", "playMiniGameButton": "play", "settingsButton": "settings",
         "ftueButton": "info", "rewardsButton": "rewards",
         "playMiniGameButtonText": "playLabel", "rewardsImageReference": "rewardsIcon",
         "completeButtonFlasher": "play",
         "smallConfetti": "braintraining/KVTBrainTrainingSmallConfetti",
         "finalConfettiCeleb": "braintraining/KVTBrainTrainingFinalConfetti"}], [
        node("Panel", [stretch(), {"type": "CanvasGroup"}], [
            node("Background", [stretch(), image()], ident="background"),
            node("Title", [rect((0, 0.92), (1, 0.98)), label("", 72)], ident="title"),
            node("Timer", [rect((0, 0.885), (1, 0.92)), label("", 40, (1, 0.9, 0.5, 1))],
                 ident="timer"),
            node("Rays", [rect((0.5, 0.78), (0.5, 0.78), (0, 0), (460, 460)),
                          image(texture="brain_rays"), {"type": "CanvasGroup", "alpha": 0}],
                 ident="rays"),
            node("Bulb", [rect((0.5, 0.78), (0.5, 0.78), (0, 0), (240, 240)),
                          image(texture="brain_bulb")], ident="bulb"),
            node("Badges", [rect((0.1, 0.62), (0.9, 0.7)),
                            {"type": "HorizontalLayoutGroup", "spacing": 24.0, "childAlignment": 4,
                             "childControlWidth": False, "childControlHeight": False,
                             "childForceExpandWidth": False, "childForceExpandHeight": False}],
                 [badge], "badges"),
            dict(section("card", 0.39, 0.6, "brain_card_icon"), id="CardSection"),
            dict(section("mini", 0.16, 0.37, "brain_memory_icon"), id="MiniSection"),
            node("Buttons", [rect((0, 0), (1, 0.14))], [
                button("Back", "back", (-400, 120), (180, 120), "<", (0.3, 0.3, 0.4, 1)),
                node("Play", [rect((0.5, 0), (0.5, 0), (0, 120), (420, 140)),
                              image((0.95, 0.55, 0.2, 1)), {"type": "Button"},
                              {"type": "KVTImageFlasher", "graphic": "play"}],
                     [node("Label", [stretch(), label("", 48)], ident="playLabel")], "play"),
                button("Settings", "settings", (400, 120), (160, 120), "*", (0.3, 0.3, 0.4, 1)),
                button("Info", "info", (-400, 250), (120, 100), "?", (0.3, 0.3, 0.4, 1)),
                node("Rewards", [rect((0.5, 0), (0.5, 0), (400, 250), (140, 120)),
                                 image((0.3, 0.3, 0.4, 1)), {"type": "Button"}],
                     [node("Icon", [stretch(), image(texture="brain_badge_4")],
                           ident="rewardsIcon")], "rewards")])],
            "panel")])]}


def page():
    return {"objects": [node("KVTBrainTrainingEventPage", [
        stretch(), {"type": "KVTBrainTrainingEventPageController",
                    "layoutPrefabs": ["braintraining/KVTBrainTrainingEventPageElement"]}],
        active=False)]}


def point_icon():
    return {"objects": [node("KVTBrainTrainingPointIcon", [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (56, 56)), image(texture="brain_point_card"),
        {"type": "CanvasGroup"},
        {"type": "KVTBrainTrainingPointIcon", "iconImage": "icon", "iconRectTransform": "icon",
         "iconCanvasGroup": "icon"}], ident="icon")]}


def confetti(name, burst, speed, size, life, spread):
    """A one-shot burst of coloured flakes that fall and fade."""
    return {"objects": [node(name, [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (10, 10)),
        {"type": "ParticleEmitter", "settings": {
            "duration": life, "loop": False, "playOnStart": False, "lifetime": life,
            "speed": speed, "startSize": size, "endSize": size[0] * 0.6,
            "startColor": [1, 0.85, 0.3, 1], "endColor": [0.95, 0.35, 0.6, 0],
            "rate": 0, "burst": burst, "maxParticles": burst,
            "gravity": [0, -900, 0], "spread": spread, "worldSpace": True}}])]}


def ftue_element():
    return {"objects": [node("KVTBrainTrainingEventFtueElement", [
        stretch(),
        {"type": "KVTBrainTrainingEventFtueElement", "layoutType": [-1, -1, -1, -1],
         "presentationTarget": "screen", "isCovering": True,
         "present": {"duration": 0.0, "easing": 0, "type": 0, "from": 1, "to": 1},
         "dismiss": {"duration": 0.0, "easing": 0, "type": 0, "from": 1, "to": 1},
         "ftueScreen": "screen"}], [
        node("Screen", [stretch(), image((0.02, 0.02, 0.08, 0.88)), {"type": "Button"},
                        {"type": "CanvasGroup"}], [
            node("Bulb", [rect((0.5, 0.7), (0.5, 0.7), (0, 0), (300, 300)),
                          image(texture="brain_bulb")]),
            node("Title", [rect((0.05, 0.52), (0.95, 0.6)),
                           label("BRAIN_TRAINING_EVENT_FTUE_TITLE", 64)]),
            node("Cards", [rect((0.1, 0.32), (0.45, 0.48)), image(texture="brain_card_icon")]),
            node("Memory", [rect((0.55, 0.32), (0.9, 0.48)), image(texture="brain_memory_icon")]),
            node("Body", [rect((0.05, 0.16), (0.95, 0.3)),
                          label("BRAIN_TRAINING_EVENT_FTUE_BODY", 40)]),
            node("Tap", [rect((0.05, 0.05), (0.95, 0.1)),
                         label("BRAIN_TRAINING_EVENT_FTUE_TAP", 36, (1, 0.9, 0.5, 1))])],
             "screen")])]}


def ftue():
    return {"objects": [node("KVTBrainTrainingEventFtue", [
        stretch(), {"type": "KVTBrainTrainingEventFtueController",
                    "layoutPrefabs": ["braintraining/KVTBrainTrainingEventFtueElement"]}],
        active=False)]}


def definitions():
    weeks = []
    for week in range(1, 54):
        base = 4 + week % 3
        weeks.append({
            "id": week, "name": "BRAIN_TRAINING_EVENT_NAME",
            "cardGame": {"name": "BRAIN_TRAINING_EVENT_CARD_GAME_NAME",
                         "description": "BRAIN_TRAINING_EVENT_CARD_GAME_DESC",
                         "color": [0.98, 0.62, 0.3, 1]},
            "miniGame": {"name": "BRAIN_TRAINING_EVENT_MINI_GAME_NAME",
                         "description": "BRAIN_TRAINING_EVENT_MINI_GAME_DESC",
                         "color": [0.45, 0.7, 1.0, 1]},
            "pageBackgroundColor": [1, 1, 1, 1],
            "newMiniGameButtonText": "BRAIN_TRAINING_EVENT_PLAY_MEMORY",
            "tiers": [[t, base * t, 3 * t] for t in range(1, 5)]})
    art = {"eventHubIcon": ART + "brain_hub_icon", "eventHubIconCompleted": ART + "brain_badge_4",
           "eventHubIconShadow": ART + "brain_badge_0", "emptyIcon": ART + "brain_badge_0",
           "eventHubIconBarIcons": [ART + "brain_point_card", ART + "brain_point_mini"],
           "eventHubBackground": ART + "brain_page_background",
           "playfieldButtonIcon": ART + "brain_hub_icon", "eventPromptIcon": ART + "brain_bulb",
           "blankBadge": ART + "brain_badge_0",
           "badges": [[t, ART + "brain_badge_%d" % t] for t in range(1, 5)],
           "eventPageBackground": ART + "brain_page_background",
           "eventPageCardIcon": ART + "brain_card_icon",
           "eventPageMiniGameIcon": ART + "brain_memory_icon",
           "playfieldPointSprite": ART + "brain_point_card",
           "miniGamePointSprite": ART + "brain_point_mini"}
    theme = {"headerColor": [0.2, 0.25, 0.55, 1], "footerColor": [0.12, 0.14, 0.32, 1]}
    return {"art": art, "theme": theme, "weeks": weeks}


def animation_config():
    p = {"duration": 1.0, "delay": 0.0}
    names = ["cardPointsBrainImageSlider", "miniGamePointsBrainImageSlider",
             "brainBulbImageGlowUp", "brainBulbImageGlowDown", "introFadeIn",
             "badgeSpawnScaleUp", "badgeSpawnScaleDown", "badgeMoveUp",
             "brainBulbLightRaysFadeOut", "nextBadgeFadeIn", "cardPointsBrainImageSliderDrain",
             "miniGamePointsBrainImageSliderDrain", "cardPointsTextDrain",
             "miniGamePointsTextDrain", "pointsTextShake", "awardAnimationBrainMovementParams",
             "spawnScaleUp", "spawnScaleDown", "iconToPlayfieldButtonPosition", "outroScaleDown",
             "outroFadeOut", "playfieldButtonPulse", "playfieldButtonShake"]
    c = {n: dict(p) for n in names}
    c.update({"brainTrainingBadgeAnimationSequenceDelay": 0.0, "defaultColor": [0, 0, 0, 0],
              "glowColor": [0, 0, 0, 0], "badgeDefaultScale": 1.0, "badgeScaleUpScale": 2.0,
              "pointsTextShakeNumTimes": 2, "pointsTextShakeDistance": 10.0,
              "awardAnimationDelayBeforeAnimatingPoints": 0.5,
              "awardAnimationBrainMovementSpreadRatio": 0.25,
              "awardAnimationAllBrainsMovementMinDuration": 0.75,
              "awardAnimationAllBrainsMovementMaxDuration": 1.8,
              "awardAnimationAllBrainsMovementCountMax": 60.0,
              "awardAnimationBrainFadeInOutDurationRatio": 0.2, "sequenceDelay": 0.0,
              "playfieldButtonResetDelay": 1.0, "defaultScale": 1.0, "scaleUpScale": 1.5,
              "playfieldButtonScaleUpScale": 1.3, "playfieldButtonShakeNumTimes": 2,
              "playfieldButtonShakeDistance": 60.0})
    return c


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets")
    folder = os.path.join(root, "braintraining")
    os.makedirs(folder, exist_ok=True)
    files = {"KVTBrainTrainingEventPage.json": page(),
             "KVTBrainTrainingEventPageElement.json": page_element(),
             "KVTBrainTrainingEventFtue.json": ftue(),
             "KVTBrainTrainingEventFtueElement.json": ftue_element(),
             "BrainTrainingEvents.json": definitions(),
             "BrainTrainingAnimationConfig.json": animation_config(),
             "KVTBrainTrainingPointIcon.json": point_icon(),
             "KVTBrainTrainingSmallConfetti.json":
                 confetti("KVTBrainTrainingSmallConfetti", 24, [250, 450], [10, 18], 1.0, 360),
             "KVTBrainTrainingFinalConfetti.json":
                 confetti("KVTBrainTrainingFinalConfetti", 120, [600, 1100], [14, 26], 5.0, 70)}
    for name, data in files.items():
        with open(os.path.join(folder, name), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
