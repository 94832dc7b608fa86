#pragma once
// One layout of the garden header: the event title, the time left or the
// event-complete message, the play button (its text, a gleam while no can
// is left, the daily streak's no-ads countdown), the settings, info, exit
// and rewards-badge buttons, a progress view per flower shape, a flower pot
// and label per garden, and the two end-of-garden animations (sparkles
// flying from a pot to the rewards badge; the final flower badge).
//
// Fields: those of KVTMultiLayoutElementBase; RectTransform ids
// "fullAreaContainer", "headerContainer", "footerContainer",
// "titleContainer", "leftSectionContainer", "middleSectionContainer",
// "rightSectionContainer", "boardPieceProgressViewContainer"; KVTButton ids
// "settingsButton", "exitButton", "badgeButton"; KVTLongPressTMPButton ids
// "infoButton", "playButton"; "playButtonSwapImage" (KVTHotSwapImage id);
// Label ids "headerText", "headerTextShadow", "timerText",
// "eventCompleteMessageText"; CanvasGroup ids "timerCanvasGroup",
// "rewardDimmerCanvasGroup", "boardPieceProgressViewsCanvasGroup",
// "eventCompleteMessageCanvasGroup"; "dimmerFadeDuration",
// "eventCompleteMessageFadeInDuration", "eventCompleteMessageFadeInTweenEasing";
// "boardPieceProgressViews" (KVTRoyalGardenBoardPieceProgressView ids),
// "rewardFlowerPots" (KVTRoyalGardenFlowerComposition ids), "rewardText"
// (Label ids), "tierTextBgImages" (Image ids), "inactiveTierBackerSprite",
// "activeTierBackerSprite" (sprite resource paths); object ids
// "sparkleEffects", "eventCompleteParticleBurst", "dailyStreakNoAds";
// "sparkleTarget" (RectTransform id); "noAdsTimer" (a component id whose
// object holds the streak's no-ads countdown).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "events/royalgarden/KVTRoyalGardenScreenAnimationParameters.h"
#include "ui/framework/layout/KVTMultiLayoutElementBase.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
namespace KVT::Assets {
class KVTHotSwapImage;
}
namespace KVT::Timer {
class KVTCountdownTimer;
}
namespace KVT::UI {
class KVTButton;
class KVTLongPressTMPButton;
class KVTIDailyStreakNoAdsTimer;
}  // namespace KVT::UI

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenBoardPieceProgressView;
class KVTRoyalGardenEventInstance;
class KVTRoyalGardenFlowerComposition;
class KVTRoyalGardenMiniGamePiece;

class KVTRoyalGardenScreenHeaderElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    using Easing = KVT::UI::KVTTweenerBase::TweenEasing;
    static constexpr const char* GLEAM_SPEED_PROPERTY = "_GleamSpeed";
    static constexpr float GLEAM_SPEED = 0.319f;
    static constexpr float HIDE_FADE_DURATION = 0.2f;
    static constexpr const char* GARDEN_NUMBER_KEY = "ROYAL_GARDEN_EVENT_GARDEN_NUMBER";
    static constexpr const char* EVENT_COMPLETE_KEY = "HOLIDAY_EVENTS_COMPLETED_SAGAMAP_BUTTON";
    // The UI configuration entry naming the final badge's widget template.
    static constexpr const char* BADGE_WIDGET_PATH_ENTRY = "eventHubBadgeWidget";
    static constexpr const char* NO_ADS_COMPONENTS_MISSING =
        "Daily Streak Subscription Components not assigned";

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenScreenHeaderElements>& t);

    // [SECTION] set-up and buttons
    void Init();
    void InitBoardPieceProgressViews();
    void InitRewardViews();
    void SetPlayButtonText(const std::string& text);
    void SetTimerText(const std::string& text);
    // True while the board shows its first-time pointer.
    bool IsHeaderInputBlocked() const;
    void SetOnExitButtonPressed(std::function<void()> action) {
        onExitButtonPressed = std::move(action);
    }
    void SetOnPlayButtonPressed(std::function<void()> action) {
        onPlayButtonPressed = std::move(action);
    }
    void SetOnInfoButtonPressed(std::function<void()> action) {
        onInfoButtonPressed = std::move(action);
    }
    void SetOnSettingsButtonPressed(std::function<void()> action) {
        onSettingsButtonPressed = std::move(action);
    }
    void SetOnBadgeButtonPressed(std::function<void()> action) {
        onBadgeButtonPressed = std::move(action);
    }
    void SetOnFlowerPotButtonPressed(const std::function<void(std::int32_t)>& action);
    void EnableHeaderButtons(bool enabled);
    void EnablePlayButton(bool enabled);
    void GleamPlayButton(bool on);
    void AttachRewardsButtonBadge();
    void RemoveRewardsButtonBadge();
    void ConfigureDailyStreakSubscriptionCountdown(bool shown);
    void UpdateNoAdsTimer(Common::KVTTimeVals timeVals);
    void SetEventCompleteMessageVisible(bool visible, bool animate, const std::string* text,
                                        bool playSound);

    // [SECTION] progress views, pots and dimmer
    void SyncBoardPieceProgressViews();
    void PlayPieceFullyRevealedTween(const KVTRoyalGardenMiniGamePiece& piece);
    void SyncRewardViews(bool animate);
    void GrowFlowerForTierIndex(std::int32_t tier);
    void SetActiveGardenRewardBackground(std::int32_t tier);
    void ShowProgressViews(bool animate);
    void HideProgressViews(bool animate);
    void CancelProgressViewsFadeAnimations();
    void ShowRewardScreenDimmer(bool animate);
    void HideRewardScreenDimmer(bool animate);
    void CancelRewardScreenDimmerAnimations();
    float GetHeightForRewardScreen() const;

    // [SECTION] end-of-garden animations
    void AnimateSparkleToBadge(std::int32_t startingPotIndex, std::function<void()> onComplete);
    void ShowFinalFlowerEarnedAnimation(const KVTRoyalGardenEventInstance& event,
                                        Engine::Object* parent, std::function<void()> onComplete);

    // [SECTION] layout
    void HandleLayoutChanged();
    void UpdateSafeAreaContainerLayout();
    void CancelAllAnimations();
    Engine::UI::RectTransform* GetHeaderAreaContainerRectTransform() const {
        return headerContainer.Get();
    }
    Engine::UI::RectTransform* GetFooterAreaContainerRectTransform() const {
        return footerContainer.Get();
    }
    Engine::UI::RectTransform* GetExitButtonRectTransform() const;
    Engine::UI::RectTransform* GetPlayButtonRectTransform() const;
    bool isLandscape() const;
    KVTRoyalGardenScreenAnimationParameters animationParameters() const;

    Engine::Handle<Engine::UI::RectTransform> fullAreaContainer, headerContainer, footerContainer,
        titleContainer, leftSectionContainer, middleSectionContainer, rightSectionContainer;
    Engine::Handle<KVT::UI::KVTButton> settingsButton, exitButton, badgeButton;
    Engine::Handle<KVT::UI::KVTLongPressTMPButton> infoButton, playButton;
    Engine::Handle<Assets::KVTHotSwapImage> playButtonSwapImage;
    Engine::Handle<Engine::UI::Label> headerText, headerTextShadow, timerText;
    Engine::Handle<Engine::UI::CanvasGroup> timerCanvasGroup, rewardDimmerCanvasGroup;
    float dimmerFadeDuration = 0.2f;
    Engine::Handle<Engine::UI::RectTransform> boardPieceProgressViewContainer;
    Engine::Handle<Engine::UI::CanvasGroup> boardPieceProgressViewsCanvasGroup;
    std::vector<Engine::Handle<KVTRoyalGardenBoardPieceProgressView>> boardPieceProgressViews;
    std::vector<Engine::Handle<KVTRoyalGardenFlowerComposition>> rewardFlowerPots;
    std::vector<Engine::Handle<Engine::UI::Label>> rewardText;
    std::string inactiveTierBackerSprite, activeTierBackerSprite;
    std::vector<Engine::Handle<Engine::UI::Image>> tierTextBgImages;
    std::int32_t displayedCurrentTierIndex = -1;
    std::shared_ptr<Timer::KVTCountdownTimer> delayedRewardsSyncTimer;
    Engine::Handle<Engine::Object> sparkleEffects;
    Engine::Handle<Engine::UI::RectTransform> sparkleTarget;
    // The final flower badge (a KVTEventHubBadgeWidget) while it is animated.
    Engine::Handle<Engine::Component> earnedBadgeWidget;
    Engine::Handle<Engine::Object> badgeContainerImageTransform;
    KVT::UI::KVTTweenSequenceController badgeSparkleSequence, finalFlowerAwardedSequence;
    Engine::Handle<Engine::UI::CanvasGroup> eventCompleteMessageCanvasGroup;
    float eventCompleteMessageFadeInDuration = 0.3f;
    Easing eventCompleteMessageFadeInTweenEasing = Easing::Linear;
    Engine::Handle<Engine::UI::Label> eventCompleteMessageText;
    Engine::Handle<Engine::Object> eventCompleteParticleBurst;
    std::function<void()> onExitButtonPressed, onPlayButtonPressed, onBadgeButtonPressed,
        onInfoButtonPressed, onSettingsButtonPressed;
    KVT::UI::KVTTweenerPtr progressViewsFadeTweener, rewardScreenDimmerFadeTweener;
    Engine::Handle<Engine::Object> dailyStreakNoAds;
    Engine::Handle<KVT::UI::KVTIDailyStreakNoAdsTimer> noAdsTimer;
    // The final flower badge's template (resource path).
    std::string eventHubBadgeWidgetPrefab;

protected:
    void OnDestroyed() override;

private:
    void SyncRewardViewsNow();
    // The play button image's own material, made once.
    Engine::UI::Image* PlayButtonImage() const;
    std::function<void()> finalBadgeCompletion;
    KVT::UI::KVTTweenSequenceController eventCompleteSequence;
};

}  // namespace KVT::Events::RoyalGarden
