#pragma once
// What the game logic asks of the UI manager: views, the HUD, the results and
// the victory presentation choices. The UI manager implements it and
// registers as its instance; the logic skips these calls when there is none.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/services/KVTMessageBoxConfig.h"

namespace KVT::Common {

class KVTDealBase;
class KVTGameWonExpResult;
class KVTIWinningSequence;
class KVTResultsView;

class KVTIUIManagerBase : public KVTSingletonBehaviour<KVTIUIManagerBase> {
public:
    virtual bool IsViewDisplayed() const = 0;
    virtual bool WillAnyViewBeShowing() const = 0;
    virtual bool IsTapToSkipWinAnimEnabled() const = 0;
    virtual bool ShouldUseQuickVictoryAnimation() const = 0;
    virtual std::string GetCurrentDeviceAndOrientationString() const = 0;
    virtual void DismissResultsUI() = 0;
    virtual void SetUIForAfterGame() = 0;
    virtual void ShowHUD(bool show) = 0;
    virtual void DismissAllViewsImmediately() = 0;
    // The results view; onShown runs once it has tweened in.
    virtual KVTResultsView* ShowResultsUI(bool newRecordAnimations,
                                          std::function<void()> onShown) = 0;
    virtual bool IsResultsUIShowing() const = 0;
    virtual void ShowPlayMenu(std::function<void()> onTweenIn) = 0;
    virtual void ShowDailyChallengesView() = 0;
    virtual void ShowWeeklyEventGameWonPopup(std::function<void()> onShown,
                                             std::function<void()> onClose) = 0;
    virtual void ShowNetworkNotAvailableMessageBox(std::function<void()> onDismiss) = 0;
    // The daily challenge could not be loaded: no deal, or a random deal.
    virtual void ShowDailyChallengeNetworkNotAvailableMessageBox(
        std::function<void()> onNoDeal, std::function<void()> onDealRandom) = 0;
    virtual void DismissDailyChallengesView() = 0;
    // The loading indicator: shown after showDelay seconds; a cancellable one
    // calls onCancelled when the player cancels it.
    virtual void StartLoading(float showDelay, bool isAdPlacement, bool cancellable,
                              std::function<void()> onCancelled) = 0;
    virtual void StopLoading() = 0;
    virtual void ShowWinningAnimationCollectionNewFeaturePrompt() = 0;
    // The future-days box of the daily challenges: a classic game or the
    // next day's challenge.
    virtual void ShowDailyChallengeFutureDaysMessageBox(std::function<void()> onClassic,
                                                        std::function<void()> onFuture) = 0;
    virtual void CloseRVFutureDayPopUp() = 0;
    virtual void ShowEventPage(std::string_view entryPoint) = 0;
    virtual void OnResultsLeaderboardButtonPressed() = 0;
    virtual void ShowMessageBox(KVTMessageBoxConfig box) = 0;
    // The puzzle screens, where the UI has them.
    virtual void ShowPuzzleGallery(std::string_view /*analyticsEventName*/) {}
    // The results screen's cross-promotion tray closes, where the UI has one.
    virtual void CloseResultsScreenCrossPromoTray(bool /*animate*/) {}
    // The jigsaw's extra-pieces prompt, where the UI has it: the build
    // button, the pieces awarded (their number), the pieces to give and
    // whether a rewarded video is offered for them.
    virtual void ShowExtraPiecesPopup(std::function<void()> /*onBuild*/,
                                      std::function<void(int)> /*onExtraPiecesAwarded*/,
                                      int /*extraPieces*/, bool /*offerRewardedVideo*/) {}
    virtual void RefreshPuzzleDetailNotificationToggle() {}
    // Dismisses the toast on screen; animated unless told otherwise.
    virtual void DismissCurrentToast(bool animated) = 0;
    virtual void DismissToasts(std::string_view toastType) = 0;
    virtual void HidePlayfieldBannerAds(bool collapse) = 0;
    // Shows the play-area banner again where the game state allows it.
    virtual void TryToShowPlayfieldBannerAd() {}
    virtual void ShowWeeklyEventObjectiveFailedPopup() = 0;
    // The weekly event's objective can no longer be met in this deal: undo
    // or retry. Only a UI with weekly events shows it.
    virtual void ShowWeeklyEventSoftFailPopup() {}
    // End-of-game presentation.
    virtual bool IsLevelUpViewShowing() const = 0;
    virtual bool HasRewardPromptMessageBox() const = 0;
    virtual bool CanHideProgressionUIBetweenWinningSequences() const = 0;
    virtual float GetQuickVictoryCardAnimationDelay() const = 0;
    // The victory banner step of a round end; none leaves the game's own.
    virtual std::shared_ptr<KVTIWinningSequence> CreateVictorySequence(
        const std::string& header, const std::string& subHeader, bool gotNewRecord,
        const std::string& collectionName, float collectionDelay) {
        (void)header, (void)subHeader, (void)gotNewRecord, (void)collectionName,
            (void)collectionDelay;
        return nullptr;
    }
    // The XP step of the result (its bonus lines; none reads as no result).
    virtual std::shared_ptr<KVTIWinningSequence> CreateExperienceVictorySequence(
        std::uint32_t totalExp, bool bonusClip, bool hideUI, const KVTGameWonExpResult* result) = 0;
    virtual std::shared_ptr<KVTIWinningSequence> CreateCrownVictorySequence(
        const KVTDealBase& deal) = 0;
    virtual std::shared_ptr<KVTIWinningSequence> CreateTrophyVictorySequence(
        const KVTDealBase& deal) = 0;
    virtual void DismissWinningAnimationCollectionPopup() = 0;
    virtual void HideProgressionView() = 0;
    // The toolbar's goals button wiggles, pointing at goals to claim.
    virtual void PlayGoalsButtonWiggleAnimation() = 0;
    virtual void SetTapToSkipVisibility(bool visible, bool animate, float delay) = 0;
    virtual void AttemptShowDailyStreakToast() = 0;
    virtual bool ArePlayfieldBannerAdsEnabledForAnyLayout() const = 0;
    // The in-game header's objective intro, sped up by the given percentage.
    virtual void PlayObjectiveIntroAnimation(float reduceSpeedByPercentage) = 0;
    // The percentage the objective intro is sped up by, as the UI manager is set.
    virtual float GetReduceHeaderIntroAnimSpeedByPercentage() const = 0;
    virtual void PrepareForObjectiveIntroAnimation() = 0;
    // The goals view's quick skip of its award animations; false without a goals view.
    virtual bool DoSimpleSkipOfGoalsAnimationsSequence() = 0;

protected:
    KVTIUIManagerBase() = default;
};

}  // namespace KVT::Common
