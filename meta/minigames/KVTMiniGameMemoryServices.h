#pragma once
// What the memory game reads of the running game, supplied by its owner:
// the game manager's main camera and card art, the play area's rectangles,
// the safe area, the reduced-animations setting, the sounds and the
// brain-training events. Unset entries answer none (no camera, no card art,
// no sound) and the game goes on without them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class Camera;
class Material;
}  // namespace Engine

namespace KVT::Common {
class KVTCardAtlasLoaderLogic;
class KVTCardBackDefinition;
class KVTCardFaceDefinition;
class KVTCardShadowDefinition;
}  // namespace KVT::Common

namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::MiniGames {

class KVTIBrainTrainingMiniGameEvents;

struct KVTMiniGameMemoryServices {
    UI::KVTUIManagerBaseCore* uiManager = nullptr;
    // The game manager's main camera: touches are cast from it.
    std::function<Engine::Camera*()> mainCamera;
    // In world units: what the play area's camera sees, and the size of the
    // play area's current card rectangle.
    std::function<Engine::Rect()> playAreaCameraRect;
    std::function<Engine::Vector2()> playAreaCardSize;
    // The safe area in world units; the main camera's view when unset.
    std::function<Engine::Rect()> safeAreaInWorldSpace;
    std::function<bool()> reducedAnimations;
    // The customization options' card face of an id, and the game logic's
    // current back and shadow.
    std::function<const Common::KVTCardFaceDefinition*(std::int32_t)> cardFaceForId;
    std::function<const Common::KVTCardBackDefinition*()> currentCardBack;
    std::function<const Common::KVTCardShadowDefinition*()> currentCardShadow;
    // The game manager's card loader's shadow material (none without one).
    std::function<const Engine::Material*()> cardShadowMaterial;
    // Builds the game's own atlas loader on the card material and that
    // shadow material (collider scale factor 1).
    std::function<std::unique_ptr<Common::KVTCardAtlasLoaderLogic>(
        const Engine::Material& cardMaterial, const Engine::Material* shadowMaterial)>
        createAtlasLoader;
    // Plays an audio hook after a delay in seconds; stops every playing or
    // pending request of a hook.
    std::function<void(const std::string&, float)> playAudio;
    std::function<void(const std::string&)> stopAudio;
    KVTIBrainTrainingMiniGameEvents* brainTraining = nullptr;
};

}  // namespace KVT::MiniGames
