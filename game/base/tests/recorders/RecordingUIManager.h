/*
 * Replaces the screens with a log: requests to show, hide or animate something append a text to
 * one list, so a test can check their order across different features. Where an argument matters
 * it is added to the text or kept beside the log. Callbacks are stored rather than run, and the
 * test moves the flow forward by calling them. Whether the results screen is up follows from the
 * show and dismiss calls; the other state answers come from fields the test sets.
 */
#pragma once
// A UI manager that records what the game logic asked of it, in order, and
// keeps the callbacks it was given for the test to run.
#include <memory>
#include <string>
#include <vector>

#include "game/base/services/KVTIUIManagerBase.h"
#include "game/base/tests/recorders/RecordingResultsView.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Testing {

class RecordingUIManager : public Common::KVTIUIManagerBase {
public:
    using Callback = std::function<void()>;
    // This and the next question share one field, which the show and dismiss calls do not change.
    bool IsViewDisplayed() const override { return viewDisplayed; }
    bool WillAnyViewBeShowing() const override { return viewDisplayed; }
    bool IsTapToSkipWinAnimEnabled() const override { return tapToSkipWinAnim; }
    bool ShouldUseQuickVictoryAnimation() const override { return quickVictory; }
    std::string GetCurrentDeviceAndOrientationString() const override { return "Phone_Portrait"; }
    // The one call that marks the results screen as gone; DismissAllViewsImmediately is logged but
    // leaves that state alone.
    void DismissResultsUI() override {
        calls.emplace_back("DismissResultsUI");
        resultsShowing = false;
    }
    void SetUIForAfterGame() override { calls.emplace_back("SetUIForAfterGame"); }
    void ShowHUD(bool show) override { calls.emplace_back(show ? "ShowHUD" : "HideHUD"); }
    void DismissAllViewsImmediately() override { calls.emplace_back("DismissAllViewsImmediately"); }
    // Starts from a fresh view so that nothing set for an earlier game carries over. The returned
    // pointer leads to a member, so it is the same address each time and an older pointer sees the
    // new contents. The caller configures the view after this returns, and the shown callback
    // waits for the test to run it.
    Common::KVTResultsView* ShowResultsUI(bool, Callback onShown) override {
        calls.emplace_back("ShowResultsUI");
        resultsView = RecordingResultsView();
        resultsShowing = true;
        resultsShown = std::move(onShown);
        return &resultsView;
    }
    bool IsResultsUIShowing() const override { return resultsShowing; }
    void ShowPlayMenu(Callback onTweenIn) override {
        calls.emplace_back("ShowPlayMenu");
        playMenuShown = std::move(onTweenIn);
    }
    void ShowDailyChallengesView() override { calls.emplace_back("ShowDailyChallengesView"); }
    // Shares resultsShown with ShowResultsUI, so whichever is called later holds that slot. The
    // popup does not count as the results screen being up.
    void ShowWeeklyEventGameWonPopup(Callback onShown, Callback onClose) override {
        calls.emplace_back("ShowWeeklyEventGameWonPopup");
        resultsShown = std::move(onShown);
        weeklyPopupClosed = std::move(onClose);
    }
    // The callback is dropped, so a test can see that the box was asked for but cannot close it.
    void ShowNetworkNotAvailableMessageBox(Callback) override {
        calls.emplace_back("ShowNetworkNotAvailableMessageBox");
    }
    // Two outcomes are kept apart so the test can pick the player's choice by calling one of them.
    void ShowDailyChallengeNetworkNotAvailableMessageBox(Callback onNoDeal,
                                                         Callback onDealRandom) override {
        calls.emplace_back("ShowDailyChallengeNetworkNotAvailableMessageBox");
        dailyNoDeal = std::move(onNoDeal);
        dailyDealRandom = std::move(onDealRandom);
    }
    void DismissDailyChallengesView() override { calls.emplace_back("DismissDailyChallengesView"); }
    // The log tells a cancellable load from a plain one. The callback is stored in both cases and
    // replaces that of the previous load.
    void StartLoading(float, bool, bool cancellable, Callback onCancelled) override {
        calls.emplace_back(cancellable ? "StartLoading:cancellable" : "StartLoading");
        loadingCancelled = std::move(onCancelled);
    }
    // Leaves loadingCancelled in place, so the test can still call it after loading has stopped.
    void StopLoading() override { calls.emplace_back("StopLoading"); }
    void CloseResultsScreenCrossPromoTray(bool animate) override {
        calls.emplace_back(animate ? "CloseResultsScreenCrossPromoTray:animated"
                                   : "CloseResultsScreenCrossPromoTray");
    }
    // The count and the video offer go into the text: 3 pieces with a video give
    // "ShowExtraPiecesPopup:3:rv", and without one "ShowExtraPiecesPopup:3".
    void ShowExtraPiecesPopup(Callback onBuild, std::function<void(int)> onExtraPiecesAwarded,
                              int extraPieces, bool offerRewardedVideo) override {
        calls.emplace_back("ShowExtraPiecesPopup:" + std::to_string(extraPieces) +
                           (offerRewardedVideo ? ":rv" : ""));
        extraPiecesBuild = std::move(onBuild);
        extraPiecesAwarded = std::move(onExtraPiecesAwarded);
    }
    // The test passes in the number of pieces to report as awarded.
    std::function<void(int)> extraPiecesAwarded;
    Callback extraPiecesBuild;
    void ShowWinningAnimationCollectionNewFeaturePrompt() override {
        calls.emplace_back("ShowWinningAnimationCollectionNewFeaturePrompt");
    }
    void ShowDailyChallengeFutureDaysMessageBox(Callback onClassic, Callback onFuture) override {
        calls.emplace_back("ShowDailyChallengeFutureDaysMessageBox");
        futureDaysClassic = std::move(onClassic);
        futureDaysFuture = std::move(onFuture);
    }
    void CloseRVFutureDayPopUp() override { calls.emplace_back("CloseRVFutureDayPopUp"); }
    void ShowEventPage(std::string_view entryPoint) override {
        calls.emplace_back("ShowEventPage:" + std::string(entryPoint));
    }
    void OnResultsLeaderboardButtonPressed() override {
        calls.emplace_back("OnResultsLeaderboardButtonPressed");
    }
    // The title must be read before the box is moved into the list, because its text may be gone
    // afterwards. The log gives the position among other calls and messageBoxes gives the full
    // configuration.
    void ShowMessageBox(Common::KVTMessageBoxConfig box) override {
        calls.emplace_back("MessageBox:" + box.title);
        messageBoxes.push_back(std::move(box));
    }
    void DismissCurrentToast(bool animated) override {
        calls.emplace_back(animated ? "DismissCurrentToast:animated" : "DismissCurrentToast");
    }
    // The type is part of the text, so an expected entry must include what follows the colon.
    void DismissToasts(std::string_view toastType) override {
        calls.emplace_back("DismissToasts:" + std::string(toastType));
    }
    void HidePlayfieldBannerAds(bool collapse) override {
        calls.emplace_back(collapse ? "HidePlayfieldBannerAds:collapse" : "HidePlayfieldBannerAds");
    }
    void ShowWeeklyEventObjectiveFailedPopup() override {
        calls.emplace_back("ShowWeeklyEventObjectiveFailedPopup");
    }
    void ShowWeeklyEventSoftFailPopup() override {
        calls.emplace_back("ShowWeeklyEventSoftFailPopup");
    }
    bool IsLevelUpViewShowing() const override { return levelUpViewShowing; }
    bool HasRewardPromptMessageBox() const override { return rewardPromptShowing; }
    bool CanHideProgressionUIBetweenWinningSequences() const override { return true; }
    float GetQuickVictoryCardAnimationDelay() const override { return 1.0f; }
    // Packs the arguments into the step's two values so a test can read them back. The total goes
    // in valueA; valueB holds bonusClip as 1 and hideUI as 2, so both together give 3 and hideUI
    // alone gives 2. Creating the step is not logged.
    std::shared_ptr<Common::KVTIWinningSequence> CreateExperienceVictorySequence(
        std::uint32_t totalExp, bool bonusClip, bool hideUI,
        const Common::KVTGameWonExpResult*) override {
        auto step = std::make_shared<Common::KVTTimedSequence>(
            Common::KVTWinningSequenceKind::VictoryExperience, 0.0f);
        step->valueA = static_cast<std::int32_t>(totalExp);
        step->valueB = (bonusClip ? 1 : 0) | (hideUI ? 2 : 0);
        return step;
    }
    // The deal is not examined; the caller decides whether a crown is due, and the step is known
    // by its kind. The trophy step works the same way.
    std::shared_ptr<Common::KVTIWinningSequence> CreateCrownVictorySequence(
        const Common::KVTDealBase&) override {
        return std::make_shared<Common::KVTTimedSequence>(Common::KVTWinningSequenceKind::Crown,
                                                          0.0f);
    }
    std::shared_ptr<Common::KVTIWinningSequence> CreateTrophyVictorySequence(
        const Common::KVTDealBase&) override {
        return std::make_shared<Common::KVTTimedSequence>(Common::KVTWinningSequenceKind::Trophy,
                                                          0.0f);
    }
    void DismissWinningAnimationCollectionPopup() override {
        calls.emplace_back("DismissWinningAnimationCollectionPopup");
    }
    void HideProgressionView() override { calls.emplace_back("HideProgressionView"); }
    void PlayGoalsButtonWiggleAnimation() override {
        calls.emplace_back("PlayGoalsButtonWiggleAnimation");
    }
    // Only the visibility is recorded; the other two arguments leave no trace.
    void SetTapToSkipVisibility(bool visible, bool, float) override {
        calls.emplace_back(visible ? "ShowTapToSkip" : "HideTapToSkip");
    }
    void AttemptShowDailyStreakToast() override {
        calls.emplace_back("AttemptShowDailyStreakToast");
    }
    bool ArePlayfieldBannerAdsEnabledForAnyLayout() const override { return playfieldBannerAds; }
    // Logs the call and keeps its speed argument separately, so the nth intro in the log matches
    // the nth entry in introSpeedReductions.
    void PlayObjectiveIntroAnimation(float reduceSpeedByPercentage) override {
        calls.emplace_back("PlayObjectiveIntroAnimation");
        introSpeedReductions.push_back(reduceSpeedByPercentage);
    }
    float GetReduceHeaderIntroAnimSpeedByPercentage() const override {
        return reduceHeaderIntroAnimSpeedByPercentage;
    }
    void PrepareForObjectiveIntroAnimation() override {
        calls.emplace_back("PrepareForObjectiveIntroAnimation");
    }
    // Without a goals view there is nothing to skip, so the call returns false and stays out of
    // the log. An entry therefore means that a skip really took place.
    bool DoSimpleSkipOfGoalsAnimationsSequence() override {
        if (!hasGoalsView) return false;
        calls.emplace_back("DoSimpleSkipOfGoalsAnimationsSequence");
        return true;
    }

    bool viewDisplayed = false;
    bool tapToSkipWinAnim = true;
    bool quickVictory = false;
    bool levelUpViewShowing = false;
    bool rewardPromptShowing = false;
    // Off by default, so a test of the goals skip has to turn it on first.
    bool hasGoalsView = false;
    bool playfieldBannerAds = false;
    float reduceHeaderIntroAnimSpeedByPercentage = 1.0f;
    std::vector<float> introSpeedReductions;                // each objective intro's, in order
    std::vector<std::string> calls;                         // in order
    std::vector<Common::KVTMessageBoxConfig> messageBoxes;  // every box shown, in order
    // Overwritten by each ShowResultsUI call, so check one game's results before the next are
    // shown.
    RecordingResultsView resultsView;
    bool resultsShowing = false;
    // Empty until the matching call stores something; calling one before that throws
    // std::bad_function_call.
    Callback resultsShown, playMenuShown, weeklyPopupClosed, futureDaysClassic, futureDaysFuture;
    Callback dailyNoDeal, dailyDealRandom, loadingCancelled;
};

}  // namespace KVT::Testing
