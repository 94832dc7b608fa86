#pragma once
// The managers above the card-game base that the game logic calls, each as
// the least interface the logic relies on with a plain stand-in behaviour.
// Each is a singleton; the logic tests that the instance exists before use,
// so a scene without the manager simply skips that feature.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTSingletonBehaviour.h"
#include "foundations/time/DateTime.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/services/KVTAfterGameServices.h"
#include "game/base/services/KVTAnalyticsServices.h"
#include "game/base/services/KVTGameWonFeatureServices.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Common {

class KVTGameLogicState;
class KVTIStorageReader;
class KVTIStorageWriter;

// The statistics store: counts started, lost and won games and saves them.
class KVTStatistics : public KVTISaveable {
public:
    static constexpr std::string_view GAMES_STARTED_KEY = "Stats.GamesStarted";
    static constexpr std::string_view GAMES_WON_KEY = "Stats.GamesWon";
    static constexpr std::string_view GAMES_LOST_KEY = "Stats.GamesLost";

    virtual void UpdateGameStartedStatistics(const KVTDealBase& deal, bool isReplay);
    virtual void UpdateGameLostStatistics(const KVTDealBase* deal, const KVTGameLogicState& state);
    virtual void UpdateGameWonStatistics(const KVTDealBase* deal, const KVTGameLogicState& state);
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    // Cloud merge: each count takes the larger of the local and the cloud value.
    virtual void MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader& prevData);
    virtual void SaveFreeToGallionCloudData(KVTIStorageWriter& writer) { SaveMyData(writer); }
    virtual void ResetPlayerAccountData() {
        numGamesEverStarted = numGamesEverWon = numGamesLost = 0;
    }
    // The counts as player data ("stat_games_started", "stat_games_won", "stat_games_lost").
    virtual void AddPlayerStatsToDictionary(KVTPlayerData& data) const {
        data["stat_games_started"] = numGamesEverStarted;
        data["stat_games_won"] = numGamesEverWon;
        data["stat_games_lost"] = numGamesLost;
    }

    std::int32_t numGamesEverStarted = 0;
    std::int32_t numGamesEverWon = 0;
    std::int32_t numGamesLost = 0;
};

// The ad manager: whether an interstitial is due, showing it, the remote
// "ad params".
class KVTAdManager : public KVTSingletonBehaviour<KVTAdManager> {
public:
    virtual bool ShouldShowInterstitial() { return interstitialDue; }
    // True while an ad covers the table: touch input treats the pointer as up.
    virtual bool ShouldIgnoreInputBelowAd() const { return false; }
    // Called on every frame with the pointer down: a touch ends the ad-showing state.
    virtual void OnTouchCheckCancelAdShowing() {}
    // Calls onStarted and onShown when an ad is shown, else onNoAd.
    virtual void DisplayAd(const std::function<void()>& onStarted,
                           const std::function<void()>& onShown,
                           const std::function<void()>& onNoAd);
    virtual void IncrementNumberOfGamesSinceLastAd() { ++numGamesSinceLastAd; }
    // A rewarded video with its analytics parameters (game location, reward
    // type and amount); the result says whether it was watched to the end.
    enum class RewardedVideoResult : std::int32_t { Rewarded = 0, Skipped = 1, NoAdShown = 2 };
    struct RewardedVideoParameters {
        std::string gameLocation;
        std::string rewardType;
        std::int32_t rewardAmount = 0;
    };
    virtual void DisplayRewardedVideo(const std::function<void()>& onShowStarted,
                                      const RewardedVideoParameters& parameters,
                                      const std::function<void(RewardedVideoResult)>& onResult);
    // The messages after a skipped video and when no video is available;
    // onConfirm runs when the player closes them.
    virtual void ShowNoSkippingMessage(const std::function<void()>& onConfirm);
    virtual void ShowAdNotAvailableMessage(const std::function<void()>& onConfirm);
    std::optional<std::string> GetAdParam(std::string_view key) const;
    bool GetAdParamBool(std::string_view key, bool defaultValue) const;
    std::int32_t GetAdParamInt(std::string_view key, std::int32_t defaultValue) const;

    bool interstitialDue = false;
    bool adsEnabled = true;
    bool adAvailable = true;
    std::int32_t numGamesSinceLastAd = 0;
    std::int32_t numAdsShown = 0;
    std::map<std::string, std::string, std::less<>> adParams;
};

// A message box: title and text keys, an image, and up to two buttons, each
// with its text key, colour and the action its press runs (none closes the
// box only). A named popup (an event's own soft-fail popup) is shown by its
// name instead of the standard box.
struct KVTMessageBoxButton {
    enum class ButtonColor : std::int32_t { Blue = 0, Green = 1, Red = 2, Grey = 3, Gold = 4 };
    std::string text;
    std::function<void()> action;
    ButtonColor color = ButtonColor::Blue;
};
struct KVTMessageBoxConfig {
    std::string title;
    std::string message;
    std::string image;
    KVTMessageBoxButton button1;
    KVTMessageBoxButton button2;
    bool button2Hidden = false;
    bool cancelable = true;
    // Run when the box is closed without a button (back key, outside tap).
    std::function<void()> cancelAction;
    // An optional check box (its text key and first state) and the action run
    // once the box has gone, given whether the box was checked.
    std::string checkBoxText;
    bool checkBoxChecked = false;
    std::function<void(bool checked)> onDismissed;
    std::string popupName;
};

// The UI manager: views, HUD and the victory presentation choices.
class KVTUIManagerBase : public KVTSingletonBehaviour<KVTUIManagerBase> {
public:
    virtual bool IsViewDisplayed() const { return viewDisplayed; }
    virtual bool WillAnyViewBeShowing() const { return viewDisplayed; }
    virtual bool IsTapToSkipWinAnimEnabled() const { return tapToSkipWinAnim; }
    virtual bool ShouldUseQuickVictoryAnimation() const { return quickVictory; }
    virtual std::string GetCurrentDeviceAndOrientationString() const { return "Phone_Portrait"; }
    virtual void DismissResultsUI() {
        calls.emplace_back("DismissResultsUI");
        resultsShowing = false;
    }
    virtual void SetUIForAfterGame() { calls.emplace_back("SetUIForAfterGame"); }
    virtual void ShowHUD(bool show) { calls.emplace_back(show ? "ShowHUD" : "HideHUD"); }
    virtual void DismissAllViewsImmediately() { calls.emplace_back("DismissAllViewsImmediately"); }
    // The results view with its tween-in callback; the stand-in keeps the
    // callback for the test to run.
    virtual KVTResultsView* ShowResultsUI(bool newRecordAnimations, std::function<void()> onShown) {
        (void)newRecordAnimations;
        calls.emplace_back("ShowResultsUI");
        resultsView = KVTResultsView();
        resultsShowing = true;
        resultsShown = std::move(onShown);
        return &resultsView;
    }
    virtual bool IsResultsUIShowing() const { return resultsShowing; }
    virtual void ShowPlayMenu(std::function<void()> onTweenIn) {
        calls.emplace_back("ShowPlayMenu");
        playMenuShown = std::move(onTweenIn);
    }
    virtual void ShowDailyChallengesView() { calls.emplace_back("ShowDailyChallengesView"); }
    virtual void ShowWeeklyEventGameWonPopup(std::function<void()> onShown,
                                             std::function<void()> onClose) {
        calls.emplace_back("ShowWeeklyEventGameWonPopup");
        resultsShown = std::move(onShown);
        weeklyPopupClosed = std::move(onClose);
    }
    virtual void ShowNetworkNotAvailableMessageBox(std::function<void()> onDismiss) {
        (void)onDismiss;
        calls.emplace_back("ShowNetworkNotAvailableMessageBox");
    }
    // The daily challenge could not be loaded: no deal, or a random deal.
    virtual void ShowDailyChallengeNetworkNotAvailableMessageBox(
        std::function<void()> onNoDeal, std::function<void()> onDealRandom) {
        calls.emplace_back("ShowDailyChallengeNetworkNotAvailableMessageBox");
        dailyNoDeal = std::move(onNoDeal);
        dailyDealRandom = std::move(onDealRandom);
    }
    virtual void DismissDailyChallengesView() { calls.emplace_back("DismissDailyChallengesView"); }
    // The loading indicator: shown after showDelay seconds; a cancellable one
    // calls onCancelled when the player cancels it.
    virtual void StartLoading(float showDelay, bool isAdPlacement, bool cancellable,
                              std::function<void()> onCancelled) {
        (void)showDelay, (void)isAdPlacement;
        calls.emplace_back(cancellable ? "StartLoading:cancellable" : "StartLoading");
        loadingCancelled = std::move(onCancelled);
    }
    virtual void StopLoading() { calls.emplace_back("StopLoading"); }
    std::function<void()> dailyNoDeal;
    std::function<void()> dailyDealRandom;
    std::function<void()> loadingCancelled;
    virtual void ShowWinningAnimationCollectionNewFeaturePrompt() {
        calls.emplace_back("ShowWinningAnimationCollectionNewFeaturePrompt");
    }
    // The future-days box of the daily challenges: a classic game or the
    // next day's challenge.
    virtual void ShowDailyChallengeFutureDaysMessageBox(std::function<void()> onClassic,
                                                        std::function<void()> onFuture) {
        calls.emplace_back("ShowDailyChallengeFutureDaysMessageBox");
        futureDaysClassic = std::move(onClassic);
        futureDaysFuture = std::move(onFuture);
    }
    virtual void CloseRVFutureDayPopUp() { calls.emplace_back("CloseRVFutureDayPopUp"); }
    virtual void ShowEventPage(std::string_view entryPoint) {
        calls.emplace_back("ShowEventPage:" + std::string(entryPoint));
    }
    virtual void OnResultsLeaderboardButtonPressed() {
        calls.emplace_back("OnResultsLeaderboardButtonPressed");
    }
    virtual void ShowMessageBox(KVTMessageBoxConfig box) {
        calls.emplace_back("MessageBox:" + box.title);
        messageBoxes.push_back(std::move(box));
    }
    // Dismisses the toast on screen; animated unless told otherwise.
    virtual void DismissCurrentToast(bool animated) {
        calls.emplace_back(animated ? "DismissCurrentToast:animated" : "DismissCurrentToast");
    }
    virtual void DismissToasts(std::string_view toastType) {
        calls.emplace_back("DismissToasts:" + std::string(toastType));
    }
    virtual void HidePlayfieldBannerAds(bool collapse) {
        calls.emplace_back(collapse ? "HidePlayfieldBannerAds:collapse" : "HidePlayfieldBannerAds");
    }
    virtual void ShowWeeklyEventObjectiveFailedPopup() {
        calls.emplace_back("ShowWeeklyEventObjectiveFailedPopup");
    }
    // End-of-game presentation.
    virtual bool IsLevelUpViewShowing() const { return levelUpViewShowing; }
    virtual bool HasRewardPromptMessageBox() const { return rewardPromptShowing; }
    virtual bool CanHideProgressionUIBetweenWinningSequences() const { return true; }
    virtual float GetQuickVictoryCardAnimationDelay() const { return 1.0f; }
    virtual std::shared_ptr<KVTIWinningSequence> CreateExperienceVictorySequence(
        std::uint32_t totalExp, bool bonusClip, bool hideUI);
    virtual std::shared_ptr<KVTIWinningSequence> CreateCrownVictorySequence(
        const KVTDealBase& deal);
    virtual std::shared_ptr<KVTIWinningSequence> CreateTrophyVictorySequence(
        const KVTDealBase& deal);
    virtual void DismissWinningAnimationCollectionPopup() {
        calls.emplace_back("DismissWinningAnimationCollectionPopup");
    }
    virtual void HideProgressionView() { calls.emplace_back("HideProgressionView"); }
    virtual void SetTapToSkipVisibility(bool visible, bool animate, float delay);
    virtual void AttemptShowDailyStreakToast() {
        calls.emplace_back("AttemptShowDailyStreakToast");
    }
    virtual bool ArePlayfieldBannerAdsEnabledForAnyLayout() const { return playfieldBannerAds; }
    // The in-game header's objective intro, sped up by the given percentage.
    virtual void PlayObjectiveIntroAnimation(float reduceSpeedByPercentage) {
        (void)reduceSpeedByPercentage;
        calls.emplace_back("PlayObjectiveIntroAnimation");
    }
    virtual void PrepareForObjectiveIntroAnimation() {
        calls.emplace_back("PrepareForObjectiveIntroAnimation");
    }
    float reduceHeaderIntroAnimSpeedByPercentage = 0.0f;
    bool playfieldBannerAds = false;
    // The goals view's quick skip of its award animations; false without a goals view.
    virtual bool DoSimpleSkipOfGoalsAnimationsSequence() {
        if (!hasGoalsView) return false;
        calls.emplace_back("DoSimpleSkipOfGoalsAnimationsSequence");
        return true;
    }

    bool viewDisplayed = false;
    bool tapToSkipWinAnim = true;
    bool quickVictory = false;
    bool levelUpViewShowing = false;
    bool rewardPromptShowing = false;
    bool hasGoalsView = false;
    std::vector<std::string> calls;                 // what the logic asked of the UI, in order
    std::vector<KVTMessageBoxConfig> messageBoxes;  // every box shown, in order
    KVTResultsView resultsView;
    bool resultsShowing = false;
    std::function<void()> resultsShown;
    std::function<void()> playMenuShown;
    std::function<void()> weeklyPopupClosed;
    std::function<void()> futureDaysClassic;
    std::function<void()> futureDaysFuture;
};

// The server-supplied winning deals.
class KVTPlayableWinningDealsManager : public KVTSingletonBehaviour<KVTPlayableWinningDealsManager>,
                                       public KVTStandInWinningDealLeaderboards {
public:
    using OnDealLoaded = std::function<void(std::shared_ptr<KVTDealBase>)>;
    virtual bool HasCachedDeals() const = 0;
    virtual void GetWinningDealForGameID(std::int32_t gameId, const OnDealLoaded& reply) = 0;
    virtual void FillCache() = 0;
};

}  // namespace KVT::Common
