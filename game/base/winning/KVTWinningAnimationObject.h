#pragma once
// The description of one card winning animation (its family, its settings and
// its weight in the random choice) and the factory that builds it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/assets/KVTResourceDefinitions.h"
#include "engine/math/Rect.h"

namespace Engine {
class Texture;
}

namespace KVT::Assets {
template <typename T>
class KVTResourcesAsset;
// The resource path of a scene template (particles, rigs, camera roots).
using KVTStringBackedGameObjectAsset = KVTStringBackedAsset;
}  // namespace KVT::Assets

namespace KVT::Common {

class KVTCardStack;
class KVTDeck;
class KVTWinningAnimationBase;

class KVTWinningAnimationObject {
public:
    enum class AnimType : std::int32_t {
        HARD_CODED = 0,
        PATH_SHAPE = 1,
        SVG_LEGACY = 2,
        MODEL_3D = 3,
        SVG_PATH = 4,
        PARTICLES = 5,
        RIGGED_3D_MODEL = 6,
        MULTIPLE_RIGGED_3D_MODELS = 7,
        SVG = 8,
    };
    enum class HardCodedAnimType : std::int32_t {
        PATH_Z = 0,
        PATH_EIGHT,
        PATH_SQUARE,
        OUTSIDE_CYLINDER,
        INSIDE_CYLINDER,
        BOUNCE_TRAILS_SEPARATE,
        BOUNCE_TRAILS,
        FLAG,
        BOUNCING_BALLS,
        GEARS,
        NESTED_CIRCLES,
        HOUSE_OF_CARDS,
        FALL_DOWN,
        FALL_ZIGZAG,
        FANS,
        SQUARE_ZOOM_IN,
        BOUNCE,
        RANDOM_POINTS,
        RANDOM_ZOOM_OUT,
        SPIDER,
        SIMPLE_CASTLE,
        CASTLE_COLLAPSE,
        SPACE_INVADERS,
        PACMAN,
        BREAKOUT,
        SATURN,
        SIMPLE_PARTICLE_EXPLOSION,
    };

    // The names of the values, as the data files spell them; empty for a
    // value outside the enumeration.
    static std::string AnimTypeName(AnimType type);
    static std::string HardCodedAnimTypeName(HardCodedAnimType type);
    static bool ParseAnimType(const std::string& text, AnimType& out);
    static bool ParseHardCodedAnimType(const std::string& text, HardCodedAnimType& out);

    // Identifies the animation in the unlocked set, in analytics and in the
    // description of the last animation.
    std::string name;
    AnimType animType = AnimType::HARD_CODED;
    HardCodedAnimType hardCodedAnimType = HardCodedAnimType::PATH_Z;
    bool isHardCoded3D = false;  // kept with the definition; nothing reads it
    bool requiresFoundationStack = false;
    std::int32_t sideCount = 0;  // PATH_SHAPE: corners of the polygon
    std::int32_t skipCount = 1;  // PATH_SHAPE: corners advanced per step
    // The animation's icon on the collection screens.
    Assets::KVTStringBackedTextureAsset winningAnimationIconPath;
    bool shrinkAtEnd = false;  // RANDOM_POINTS: cards shrink (else fade) at the end
    // SVG, SVG_LEGACY, SVG_PATH, MODEL_3D: the drawing's or model's text (the list reads it from
    // its file, textAssetPath, beside the list).
    std::string textAssetPath;
    std::string textAsset;
    // The resource path of a template: the camera root (the 3D kinds), the
    // trail camera (the bounce trails), the particle system (PARTICLES) or
    // the rig (RIGGED_3D_MODEL).
    Assets::KVTStringBackedGameObjectAsset prefabToInstantiate;
    // The 3D kinds: the built-in effect the card meshes draw with, and the
    // render layer of the cards.
    std::string cardShader;
    std::string cardLayerName;
    // PARTICLES: the duration at the latest, the time its particles need to
    // die out after a cancel.
    float particleDuration = 0.0f;
    float particleCancelDuration = 0.0f;
    bool ignoreAnimationDelay = false;
    // RIGGED_3D_MODEL: the rig (prefabToInstantiate) and clip resource paths,
    // how long the clip plays (0: its length, at most 9 s) and the figure's
    // turn about its vertical axis in degrees.
    std::string animationToPlay;
    float loopAnimationForTime = 0.0f;
    float modelYRotation = 0.0f;
    // MULTIPLE_RIGGED_3D_MODELS: its two figures, and how much wider the
    // shared camera's sensor is.
    std::shared_ptr<const KVTWinningAnimationObject> leftWinningAnimationObject;
    std::shared_ptr<const KVTWinningAnimationObject> rightWinningAnimationObject;
    float cameraSensorSize = 1.8f;
    float stepSpeedFactor = 0.0f;     // SVG_PATH: laps along the path per 11 s
    bool cardsAlignWithPath = false;  // SVG_PATH: cards turn with the path

    // The icon loaded from the built-in resources (held while the answer
    // lives); none when no path is set or nothing is found there.
    std::unique_ptr<Assets::KVTResourcesAsset<Engine::Texture>> winningAnimationIcon() const;

    std::int32_t weight() const { return weight_; }
    void setWeight(std::int32_t w) { weight_ = w; }

    // Builds a new animation of this definition for the deck and rectangles.
    // Families this build has no animation for, and values outside the
    // enumerations, fall back to the Z path.
    std::shared_ptr<KVTWinningAnimationBase> GetWinningAnimation(
        const std::vector<KVTCardStack*>* foundationStacks, KVTDeck* deck,
        Engine::Rect playfieldRect, Engine::Rect screenRect, Engine::Rect cardRect) const;

private:
    std::int32_t weight_ = 10;
};

}  // namespace KVT::Common
