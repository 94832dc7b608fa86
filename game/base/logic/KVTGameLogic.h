#pragma once
// The abstract game controller of the card-game framework: one object that
// owns the flow of a single game (dealing, moves, undo, hints, saving and
// resuming, the won and lost flow, the end-of-game steps) and drives the
// table, the hint manager, the step queue and the deal replayer each frame.
// A concrete game derives from it and supplies the operations marked "= 0";
// the other virtual operations are hooks whose base part the game may call.
// It is not a singleton: the game manager holds it.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTIUpdatable.h"
#include "foundations/events/KVTEventTarget.h"
#include "foundations/time/DateTime.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTHoldUndoBehavior.h"
#include "game/base/customization/KVTCustomizationOptions.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTDealDescription.h"
#include "game/base/data/KVTGameLogicState.h"
#include "game/base/data/KVTGameState.h"
#include "game/base/data/KVTGameWonResult.h"
#include "game/base/data/KVTMoveData.h"
#include "game/base/hints/KVTIHintHost.h"
#include "game/base/logic/KVTCustomizationDefinitions.h"
#include "game/base/replay/KVTDealReplayer.h"
#include "game/base/replay/KVTIDealReplayerHost.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTDailyChallengeResults.h"
#include "game/base/services/KVTDailyChallengeStatus.h"
#include "game/base/services/KVTGameWonExpResult.h"
#include "game/base/services/KVTGameWonFeatureResults.h"
#include "game/base/services/KVTIGameLogicBase.h"
#include "game/base/services/KVTIMultiplayerGhostMatchReplayer.h"
#include "game/base/services/KVTIMultiplayerManager.h"
#include "game/base/services/KVTLocalLeaderboardResult.h"
#include "game/base/services/KVTMessageBoxConfig.h"
#include "game/base/services/KVTPlayerData.h"
#include "game/base/services/KVTResultButtonConfig.h"
#include "game/base/winning/KVTWinningSequenceQueue.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"

namespace KVT::Timer {
class KVTTimerBase;
class KVTCountdownTimer;
class KVTIntervalTimer;
}  // namespace KVT::Timer

namespace KVT::Hints {
class KVTHintManager;
}

namespace KVT::Playfield {
class KVTPlayfield;
}

namespace KVT::Common {

class KVTCardLoader;
class KVTIObjectiveEventManager;
class KVTIWinningDealsManagerBase;
class KVTResultsView;
class KVTStatisticsBase;
class KVTWinningAnimationBase;
class KVTWinningAnimations;
struct KVTMessageBoxConfig;

class KVTGameLogic : public KVTIGameLogicBase,
                     public KVTIUpdatable,
                     public KVTISaveable,
                     public KVTICloudSaveable,
                     public KVTIDealReplayerHost,
                     public Hints::KVTIHintHost {
public:
    enum class State : std::int32_t { Normal = 0, Dealing = 1 };
    using OnMoveAttempted = std::function<void()>;
    using OnNewDealCallback = std::function<void(KVTDealBase&, bool)>;
    using AnalyticsParameters = std::map<std::string, std::string, std::less<>>;

    struct DealEntryPoint {
        static constexpr std::string_view None = "None";
        static constexpr std::string_view Goal = "Goal";
        static constexpr std::string_view NextDeal = "NextDeal";
        static constexpr std::string_view TryNow = "TryNow";
        static constexpr std::string_view PlayMenu = "PlayMenu";
        static constexpr std::string_view OutOfMovesPrompt = "OutOfMovesPrompt";
        static constexpr std::string_view DailyChallengePrompt = "DailyChallengePrompt";
        static constexpr std::string_view DailyChallengeScreen = "DailyChallengeScreen";
        static constexpr std::string_view ShowMeHowToWin = "ShowMeHowToWin";
        static constexpr std::string_view CalendarPlayDC = "CalendarPlayDC";
        static constexpr std::string_view CalendarRedealDC = "CalendarRedealDC";
        static constexpr std::string_view CalendarPlayFutureDC = "CalendarPlayFutureDC";
        static constexpr std::string_view ResultsPlayDC = "ResultsPlayDC";
        static constexpr std::string_view ResultsRedealDC = "ResultsRedealDC";
        static constexpr std::string_view ResultsPlayFutureDC = "ResultsPlayFutureDC";
        static constexpr std::string_view PlayLevelXButtonNoRVIcon = "PlayLevelXButtonNoRVIcon";
        static constexpr std::string_view PlayLevelXButtonHasRVIcon = "PlayLevelXButtonHasRVIcon";
        static constexpr std::string_view CurrentActiveLevelNode = "CurrentActiveLevelNode";
        static constexpr std::string_view BlockerPromptUnlockLevelsButton =
            "BlockerPromptUnlockLevelsButton";
        static constexpr std::string_view EventHubPlayButton = "EventHubPlayButton";
        static constexpr std::string_view ObjectiveIncompletePromptRetryButton =
            "ObjectiveIncompletePromptRetryButton";
        static constexpr std::string_view ObjectiveIncompletePromptNewDealButton =
            "ObjectiveIncompletePromptNewDealButton";
        static constexpr std::string_view ObjectiveNoMoreMovePromptRetryButton =
            "ObjectiveNoMoreMovePromptRetryButton";
        static constexpr std::string_view ObjectiveNoMoreMovePromptNewDealButton =
            "ObjectiveNoMoreMovePromptNewDealButton";
        static constexpr std::string_view DailyStreakFirstPrompt = "DailyStreakFirstPrompt";
    };

    static constexpr std::string_view LAST_GAME_INFO_WON = "Won";
    static constexpr std::string_view LAST_GAME_INFO_LOST = "lost";
    static constexpr std::string_view AD_PARAMS_KEY_RANDOM_SEED_ENABLED = "RandomSeedEnabled";
    static constexpr std::string_view AD_PARAMS_KEY_RANDOM_SEED_MIN_VALUE = "RandomSeedMinValue";
    static constexpr std::string_view AD_PARAMS_KEY_RANDOM_SEED_MAX_VALUE = "RandomSeedMaxValue";
    static constexpr std::string_view AD_PARAMS_KEY_DEAL_COLLECTION_ENABLED =
        "DealCollection_Enabled";
    static constexpr std::string_view AD_PARAMS_KEY_LOW_MEMORY_FEATURE_THRESHOLD =
        "LowMemoryFeatureThreshold";
    // Gigabytes of memory a device needs for the memory-hungry features.
    static constexpr double DEFAULT_LOW_MEMORY_FEATURE_THRESHOLD = 4.0;
    static constexpr std::string_view CURR_DEAL_PREFIX_KEY = "CurrDeal";
    static constexpr std::string_view LAST_GAME_SCORE_INFO_KEY = "LastGameScoreInfo";
    static constexpr std::string_view NUM_PROMPTS_TO_USER = "NUM_HOLD_UNDO_PROMPTS";
    static constexpr std::string_view TAP_TO_SKIP_DAILY_USES_KEY = "TapToSkipDailyUses";
    static constexpr std::string_view TAP_TO_SKIP_LAST_TIME_KEY = "TapToSkipLastTime";
    static constexpr std::string_view LAST_PLAY_MENU_OPENED_DATE_KEY = "LastPlayMenuOpenedDate";
    static constexpr std::string_view CURRENT_CARD_FACE_CHOICE = "KVTGameLogic.CurrentCardFaceID";
    static constexpr std::string_view CURRENT_CARD_BACK_CHOICE = "KVTGameLogic.CurrentCardBackID";
    static constexpr std::string_view CURRENT_BACKGROUND_CHOICE =
        "KVTGameLogic.CurrentBackgroundID";
    static constexpr std::string_view CURRENT_CARDSPOT_CHOICE = "KVTGameLogic.CurrentCardSpotID";
    static constexpr std::string_view LAST_BACKGROUND_CHOICE = "KVTGameLogic.LastBackgroundID";
    static constexpr std::string_view LAST_CARD_FACE_CHOICE = "KVTGameLogic.LastCardFaceID";
    static constexpr std::string_view LAST_CARD_BACK_CHOICE = "KVTGameLogic.LastCardBackID";
    static constexpr float TOUCH_CARD_Z = 3.0f;
    static constexpr float CARDS_Z_ORDER_OFFSET = 0.1f;
    static constexpr float FAIL_SAFE_TIMER_DURATION = 2.0f;
    static constexpr float QUICK_VICTORY_ANIM_DURATION = 5.0f;
    static constexpr float QUICK_VICTORY_SKIP_WINNING_ANIM_DURATION = 4.0f;
    static constexpr float AUTOCOMPLETE_INTERVAL_TIME = 0.15f;
    // Timings named for the survey after the results screen and the winning
    // animations' collection, and the debug tools' fast time scale; nothing
    // in this game reads them.
    static constexpr float SHOW_SURVEY_AT_RESULTS_SCREEN_DELAY = 0.9f;
    static constexpr float WINNING_ANIM_COLLECT_OVERLAP_TIME = 2.0f;
    static constexpr float WINNING_ANIM_COLLECT_TOTAL_LENGTH = 3.0f;
    static constexpr float DEBUG_FAST_TIME_SCALE = 4.0f;
    static constexpr std::int32_t DEFAULT_PHONE_FACE_ID = 6;
    static constexpr std::int32_t DEFAULT_TABLET_FACE_ID = 1;
    static constexpr std::int32_t DEFAULT_BACKGROUND_ID = 0;

    KVTGameLogic();
    ~KVTGameLogic() override;
    KVTGameLogic(const KVTGameLogic&) = delete;
    KVTGameLogic& operator=(const KVTGameLogic&) = delete;

    // --- Accessors the game supplies ---------------------------------------
    Playfield::KVTPlayfield* playfieldBase() const override = 0;
    // The game's hint manager; it is made with this logic as its host.
    virtual Hints::KVTHintManager* hintManagerBase() const = 0;
    virtual KVTStatisticsBase* statisticsBase() const = 0;
    virtual KVTGameLogicState* playerLogicStateBase() const = 0;
    // The logic state the goals count hints, undos and moves on: the
    // person's own.
    KVTGameLogicState* GetLogicStateForGoal() const { return playerLogicStateBase(); }
    // The undos of the person's game so far (0 without a state).
    std::int32_t totalUndosUsed() const;
    // A developer's switch that lets every move through (off).
    bool debugAllowAllMoves() const { return _allowAllMoves; }
    void setDebugAllowAllMoves(bool allow) { _allowAllMoves = allow; }
    virtual KVTGameLogicState* replayLogicStateBase() const = 0;
    virtual KVTGameState* savedGameStateBase() const = 0;
    KVTGameWonResult* gameWonResultBase() const { return gameWonResult_.get(); }
    void SetGameWonResultBase(std::unique_ptr<KVTGameWonResult> r) {
        gameWonResult_ = std::move(r);
    }

    // --- Derived accessors --------------------------------------------------
    KVTGameLogicState* logicStateBase() const;
    std::int32_t totalMovesMade() const;
    std::int32_t totalMovesMadeNoUndos() const;
    KVTDealBase* currDealBase() const;
    // The deal in play as the logic holds it (the last one dealt or resumed),
    // or none when the logic state's deal is another one.
    std::shared_ptr<KVTDealBase> CurrentDealShared() const;
    std::string currDealDescription() const;
    float gameplayTime() const;
    State gameState() const { return gameState_; }
    void setGameState(State s) { SetGameState(s); }
    virtual bool bringCardToFrontOnInvalidMoveShake() const { return true; }

    // --- Lifecycle (class and lifecycle) -----------------------------------
    virtual void Start();
    virtual void CreateReplayer();
    void DoFirstUpdate() override;
    void DoUpdate(KVTTimeVals timeVals) override;
    virtual void LoadFirebaseRemoteConfigData() {}
    virtual void UpdateGameTimeLabel(bool forceUpdate) = 0;
    virtual void HandleScreenSizeChanged();
    void UpdateLayout() { HandleScreenSizeChanged(); }
    // Touch notifications from the touch input manager, at the touch's world point.
    void OnTouch(Engine::Vector3 worldPoint) override;
    void OnTouchStarted(Engine::Vector3 worldPoint) override;
    void OnTouchEnded(Engine::Vector3 worldPoint) override;
    bool CanCardsBeTouchedRightNow() const override;
    // Reloads the card art for the current layout and rebuilds the deck once it is loaded.
    void ResetGame();
    // A tap-to-skip of the running end-of-game step; true when it counts as used.
    bool AttemptToSkipEndGameAnimations();
    void AdvancePuzzlePieceAwardSequence(bool isScreenSizeChange);
    void RecordTapToSkip();
    std::int32_t GetDailyTapToSkips();
    void UpdatePlayMenuOpenedDate();
    void SetLastKnownEntryPoint(std::string entryPoint) override {
        pendingDealEntryPoint = std::move(entryPoint);
    }
    void StartGameplayTimerIfNeeded();
    void PauseGameplayTimerIfNeeded();
    void AdjustGameplayTimerForResumedFocus();
    // onNewDeal subscription; safe against concurrent add and remove.
    std::int32_t AddOnNewDeal(OnNewDealCallback callback);
    void RemoveOnNewDeal(std::int32_t id);

    bool IsGameInProgress() const override;
    bool IsGameBeingReplayed() const override;
    const KVTCardFaceDefinition* CurrentCardFace() const override { return currentCardFace.get(); }
    const KVTCardBackDefinition* CurrentCardBack() const { return currentCardBack.get(); }
    const KVTCardShadowDefinition* CurrentCardShadow() const { return currentCardShadow.get(); }
    const KVTBackgroundDefinition* CurrentBackground() const { return currentBackground.get(); }
    const KVTCardStackBackgroundDefinition* CurrentCardSpot() const {
        return currentCardSpot.get();
    }
    // --- What the deal replayer and the hint manager ask of the logic --------
    bool IsGameStateNormal() const override { return gameState_ == State::Normal; }
    void ShowSpecialEventPlayfieldUI(bool /*show*/) override {}
    const KVTDealBase* currentDeal() const override { return currDealBase(); }
    bool IsAutoCompleteRunning() const override { return isAutoCompleteRunning; }
    bool IsAutoHintsSettingEnabled() const override;
    Engine::Object* GetGameplayFolder() const override;
    Engine::Rect GetCurrentCardRect() const override;

    bool IsPlayingMultiplayerMatch() const { return multiplayerReplayer != nullptr; }
    bool IsSpecialGameDealt() const { return IsGameBeingReplayed() || IsPlayingMultiplayerMatch(); }
    bool IsCurrGameReplay() const;
    virtual bool HasDealBeenCompletedWithoutWin() const { return false; }
    const KVTMoveData* GetLastMoveMadeData() const;

    // --- Dealing -------------------------------------------------------------
    virtual void DealNextGame() = 0;
    virtual void DealNewRandomGame() = 0;
    void DealGame(std::shared_ptr<KVTDealBase> deal, bool isReplay) override;
    virtual bool CanNewGameBeDealt(const KVTDealBase&) const { return true; }
    virtual void PrepareGameLogicForNewDeal(const std::shared_ptr<KVTDealBase>& deal,
                                            bool isReplay);
    virtual void PrepareUIForNewDeal(const KVTDealBase& deal, bool isReplay) = 0;
    virtual void PreparePlayfieldForNewDeal(const KVTDealBase& deal, bool isReplay);
    virtual void SetGameState(State newState);
    virtual bool ShouldShowAdForDeal(const KVTDealBase& deal, bool isReplay, std::string& reason);
    void SetDontShowNextInterstitial() { dontShowNextInterstitialAd = true; }
    void ResetDontShowNextInterstitial() { dontShowNextInterstitialAd = false; }
    // The seconds between interstitials the game wants instead of the ad
    // manager's own pacing; none here.
    virtual std::function<std::int32_t()> GetTimeBetweenAdsOverride() const { return {}; }
    bool ShouldShowNextInterstitial() const { return !dontShowNextInterstitialAd; }
    void OnAdShowStartedBeforeDeal();
    virtual void ResumeDealAfterAd();
    void ResumeDealAfterNoAd(std::string_view reason);
    virtual void ResumeDeal();
    // Holds every deal after its ad step, before the shuffle and the deal
    // animation (while the table is covered); releasing the hold resumes a
    // deal that waits for it.
    void SetDealResumeHeld(bool held);
    bool IsDealResumeHeld() const { return delayResumeDeal; }
    virtual void PlayShuffleSound(std::function<void()> onComplete);
    virtual void AnimateCardsIntoDealPosition();
    // A card's flight to its stack's place at the depth, front turned up at
    // its end when asked; the started tween is returned.
    std::shared_ptr<UI::KVTTweenerBase> AnimateCardIntoPosition(KVTCard& card, float zDepth,
                                                                bool showFront, float duration,
                                                                float startDelay);
    // Turns every card given to the side, animated or at once.
    static void FlipAllCards(const std::vector<KVTCard*>& cards, KVTCard::Side side, bool animate);
    virtual float GetDealAnimationFailSafeDuration() const { return FAIL_SAFE_TIMER_DURATION; }
    void FinishDealAnimationImmediately();
    virtual void HandleDealFinished();
    std::int32_t GetRandomSeedFromAdParams() const;
    virtual std::pair<std::int32_t, std::int32_t> GetRandomSeedDefaultRange() const {
        return {0, 100000};
    }
    virtual AnalyticsParameters GameDealtAnalyticsParameters(const KVTDealBase& deal,
                                                             bool isReplay);
    virtual AnalyticsParameters GameEndAnalyticsParameters(const KVTDealBase& deal,
                                                           const KVTGameWonResult* result);
    virtual void LogAnalyticsForNewDeal(const KVTDealBase& deal, bool isReplay);
    virtual void AddCustomTreasureDataDealParameters(AnalyticsParameters& p,
                                                     const KVTDealBase& deal, bool isReplay);
    virtual void AddCustomTreasureDataEndGameParameters(AnalyticsParameters& p,
                                                        const KVTDealBase& deal,
                                                        const KVTGameWonResult* result);
    virtual void LogStatisticsForNewDeal(const KVTDealBase& deal, bool isReplay);
    // The deal-start prompt chain: at most one prompt; true when one showed.
    virtual bool ShowPromptForDeal(bool didShowAd);
    // Whether the device has the memory the remote "LowMemoryFeatureThreshold"
    // asks for (gigabytes, 4 by default).
    bool DoesDeviceMeetMemoryFeatureThreshold() const;
    bool IsPlayfieldBannerAdFeatureSupported() const;

    // --- Moves, undo, hints, out of moves, auto-complete ---------------------
    virtual void HandleMoveMade(const KVTMoveData& move, const OnMoveAttempted& callback,
                                bool countAsMove);
    void HandleMoveMade(const KVTMoveData& move) { HandleMoveMade(move, {}, true); }
    // A move handed over by the deal replayer, counted as a move.
    void HandleMoveMade(const KVTMoveData& move, const OnMoveAttempted& callback) override {
        HandleMoveMade(move, callback, true);
    }
    virtual bool CanMoveBeMade(const KVTMoveData& move) const = 0;
    virtual void RecordMoveMade(const KVTMoveData& move, bool countAsMove);
    virtual void RecordMoveMadeAnalytics(const KVTMoveData& move, bool countAsMove);
    virtual void PerformMoveMade(const KVTMoveData& move, const OnMoveAttempted& callback);
    virtual void OnMoveCannotBePerformed(const KVTMoveData& move, const OnMoveAttempted& callback);
    virtual void PerformUndo();
    // Raises a touched group above the table: depth TOUCH_CARD_Z, then each
    // next card CARDS_Z_ORDER_OFFSET nearer.
    void BringCardGroupToFront(KVTTouchCardGroup& group) override;
    void CheckHoldUndoMessage();
    virtual void PerformHints();
    void StartHoldUndoBehavior();
    void StopHoldUndoBehavior();
    virtual void UpdateUndoButton(KVTTimeVals timeVals);
    bool IsPerformingChainUndo() const { return isPerformingHoldUndo; }
    // The invalid-move shake (which also starts the gameplay clock).
    virtual void ShakeCard(KVTCard& card, bool playSound);
    // A quick scale pulse to 1.2 and back.
    virtual void PulseCard(KVTCard* card);
    virtual bool IsOutOfMoves() const = 0;
    void CancelOutOfMovesCheckTimer();
    void ScheduleOutOfMovesCheck(float delay);
    void CheckOutOfMoves();
    virtual void OnOutOfMoves();
    virtual bool AttemptToShowOutOfMovesMessage();
    virtual bool ShouldShowOutOfMovesMessage() const;
    virtual bool ShouldShowOutOfMovesMessageForDeal(const KVTDealBase& deal) const;
    virtual void ShowOutOfMovesMessage() { ShowOutOfMovesMessageWithGameOverYesAction({}, {}); }
    void ShowOutOfMovesMessageWithGameOverYesAction(std::function<void()> gameOverYes,
                                                    std::function<void()> onDismiss);
    // The out-of-moves message: an event's own no-more-moves popup while that
    // event plays its deal, else the standard box (no: onDismiss; yes: the
    // entry point "OutOfMovesPrompt", then gameOverYes or the next deal).
    KVTMessageBoxConfig CreateOutOfMovesMessage(std::function<void()> gameOverYes,
                                                std::function<void()> onDismiss);
    virtual bool CanUserDisableOutOfMovesDetection() const { return false; }
    virtual bool IsGameReadyForAutoComplete() const { return false; }
    // Offers auto-complete when the game is ready for it; true when offered.
    virtual bool AttemptToShowAutoCompletePopUp();
    virtual void OnAutoCompleteReady();
    virtual void StartAutoComplete();
    virtual void StopAutoComplete();
    // One auto-complete step, every AUTOCOMPLETE_INTERVAL_TIME; the base part
    // stops auto-complete once the game is won or a ghost match has ended.
    virtual void AdvanceAutoComplete();
    void SetDeclinedAutoComplete(bool declined);
    // Clears a decline once the game is no longer ready, so the offer returns.
    void RevalidateAutoComplete();

    // --- Saving, resuming, cloud merge ---------------------------------------
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    virtual void SaveGameInProgress(KVTIStorageWriter& writer);
    virtual void SaveGameState(KVTIStorageWriter& writer) = 0;
    virtual void LoadGameInProgress(KVTIStorageReader& reader) = 0;
    virtual void LoadDeal(KVTIStorageReader& reader) = 0;
    virtual void LoadStatistics(KVTIStorageReader& reader) = 0;
    // Puts the loaded game in progress back on the table; false when there was
    // none to resume.
    virtual bool ResumeSavedGame() = 0;
    // Resumes the loaded game, or deals the next game when there is none to
    // resume or its saved deal was refused at load; true when it resumed.
    bool ResumeSavedGameOrDealNext();
    void MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader& prevData) override;
    void SaveFreeToGallionCloudData(KVTIStorageWriter& writer) override;
    virtual void ResetPlayerAccountData();
    // Makes the winning-animation collection (none here: the game's logic
    // supplies it); the load then initialises and loads it. The collection
    // is also the one cache of the next win's animation.
    virtual void CreateWinningAnimations() {}
    std::unique_ptr<KVTWinningAnimations> winningAnimations;
    // Settles a won game still waiting on its animation, so that it is never
    // saved as unfinished. The game manager calls it before it takes the writer.
    void SettlePendingGameWon();

    // --- Table visuals --------------------------------------------------------
    virtual void SaveCustomizationData(KVTIStorageWriter& writer);
    virtual void LoadCustomizationData(KVTIStorageReader& reader);
    // DEFAULT_TABLET_FACE_ID on a tablet (the UI manager's isTablet), else DEFAULT_PHONE_FACE_ID.
    virtual std::int32_t GetDefaultCardFaceId() const;
    // A background by id: the options' one, else (for an id other than 0) a
    // downloaded one; none when neither has it.
    std::shared_ptr<KVTBackgroundDefinition> FindBackground(std::int32_t id) const;
    // The background, face and back stored under the keys; see LoadCustomizationData.
    std::shared_ptr<KVTBackgroundDefinition> LoadBackground(std::string_view key,
                                                            const KVTIStorageReader& reader) const;
    std::shared_ptr<KVTCardFaceDefinition> LoadCardFace(std::string_view key,
                                                        const KVTIStorageReader& reader,
                                                        bool shouldReturnDefault) const;
    std::shared_ptr<KVTCardBackDefinition> LoadCardBack(std::string_view key,
                                                        const KVTIStorageReader& reader,
                                                        bool shouldReturnDefault) const;
    // The card spot stored under "KVTGameLogic.CurrentCardSpotID" (absent
    // reads as 0), else the options' first.
    std::shared_ptr<KVTCardStackBackgroundDefinition> LoadCardSpot(
        const KVTIStorageReader& reader) const;
    // Switches the dark-mode setting off when the table no longer shows the
    // whole dark-mode look.
    void UpdateDarkModeSettingState();
    bool darkModeAvailable() const {
        return playCustomizationOptions && playCustomizationOptions->IsDarkModeAvailable();
    }
    virtual std::int32_t GetDefaultBackgroundId() const { return DEFAULT_BACKGROUND_ID; }
    virtual void ChangeCardVisuals(std::shared_ptr<KVTCardFaceDefinition> face,
                                   std::shared_ptr<KVTCardBackDefinition> back, bool forceReload);
    virtual void ChangeCardShadow(std::shared_ptr<KVTCardShadowDefinition> shadow);
    // The back the table shows: the current one here.
    virtual const KVTCardBackDefinition* GetCurrentCardBackForPlayfield() const {
        return currentCardBack.get();
    }
    virtual void ChangeBackground(std::shared_ptr<KVTBackgroundDefinition> background);
    // A two-second cross-fade from the current background (a plain change without one).
    virtual void TransitionBackground(std::shared_ptr<KVTBackgroundDefinition> background);
    // Card art: the game manager's card loader builds the chosen art.
    virtual void ConfigureCardLoader();
    virtual void LoadForLayout(std::function<void(bool)> onConfigured);
    // The end of the first card configuration: a new deck with the current art.
    virtual void OnInitialCardConfigure(bool wereCardsConfigured);
    virtual void HandleCardAtlasChanged();
    // The suits and ranks the deck is built with; the game supplies them.
    virtual std::vector<KVTCard::Suit> supportedSuits() const { return {}; }
    virtual std::vector<KVTCard::Rank> supportedRanks() const {
        return {KVTCard::allRanks.begin(), KVTCard::allRanks.end()};
    }
    // Hands the background to the playfield.
    virtual void ApplyGivenBackgroundToPlayfield(KVTBackgroundDefinition& background);
    // A background picked at random among the ones the player may be given;
    // never the player's own photo, and nothing changes when there is none.
    void ChangeToRandomBackground(std::uint32_t seed);
    void CacheCurrentCustomizationOptions();
    void RestoreCachedCustomizationOptions();
    void ReportAnalyticsForVisuals(bool isTablet);

    // --- Replays -------------------------------------------------------------
    void DealReplay() { DealReplay(false); }
    // Deals the current deal again; fromSMHTW when the player asked to play
    // the deal after watching its solution.
    virtual void DealReplay(bool fromSMHTW);
    void ReplaySolutionForCurentDeal() { ReplaySolutionForDeal(CurrentDealShared()); }
    // Plays the deal's stored solution back move by move.
    virtual void ReplaySolutionForDeal(std::shared_ptr<KVTDealBase> deal);
    virtual void StopReplay();
    virtual void OnReplayCompleted(bool replayWasStopped);
    // What the "menu" button after a solution replay does; the game's choice.
    virtual void OnReplayCompleteNewDeal() = 0;
    virtual void OnReplayCompleteRedeal() { DealReplay(true); }
    virtual bool DealMatchesDescription(const KVTDealBase& deal,
                                        const KVTDealDescription& description) const;

    // --- Ghost multiplayer hooks (dormant unless a game offers matches) ------
    virtual void RequestMultiplayerMatch();
    virtual void OnMultiplayerMatchRequestCompleted(
        std::optional<KVTMultiplayerGhostMatches> matches);
    virtual void DoStartMultiplayerMatch(const KVTMultiplayerGhostMatches& /*matches*/) {}
    virtual void OnMultiplayerMatchEnded();
    virtual void OnMultiplayerEnded();
    virtual std::optional<KVTMultiplayerGhostMatch> GetGhostMatchFromCurrentGame() const;
    virtual void OnPause();
    virtual void OnResume();

    // --- Won and lost flow ---------------------------------------------------
    virtual bool HasGameBeenWon() const = 0;
    virtual std::int32_t CalculateGameScore() const = 0;
    virtual bool IsWaitingOnAnimationForGameWon() const = 0;
    virtual void OnGameWon();
    virtual bool CanGameBeLost(const KVTGameLogicState& state) const;
    void LoseGame(bool isReplay);
    virtual void CheckForLostGame(const KVTGameLogicState& state, bool isReplayingSameDeal);
    virtual void OnGameLost();
    virtual AnalyticsParameters AddCustomGameLostParams(AnalyticsParameters p) { return p; }
    virtual void PlayVictorySound();
    virtual bool ShouldDoWinningSequence() const;
    virtual bool ShouldPlayVictorySoundImmediately() const { return true; }
    virtual bool ShouldGlowPlayButton() const { return false; }
    virtual bool ShouldLogStatisticsOnGameWon() const { return true; }
    virtual bool ShouldAttemptToAwardPuzzlePieces() const;
    virtual void HandleDataForGameWon();
    virtual void HandleDataForGameLost();
    virtual std::unique_ptr<KVTGameWonResult> GetGameWonResults(const KVTDealBase* deal) = 0;
    virtual void HandleGameWonForAdditionalGameFeatures() {}
    virtual void HandleUIForGameWon(const KVTDealBase* deal, const KVTGameWonResult* result,
                                    const KVTDailyChallengeResults& dc);
    // The remote "ad params" switch "DealCollection_Enabled" (on by default).
    bool ShouldSendDealCollectionReport() const;
    virtual bool ShouldSendDealCollectionReportOnReplay() const { return true; }
    virtual void SendDealCollectionReport(bool /*gameWon*/, const KVTDealBase* /*deal*/) {}
    virtual void UpdateWinningDealLeaderboardOnGameWon(const KVTDealBase* deal,
                                                       const KVTGameWonResult* result);
    virtual bool HasWinningDealLeaderboards(const KVTDealBase* deal) const;
    virtual void UpdateLocalLeaderboardsOnGameWon(const KVTDealBase*, const KVTGameWonResult*) {}
    virtual KVTDailyChallengeResults GetGameWonDailyChallengeResults(
        const KVTDealBase* deal, const KVTGameWonResult* result);
    virtual KVTDailyChallengeStatus GetDailyChallengeStatusForResult(
        const KVTDealBase& deal, const KVTGameWonResult* result) const;
    // The leaderboards manager of a deal: the daily challenges for a daily
    // deal, the playable winning deals for a winning deal, else none.
    virtual KVTIWinningDealsManagerBase* GetWinningDealManagerForDeal(
        const KVTDealBase* deal) const;
    virtual bool ShouldReportNewDealsOrSolutions(const KVTGameLogicState& state) const;
    bool DidUserBeatSolutionMoves(const KVTGameLogicState& state) const;
    virtual std::int32_t GetUserSolutionLength(const KVTGameLogicState& state) const;
    virtual void ReportNewDealOrSolution(const KVTGameLogicState& state,
                                         const KVTGameWonResult* result) = 0;
    // The objective-event manager of the current deal when it shows its own
    // winning step, else null.
    KVTIObjectiveEventManager* GetObjectiveEventWinManager() const;
    bool IsObjectiveEventWin() const { return GetObjectiveEventWinManager() != nullptr; }
    // Whether the weekly, holiday, travel or souvenir event plays the current deal.
    bool IsWeeklyEventDealInPlay() const;
    virtual void OnMultiplayerMatchForfeited(bool silent);
    const KVTGameWonFeatureResults& gameWonFeatureResults() const { return wonFeatures_; }
    KVTGameWonFeatureResults& gameWonFeatureResults() { return wonFeatures_; }

    // --- Winning sequences ---------------------------------------------------
    virtual void QueueWinningSequences(const KVTDealBase* deal, const KVTDailyChallengeResults& dc);
    void QueueWinningSequences(std::vector<std::shared_ptr<KVTIWinningSequence>> steps,
                               std::function<void()> onComplete);
    void QueueWinningSequences(std::vector<std::shared_ptr<KVTIWinningSequence>> steps,
                               std::function<void()> onComplete,
                               KVTWinningSequenceQueue::WinningSequenceHandler onStart,
                               KVTWinningSequenceQueue::WinningSequenceHandler onEnd);
    virtual std::vector<std::shared_ptr<KVTIWinningSequence>> GetWinningSequences(
        const KVTDealBase* deal, const KVTGameWonResult* result, const KVTDailyChallengeResults& dc,
        bool skipGoalAnimations);
    std::shared_ptr<KVTIWinningSequence> ConfigureVictorySequenceInstance(
        const std::string& header, const std::string& subHeader, bool gotNewRecord,
        const std::string& collectionName, float collectionDelay);
    // The victory banner step (the quick one when the UI uses the quick view);
    // the game's presentation.
    virtual std::shared_ptr<KVTIWinningSequence> CreateVictorySequence(
        const std::string& header, const std::string& subHeader, bool gotNewRecord,
        const std::string& collectionName, float collectionDelay) = 0;
    // The end-of-game step that plays the chosen card winning animation
    // (none when the table has no deck to build one, or no collection);
    // the game's presentation.
    virtual std::shared_ptr<KVTIWinningAnimation> CreateWinningAnimation(
        std::shared_ptr<KVTWinningAnimationBase> animation, const std::string& animationName) = 0;
    // Builds the step that shows an achieved objective in the in-game header,
    // waiting the given delay first. That step drives the header, which lives
    // above this layer, so the composition sets the maker; without one an
    // objective win adds no step (logged).
    using ObjectiveAchievedStepMaker =
        std::function<std::shared_ptr<KVTIWinningSequence>(float delaySeconds)>;
    ObjectiveAchievedStepMaker objectiveAchievedStepMaker;
    // Lets the collection prepare the animation of the next win in advance
    // (when a deal has finished), with the playfield's winning-animation
    // stacks, deck and winning, camera and card rects; nothing without a
    // collection, without a deck, or with caching off.
    void CacheWinningAnimation();
    // Whether a finished deal prepares its winning animation ahead (on by
    // default).
    bool cacheWinningAnimation() const { return _cacheWinningAnimation; }
    void setCacheWinningAnimation(bool cache) { _cacheWinningAnimation = cache; }
    void AddGoalWinningSequences(std::vector<std::shared_ptr<KVTIWinningSequence>>& steps);
    void AddObjectiveAchievedStep(std::vector<std::shared_ptr<KVTIWinningSequence>>& steps,
                                  float delaySeconds) const;
    virtual std::vector<std::shared_ptr<KVTIWinningSequence>> GetProgressionWinningSequences(
        const KVTGameWonExpResult* exp, const std::shared_ptr<KVTIWinningSequence>& victory);
    virtual std::vector<std::shared_ptr<KVTIWinningSequence>> GetFeaturesWinningSequences(
        const KVTDailyChallengeResults& dc);
    virtual bool ShouldShowDailyStreakWinningSequence() const;
    virtual std::string GetVictoryHeader(const KVTGameWonResult* result) const;
    virtual std::string GetVictorySubHeader(const KVTDealBase* deal,
                                            const KVTGameWonResult* result) const;
    virtual std::string GetQuickVictoryHeader(const KVTDealBase* deal,
                                              const KVTGameWonResult* result) const;
    virtual std::string GetQuickVictorySubHeader(const KVTDealBase* deal,
                                                 const KVTGameWonResult* result) const;
    bool ShouldShowPersonalBest(const KVTGameWonResult* result) const;
    virtual bool ShouldUseAlternateVictoryColor(const KVTGameWonResult* result) const {
        return ShouldShowPersonalBest(result);
    }
    std::string GetLocalLeaderboardRankMessage(
        const std::optional<std::vector<KVTLocalLeaderboardResult>>& results) const;
    virtual std::string GetGameWonMessage(bool forCongratsScreen,
                                          const KVTGameWonResult* result) const = 0;
    virtual std::string GetLeaderboardRankMessage(const KVTGameWonResult* result,
                                                  const KVTDealBase* deal) const = 0;
    // The display text of a string-table key, from the app's text lookup
    // (the controls host); the key itself when the app installed none.
    virtual std::string TranslateKey(std::string_view key) const;
    virtual void OnWinningSequenceStarted(KVTIWinningSequence*) {}
    virtual void OnWinningSequenceEnded(KVTIWinningSequence* step);
    virtual void OnWinningSequencesCompleted();
    void ForceCancelWinningSequences(bool showPlayMenu);
    virtual bool ShouldSkipResultsScreen() const { return false; }
    virtual void CancelWinningAnimations();
    virtual bool IsDoingWinningSequence() const {
        return winningSequencesQueue().IsSequencePlaying();
    }
    virtual bool IsCollectingWinningAnimations() const { return false; }
    virtual bool ShouldShowWinningAnimationPopup() const { return false; }
    // Whether the chooser counts the animation as newly collected.
    virtual bool HandleWinningAnimationPlayed(const std::string& /*name*/) { return false; }
    // Hides every card of the table's deck (after the end of game).
    virtual void HideAllCards();
    // The preview of a winning animation: every card shown face up (rotation
    // only) without its shadow, centred just below the visible table; the
    // reset lays the table out again and shows the cards while a game is on.
    virtual void PrepareCardsForWinningAnimationPreview();
    virtual void ResetCardsAfterWinningAnimationPreview();
    // The experience animation's clip: the long bonus clip for an extra bonus.
    enum class ClipType : std::int32_t { Standard = 0, BonusLong = 1 };
    static ClipType GetWinningSequenceClip(const KVTGameWonExpResult* exp) {
        return exp && exp->HasExtraBonus() ? ClipType::BonusLong : ClipType::Standard;
    }
    // A support link that unlocks the first packs of winning animations: the
    // hash must be the MD5 of the packs text followed by the salt setting
    // WINNING_ANIM_PACKS_RESTORE_MD5_SALT_SETTING of the app configuration.
    void AttemptWinningAnimPackRestoreFromUrl(const std::string& packs, const std::string& hash);
    static constexpr std::string_view WINNING_ANIM_PACKS_RESTORE_MD5_SALT_SETTING =
        "WinningAnimPacksRestoreMD5Salt";
    // The winning-animation collection: how many packs it has, and unlocking
    // every animation of the first n packs; the collection's owner supplies them.
    virtual std::int32_t GetNumWinningAnimationPacks() const { return 0; }
    virtual void RestoreAllAnimsUpToPack(std::int32_t /*numPacks*/) {}

    // --- Results screen and after-game prompts -------------------------------
    using ResultButtonConfigs = std::array<KVTResultButtonConfig, 2>;
    static constexpr std::string_view AFTER_GAME_NOTIFICATION_PROMPT_KEY =
        "AfterGameNotificationPrompt";
    // The results view of the won deal, or an event's own end screen.
    virtual void ShowCongrats(const KVTGameWonResult* result);
    virtual ResultButtonConfigs GetResultScreenButtonConfigs(const KVTDealBase* completedDeal);
    // The game finishes the results view.
    virtual void ConfigureResultsScreen(const KVTGameWonResult* result, KVTResultsView& view) = 0;
    // The jigsaw event's part of the results view: the current puzzle's
    // icon, the pieces not yet placed and the button to the board; the last
    // win's pieces are then forgotten.
    virtual void ConfigureJigsawResults(KVTResultsView& view);
    // The results screen's jigsaw button: the results tray closes, then the
    // extra-pieces prompt (when the jigsaw manager wants it) or the puzzle
    // at once.
    void OnJigsawResultsButtonPressed();
    // From the results screen's jigsaw button: the puzzle of the active jigsaw
    // event, else the events hub.
    void ShowPuzzleUIFromResults();
    virtual void OnResultsScreenMenuButtonPressed();
    virtual void OnResultScreenNewDealButtonPressed();
    virtual void OnResultScreenDailyNextButtonPressed();
    virtual void OnResultScreenCalendarButtonPressed();
    virtual void OnResultScreenDoneButtonPressed();
    virtual void OnEndGameFlowFinished();
    virtual void OnCongratsScreenShown();
    virtual void OnResultsScreenSkipped(bool showPlayMenu);
    // The after-game prompt chain; true when a prompt showed now or before.
    virtual bool CheckForEndGamePrompts();
    virtual bool CheckForNicknamePromptOnGameWon();
    // The after-game candidates in order; true at the first that shows.
    virtual bool ShowAfterGamePrompts();
    virtual bool AttemptToShowFeatureIntroPrompts();
    virtual std::int32_t GetNumGamesWonRequiredForAndroidNotificationPrompt() const { return 10; }
    // Deals the daily challenge after the given one, or a classic game when
    // that one is already completed (callback false).
    virtual void DealNextDailyChallenge(System::DateTime currentDate,
                                        std::function<void(bool)> callback);
    bool showedAfterGamePrompt = false;
    bool hasShownWinningAnimationCollectionNewFeaturePrompt = false;

    // --- Game-won analytics --------------------------------------------------
    virtual void ReportGameWonAnalytics(const KVTDealBase& deal, const KVTGameWonResult& result,
                                        const KVTDailyChallengeResults& dc);
    virtual bool ShouldReportGameWonEvent() const { return true; }
    virtual bool ShouldReportMilestoneGameWonEvents() const { return true; }
    virtual void ReportGameWonAnalyticConversionEvent();
    void ReportMilestoneGameWonEvents();
    virtual AnalyticsParameters GetParamsForGameWonAnalyticEvent(const KVTDealBase& deal,
                                                                 const KVTGameWonResult* result);
    // "None" without a deal, else the member name of the deal's type.
    virtual std::string GetGameModeTypeString(const KVTDealBase* deal) const;
    std::string GetGameModeTypeString() const { return GetGameModeTypeString(currDealBase()); }
    // "ObjectiveEvent" for a weekly-event deal, else the member name of its type.
    virtual std::string GetShuffleTypeString(const KVTDealBase& deal) const;
    virtual std::string GetShuffleTypeString() const;
    // The logic's share of the player data the analytics layer attaches to its events.
    virtual void PopulatePlayerData(KVTPlayerData& data);

    // --- Feature deal entry points -------------------------------------------
    // Callbacks receive whether a deal was dealt; any may be empty.
    virtual void DealNewWinningGame();
    virtual void DealWinningGame(std::int32_t gameId, std::function<void(bool)> onFinished,
                                 bool cancellable);
    // The day's challenge once the rewarded video of the entry point was watched.
    virtual void DealDailyChallengeAfterRV(System::DateTime day, std::string entryPoint,
                                           std::function<void(bool)> callback);
    virtual void DealDailyChallenge(System::DateTime day, std::function<void(bool)> callback);
    // The daily network message: no deal (false) or a random deal (true).
    virtual void OnLoadDailyChallengeFailed(std::function<void(bool)> callback);
    virtual void LoadChallengeForDay(System::DateTime day,
                                     std::function<void(std::shared_ptr<KVTDealBase>)> onLoaded,
                                     std::function<void()> onFailed);
    virtual void DealGameForDealDescriptions(std::span<const KVTDealDescription> descriptions);
    virtual void DealGameForDealDescription(const KVTDealDescription& description);
    // A date in the description deals that day; "Today" or no date asks the
    // server time first.
    virtual void DealDailyChallengeBasedOnDescriptionDate(const KVTDealDescription& description,
                                                          bool replayLatestIfAllComplete);
    virtual void DealGameForSpecialEvent() {}
    virtual void DealClassicGameForSpecialEvent() {}
    // The event deals: the base prepares the header's objective intro; the
    // game deals.
    virtual void DealHolidayEventGame();
    virtual void DealWeeklyEventGame();
    virtual void DealTravelEventGame();
    virtual void DealTravelSouvenirEventGame();
    // A daily deal whose day was attempted before is dealt as a replay.
    bool IsDailyChallengeReplay(const KVTDealBase& deal) const;

    // --- Fields ----------------------------------------------------------------
    // The lists the choices come from; when set, the start copies its
    // run-time lists into the five definition lists below.
    std::shared_ptr<KVTCustomizationOptions> playCustomizationOptions;
    std::vector<std::shared_ptr<KVTCardFaceDefinition>> cardFaceDefinitions;
    std::vector<std::shared_ptr<KVTCardBackDefinition>> cardBackDefinitions;
    std::vector<std::shared_ptr<KVTBackgroundDefinition>> backgroundDefinitions;
    std::vector<std::shared_ptr<KVTCardShadowDefinition>> cardShadowDefinitions;
    std::vector<std::shared_ptr<KVTCardStackBackgroundDefinition>> cardSpotDefinitions;
    std::shared_ptr<KVTCardFaceDefinition> currentCardFace;
    std::shared_ptr<KVTCardBackDefinition> currentCardBack;
    std::shared_ptr<KVTCardShadowDefinition> currentCardShadow;
    std::shared_ptr<KVTBackgroundDefinition> currentBackground;
    std::shared_ptr<KVTCardStackBackgroundDefinition> currentCardSpot;
    std::shared_ptr<KVTCardFaceDefinition> lastSavedCardFace;
    std::shared_ptr<KVTCardBackDefinition> lastSavedCardBack;
    std::shared_ptr<KVTBackgroundDefinition> lastSavedBackground;
    bool revertedBgToDefault = false;
    bool revertedCardBackToDefault = false;

    std::unique_ptr<KVTDealReplayer> replayer;
    // The ghost-match replayer while a multiplayer match is played.
    std::unique_ptr<KVTIMultiplayerGhostMatchReplayer> multiplayerReplayer;
    bool animateDealNextUpdate = false;
    bool cardsWaitingToAnimate = false;
    bool delayResumeDeal = false;
    // A deal passed its ad step while held and waits for the release.
    bool dealWaitsForResume = false;
    bool dontShowNextInterstitialAd = false;
    std::shared_ptr<Timer::KVTCountdownTimer> dealAnimationFailSafeTimer;
    std::shared_ptr<Timer::KVTCountdownTimer> shuffleSoundTimer;
    std::shared_ptr<Timer::KVTTimerBase> outOfMovesCheckTimer;
    float outOfMovesDelay = 5.0f;
    KVTDailyChallengeResults dailyChallengeResults;
    std::shared_ptr<KVTIWinningSequence> victorySequenceInstance;
    bool showingCollectionPopup() const override { return showingCollectionPopupFlag; }
    bool showingCollectionPopupFlag = false;

    // The hold-to-undo timing asset (its curve, the single-undo threshold of
    // the hint and how often the hint may show); none switches hold-to-undo
    // and its hint off.
    std::shared_ptr<const KVTHoldUndoBehavior> holdUndoBehavior =
        std::make_shared<const KVTHoldUndoBehavior>();
    float holdUndoTimeUntilNextTrigger = 0.0f;
    float holdUndoTotalTime = -1.0f;
    bool isPerformingHoldUndo = false;
    std::shared_ptr<Timer::KVTCountdownTimer> stopUndoCountdownTimer;
    std::int32_t numIndividualUndosPerformInRow = 0;
    std::int32_t numHoldUndoPromptsShown = 0;
    bool holdUndoPromptedThisSession = false;

    bool currReplayFromSMHTW = false;
    std::shared_ptr<Timer::KVTIntervalTimer> autoCompleteMoveTimer;
    bool isAutoCompleteRunning = false;
    bool declinedAutoComplete = false;
    std::int32_t tapToSkipDailyUses = 0;
    System::DateTime lastTapToSkipTime;
    System::DateTime lastPlayMenuOpenedDate;
    bool wasDebugWin = false;
    KVTDealBase::Type analyticsComparisonDealType = KVTDealBase::Type::Invalid;
    std::optional<std::string> lastGameScoreInfo;
    // The person tapped to skip the goals' animations of the results.
    bool tappedToSkipGoalAnimations = false;
    // Which won screen was shown last.
    std::int32_t lastGameWonScreenType = 0;
    std::optional<System::DateTime> currGameWonDateTime;
    std::string pendingDealEntryPoint;
    std::int32_t victorySoundsPlayed = 0;
    // The card sizes in pixels the card loader was given at the first update.
    Engine::Vector2 cardLoaderSizePortrait;
    Engine::Vector2 cardLoaderSizeLandscape;
    // Set when the card atlas must be generated again (an invalid texture).
    bool needsRetryOfGeneratingCardAtlas = false;

    KVTWinningSequenceQueue& winningSequencesQueue() { return winningSequencesQueue_; }
    const KVTWinningSequenceQueue& winningSequencesQueue() const { return winningSequencesQueue_; }

protected:
    // A callback that does nothing once this logic has been destroyed: every
    // callback the logic hands to a timer, a view or another manager is one.
    template <typename F>
    auto Guarded(F f) const {
        return [token = lifetime_.eventTargetToken(), f = std::move(f)](auto&&... args) {
            if (!token.expired()) f(std::forward<decltype(args)>(args)...);
        };
    }
    // Gives the card loader the table's card size in pixels for each
    // orientation; the loader builds its atlas at those sizes.
    virtual void InitCardLoader(KVTCardLoader& loader, Engine::Vector2 portraitPixels,
                                Engine::Vector2 landscapePixels);
    // Whether the loader found its last atlas invalid and asks to build it
    // again; the frame update then clears the request and reconfigures.
    virtual bool CheckIfShouldRetryGeneratingAtlasToFixInvalidTexture(
        const KVTCardLoader& loader) const;
    void RaiseOnNewDeal(KVTDealBase& deal, bool isReplay);
    bool CheckForAnimationCollectionPopupOnGameWon();
    void ShowAndroidNotificationPromptIfNeeded();
    // A classic game after a daily challenge: a winning deal when some are
    // cached, else a random one.
    void DealClassicGameAfterDaily();
    // Gives the player logic state a deal read back from the save store; the
    // game's LoadDeal uses it, so that the logic can deal it again later.
    void SetResumedDeal(std::shared_ptr<KVTDealBase> deal);
    void UpdateTapToSkipDate();

private:
    using NewDealList = std::vector<std::pair<std::int32_t, OnNewDealCallback>>;

    State gameState_ = State::Normal;
    void SubscribeToCardLoader();
    // A game in progress whose saved deal is missing or damaged is not
    // resumed: logged, no longer in progress, and never counted as a loss.
    void RefuseDamagedSavedGame();
    bool savedGameRefused_ = false;
    void StopAllTimers();
    // The step of the won game's card animation: the collection's prepared
    // animation, or a new one, set up for the table as it is now.
    std::shared_ptr<KVTIWinningAnimation> TakeWinningAnimation();
    // A logic whose data was never loaded makes its collection on first use.
    void EnsureWinningAnimations();
    // Has the collection prepare the next win's animation for the playfield
    // as it is (one already prepared stays); false without a deck or a
    // collection.
    bool PrepareCollectionsAnimation();

    // Expires with this object: event subscriptions and callbacks handed to
    // other managers are bound to it and dropped once the logic is gone.
    struct Lifetime : KVTEventTarget {};
    Lifetime lifetime_;
    KVTCardLoader* subscribedLoader_ = nullptr;
    bool subscribedToScreenSize_ = false;
    std::shared_ptr<KVTDealBase> dealInPlay_;
    std::unique_ptr<KVTGameWonResult> gameWonResult_;
    KVTGameWonFeatureResults wonFeatures_;
    KVTWinningSequenceQueue winningSequencesQueue_;
    std::atomic<std::shared_ptr<const NewDealList>> onNewDeal_;
    std::atomic<std::int32_t> nextNewDealId_{1};
    bool _cacheWinningAnimation = true;
    bool _allowAllMoves = false;
};

}  // namespace KVT::Common
