#!/usr/bin/env python3
"""Writes the memory game's screen templates (sizes in the UI manager's canvas
units, 2048 on the short side) and settings under assets/minigames:
the screen (its cameras, canvas, card area and board background), one layout
element per orientation (a header with the close button and the pending points
beside the point icon, and the body rectangles the board background follows),
the card and board materials and the game's settings asset."""
import json
import os
import sys

MINI_GAMES_LAYER = 12
MINI_GAMES_MASK = 1 << MINI_GAMES_LAYER


def rect(anchor_min, anchor_max, pos=(0, 0), size=(0, 0), pivot=None):
    r = {"type": "RectTransform", "anchorMin": list(anchor_min), "anchorMax": list(anchor_max),
         "anchoredPosition": list(pos), "sizeDelta": list(size)}
    if pivot:
        r["pivot"] = list(pivot)
    return r


def stretch():
    return rect((0, 0), (1, 1))


def element(name, layout, header_height, body_size, point_size):
    prefix = name
    return {"objects": [{
        "name": "KVTMiniGameMemory" + name,
        "id": prefix,
        "components": [stretch(), {
            "type": "KVTMiniGameMemoryUIElements",
            "layoutType": layout,
            "present": {"duration": 0.3, "easing": 14, "type": 0, "from": 4, "to": 1},
            "dismiss": {"duration": 0.25, "easing": 13, "type": 0, "from": 1, "to": 4},
            "presentationTarget": prefix + "Panel",
            "closeButton": prefix + "Close",
            "memoryPointBrainImage": prefix + "PointIcon",
            "memoryPointBrainText": prefix + "PointText",
            "bodyBackgroundTransform": prefix + "BodyBackground",
            "bodyContainerTransform": prefix + "Body"}],
        "children": [{
            "name": "Panel", "id": prefix + "Panel",
            "components": [stretch()],
            "children": [
                {"name": "Header", "id": prefix + "Header",
                 "components": [rect((0, 1), (1, 1), (0, 0), (0, header_height), (0.5, 1)),
                                {"type": "Image", "color": [0.07, 0.09, 0.18, 0.85]}],
                 "children": [
                     {"name": "Close", "id": prefix + "Close",
                      "components": [rect((0, 0.5), (0, 0.5), (header_height * 0.6, 0),
                                          (header_height * 0.7, header_height * 0.7)),
                                     {"type": "Image", "color": [1, 1, 1, 1],
                                      "texture": "Images/MiniGames/memory_close",
                                      "preserveAspect": True},
                                     {"type": "KVTLongPressButton",
                                      "targetGraphic": prefix + "Close"}]},
                     {"name": "PointIcon", "id": prefix + "PointIcon",
                      "components": [rect((1, 0.5), (1, 0.5), (-point_size * 2.2, 0),
                                          (point_size, point_size)),
                                     {"type": "Image", "color": [1, 1, 1, 1],
                                      "preserveAspect": True}]},
                     {"name": "PointText", "id": prefix + "PointText",
                      "components": [rect((1, 0.5), (1, 0.5), (-point_size * 0.9, 0),
                                          (point_size * 1.4, point_size)),
                                     {"type": "Label", "text": "", "color": [1, 0.86, 0.3, 1],
                                      "fontSize": int(point_size * 0.6),
                                      "horizontalAlignment": 0, "verticalAlignment": 1}]}]},
                {"name": "Body", "id": prefix + "Body",
                 "components": [rect((0, 0), (1, 1), (0, -header_height / 2),
                                     (0, -header_height))],
                 "children": [
                     {"name": "BodyBackground", "id": prefix + "BodyBackground",
                      "components": [rect((0.5, 0.5), (0.5, 0.5), (0, header_height / 2),
                                          body_size)]}]}]}]}]}


def screen():
    return {"objects": [{
        "name": "KVTMiniGameMemory",
        "components": [{
            "type": "KVTMiniGameMemoryReferences",
            "miniGameCamera": "gameCamera", "uiCanvas": "canvas", "uiCanvasScaler": "canvas",
            "uiController": "controller", "gameObjectsRoot": "gameObjects",
            "cardObjectsRoot": "cards", "backgroundMeshFilter": "background"}],
        "children": [
            # The screen's own UI camera stays far from the table so that only
            # it sees the screen's canvas; it draws first and fills the screen.
            {"name": "MiniGameUICamera", "id": "uiCamera", "position": [0, 100000, -100],
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 960,
                             "depth": 10, "cullingMask": 4294967295 ^ MINI_GAMES_MASK,
                             "clear": 0, "backgroundColor": [0.05, 0.08, 0.16, 1]}]},
            {"name": "MiniGameCamera", "id": "gameCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographic": True, "orthographicSize": 5,
                             "depth": 11, "cullingMask": MINI_GAMES_MASK, "clear": 1}]},
            {"name": "GameObjects", "id": "gameObjects", "layer": MINI_GAMES_LAYER,
             "children": [
                 {"name": "Background", "id": "background", "layer": MINI_GAMES_LAYER,
                  "position": [0, 0, 1],
                  "components": [{"type": "MeshFilter", "quad": [1, 1]},
                                 {"type": "MeshRenderer",
                                  "material": "minigames/KVTMiniGameMemoryBoard.material"}]},
                 {"name": "Cards", "id": "cards", "layer": MINI_GAMES_LAYER}]},
            {"name": "Canvas", "id": "canvas",
             "components": [stretch(),
                            {"type": "Canvas", "renderMode": 0, "camera": "uiCamera",
                             "planeDistance": 50},
                            {"type": "CanvasScaler", "scaleMode": 1,
                             "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0.5}],
             "children": [{
                 "name": "Controller", "id": "controller",
                 "components": [stretch(), {
                     "type": "KVTMiniGameMemoryUIController",
                     "layoutPrefabs": ["minigames/KVTMiniGameMemoryPortrait",
                                       "minigames/KVTMiniGameMemoryLandscape"]}]}]}]}]}


def settings():
    ranks = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
             "Jack", "Queen", "King"]
    return {
        "mainPrefab": "minigames/KVTMiniGameMemory",
        "cardMaterial": "minigames/KVTMiniGameMemoryCard.material",
        "cardFaceUniqueId": 1,
        "cardAtlasFilenameLandscape": "CardAtlasMiniGameMemoryLandscape.png",
        "cardAtlasFilenamePortrait": "CardAtlasMiniGameMemoryPortrait.png",
        "cardAtlasFilenameShared": "CardAtlasMiniGameMemory.png",
        "incorrectMatchFlipOverDelay": 1.0,
        "dealMemoryCards": "memoryDealCards",
        "cardFlipUpSounds": ["memoryCardFlipUp1", "memoryCardFlipUp2", "memoryCardFlipUp3"],
        "cardFlipOverSounds": ["memoryCardFlipOver1", "memoryCardFlipOver2"],
        "cardSoundsWithNoMatch": ["memoryCard" + r for r in ranks],
        "cardSoundsWithMatch": ["memoryCardMatch" + r for r in ranks],
        "celebrationPoints": ["memoryPoint%d" % (i + 1) for i in range(12)],
        "endingCelebration": "memoryEndingCelebration",
        "backButton": "backButton",
        "cardSoundDelay": 0.2}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), "..", "..", "assets", "minigames")
    os.makedirs(root, exist_ok=True)
    files = {
        "KVTMiniGameMemory.json": screen(),
        "KVTMiniGameMemoryPortrait.json": element("Portrait", [-1, 1, -1, -1], 260, (1920, 2740), 170),
        "KVTMiniGameMemoryLandscape.json": element("Landscape", [-1, 2, -1, -1], 220, (1345, 1920), 150),
        "MiniGameMemoryData.json": settings(),
        "KVTMiniGameMemoryCard.material": {"shader": "Default", "blend": "alpha"},
        "KVTMiniGameMemoryBoard.material": {
            "shader": "Default", "blend": "alpha",
            "textures": {"_MainTex": "Images/MiniGames/memory_board"}},
    }
    for name, doc in files.items():
        with open(os.path.join(root, name), "w") as out:
            json.dump(doc, out, indent=1)
            out.write("\n")


if __name__ == "__main__":
    main()
