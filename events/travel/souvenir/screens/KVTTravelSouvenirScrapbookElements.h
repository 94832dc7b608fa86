#pragma once
// The scrapbook on a souvenir map layout, as screen objects: the page that
// slides in when a souvenir is earned, with a slot per souvenir (sticker,
// stamp, keychain), the dimmer behind it, the sparkle on the new souvenir,
// and the shrink into the rewards button through the UI genie effect when it
// is closed. The numbers (slots, place, scale, dimmer colour) are the
// scrapbook model's; this component shows them on its objects.
//
// Data fields: "animationConfig" (resource path of the timings' JSON),
// "scrapbookSize" ([w, h], design size), "scrapbookParentTransform",
// "scrapbookImageRectTransform" (RectTransform ids), "dimmer" (Image id),
// "rewardList" (the souvenir objects, each inside its own slot object),
// "rewardImageList" (their Images, same order), "token" (Object id),
// "tokenParticle" (ParticleEmitter id).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "events/travel/souvenir/KVTTravelSouvenirScrapbook.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}
namespace KVT::UI {
class KVTUIManagerBaseCore;
}

namespace KVT::Events::TravelSouvenir {

class KVTTravelSouvenirEventDefinition;

class KVTTravelSouvenirScrapbookElements : public Engine::Component {
public:
    static constexpr float GENIE_DURATION = 1.0f;
    static constexpr const char* SLIDE_IN_SOUND = "travelSouvenirSagamapScrapbookSlideIn";
    static constexpr const char* SPARKLE_SOUND = "travelSouvenirTokenShines";

    static void DescribeFields(Engine::FieldTable<KVTTravelSouvenirScrapbookElements>& t);

    ~KVTTravelSouvenirScrapbookElements() override;

    const KVTTravelSouvenirScrapbookAnimationConfig& animationConfig() const {
        return book_.config;
    }
    std::int32_t badgeStatus() const { return book_.badgeStatus; }
    const KVTTravelSouvenirScrapbook& book() const { return book_; }

    // Made for badge status s: the slots of the souvenirs earned before
    // shown with their pictures, the new one's picture set and its slot
    // hidden, the page fitted and the dimmer on.
    void Configure(std::int32_t badgeStatus, const KVTTravelSouvenirEventDefinition* definition);
    // The page's scale: the smaller of its parent's width and height over
    // the design size.
    void UpdateSizing();
    // The new souvenir's object; none (logged) for a status without a slot.
    Engine::Object* GetNewBadgeTransform() const;
    bool IsKeychainBadge() const { return book_.IsKeychainBadge(); }
    // The new souvenir's slot shown at once (a layout not on screen).
    void ShowNewBadgeSlot();
    // The page slides in from the left behind the dimmer; the sparkle plays
    // on the new souvenir a moment after it has landed. `onComplete` once,
    // also when the slide is ended early.
    void AnimateScrapbookIn(std::function<void()> onComplete);
    // The page's resting place with x replaced by minus the canvas width.
    Engine::Vector3 GetScrapbookOffScreenPosition() const;
    // The new souvenir joins the scrapbook picture, keeping its place.
    void AttachEarnedBadgeToScrapbook();
    // Shrinks the picture into the rewards button with the genie effect
    // made from `genieTemplate` under the UI root: the rectangle is drawn
    // above the page, `onComplete` runs when the effect ends, then the
    // effect and this scrapbook are destroyed. Without the template or the
    // UI manager (logged) the scrapbook goes at once after `onComplete`.
    void AnimateScrapbookToBadgeButton(Engine::UI::RectTransform* rewardsButtonRect,
                                       Engine::Object* buttonCentre,
                                       std::function<void()> onComplete,
                                       ::KVT::UI::KVTUIManagerBaseCore* uiManager,
                                       const std::string& genieTemplate);
    // The slide-in ends in its end state; the sparkle's countdown stops. A
    // running genie shrink goes on.
    void CancelAnimations();
    // Shown without sliding (the layouts not on screen).
    void Show();
    bool IsGenieRunning() const { return genieEffectToBadgeCollectionTweener_ != nullptr; }

    std::string _animationConfig;
    Engine::Vector2 scrapbookSize{2000.0f, 2500.0f};
    Engine::Handle<Engine::UI::RectTransform> scrapbookParentTransform, scrapbookImageRectTransform;
    Engine::Handle<Engine::UI::Image> dimmer;
    std::vector<Engine::Handle<Engine::Object>> _rewardList;
    std::vector<Engine::Handle<Engine::UI::Image>> _rewardImageList;
    Engine::Handle<Engine::Object> _token;
    Engine::Handle<Engine::ParticleEmitter> _tokenParticle;
    std::function<void(std::string_view hook)> playSound;

private:
    void LoadAnimationConfig();
    void Apply();
    void Sparkle();
    void Play(std::string_view hook) const {
        if (playSound) playSound(hook);
    }

    KVTTravelSouvenirScrapbook book_;
    bool configLoaded_ = false;
    std::shared_ptr<Timer::KVTCountdownTimer> badgeParticlesDelay_;
    ::KVT::UI::KVTTweenerPtr genieEffectToBadgeCollectionTweener_;
};

}  // namespace KVT::Events::TravelSouvenir
