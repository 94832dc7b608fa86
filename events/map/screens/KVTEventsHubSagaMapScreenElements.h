#pragma once
// One layout of the events map screen: the header (name, time left, the
// player's level bar, themed backgrounds and its content rows), the footer
// (play with its challenge border, rewarded-video icon, gleam and no-ads
// sprite swap, home, settings, goals, rewards with its notification badge),
// and the scroll area between them where the map shows.
//
// Data fields: those of the layout element base, "scrollArea",
// "headerBackgroundRect", "headerContentRects", "footerBackgroundRect",
// "footerContentRect", "rewardsButtonRect" (RectTransform ids),
// "sagaMapNameText", "textCountdownTimer", "playButtonLabel",
// "progressionTitleText", "progressionLevelText", "progressionXPText"
// (Label ids), "headerImage", "headerLandscapeBottomImage",
// "subheaderImage", "footerImage", "homeButtonImage", "progressionBarImage",
// "progressionFill", "playButtonImage", "dividerImages" (Image ids),
// "settingsButton", "goalsButton", "rewardsButton", "buttonHome",
// "buttonPlay" (Button ids), "playButtonSwapImage" (KVTHotSwapImage id),
// "noAdsTimer" (the id of an object with a no-ads countdown),
// "buttonPlayChallengeBorder", "buttonPlayAD", "dailyStreakNoAds" (Object
// ids), "confetti" (the id of an object with a particle emitter; a template
// may leave it out).
#include <optional>
#include <string>
#include <vector>

#include "content/assets/KVTHotSwapper.h"
#include "content/audio/KVTAudioPlayback.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "events/map/screens/KVTEventsHubSagaMapScreenThemeConfig.h"
#include "events/sagamap/KVTSagaMapProgressionElement.h"
#include "foundations/core/KVTTimeVals.h"
#include "game/base/services/KVTIDailyStreakNoAdsTimer.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"

namespace KVT::Events::UI {

class KVTEventsHubSagaMapScreenElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static constexpr const char* GLEAM_SPEED_PROPERTY = "_GleamSpeed";
    static constexpr const char* NO_ADS_COMPONENTS_MISSING =
        "Daily Streak Subscription Components not assigned";

    static void DescribeFields(Engine::FieldTable<KVTEventsHubSagaMapScreenElements>& t);

    virtual void Configure(const std::string& title,
                           const KVTEventsHubSagaMapScreenThemeConfig& theme,
                           Progression::KVTIProgressionElementsDataSource* progressionSource);
    // Header and footer grow by the insets; the scroll area lies between.
    void ApplySafeAreaInsets(float top, float bottom, float left, float right);
    // The play button's own copy of its material, made once, so its gleam
    // is this button's alone.
    void TakeOwnPlayButtonMaterial();
    void SetPlayButtonGleam(float speed);
    float playButtonGleamSpeed() const;
    // The gleam's sweep of light over the play button, by the frame's time.
    void AdvanceGleam(float seconds);
    // The daily streak's no-ads state: the badge and its countdown shown,
    // and the play button's sprite yellow while it runs, green after.
    // Returns false (logged) when the parts are missing.
    bool ConfigureDailyStreakSubscriptionCountdown(bool active, bool isTablet);
    // The countdown's seconds left after this frame; none without one.
    std::optional<int> UpdateNoAdsTimer(Common::KVTTimeVals timeVals);
    // The confetti flutter that may be running when the screen goes: it
    // stops emitting, moves under `keepUnder` (the screen's parent, which
    // outlives the screen), fades out linearly over `seconds` on the tween
    // manager and is destroyed at the end. Nothing without a live confetti.
    void FadeOutConfetti(Engine::Object* keepUnder, float seconds);
    // The confetti's sound, when one plays: from its volume now to silence
    // over `seconds`, linearly, also after the screen is gone.
    void FadeOutConfettiSound(float seconds);
    // The notification badge on the rewards button, drawn from the shared
    // badge template; a missing template is logged and leaves none.
    void SetRewardsBadged(bool badged);
    bool rewardsBadged() const;
    // The rewards button and its rectangle, the play and the home button.
    Engine::UI::RectTransform* GetRewardsButtonRectTransform() const {
        return rewardsButtonRect.Get();
    }
    Engine::UI::Button* GetRewardsButton() const { return rewardsButton.Get(); }
    Engine::UI::Button* GetPlayButton() const { return buttonPlay.Get(); }
    Engine::UI::Button* GetHomeButton() const { return buttonHome.Get(); }

    Engine::Handle<Engine::UI::RectTransform> scrollArea, headerBackgroundRect,
        footerBackgroundRect, footerContentRect, rewardsButtonRect;
    std::vector<Engine::Handle<Engine::UI::RectTransform>> headerContentRects;
    Engine::Handle<Engine::UI::Label> sagaMapNameText, textCountdownTimer, playButtonLabel,
        progressionTitleText, progressionLevelText, progressionXPText;
    Engine::Handle<Engine::UI::Image> headerImage, headerLandscapeBottomImage, subheaderImage,
        footerImage, homeButtonImage, progressionBarImage, progressionFill, playButtonImage;
    std::vector<Engine::Handle<Engine::UI::Image>> dividerImages;
    Engine::Handle<Engine::UI::Button> settingsButton, goalsButton, rewardsButton, buttonHome,
        buttonPlay;
    Engine::Handle<Assets::KVTHotSwapImage> playButtonSwapImage;
    Engine::Handle<Engine::Object> noAdsTimer;
    Engine::Handle<Engine::Object> buttonPlayChallengeBorder, buttonPlayAD, dailyStreakNoAds;
    Engine::Handle<Engine::ParticleEmitter> confetti;
    // The confetti's flutter sound, set by whoever plays the confetti; none
    // by default, so the fade does nothing.
    Audio::KVTAudioPlayback confettiFlutterAudioRequest;
    float headerBackgroundHeight = 0.0f;
    float footerBackgroundHeight = 0.0f;
    // The header's level bar, bound to the screen's data source.
    std::optional<SagaMap::KVTSagaMapProgressionElement> progressionElement;

private:
    void ShowProgression();
    bool ownMaterial_ = false;
    float gleamPhase_ = 0.0f;
};

}  // namespace KVT::Events::UI
