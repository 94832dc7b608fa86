#pragma once
// The flower pot of one garden (tier), shown in the garden header and in a
// past event's entry of the reward collection: the pot for the gardens
// completed, the tier of bush and flowers for that status, a glow on the
// current tier, and a pot button that reports its tier index.
//
// Tier fields: "tierStatus" (0 none, 1-3 the first to third garden),
// "bushImage" (Image id), "smallFlowers", "mediumFlowers", "largeFlowers"
// (Image ids), "flowerPotEmptyAnim", "flowerPotIdleAnim",
// "flowerPotBuildAnim" (clips). Composition fields: "potImage" (Image id),
// "flowerPotButton" (KVTButton id), "activeTierGlow" (object id),
// "compositionTiers" (KVTRoyalGardenFlowerCompositionTier ids).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "events/royalgarden/KVTRoyalGardenEventGardenStatus.h"

namespace Engine::Anim {
class AnimationClip;
class ClipAnimationComponent;
}  // namespace Engine::Anim
namespace Engine::UI {
class Image;
}
namespace KVT::Timer {
class KVTCountdownTimer;
}
namespace KVT::UI {
class KVTButton;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenEventAssets;

class KVTRoyalGardenFlowerCompositionTier : public Engine::Component {
public:
    using Clip = std::shared_ptr<const Engine::Anim::AnimationClip>;
    static constexpr const char* FLOWER_EMPTY_ANIM = "ANIM_FlowerPot_Empty";
    static constexpr const char* FLOWER_IDLE_ANIM = "ANIM_FlowerPot_Idle";
    static constexpr const char* FLOWER_BUILD_ANIM = "ANIM_FlowerPot_Build";
    // The build clip's time before the idle clip takes over.
    static constexpr float BUILD_TO_IDLE_SECONDS = 1.0f;

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenFlowerCompositionTier>& t);

    KVTRoyalGardenEventGardenStatus tierStatus() const { return _tierStatus; }
    // Opening plays the build clip (then idle) or, when already open, idle;
    // closing plays the empty clip.
    void SetOpen(bool open);
    // A missing sprite leaves the image as it is.
    void SetBushSprite(const std::string& sprite);
    void SetSmallFlowerSprites(const std::string& sprite);
    void SetMediumFlowerSprites(const std::string& sprite);
    void SetLargeFlowerSprites(const std::string& sprite);
    // The first clip player among the tier's children (its own object too).
    Engine::Anim::ClipAnimationComponent* AnimationPlayer() const;

    KVTRoyalGardenEventGardenStatus _tierStatus = KVTRoyalGardenEventGardenStatus::NONE;
    Engine::Handle<Engine::UI::Image> bushImage;
    std::vector<Engine::Handle<Engine::UI::Image>> smallFlowers, mediumFlowers, largeFlowers;
    bool areFlowersOpened = false;
    Clip flowerPotEmptyAnim, flowerPotIdleAnim, flowerPotBuildAnim;

protected:
    void OnDestroyed() override;

private:
    void PlayClip(const char* name, const Clip& clip);
    std::shared_ptr<Timer::KVTCountdownTimer> idleTimer;
};

class KVTRoyalGardenFlowerComposition : public Engine::Component {
public:
    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenFlowerComposition>& t);

    // Nothing without assets. The pot for the status, the matching tier
    // dressed with the assets' sprites and made current, every other tier
    // hidden; the pot button reports the tier and starts not interactable.
    void SetComposition(KVTRoyalGardenEventGardenStatus status,
                        const KVTRoyalGardenEventAssets* assets);
    void SetOnFlowerPotButtonPressed(std::function<void(std::int32_t)> callback) {
        onFlowerPotButtonPressed = std::move(callback);
    }
    // Reports the current tier's index (its status minus one).
    void OnFlowerPotButtonPressed();
    void SetOpen(bool open);
    void SetCurrent(bool current);

    Engine::Handle<Engine::UI::Image> potImage;
    Engine::Handle<KVT::UI::KVTButton> flowerPotButton;
    Engine::Handle<Engine::Object> activeTierGlow;
    std::vector<Engine::Handle<KVTRoyalGardenFlowerCompositionTier>> compositionTiers;
    Engine::Handle<KVTRoyalGardenFlowerCompositionTier> currentCompositionTier;
    std::function<void(std::int32_t)> onFlowerPotButtonPressed;
};

}  // namespace KVT::Events::RoyalGarden
