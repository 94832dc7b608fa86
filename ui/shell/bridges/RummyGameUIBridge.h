/*
 * Declares the adapter that lets game logic drive the interface through a base class, without
 * seeing RummyUIManager. Calls go from the base's virtual methods to the manager by reference;
 * results come back as plain values, view pointers or shared winning sequences. Methods with an
 * empty body here end the call on the spot, while StartLoading and StopLoading share the id list
 * at the bottom.
 */
#pragma once
// Registers the Rummy UI manager with the game logic under the interface the
// card framework's logic calls (views, HUD, results, prompts, loading).
// Features this game does not have (weekly events, the winning-animation
// collection, reward prompts) answer as absent: nothing shows and the flows
// go on; the daily challenges' steps and the level-up view go through the
// UI manager, which tests for their features.
#include <vector>

#include "game/base/services/KVTIUIManagerBase.h"

namespace Rummy::UI {

// A forward declaration is enough, as only a reference is held; the source file includes the full
// type.
class RummyUIManager;

class RummyGameUIBridge final : public KVT::Common::KVTIUIManagerBase {
public:
    // Keeps a reference and takes no ownership, so the manager has to outlive the bridge.
    explicit RummyGameUIBridge(RummyUIManager& ui) : ui_(ui) {}

    bool IsViewDisplayed() const override;
    bool WillAnyViewBeShowing() const override;
    bool IsTapToSkipWinAnimEnabled() const override;
    bool ShouldUseQuickVictoryAnimation() const override;
    std::string GetCurrentDeviceAndOrientationString() const override;
    void DismissResultsUI() override;
    void SetUIForAfterGame() override;
    void ShowHUD(bool show) override;
    void DismissAllViewsImmediately() override;
    // May return null; a given onShown is still run then.
    KVT::Common::KVTResultsView* ShowResultsUI(bool newRecordAnimations,
                                               std::function<void()> onShown) override;
    bool IsResultsUIShowing() const override;
    void ShowPlayMenu(std::function<void()> onTweenIn) override;
    // Does nothing and reports nothing, so a caller cannot learn from it whether a view opened.
    void ShowDailyChallengesView() override {}
    void ShowWeeklyEventGameWonPopup(std::function<void()> onShown,
                                     std::function<void()> onClose) override;
    void ShowNetworkNotAvailableMessageBox(std::function<void()> onDismiss) override;
    void ShowDailyChallengeNetworkNotAvailableMessageBox(
        std::function<void()> onNoDeal, std::function<void()> onDealRandom) override;
    void DismissDailyChallengesView() override {}
    void StartLoading(float showDelay, bool isAdPlacement, bool cancellable,
                      std::function<void()> onCancelled) override;
    void StopLoading() override;
    void ShowWinningAnimationCollectionNewFeaturePrompt() override;
    void ShowDailyChallengeFutureDaysMessageBox(std::function<void()> onClassic,
                                                std::function<void()> onFuture) override;
    // Neither this nor the next two calls reach the manager.
    void CloseRVFutureDayPopUp() override {}
    void ShowEventPage(std::string_view /*entryPoint*/) override {}
    void OnResultsLeaderboardButtonPressed() override {}
    // Takes the config by value because its callbacks are moved out of it.
    void ShowMessageBox(KVT::Common::KVTMessageBoxConfig box) override;
    void DismissCurrentToast(bool animated) override;
    // Accepts a type's name as text; names outside the source file's table are ignored.
    void DismissToasts(std::string_view toastType) override;
    void HidePlayfieldBannerAds(bool collapse) override;
    void TryToShowPlayfieldBannerAd() override;
    void ShowPuzzleGallery(std::string_view analyticsEventName) override;
    void CloseResultsScreenCrossPromoTray(bool animate) override;
    void ShowExtraPiecesPopup(std::function<void()> onBuild,
                              std::function<void(int)> onExtraPiecesAwarded, int extraPieces,
                              bool offerRewardedVideo) override;
    void RefreshPuzzleDetailNotificationToggle() override;
    void ShowWeeklyEventObjectiveFailedPopup() override;
    void ShowWeeklyEventSoftFailPopup() override;
    bool IsLevelUpViewShowing() const override;
    // Constant, so callers take the path without a reward prompt box.
    bool HasRewardPromptMessageBox() const override { return false; }
    bool CanHideProgressionUIBetweenWinningSequences() const override;
    float GetQuickVictoryCardAnimationDelay() const override;
    // Returned as a shared pointer: the sequence lives until its last holder lets go.
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateVictorySequence(
        const std::string& header, const std::string& subHeader, bool gotNewRecord,
        const std::string& collectionName, float collectionDelay) override;
    // result is a plain pointer handed on unchecked, so null reaches the manager as null.
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateExperienceVictorySequence(
        std::uint32_t totalExp, bool bonusClip, bool hideUI,
        const KVT::Common::KVTGameWonExpResult* result) override;
    // None while the daily challenges are absent.
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateCrownVictorySequence(
        const KVT::Common::KVTDealBase& deal) override;
    std::shared_ptr<KVT::Common::KVTIWinningSequence> CreateTrophyVictorySequence(
        const KVT::Common::KVTDealBase& deal) override;
    void DismissWinningAnimationCollectionPopup() override;
    void HideProgressionView() override;
    void PlayGoalsButtonWiggleAnimation() override;
    void SetTapToSkipVisibility(bool visible, bool forceTopLayer, float delay) override;
    // No streak toast is attempted, whatever the state of the daily streak.
    void AttemptShowDailyStreakToast() override {}
    bool ArePlayfieldBannerAdsEnabledForAnyLayout() const override;
    void PlayObjectiveIntroAnimation(float reduceSpeedByPercentage) override;
    float GetReduceHeaderIntroAnimSpeedByPercentage() const override;
    void PrepareForObjectiveIntroAnimation() override;
    bool DoSimpleSkipOfGoalsAnimationsSequence() override;

private:
    // A reference cannot be reseated, so one bridge serves one manager for its whole life.
    RummyUIManager& ui_;
    // The loading operations started through this interface, which stops them all at once.
    std::vector<unsigned> loadingOperations_;
};

}  // namespace Rummy::UI
