#!/usr/bin/env python3
"""Writes the souvenir kind's screen templates under
assets/travel/souvenir/screens: the souvenir map screen (the events map
screen's controller and its portrait and landscape layouts, each with a
scrapbook parent over the map, the event-completed banner with its
confetti, and the point in the rewards button the scrapbook shrinks into),
the scrapbook (dimmer, page, three souvenir slots, the hidden token and its
sparkle), the scrapbook's animation timings, the airplane transition (the cloud band,
the plane, its cloud particles), the reward collection's entry, and under assets/travel/souvenir/tokens
the token on a card (coin and flare; a world object in world units: a card
is about 1.33 wide), and the coin that flies to the header with the
particles of its landing and of the last coin's growth (elements of the
main canvas, in canvas units). Built from the events map
screen's layouts. Deterministic; run it after changing the numbers here;
the written files are what ships."""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "sagamap_art"))
import make_eventsmap_screens as eventsmap  # noqa: E402
from make_sagamap_screens import GOLD, WHITE, fill, image, label, obj, rect, write  # noqa: E402

OUT = "travel/souvenir/screens/"
TOKENS = "travel/souvenir/tokens/"
COIN_SIZE = 0.6
UI_COIN_SIZE = 100
ART = "Images/Travel/Souvenir/"
GENIE = "ui/effects/KVTUIGenieEffect"
# The scrapbook page's design size; its slots in page units (centre, size).
PAGE = (2000, 2500)
SLOTS = [("Sticker", (-450, 600), (640, 640)),
         ("Stamp", (440, -60), (600, 720)),
         ("Keychain", (-450, -635), (500, 650))]


def find(o, oid):
    if o.get("id") == oid:
        return o
    for child in o.get("children", []):
        hit = find(child, oid)
        if hit:
            return hit
    return None


# The particles' pictures: soft cloud puffs and four-point sparkles.
CLOUD_MATERIAL = TOKENS + "KVTTravelSouvenirCloudParticle.material"
SPARKLE_MATERIAL = TOKENS + "KVTTravelSouvenirSparkleParticle.material"
MATERIALS = {CLOUD_MATERIAL: "cloud", SPARKLE_MATERIAL: "sparkle"}


def particles(oid, settings, r=None, material=SPARKLE_MATERIAL):
    emitter = {"type": "ParticleEmitter", "settings": settings}
    if material:
        emitter["material"] = material
    return obj(oid, [r or rect(), emitter], oid=oid)


def confetti(oid):
    return particles(oid, {"duration": 2.0, "loop": False, "playOnStart": False, "lifetime": 2.2,
                           "speed": [500, 1100], "startSize": [18, 34], "endSize": 14,
                           "startColor": [1, 0.85, 0.3, 1], "endColor": [0.3, 0.7, 1, 0],
                           "rate": 0, "burst": 140, "maxParticles": 140, "gravity": [0, -900, 0],
                           "shape": 1, "shapeSize": [1400, 80, 0], "spread": 70,
                           "worldSpace": True}, rect((0, 700)), None)


def layout(p):
    doc = eventsmap.layout(p)
    root = doc["objects"][0]
    root["name"] = f"KVTTravelSouvenirEventsHubSagaMapScreen{p}"
    elements = root["components"][1]
    elements["type"] = "KVTTravelSouvenirEventsHubSagaMapScreenElements"
    elements.update({
        "scrapbookPrefabAsset": OUT + "KVTTravelSouvenirScrapbook",
        "genieEffectPrefab": GENIE,
        "scrapbookParent": f"{p}ScrapbookParent",
        "badgeCollectionButtonCenter": f"{p}RewardsCentre",
        "eventCompletedContainer": f"{p}EventCompleted",
        "eventCompletedText": f"{p}EventCompletedText",
        "eventCompletedCanvasGroup": f"{p}EventCompleted",
        "eventCompletedParticles": f"{p}EventCompletedConfetti",
    })
    rewards = find(root, f"{p}Rewards")
    rewards.setdefault("children", []).append(obj(f"{p}RewardsCentre", [rect()], oid=f"{p}RewardsCentre"))
    scale = 1.0 if p == "Portrait" else 0.8
    root["children"] += [
        obj(f"{p}ScrapbookParent", [fill()], oid=f"{p}ScrapbookParent"),
        obj(f"{p}EventCompleted", [fill(), {"type": "CanvasGroup"}], [
            obj(f"{p}EventCompletedRibbon", [rect((0, 180 * scale), (1500 * scale, 300 * scale)),
                                            image([0.85, 0.2, 0.25, 0.95])]),
            label(f"{p}EventCompletedText", rect((0, 180 * scale), (1400 * scale, 260 * scale)),
                  int(120 * scale), "EVENT COMPLETE!", WHITE),
            confetti(f"{p}EventCompletedConfetti"),
        ], oid=f"{p}EventCompleted", active=False),
    ]
    return doc


def screen():
    controller = {"type": "KVTTravelSouvenirEventsHubSagaMapScreenController",
                  "scrollAreaMask": "MapMask",
                  "layoutPrefabs": [OUT + "KVTTravelSouvenirEventsHubSagaMapScreenLandscape",
                                    OUT + "KVTTravelSouvenirEventsHubSagaMapScreenPortrait"]}
    return {"objects": [obj("KVTTravelSouvenirEventsHubSagaMapScreen", [fill(), controller], [
        obj("ScrollAreaMask", [rect((0, 0), (100, 100))], oid="MapMask"),
    ], active=False)]}


def scrapbook():
    slots, rewards, images = [], [], []
    for name, pos, size in SLOTS:
        slots.append(obj(f"{name}Slot", [rect(pos, size)], [
            # Sized, not stretched: it keeps its size when it leaves the slot.
            obj(name, [rect((0, 0), size), image(WHITE, ART + "sticker_1")], oid=name),
        ]))
        rewards.append(name)
        images.append(name)
    elements = {"type": "KVTTravelSouvenirScrapbookElements",
                "animationConfig": OUT + "KVTTravelSouvenirScrapbookAnimationConfig.json",
                "scrapbookSize": list(PAGE), "scrapbookParentTransform": "Book",
                "scrapbookImageRectTransform": "Page", "dimmer": "Dimmer",
                "rewardList": rewards, "rewardImageList": images, "token": "Token",
                "tokenParticle": "Sparkle"}
    sparkle = particles("Sparkle", {"duration": 1.2, "loop": False, "playOnStart": False,
                                    "lifetime": 0.9, "speed": [120, 420], "startSize": [16, 30],
                                    "endSize": 4, "startColor": [1, 1, 0.85, 1],
                                    "endColor": [1, 0.85, 0.3, 0], "rate": 0, "burst": 40,
                                    "maxParticles": 40, "gravity": [0, 0, 0], "shape": 2,
                                    "shapeSize": [160, 160, 0], "spread": 360, "worldSpace": False})
    return {"objects": [obj("KVTTravelSouvenirScrapbook", [fill(), elements], [
        obj("Dimmer", [fill(), image([0, 0, 0, 0])], oid="Dimmer"),
        obj("Book", [fill()], [
            obj("Page", [rect((0, 0), PAGE), image(WHITE, ART + "scrapbook_page")], [
                *slots,
                obj("Token", [rect((0, 0), (260, 260)), image(WHITE, ART + "coin")], oid="Token"),
                sparkle,
            ], oid="Page"),
        ], oid="Book"),
    ])]}


def animation_config():
    """The scrapbook's timings; the grow curves overshoot and settle (the
    keychain swings once more)."""
    return {"dimmerEndColor": "#000000BF", "dimmerDuration": 0.2, "dimmerEasing": 20,
            "scrapbookSlideInDuration": 0.45, "scrapbookSlideInDelay": 0.5,
            "scrapbookSlideInEasing": 22, "badgeFlyToScrapbookDuration": 0.6,
            "badgeScaleDuration": 1.4, "badgeParticlesDelay": 1.0, "badgeFlyEasing": 22,
            "badgeToScrapbookStampedScaleCurve": [[0, 0], [0.3, 1.25], [0.55, 0.95], [1, 1]],
            "badgeToScrapbookKeychainScaleCurve": [[0, 0], [0.25, 1.3], [0.45, 0.9], [0.65, 1.08],
                                                   [1, 1]],
            "eventCompletedConfettiDelay": 0.25, "eventCompletedTextInDuration": 0.75,
            "eventCompletedTextOutDuration": 0.2, "eventCompletedTextInDelay": 1.0,
            "eventCompletedTextEasing": 0}


def airplane():
    """The transition: a cloud band one canvas wide that covers the screen
    at mid-flight, the plane at its middle, cloud puffs trailing it. The
    particles live in their own units, scaled by their object (larger in
    landscape, where the code scales them up)."""
    view = {"type": "KVTTravelSouvenirAirplaneView", "mapBlocker": "MapBlocker",
            "canvasGroup": "KVTTravelSouvenirAirplane", "particles": "Clouds", "plane": "Plane"}
    clouds = particles("Clouds", {"duration": 1.0, "loop": True, "playOnStart": True,
                                  "lifetime": 1.4, "speed": [0.4, 1.6], "startSize": [0.6, 1.2],
                                  "endSize": 1.6, "startColor": [1, 1, 1, 0.9],
                                  "endColor": [1, 1, 1, 0], "rate": 40, "maxParticles": 80,
                                  "gravity": [0, 0, 0], "shape": 1, "shapeSize": [2, 4, 0],
                                  "spread": 360, "worldSpace": False},
                       rect((250, 0), (0, 0)), CLOUD_MATERIAL)
    clouds["scale"] = [100, 100, 1]
    return {"objects": [obj("KVTTravelSouvenirAirplane", [fill(), {"type": "CanvasGroup"}, view], [
        # The band stretches to the screen's height (no kept aspect).
        obj("MapBlocker", [rect((0, 0), (2000, 0), (0.5, 0), (0.5, 1)),
                           {"type": "Image", "color": WHITE, "texture": ART + "cloud_band"}], [
            clouds,
            obj("Plane", [rect((0, 0), (900, 450)), image(WHITE, ART + "airplane")], oid="Plane"),
        ], oid="MapBlocker", active=False),
    ], oid="KVTTravelSouvenirAirplane")]}


def reward_entry():
    """A past event in the reward collection: its name and date over the
    set of souvenirs it earned (set i holds i + 1: sticker, stamp,
    keychain)."""
    sets, images = [], []
    for n in range(1, 4):
        width = 150 * n + 30 * (n - 1)
        pictures = []
        for j in range(n):
            oid = f"Set{n}Souvenir{j + 1}"
            pictures.append(obj(oid, [rect((-width / 2 + 75 + j * 180, 0), (150, 150)),
                                      image(WHITE, ART + "sticker_1")], oid=oid))
            images.append(oid)
        sets.append(obj(f"Set{n}", [rect((0, -40), (width, 160))], pictures, oid=f"Set{n}",
                        active=False))
    entry = {"type": "KVTTravelSouvenirRewardCollectionReward", "eventNameText": "Name",
             "dateText": "Date", "rewardSets": [f"Set{n}" for n in range(1, 4)],
             "rewardImages": images}
    return {"objects": [obj("KVTTravelSouvenirRewardCollectionReward",
                            [rect((0, 0), (640, 320)), image([0.97, 0.93, 0.84, 1]), entry], [
        label("Name", rect((0, 110), (600, 60)), 40, "", [0.25, 0.18, 0.12, 1]),
        label("Date", rect((0, 60), (600, 40)), 28, "", [0.45, 0.36, 0.28, 1]),
        *sets,
    ])]}


def sprite(texture, size, order=0, color=WHITE):
    return {"type": "SpriteRenderer", "texture": ART + texture + ".png", "size": list(size),
            "sortingOrder": order, "color": color}


def card_token():
    """Rides on a card's back: the coin (drawn with the card, just off its
    face) and the flash over the whole back, hidden until it plays."""
    token = {"type": "KVTTravelSouvenirCardToken", "tokenCoin": "Coin", "flareSprite": "Flare"}
    return {"objects": [obj("KVTTravelSouvenirCardToken", [token], [
        obj("Coin", [sprite("coin", (COIN_SIZE, COIN_SIZE))], oid="Coin"),
        obj("Flare", [sprite("coin_flare", (1.7, 1.7), 0, [1, 0.97, 0.85, 0.95])], oid="Flare",
            active=False),
    ])]}


def ui_coin():
    """The coin that leaves the card for the header: an element of the main
    canvas, made under the in-game header, UI_COIN_SIZE canvas units wide
    (the token scales it to cover the card coin as the screen shows it)."""
    return {"objects": [obj("KVTTravelSouvenirUICoin", [
        rect((0, 0), (UI_COIN_SIZE, UI_COIN_SIZE)), image(WHITE, ART + "coin")])]}


def burst(name, settings):
    base = {"loop": False, "playOnStart": False, "rate": 0, "gravity": [0, 0, 0], "spread": 360,
            "worldSpace": False}
    base.update(settings)
    emitter = {"type": "ParticleEmitter", "settings": base, "material": SPARKLE_MATERIAL}
    return {"objects": [obj(name, [rect(), emitter])]}


def header_land_particles():
    """Gold sparks where the coin lands, made under the header's objective
    display at unit scale (canvas units)."""
    return burst("KVTTravelSouvenirHeaderLandParticles", {
        "duration": 0.6, "lifetime": 0.55, "speed": [150, 320], "startSize": [10, 20],
        "endSize": 3, "startColor": [1, 0.9, 0.4, 1], "endColor": [1, 0.75, 0.2, 0],
        "burst": 24, "maxParticles": 24, "shape": 2, "shapeSize": [25, 25, 0]})


def final_grow_particles():
    """Sparkles around the last coin while it is large at the centre, made
    beside it with its scale (units of a UI_COIN_SIZE-wide coin)."""
    return burst("KVTTravelSouvenirFinalGrowParticles", {
        "duration": 0.8, "lifetime": 0.8, "speed": [100, 300], "startSize": [10, 23],
        "endSize": 0.0, "startColor": [1, 1, 0.85, 1], "endColor": [1, 0.85, 0.3, 0],
        "burst": 36, "maxParticles": 36, "shape": 2, "shapeSize": [75, 75, 0]})


def main():
    assets = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets")
    os.makedirs(os.path.join(assets, OUT), exist_ok=True)
    write(assets, "KVTTravelSouvenirEventsHubSagaMapScreen", screen(), OUT)
    for p in eventsmap.LAYOUTS:
        write(assets, f"KVTTravelSouvenirEventsHubSagaMapScreen{p}", layout(p), OUT)
    write(assets, "KVTTravelSouvenirScrapbook", scrapbook(), OUT)
    write(assets, "KVTTravelSouvenirScrapbookAnimationConfig", animation_config(), OUT)
    write(assets, "KVTTravelSouvenirAirplane", airplane(), OUT)
    write(assets, "KVTTravelSouvenirRewardCollectionReward", reward_entry(), OUT)
    os.makedirs(os.path.join(assets, TOKENS), exist_ok=True)
    write(assets, "KVTTravelSouvenirCardToken", card_token(), TOKENS)
    write(assets, "KVTTravelSouvenirUICoin", ui_coin(), TOKENS)
    write(assets, "KVTTravelSouvenirHeaderLandParticles", header_land_particles(), TOKENS)
    write(assets, "KVTTravelSouvenirFinalGrowParticles", final_grow_particles(), TOKENS)
    for path, picture in MATERIALS.items():
        with open(os.path.join(assets, path), "w") as f:
            json.dump({"shader": "Default", "blend": "alpha",
                       "textures": {"_MainTex": ART + picture}}, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
