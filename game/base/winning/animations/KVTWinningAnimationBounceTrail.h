#pragma once
// The cards are thrown one by one from four piles, bounce along the bottom
// of the screen and leave it at the sides; every card leaves a trail of its
// earlier images drawn by the trail camera. NORMAL throws from the piles
// downwards; SPLIT starts from two mirrored pairs of piles around the world
// origin and throws upwards and outwards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "game/base/winning/KVTWinningAnimationBase.h"
#include "game/base/winning/animations/KVTWinningAnimationSuitPiles.h"

namespace Engine {
class ObjectTemplate;
}

namespace KVT::Common {

class KVTCardStack;
class KVTWinningAnimationBounceTrailCamera;

class KVTWinningAnimationBounceTrail : public KVTWinningAnimationBase {
public:
    enum class BounceTrailMode : std::int32_t { NORMAL = 0, SPLIT = 1 };
    static constexpr float TIME_BETWEEN_PROJECTILES = 0.08f;
    static constexpr float TIME_BETWEEN_SNAPSHOTS = 0.04f;
    static constexpr float MIN_VELOCITY_HEIGHT_MODIFIER = 0.25f;
    static constexpr float MAX_VELOCITY_HEIGHT_MODIFIER = 0.5f;
    static constexpr float SPLIT_MIN_VELOCITY_HEIGHT_MODIFIER = 0.5f;
    static constexpr float SPLIT_MAX_VELOCITY_HEIGHT_MODIFIER = 1.0f;
    static constexpr float GRAVITY_HEIGHT_MODIFIER = 3.0f;
    static constexpr float CARD_Z_OFFSET = 0.01f;
    static constexpr float MIN_VELOCITY_X_MODIFIER = 0.8333333f;
    static constexpr float MAX_VELOCITY_X_MODIFIER = 0.8333333f;
    static constexpr float VELOCITY_X_SPLIT_MODIFIER = 0.1666667f;
    static constexpr float MIN_VELOCITY_X_WIDTH_CAP_MODIFIER = 0.1666667f;
    static constexpr float BOUNCE_DECAY_Y_VELOCITY = 0.8f;
    static constexpr float DURATION_SPLIT = 9.0f;
    static constexpr float DURATION_FOUNDATION = 12.0f;

    struct Projectile {
        KVTCard* targetCard = nullptr;
        Engine::Vector2 velocity;
    };

    // `cameraTemplatePath`: the resource path of the camera template, whose
    // KVTWinningAnimationBounceTrailCamera draws the trails. A template that
    // does not load or holds no trail camera is logged; the cards then fly
    // without trails.
    KVTWinningAnimationBounceTrail(BounceTrailMode mode,
                                   const std::vector<KVTCardStack*>* originStacks,
                                   std::string cameraTemplatePath, KVTDeck* deck,
                                   Engine::Rect playfieldRect, Engine::Rect screenRect,
                                   Engine::Rect cardRect);
    ~KVTWinningAnimationBounceTrail() override;

    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void Cleanup(bool performCallback) override;
    void DoUpdate(KVTTimeVals timeVals) override;
    float GetDuration() const override {
        return curMode == BounceTrailMode::SPLIT ? DURATION_SPLIT : DURATION_FOUNDATION;
    }

    float GetXVelocityForCard(const KVTCard& card) const;
    float GetYVelocityForCard() const;

    BounceTrailMode curMode = BounceTrailMode::NORMAL;
    std::int32_t nextStackIndex = 0, nextCardPopIndex = 0;
    float timeBetweenPops = TIME_BETWEEN_PROJECTILES, timeUntilNextPop = 0.0f;
    float gravity = 0.0f;
    bool createdStacks = false;
    float bounceBottomY = 0.0f, hideCardLeft = 0.0f, hideCardRight = 0.0f;
    std::int32_t numCardsPopped = 0;
    std::vector<Projectile> activeProjectiles;
    // The camera template while it is held (from construction to clean-up),
    // and its copy while the animation plays.
    bool hasCameraTemplate() const { return static_cast<bool>(prefabAsset); }
    const std::string& cameraTemplatePath() const { return cameraTemplatePath_; }
    KVTWinningAnimationBounceTrailCamera* trailCamera() const;

private:
    // The piles thrown from: their cards bottom first.
    std::vector<std::vector<KVTCard*>> piles_;
    // The temporary suit piles, while they exist.
    KVTWinningAnimationSuitPiles suitPiles_;
    std::vector<KVTCardStack*> originStacks_;
    std::string cameraTemplatePath_;
    std::shared_ptr<Engine::ObjectTemplate> prefabAsset;
    Engine::Handle<KVTWinningAnimationBounceTrailCamera> instantiatedCameraComp;
    Engine::Handle<Engine::Object> cameraCopy_;  // the copy's root
    void InstantiateTrailCamera();
    void DestroyTrailCamera();
    int originalCardLayer_ = 0;
};

}  // namespace KVT::Common
