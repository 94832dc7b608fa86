#pragma once
// What the table effects read of the table and the game: the turn state that
// decides the effects, the card that carries the sparkle, the playfield's
// effect templates and sizes, and the camera rectangles. The Rummy UI manager
// fills it from the game controller and the playfield.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/core/Resources.h"
#include "engine/math/Rect.h"

namespace Engine {
class Mesh;
class Object;
}  // namespace Engine

namespace Rummy::UI {

struct RummyTableEffectsContext {
    // The game is in progress, the round waits for the draw phase's input,
    // seat 0 (the person) is to move.
    std::function<bool()> isHumanDrawPhase;
    std::function<bool()> isEmoteMenuShowing;
    // The person's only card when the person has drawn and not discarded on
    // its own turn with one card left; none otherwise.
    std::function<Engine::Object*()> lastCardInHand;
    // The meshes of the hand piles' backgrounds (those that have one).
    std::function<std::vector<std::shared_ptr<Engine::Mesh>>()> handPileBackgroundMeshes;
    std::function<void(const std::string& hook)> playAudioHook;
    // The playfield's camera rectangle (world units) and the current card's width.
    std::function<Engine::Rect()> cameraRect;
    std::function<float()> cardWidth;
    Engine::Handle<Engine::Object> decksBackground;

    // The playfield parameters: templates and values picked by the camera
    // rectangle's aspect ratio.
    Engine::ResourceHandle<Engine::ObjectTemplate> drawDiscardStackVFX;
    std::function<float(Engine::Rect)> drawDiscardStackScaler;
    Engine::ResourceHandle<Engine::ObjectTemplate> lastCardVFX;
    std::function<float(Engine::Rect)> lastCardScale;
    Engine::ResourceHandle<Engine::ObjectTemplate> jokerSwapInHandVFX;
    std::function<float(Engine::Rect)> jokerSwapInHandScale;
    std::function<float(Engine::Rect)> jokerSwapInHandXOffset;
    std::function<float(Engine::Rect)> jokerSwapInHandYOffset;
    float jokerSwapLandVFXLifetime = 1.0f;
};

}  // namespace Rummy::UI
