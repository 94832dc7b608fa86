#pragma once
// The scrapbook of a souvenir map layout: a page with one slot per souvenir
// (sticker, stamp, keychain). Made for a badge status s, it shows the slots
// of the souvenirs earned before (1 to s - 1) with their pictures, keeps the
// new souvenir's slot hidden (its picture set, the souvenir itself flies in),
// slides in from the left behind a darkening dimmer, and scales to its
// parent's rectangle. It holds the numbers; the scrapbook's screen component
// shows them on its objects whenever `onChanged` runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "events/travel/souvenir/KVTTravelSouvenirSequenceSlot.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirEventDefinition;

struct KVTTravelSouvenirScrapbookAnimationConfig {
    using Easing = ::KVT::UI::KVTTweenerBase::TweenEasing;
    Engine::Color dimmerEndColor{0.0f, 0.0f, 0.0f, 0.75f};
    float dimmerDuration = 0.2f;
    Easing dimmerEasing = Easing::IOSEaseOut;
    float scrapbookSlideInDuration = 0.0f;
    float scrapbookSlideInDelay = 0.5f;
    Easing scrapbookSlideInEasing = Easing::QuarticIn;
    float badgeFlyToScrapbookDuration = 0.6f;
    float badgeScaleDuration = 1.4f;
    float badgeParticlesDelay = 1.0f;
    Easing badgeFlyEasing = Easing::QuarticIn;
    // Grow curves of the flying souvenir (time and value 0 to 1): the
    // sticker and the stamp land flat, the keychain swings.
    std::shared_ptr<const Engine::Anim::AnimationCurve> badgeToScrapbookStampedScaleCurve;
    std::shared_ptr<const Engine::Anim::AnimationCurve> badgeToScrapbookKeychainScaleCurve;
    float eventCompletedConfettiDelay = 0.25f;
    float eventCompletedTextInDuration = 0.75f;
    float eventCompletedTextOutDuration = 0.2f;
    float eventCompletedTextInDelay = 1.0f;
    Easing eventCompletedTextEasing = Easing::Linear;
};

class KVTTravelSouvenirScrapbook {
public:
    struct Slot {
        bool shown = false;
        std::string picture;
    };

    ~KVTTravelSouvenirScrapbook();

    void Configure(std::int32_t badgeStatus, const KVTTravelSouvenirEventDefinition* definition);
    // The page fits its parent: the smaller of the two scale factors.
    void UpdateSizing(Engine::Vector2 parentSize);
    bool IsKeychainBadge() const { return badgeStatus == 3; }
    // The new souvenir's slot; -1 (logged) for a status without one.
    std::int32_t GetNewBadgeSlot() const;
    float GetScrapbookOffScreenX() const { return -canvasWidth; }
    // Slides in (once, the callback when it has ended or was ended); at
    // once for a status without a slot.
    void AnimateScrapbookIn(std::function<void()> onComplete);
    // Ends the slide-in in its end state.
    void CancelAnimations();

    KVTTravelSouvenirScrapbookAnimationConfig config;
    std::vector<Slot> slots{3};
    Engine::Vector2 scrapbookSize{2000.0f, 2500.0f};
    float canvasWidth = 1080.0f;
    float scale = 1.0f;
    float positionX = 0.0f, restingX = 0.0f;
    Engine::Color dimmerColor{0.0f, 0.0f, 0.0f, 0.0f};
    bool dimmerEnabled = false, visible = false, sparkled = false;
    std::int32_t badgeStatus = 0;
    std::function<void(const std::string& hook)> playSound;
    // After every change of the numbers above (a tween step included).
    std::function<void()> onChanged;
    // The slide-in has reached its place (the sparkle follows).
    std::function<void()> onSlideInLanded;

private:
    void Changed() const {
        if (onChanged) onChanged();
    }
    KVTTravelSouvenirSequenceSlot scrapbookSlideInSequenceController;
};

}  // namespace KVT::Events::TravelSouvenir
