#pragma once
// The abstract game controller of the card-game framework: one object that
// owns the flow of a single game (dealing, moves, undo, hints, saving and
// resuming, the won and lost flow, the end-of-game steps) and drives the
// table, the hint manager, the step queue and the deal replayer each frame.
// A concrete game derives from it and supplies the operations marked "= 0";
// the other virtual operations are hooks whose base part the game may call.
// It is not a singleton: the game manager holds it.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundations/core/KVTICloudSaveable.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTIUpdatable.h"
#include "foundations/time/DateTime.h"
#include "game/base/data/KVTDealBase.h"
#include "game/base/data/KVTGameLogicState.h"
#include "game/base/data/KVTGameState.h"
#include "game/base/data/KVTGameWonResult.h"
#include "game/base/data/KVTMoveData.h"
#include "game/base/logic/KVTCustomizationDefinitions.h"
#include "game/base/logic/KVTGameLogicCollaborators.h"
#include "game/base/services/KVTGameWonFeatureServices.h"
#include "game/base/services/KVTWinningSequenceQueue.h"
#include "game/base/services/KVTWinningSequenceSteps.h"

namespace KVT::Timer {
class KVTTimerBase;
class KVTCountdownTimer;
class KVTIntervalTimer;
}  // namespace KVT::Timer

namespace KVT::Common {

class KVTStatistics;

class KVTGameLogic : public KVTIUpdatable, public KVTISaveable, public KVTICloudSaveable {
public:
    enum class State : std::int32_t { Normal = 0, Dealing = 1 };
    using OnMoveAttempted = std::function<void()>;
    using OnNewDealCallback = std::function<void(KVTDealBase&, bool)>;
    using AnalyticsParameters = std::map<std::string, std::string, std::less<>>;

    struct DealEntryPoint {
        static constexpr std::string_view None = "None";
        static constexpr std::string_view NextDeal = "NextDeal";
        static constexpr std::string_view PlayMenu = "PlayMenu";
        static constexpr std::string_view OutOfMovesPrompt = "OutOfMovesPrompt";
        static constexpr std::string_view ResultsPlayFutureDC = "ResultsPlayFutureDC";
    };

    static constexpr std::string_view LAST_GAME_INFO_WON = "Won";
    static constexpr std::string_view LAST_GAME_INFO_LOST = "lost";
    static constexpr std::string_view AD_PARAMS_KEY_RANDOM_SEED_ENABLED = "RandomSeedEnabled";
    static constexpr std::string_view AD_PARAMS_KEY_RANDOM_SEED_MIN_VALUE = "RandomSeedMinValue";
    static constexpr std::string_view AD_PARAMS_KEY_RANDOM_SEED_MAX_VALUE = "RandomSeedMaxValue";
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
    static constexpr float TOUCH_CARD_Z = 3.0f;
    static constexpr float CARDS_Z_ORDER_OFFSET = 0.1f;
    static constexpr float FAIL_SAFE_TIMER_DURATION = 2.0f;
    static constexpr float QUICK_VICTORY_ANIM_DURATION = 5.0f;
    static constexpr float QUICK_VICTORY_SKIP_WINNING_ANIM_DURATION = 4.0f;
    static constexpr float AUTOCOMPLETE_INTERVAL_TIME = 0.15f;
    static constexpr std::int32_t DEFAULT_PHONE_FACE_ID = 6;
    static constexpr std::int32_t DEFAULT_TABLET_FACE_ID = 1;
    static constexpr std::int32_t DEFAULT_BACKGROUND_ID = 0;

    KVTGameLogic();
    ~KVTGameLogic() override;
    KVTGameLogic(const KVTGameLogic&) = delete;
    KVTGameLogic& operator=(const KVTGameLogic&) = delete;

    // --- Accessors the game supplies ---------------------------------------
    virtual KVTIGameLogicPlayfield* playfieldBase() const = 0;
    virtual KVTIGameLogicHintManager* hintManagerBase() const = 0;
    virtual KVTStatistics* statisticsBase() const = 0;
    virtual KVTGameLogicState* playerLogicStateBase() const = 0;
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
    virtual void OnTouch(float x, float y, float z);
    virtual void OnTouchStarted(float x, float y, float z);
    virtual void OnTouchEnded(float x, float y, float z);
    virtual bool CanCardsBeTouchedRightNow() const;
    // A tap-to-skip of the running end-of-game step; true when it counts as used.
    bool AttemptToSkipEndGameAnimations();
    void AdvancePuzzlePieceAwardSequence(bool isScreenSizeChange);
    void RecordTapToSkip();
    std::int32_t GetDailyTapToSkips();
    void UpdatePlayMenuOpenedDate();
    void SetLastKnownEntryPoint(std::string entryPoint) {
        pendingDealEntryPoint = std::move(entryPoint);
    }
    void StartGameplayTimerIfNeeded();
    void PauseGameplayTimerIfNeeded();
    void AdjustGameplayTimerForResumedFocus();
    // onNewDeal subscription; safe against concurrent add and remove.
    std::int32_t AddOnNewDeal(OnNewDealCallback callback);
    void RemoveOnNewDeal(std::int32_t id);

    virtual bool IsGameInProgress() const;
    bool IsGameBeingReplayed() const;
    bool IsPlayingMultiplayerMatch() const { return false; }
    bool IsSpecialGameDealt() const { return IsGameBeingReplayed() || IsPlayingMultiplayerMatch(); }
    bool IsCurrGameReplay() const;
    virtual bool HasDealBeenCompletedWithoutWin() const { return false; }
    const KVTMoveData* GetLastMoveMadeData() const;

    // --- Dealing -------------------------------------------------------------
    virtual void DealNextGame() = 0;
    virtual void DealNewRandomGame() = 0;
    virtual void DealGame(std::shared_ptr<KVTDealBase> deal, bool isReplay);
    virtual bool CanNewGameBeDealt(const KVTDealBase&) const { return true; }
    virtual void PrepareGameLogicForNewDeal(const std::shared_ptr<KVTDealBase>& deal,
                                            bool isReplay);
    virtual void PrepareUIForNewDeal(const KVTDealBase& deal, bool isReplay) = 0;
    virtual void PreparePlayfieldForNewDeal(const KVTDealBase& deal, bool isReplay);
    virtual void SetGameState(State newState);
    virtual bool ShouldShowAdForDeal(const KVTDealBase& deal, bool isReplay, std::string& reason);
    void SetDontShowNextInterstitial() { dontShowNextInterstitialAd = true; }
    bool ShouldShowNextInterstitial() const { return !dontShowNextInterstitialAd; }
    void OnAdShowStartedBeforeDeal();
    virtual void ResumeDealAfterAd();
    void ResumeDealAfterNoAd(std::string_view reason);
    virtual void ResumeDeal();
    virtual void PlayShuffleSound(std::function<void()> onComplete);
    virtual void AnimateCardsIntoDealPosition();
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
    virtual void ShowPromptForDeal(bool /*adWasShown*/) {}
    // Whether the device has the memory the remote "LowMemoryFeatureThreshold"
    // asks for (gigabytes, 4 by default).
    bool DoesDeviceMeetMemoryFeatureThreshold() const;
    bool IsPlayfieldBannerAdFeatureSupported() const;

    // --- Moves, undo, hints, out of moves, auto-complete ---------------------
    virtual void HandleMoveMade(const KVTMoveData& move, const OnMoveAttempted& callback,
                                bool countAsMove);
    void HandleMoveMade(const KVTMoveData& move) { HandleMoveMade(move, {}, true); }
    virtual bool CanMoveBeMade(const KVTMoveData& move) const = 0;
    virtual void RecordMoveMade(const KVTMoveData& move, bool countAsMove);
    virtual void RecordMoveMadeAnalytics(const KVTMoveData& move, bool countAsMove);
    virtual void PerformMoveMade(const KVTMoveData& move, const OnMoveAttempted& callback);
    virtual void OnMoveCannotBePerformed(const KVTMoveData& move, const OnMoveAttempted& callback);
    virtual void PerformUndo();
    void CheckHoldUndoMessage();
    virtual void PerformHints();
    void StartHoldUndoBehavior();
    void StopHoldUndoBehavior();
    virtual void UpdateUndoButton(KVTTimeVals timeVals);
    virtual bool IsOutOfMoves() const = 0;
    void CancelOutOfMovesCheckTimer();
    void ScheduleOutOfMovesCheck(float delay);
    virtual void OnOutOfMoves();
    virtual bool AttemptToShowOutOfMovesMessage();
    virtual bool ShouldShowOutOfMovesMessage() const;
    virtual bool ShouldShowOutOfMovesMessageForDeal(const KVTDealBase& deal) const;
    virtual void ShowOutOfMovesMessage();
    virtual bool IsGameReadyForAutoComplete() const { return false; }
    virtual void AttemptToShowAutoCompletePopUp();
    virtual void StartAutoComplete();
    virtual void StopAutoComplete();
    // One auto-complete step; false when no step is left.
    virtual bool AdvanceAutoComplete() { return false; }
    void SetDeclinedAutoComplete(bool declined);

    // --- Saving, resuming, cloud merge ---------------------------------------
    void SaveMyData(KVTIStorageWriter& writer) override;
    void LoadMyData(KVTIStorageReader& reader) override;
    virtual void SaveGameInProgress(KVTIStorageWriter& writer);
    virtual void SaveGameState(KVTIStorageWriter& writer) = 0;
    virtual void LoadGameInProgress(KVTIStorageReader& reader) = 0;
    virtual void LoadDeal(KVTIStorageReader& reader) = 0;
    virtual void LoadStatistics(KVTIStorageReader& reader) = 0;
    virtual void ResumeSavedGame() = 0;
    void MergeNewDataFromCloud(KVTIStorageReader& newData, KVTIStorageReader& prevData) override;
    void SaveFreeToGallionCloudData(KVTIStorageWriter& writer) override;
    virtual void ResetPlayerAccountData();
    // Settles a won game still waiting on its animation, so that it is never
    // saved as unfinished. The game manager calls it before it takes the writer.
    void SettlePendingGameWon();

    // --- Table visuals --------------------------------------------------------
    virtual void SaveCustomizationData(KVTIStorageWriter& writer);
    virtual void LoadCustomizationData(KVTIStorageReader& reader);
    virtual std::int32_t GetDefaultCardFaceId() const { return DEFAULT_PHONE_FACE_ID; }
    virtual std::int32_t GetDefaultBackgroundId() const { return DEFAULT_BACKGROUND_ID; }
    virtual void ChangeCardVisuals(std::shared_ptr<KVTCardFaceDefinition> face,
                                   std::shared_ptr<KVTCardBackDefinition> back, bool forceReload);
    virtual void ChangeBackground(std::shared_ptr<KVTBackgroundDefinition> background);
    virtual void ApplyGivenBackgroundToPlayfield(const KVTBackgroundDefinition&) {}
    // A background picked at random among the ones the player may be given;
    // never the player's own photo, and nothing changes when there is none.
    void ChangeToRandomBackground(std::uint32_t seed);
    void CacheCurrentCustomizationOptions();
    void RestoreCachedCustomizationOptions();
    void ReportAnalyticsForVisuals(bool isTablet);

    // --- Replays -------------------------------------------------------------
    virtual void DealReplay();
    virtual void StopReplay();
    virtual void OnReplayCompleted();
    virtual void OnReplayCompleteNewDeal() = 0;
    virtual bool DealMatchesDescription(const KVTDealBase& deal,
                                        std::string_view description) const;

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
    virtual void OnMultiplayerMatchForfeited(bool /*silent*/) {}
    const KVTGameWonFeatureResults& gameWonFeatureResults() const { return wonFeatures_; }
    KVTGameWonFeatureResults& gameWonFeatureResults() { return wonFeatures_; }

    // --- Winning sequences ---------------------------------------------------
    virtual void QueueWinningSequences(const KVTDealBase* deal, const KVTDailyChallengeResults& dc);
    void QueueWinningSequences(std::vector<std::shared_ptr<KVTIWinningSequence>> steps,
                               std::function<void()> onComplete);
    void QueueWinningSequences(std::vector<std::shared_ptr<KVTIWinningSequence>> steps,
                               std::function<void()> onComplete,
                               KVTWinningSequenceQueue::StepCallback onStart,
                               KVTWinningSequenceQueue::StepCallback onEnd);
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
    // A card winning animation picked at random; the game's presentation.
    virtual std::shared_ptr<KVTIWinningAnimation> CreateWinningAnimation() = 0;
    // Prepares the animation of the next win in advance (when a deal has finished).
    void PrepareWinningAnimation() { cachedWinningAnimation = CreateWinningAnimation(); }
    void AddGoalWinningSequences(std::vector<std::shared_ptr<KVTIWinningSequence>>& steps);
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
    // The translated text of a framework string-table key; the base answers
    // the key itself, the game installs its string tables by overriding it.
    virtual std::string TranslateKey(std::string_view key) const { return std::string(key); }
    virtual void OnWinningSequenceStarted(KVTIWinningSequence*) {}
    virtual void OnWinningSequenceEnded(KVTIWinningSequence* step);
    virtual void OnWinningSequencesCompleted();
    void ForceCancelWinningSequences(bool showPlayMenu);
    virtual bool ShouldSkipResultsScreen() const { return false; }
    virtual void CancelWinningAnimations();
    virtual bool IsDoingWinningSequence() const { return winningSequencesQueue().IsRunning(); }
    virtual bool IsCollectingWinningAnimations() const { return false; }
    virtual bool ShouldShowWinningAnimationPopup() const { return false; }
    // Whether the chooser counts the animation as newly collected.
    virtual bool HandleWinningAnimationPlayed(const std::string& /*name*/) { return false; }
    // Hides every card of the table (after the end of game).
    virtual void HideAllCards() {}

    // --- Results screen and after-game prompts -------------------------------
    virtual void ShowCongrats(const KVTGameWonResult* result);
    virtual void OnResultsScreenSkipped(bool showPlayMenu);
    virtual void OnEndGameFlowFinished();
    virtual void OnResultScreenNewDealButtonPressed();
    virtual void ShowAfterGamePrompts() {}

    // --- Game-won analytics --------------------------------------------------
    virtual void ReportGameWonAnalytics(const KVTDealBase& deal, const KVTGameWonResult& result,
                                        const KVTDailyChallengeResults& dc);
    virtual bool ShouldReportGameWonEvent() const { return true; }
    virtual bool ShouldReportMilestoneGameWonEvents() const { return true; }
    virtual void ReportGameWonAnalyticConversionEvent();
    void ReportMilestoneGameWonEvents();
    virtual std::string GetShuffleTypeString(const KVTDealBase& deal) const;

    // --- Feature deal entry points -------------------------------------------
    virtual void DealNewWinningGame();
    virtual void DealWinningGame(std::int32_t gameId, std::function<void(bool)> onFinished);
    virtual void DealDailyChallenge(System::DateTime day, std::function<void(bool)> callback);
    virtual void OnLoadDailyChallengeFailed(std::function<void(bool)> callback);
    virtual void DealEventGame(KVTDealBase::Type type);

    // --- Fields ----------------------------------------------------------------
    std::vector<std::shared_ptr<KVTCardFaceDefinition>> cardFaceDefinitions;
    std::vector<std::shared_ptr<KVTCardBackDefinition>> cardBackDefinitions;
    std::vector<std::shared_ptr<KVTBackgroundDefinition>> backgroundDefinitions;
    std::vector<std::shared_ptr<KVTCardStackBackgroundDefinition>> cardSpotDefinitions;
    std::shared_ptr<KVTCardFaceDefinition> currentCardFace;
    std::shared_ptr<KVTCardBackDefinition> currentCardBack;
    std::shared_ptr<KVTBackgroundDefinition> currentBackground;
    std::shared_ptr<KVTCardStackBackgroundDefinition> currentCardSpot;
    std::shared_ptr<KVTCardFaceDefinition> lastSavedCardFace;
    std::shared_ptr<KVTCardBackDefinition> lastSavedCardBack;
    std::shared_ptr<KVTBackgroundDefinition> lastSavedBackground;
    bool revertedBgToDefault = false;
    bool revertedCardBackToDefault = false;

    std::unique_ptr<KVTIGameLogicReplayer> replayer;
    bool animateDealNextUpdate = false;
    bool cardsWaitingToAnimate = false;
    bool delayResumeDeal = false;
    bool dontShowNextInterstitialAd = false;
    std::shared_ptr<Timer::KVTCountdownTimer> dealAnimationFailSafeTimer;
    std::shared_ptr<Timer::KVTCountdownTimer> shuffleSoundTimer;
    std::shared_ptr<Timer::KVTTimerBase> outOfMovesCheckTimer;
    float outOfMovesDelay = 5.0f;
    KVTDailyChallengeResults dailyChallengeResults;
    std::shared_ptr<KVTIWinningSequence> victorySequenceInstance;
    std::shared_ptr<KVTIWinningAnimation> cachedWinningAnimation;
    bool showingCollectionPopupFlag = false;
    // Mirrors the analytics manager's switch for the deal events to Firebase.
    bool shouldSendFirebaseDealEvents = false;

    // Hold-to-undo timing: first repeat after holdUndoFirstDelay, then every
    // holdUndoRepeatInterval; the hint after more than individualUndoThreshold
    // single undos in a row, at most numPromptsToUser times.
    bool hasHoldUndoBehavior = true;
    float holdUndoFirstDelay = 0.5f;
    float holdUndoRepeatInterval = 0.15f;
    float timeInSecUntilNextUndoClick = 0.2f;
    std::int32_t individualUndoThreshold = 3;
    std::int32_t numPromptsToUser = 2;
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
    std::optional<System::DateTime> currGameWonDateTime;
    std::string pendingDealEntryPoint;
    std::int32_t victorySoundsPlayed = 0;

    KVTWinningSequenceQueue& winningSequencesQueue() { return winningSequencesQueue_; }
    const KVTWinningSequenceQueue& winningSequencesQueue() const { return winningSequencesQueue_; }

protected:
    void RaiseOnNewDeal(KVTDealBase& deal, bool isReplay);
    void UpdateTapToSkipDate();

private:
    using NewDealList = std::vector<std::pair<std::int32_t, OnNewDealCallback>>;

    State gameState_ = State::Normal;
    std::unique_ptr<KVTGameWonResult> gameWonResult_;
    KVTGameWonFeatureResults wonFeatures_;
    KVTWinningSequenceQueue winningSequencesQueue_;
    std::atomic<std::shared_ptr<const NewDealList>> onNewDeal_;
    std::atomic<std::int32_t> nextNewDealId_{1};
};

}  // namespace KVT::Common
