#pragma once
// The leagues ladder's one manager: the user's tier, points and highest
// points ever, the roster of the user's tier (a leaderboard of the user and
// simulated rivals), the players of the next leagues game, the rivals the
// user has met, the scripted starting deals, the offline progression of the
// rivals, the bots' strength, and the leagues games' results and promotions.
// Sub-managers come from virtual factories (the game switches features on by
// overriding them); the leagues screens from `MakeUIManager`.
//
// Index of the implementation files:
//   TBXLeaguesManager.cpp          creation, lifecycle, remote values, queries
//   TBXLeaguesManagerGames.cpp     starting, resuming, dealing, results, promotion
//   TBXLeaguesManagerRosters.cpp   ranking, rosters, next-game players, offline progression
//   TBXLeaguesManagerBots.cpp      bot difficulty level and the bots of a game
//   TBXLeaguesManagerStorage.cpp   the stored keys, the grand-master migration, the cloud
//                                  merge and the account reset
//   TBXLeaguesManagerRestores.cpp  support restore links (tier, badges)
//   TBXLeaguesManagerHub.cpp       the hub's hooks and step chain, the notifications
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/leagues/TBXDealScriptableObject.h"
#include "competition/leagues/TBXLeaguesConfiguration.h"
#include "competition/leagues/TBXLeaguesDynamicDifficultyManager.h"
#include "competition/leagues/TBXLeaguesHistoryArchive.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXLeaguesPointsAllocationManager.h"
#include "competition/leagues/TBXLeaguesRematchManager.h"
#include "competition/leagues/TBXLeaguesSeasonsManager.h"
#include "competition/leagues/champions/TBXLeaguesChampionsBotPointsDistributionConfig.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXILeaguesUIManager.h"
#include "competition/services/TBXISpecialOpponentManager.h"
#include "competition/services/TBXLastMatchResult.h"
#include "foundations/core/KVTICloudSaveableAccountResettable.h"
#include "foundations/core/KVTSingletonManagerBehaviour.h"
#include "foundations/extensions/ListExtensions.h"
#include "foundations/time/DateTime.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/services/KVTINotificationProvider.h"
#include "game/base/services/KVTPlayerData.h"
#include "services/cloud/cardgame/TBXCloudSaveNewFeaturePopupLogic.h"

namespace Engine {
class Texture;
}
namespace KVT::Common {
class KVTCloudSaveClientQVCloud;
}
namespace KVT::Audio {
class TBXLeaguesAudioHooks;
}

namespace TBX::Ruleset {
class TBXLeaguesRulesetConfiguration;
}

namespace TBX::Leagues {

class TBXILeaguesSuspendGameLogic;
class TBXLeaguesChampionsManager;
class TBXILeaguesRulesetManager;

class TBXLeaguesManager : public KVT::Common::KVTSingletonManagerBehaviour<TBXLeaguesManager>,
                          public TBXILeaguesManager,
                          public KVT::Common::KVTICloudSaveableAccountResettable,
                          public KVT::Common::KVTINotificationProvider {
public:
    using ParticipantPtr = std::shared_ptr<TBXLeaguesParticipantData>;
    using DefinitionPtr = std::shared_ptr<TBXLeaguesParticipantDefinition>;

    struct AllParticipantData {
        std::int32_t humanPlayerCurrentLeagueTier = 0;
        ParticipantPtr humanPlayerParticipantData;
        ParticipantList activeLeaguesPlayers;
        std::vector<DefinitionPtr> botsSeenByPlayer;
        std::vector<DefinitionPtr> botsPromotedSeenByPlayer;
        ParticipantList sortedParticipantsInTier;
    };
    enum class LeaguesAnimationConditions {
        None = 0,
        DidPromote = 1,
        IsTopMaxThree = 2,
        EndGameFlow = 3
    };

    static constexpr std::int32_t IDEAL_RANK_ABOVE_MIN = -5;
    static constexpr std::int32_t IDEAL_RANK_ABOVE_MAX = -3;
    static constexpr std::int32_t IDEAL_RANK_BELOW_MIN = 1;
    static constexpr std::int32_t IDEAL_RANK_BELOW_MAX = 5;
    static constexpr float POINTS_VARIANCE_RATIO = 0.5f;
    static constexpr std::int32_t GRANDMASTER_STARTING_TIER = 19;
    static constexpr std::string_view STARTING_DEALS_TRACK_TBX_DEFAULT = "";
    static constexpr std::string_view KEY_HISTORIC_PARTICIPANTS = "LeaguesHistoric_";
    static constexpr std::string_view KEY_FIREBASE_BOT_TRACK_ID = "leagues_difficulty_bot_track_id";
    static constexpr std::string_view KEY_FIREBASE_BOT_WEIGHTING_ENABLED =
        "leagues_bot_seat_weighting_enabled";
    using TBXILeaguesManager::HUMAN_PLAYER_DEFAULT_NAME;

    // Stored keys.
    static constexpr std::string_view KEY_SELECTED_TRACK =
        "SelectedAlternateLeaguesStartingDealsTrackId";
    static constexpr std::string_view KEY_CURRENT_TIER = "CurrentTierIndex";
    static constexpr std::string_view KEY_PARTICIPANT_PREFIX = "CurrentTierParticipantData_{0}";
    static constexpr std::string_view KEY_ACTIVE_PLAYER = "CurrentLeaguesGamePlayerIDs_{0}";
    static constexpr std::string_view KEY_SEEN_COUNT = "BotsSeenByPlayerCount";
    static constexpr std::string_view KEY_SEEN_ENTRY = "BotsSeenByPlayerList_{0}";
    static constexpr std::string_view KEY_PROMOTED_COUNT = "BotsPromotedAbovePlayerCount";
    static constexpr std::string_view KEY_PROMOTED_ENTRY = "BotsPromotedAbovePlayerList_{0}";
    static constexpr std::string_view KEY_STARTING_DEALS_INDEX = "LeaguesStartingDealsIndex";
    static constexpr std::string_view KEY_COMPLETED_TUTORIAL = "LeaguesHasCompletedTutorialGame";
    static constexpr std::string_view KEY_DAILY_PROGRESS_DATE = "LeaguesDailyBotProgressDate";
    static constexpr std::string_view KEY_WEEKLY_REPLACEMENT_DATE =
        "LeaguesWeeklyGrandMasterReplacementDate";
    static constexpr std::string_view KEY_GAMES_SINCE_PROGRESS =
        "LeaguesGamesPlayedSinceLastDailyUpdate";
    static constexpr std::string_view KEY_HIGHEST_POINTS = "LeaguesPlayerHighestRatingEarned";
    static constexpr std::string_view KEY_AUTO_SHOW_INFO = "LeaguesAutoShowLeaguesInfoPopup";
    static constexpr std::string_view KEY_PENDING_RESULTS = "LeaguesPendingResults";
    static constexpr std::string_view KEY_GM_MIGRATION = "GRANDMASTER_MIGRATION_KEY";
    // The app configuration's setting that holds the tier restore links' salt.
    static constexpr std::string_view LEAGUES_RESTORE_MD5_SALT_SETTING = "LeaguesRestoreMD5Salt";
    // The deepest run of consecutive hub steps after the waiting animation.
    static constexpr int MAX_HUB_STEP_DEPTH = 5;

    ~TBXLeaguesManager() override;

    // --- Lifecycle ------------------------------------------------------------------------
    // Builds the screens manager, the sub-managers and the history archive
    // (call once the object is complete: the factories are virtual).
    void Create();
    void DoFirstUpdate() override;
    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    void SaveFreeToGallionCloudData(KVT::Common::KVTIStorageWriter& writer) override {
        SaveMyData(writer);
    }
    // A newer cloud copy merged into the local state (prevDataFromCloud is
    // an empty store when there was no previous copy).
    void MergeNewDataFromCloud(KVT::Common::KVTIStorageReader& newDataFromCloud,
                               KVT::Common::KVTIStorageReader& prevDataFromCloud) override;
    // The user switched cloud accounts: a fresh start at tier 0.
    void ResetPlayerAccountData() override;
    virtual std::int32_t CalculateNewLocalPoints(const AllParticipantData& cloudNew,
                                                 const AllParticipantData* cloudOld) const;
    virtual bool CanLeagueTierUpdateDuringCloudSync(const AllParticipantData& cloudNew,
                                                    const AllParticipantData* cloudOld) const;
    // With the cloud promotion switch on and the champions capability on, a
    // new copy in a higher champions series than the local one.
    virtual bool CanLeagueTierUpdateDuringCloudSyncForChampions(
        const KVT::Common::KVTIStorageReader& newDataFromCloud,
        const KVT::Common::KVTIStorageReader& prevDataFromCloud) const;
    virtual bool cloudAutoPromoteLeaguesTierIfTierHasBeenSeenPreviously() const { return false; }
    virtual bool cloudUseSavePointAfterLeaguesHubCompletesActivationsInFlow() const {
        return false;
    }
    // No caller in this game: the next-game players become the given ones,
    // with the local user's entry in place of theirs.
    void SyncCloudParticipantData(const AllParticipantData& data);
    void MigratePlayerToNewGrandMasterTiersIfNecessary();
    void LoadFirebaseRemoteCallback(bool isFirstRun) override;
    // The tests' and the app's seed of the rosters' and draws' random source.
    void SetRandomSeed(std::int32_t seed) { random.Reseed(seed); }

    // --- Queries ---------------------------------------------------------------------------
    bool IsAvailable() const override { return IsLeaguesAvailable(); }
    virtual bool IsLeaguesAvailable() const { return true; }
    virtual void AttemptToMakeLeaguesAvailable();
    std::int32_t GetHumanPlayerCurrentLeagueTier() const override;
    std::int32_t GetHumanPlayerCurrentLeagueTierUncapped() const;
    void SetHumanPlayerCurrentLeagueTier(std::int32_t tier) { humanPlayerCurrentLeagueTier = tier; }
    std::shared_ptr<TBXLeaguesTierDefinition> GetLeagueTier(std::int32_t tier) const;
    std::shared_ptr<TBXLeaguesTierDefinition> GetCurrentLeagueTier() const;
    std::shared_ptr<TBXLeaguesTierDefinition> GetPreviousLeagueTier() const;
    std::shared_ptr<TBXLeaguesTierDefinition> GetLastSeenLeagueTier() const;
    std::shared_ptr<TBXLeaguesTierDefinition> GetLeaguesMilestoneTierDefinition() const;
    std::string GetCurrentLeagueTierName() const override;
    std::int32_t GetRequiredProgressForNextTier() const override;
    std::string GetProgressForNextTierFormattedText() const;
    float GetPercentageProgressForNextTier() const;
    std::int32_t GetPlayerCurrentPoints() const;
    std::int32_t GetPlayersTotalTierPoints() const { return humanPlayerTotalTierPoints; }
    std::int32_t GetCurrentHighestChampionsPoint() const;
    std::int32_t GetPointsRequiredToReachTier(std::int32_t tier) const;
    std::int32_t GetPreviousPointsToCompleteTierInNormalTiers() const;
    bool IsAtMinLeagueTier() const { return humanPlayerCurrentLeagueTier == 0; }
    bool IsTierMaxLeague(std::int32_t tier) const;
    bool IsAtMaxLeagueTier() const override;
    bool DoesLeaguesTierHaveExtendedParticipants(std::int32_t tier) const;
    bool IsAtTierWithExtendedParticipants() const;
    std::int32_t NUM_PARTICIPANTS_IN_LEAGUE_TIER() const;
    std::int32_t NUM_PROMOTED_BOTS_ADDED() const;
    std::int32_t GetNumParticipantsInLeagueTier(std::int32_t tier) const;
    const TBXLeaguesParticipantData* GetHumanPlayerParticipantData() const override {
        return humanPlayerParticipantData.get();
    }
    const ParticipantList& GetSortedLeaguesParticipantsInTier() const override {
        return sortedParticipantsInTier;
    }
    const ParticipantList& GetActiveLeaguesPlayersInCurrentGame() const override {
        return activeLeaguesPlayers;
    }
    ParticipantList GetLeaguesOpponentsInCurrentGame() const;
    const TBXLeaguesParticipantData* GetActiveLeaguesPlayer(int seat) const override;
    const TBXLeaguesParticipantData* GetActiveParticipant(int position) const;
    TBXLeaguesParticipantData* GetParticipantByUniqueId(std::int32_t uniqueId) const;
    DefinitionPtr FindParticipantDefinitionFromConfig(std::int32_t uniqueId) const override;
    bool IsCurrentDealLeaguesGame() const override;
    bool IsLeaguesGameActive() const override;
    bool HasLeaguesGameInProgress() const;
    bool isRematchCapabilityEnabled() const override {
        return rematchManager_ != nullptr && rematchManager_->isRematchCapabilityEnabled();
    }
    bool isSeasonsCapabilityEnabled() const {
        return seasonsManager != nullptr && seasonsManager->isSeasonsCapabilityEnabled();
    }
    bool isChampionsCapabilityEnabled() const override;
    bool isRulesetCapabilityEnabled() const override;
    bool areSeasonsActive() const override {
        return seasonsManager != nullptr && seasonsManager->areSeasonsActive();
    }
    void AttemptToMarkGameAsCompletedThisSeason() override {
        if (seasonsManager) seasonsManager->AttemptToMarkGameAsCompletedThisSeason();
    }
    // A special-opponent manager exists and has an active opponent or its
    // switch on.
    bool isSpecialOpponentCapabilityEnabled() const override;
    bool IsPointsAllocationSupported() const { return pointsAllocationManager != nullptr; }
    // The champions hooks: false, 0 or -1 without a champions manager.
    bool IsInChampionsTier() const override;
    // The user's champions tier promotes by a weekly promotion zone, and how
    // many places of it promote.
    virtual bool IsInChampionsTierWithPromotionZone() const;
    bool IsInChampionsTierWithThresholdRules() const;
    virtual std::int32_t GetCurrentChampionTierNumPromotingParticipants() const;
    std::int32_t GetChampionsSeries() const;
    void AdvanceChampionsSeries();
    TBXLeaguesChampionsManager* GetChampionsManager() const { return championsManager.get(); }
    // The champions rivals' simulated points (promotion zone only), then a re-rank.
    void UpdateChampionsBotPointsIfNeeded();
    // The champions draws: a whole number in [a, b) and a real number in [lo, hi].
    KVT::Common::KVTRandom& ChampionsRandom() { return random; }
    std::int32_t ChampionsRandomInt(std::int32_t a, std::int32_t b) { return random.Next(a, b); }
    double ChampionsRandomRange(double lo, double hi) {
        return lo + random.NextDouble() * (hi - lo);
    }
    // The month's special opponent's unique id; 0 without one.
    std::int32_t GetActiveSpecialOpponentUniqueId() const;
    // Refreshes every seat's avatar (the game's avatar manager; nothing here).
    virtual void RefreshAllAvatars() {}
    bool NeedsGrandMasterMigrationCheck() const { return needsGMMigrationCheck; }
    void UpdateTotalTierPointsAchieved(std::int32_t delta) override;
    // The analytics player data of the leagues and their seasons.
    void PopulatePlayerData(KVT::Common::KVTPlayerData* data) const;
    // The game server's cloud-save client while cloud save has it, else none:
    // the sign-in reminders run, save, merge and reset only with it.
    static KVT::Common::KVTCloudSaveClientQVCloud* TryGetTBXCloudSaveClient();
    // The leagues set of the sound hooks; none (logged) when the hook data
    // has no leagues layer.
    static KVT::Audio::TBXLeaguesAudioHooks* GetAudioHooks();
    TBXISpecialOpponentManager* specialOpponentManager() const override {
        return specialOpponentManager_.get();
    }
    TBXILeaguesRematchManager* rematchManager() const override { return rematchManager_.get(); }
    TBXLeaguesRematchManager* GetRematchManager() const { return rematchManager_.get(); }
    TBXLeaguesSeasonsManager* GetSeasonsManager() const { return seasonsManager.get(); }
    TBXILeaguesRulesetQueries* rulesetManager() const override;
    TBXILeaguesRulesetManager* GetRulesetManager() const { return rulesetManager_.get(); }
    DefinitionPtr CreateHumanParticipantDefinition(std::int32_t id,
                                                   const std::string& name) override;
    std::string GetUsersCurrentName() const override {
        return std::string(HUMAN_PLAYER_DEFAULT_NAME);
    }
    TBXILeaguesUIManager* GetUIManager() const { return uiManager.get(); }
    TBXLeaguesDynamicDifficultyManager* GetDynamicDifficultyManager() const {
        return dynamicDifficultyManager.get();
    }
    TBXLeaguesHistoryArchive& GetHistoricParticipantArchive() { return historicParticipantArchive; }
    TBXLastMatchResult& GetLastMatchResult() override { return lastMatchResult; }

    // --- Games (starting deals, results, promotion) ------------------------------------------
    void StartGame() override;
    void ResumeGame() override;
    void CallForfeitLeaguesGame() { ForfeitLeaguesGame(); }
    void HandleDealFinished() { willDisableDealIntroAnimationDueToRestore = false; }
    bool ShouldShowAdForDeal(const KVT::Common::KVTDealBase& deal, bool isReplay,
                             std::string& reason) override;
    bool OnLeaguesHubWillOpenSoon(std::function<void()> callback) override;
    bool ShouldGiveStartingDeal() const override;
    std::shared_ptr<const TBXDealScriptableObject> GetNextLeaguesStartingDealsScriptedDeal() const;
    std::string GetNextLeaguesStartingDealsData() const;
    void LeaguesStartingDealDealt() override { ++nextLeaguesStartingDealsIndex_; }
    bool HasCurrentLeaguesFTUEScriptedDeal() const override;
    std::shared_ptr<const TBXDealScriptableObject> GetCurrentLeaguesStartingDealsParams() const;
    bool SelectLeaguesStartingDealsTrack(const std::string& trackId);
    bool AreAllFTUEDealsCompleted() const;
    void MarkTutorialAsCompleted() override;
    std::vector<std::shared_ptr<const Bots::TBXIBotDefinition>> GetLeaguesFTUEBotDefinitions()
        const;
    std::int32_t nextLeaguesStartingDealsIndex() const override {
        return nextLeaguesStartingDealsIndex_;
    }
    bool hasCompletedTutorialGame() const override { return hasCompletedTutorialGame_; }
    const std::string& selectedAlternateLeaguesStartingDealsTrackId() const {
        return selectedAlternateLeaguesStartingDealsTrackId_;
    }
    bool ValidateSelectedStartingDealsTrack();
    bool IsLeaguesStartingDealsTrackValid(const std::string& trackId) const;
    const std::vector<std::shared_ptr<const TBXDealScriptableObject>>&
    GetSelectedLeaguesStartingDeals();
    void AssureLeaguesStartingDealsAreMarkedCompleted();

    void OnLeaguesGameDealt() override {
        if (isSpecialOpponentCapabilityEnabled()) specialOpponentManager_->OnLeaguesGameDealt();
    }
    void OnLeaguesGameWon() override;
    void OnLeaguesGameLost() override;
    void ProcessPendingLeaguesResultsIfNeeded(const std::vector<std::int32_t>& totals) override;
    void UpdateLeaguesPointsForGameResult(const std::vector<std::int32_t>& totals);
    void UpdateLeaguesPointsForHumanPlayer(int placement) override;
    void UpdateLeaguesPointsForAppUserFromPlacement(const std::vector<std::int32_t>& totals,
                                                    int placement);
    std::int32_t GetPointsForPlayer(int seat,
                                    const std::vector<std::int32_t>& totals) const override;
    void OnLeaguesGameCompleted();
    void IncrementGamesPlayedSinceBotProgression() override;
    void OnEndGameFlowFinishedForLeaguesDeal() override;
    // The next-game players ranked by the game's totals (seat order), best first.
    virtual ParticipantList GetRankedLeaguesPlayersByTotalScores(
        const std::vector<std::int32_t>& totals) const;
    virtual int GetPlacementByPlayerFromRankedLeaguesPlayers(const TBXLeaguesParticipantData* entry,
                                                             const ParticipantList& ranked) const;
    std::int32_t GetPointsForGameResultPlacement(int placement) const override;
    void AssignPointsToRankedParticipants(const ParticipantList& ranked);
    void AssignPointsToParticipant(TBXLeaguesParticipantData& entry, const ParticipantList& ranked);
    void AssignPointsToParticipantByPlacement(TBXLeaguesParticipantData& entry, int placement);
    bool pendingLeaguesGameResults() const override { return pendingLeaguesGameResults_; }
    void SetPendingLeaguesGameResults(bool pending) override {
        pendingLeaguesGameResults_ = pending;
    }

    void CheckForMissedPromotionFlow(std::function<void(bool)> onCompletion);
    void UpdateLeaguesPromotionDataAndDisplayPopup(std::function<void()> onCompletion);
    void UpdateLeaguesPromotionParticipantLogic(bool isHumanPromoting);
    virtual void PromoteLeaguesTier();
    virtual void LogLeaguesTierReachedEvent();

    // --- Rosters and next-game players ---------------------------------------------------------
    void UpdateRanking();
    void UpdatePreviousPoints();
    void UpdatePreviousRanks();
    void RefreshPointsAndRanks();
    void RefreshIsPromoting();
    void GenerateNewActiveParticipantsForTierPromotion(bool demotePromotingBots);
    ParticipantList GetNewOrderedLeaguesParticipants(ParticipantList unseen,
                                                     const ParticipantList& special,
                                                     const ParticipantList& shouldPromote,
                                                     std::vector<DefinitionPtr>& promoted,
                                                     std::vector<DefinitionPtr>& seen);
    std::vector<std::int32_t> GetPointDistributionForCurrentTier();
    std::vector<std::int32_t> GetPointDistributionForCurrentTierSeasons(std::int32_t pointsMin,
                                                                        std::int32_t pointsMax);
    void ResetLeaguesTier(std::int32_t newLeaguesTier);
    void AddBotsToLeaguesParticipantsUntilFull();
    void UpdateShouldPromoteBots();
    // The rivals that reached the threshold leave and the roster is refilled.
    void PromoteBots();
    ParticipantList GetShouldPromoteBots() const;
    // The same rivals, each marked as promoting.
    ParticipantList GetShouldPromoteBotsData() const;
    // The names of the rivals that reached the tier's threshold and left the
    // roster since the person last left the hub, in the order they left; the
    // hub names them, as the roster no longer lists them.
    const std::vector<std::string>& GetRivalsMovedUpSinceHubLeft() const {
        return rivalsMovedUpSinceHubLeft_;
    }
    // The hub's line about them; empty when none left.
    std::string GetRivalsMovedUpText() const;
    void AddSeenBots(const ParticipantList& list);
    std::vector<DefinitionPtr> GetUnseenBots() const;
    ParticipantList GetUnseenBotsData() const;
    ParticipantList GetSpecialBotsData() const;
    ParticipantList GetPromotedBotsData() const;
    ParticipantList GetSeenBotsData() const;
    std::vector<DefinitionPtr> GetSpecialBots() const;
    DefinitionPtr FindAnyUnusedBot() override;
    bool IsParticipantDefinitionInCurrentActiveTier(const TBXLeaguesParticipantDefinition* d) const;
    virtual bool CanUseBot(const TBXLeaguesParticipantDefinition& /*definition*/) const {
        return true;
    }
    std::vector<ParticipantPtr> GetNewActiveLeaguesPlayers();
    void SetActivePlayers(const std::vector<ParticipantPtr>& players);
    void GenerateNewNextMatchParticipants() override;
    bool IsIdealPlayerForNextGame(const TBXLeaguesParticipantData& entry) const;
    virtual void AssignLeaguesPlayers(std::vector<ParticipantPtr>& newPlayers,
                                      std::vector<ParticipantList>& prioritizedLists,
                                      std::vector<bool>& didShuffleFlags,
                                      ParticipantList* invalidatedPlayers);
    std::size_t AssignLeaguesPlayersFromAvailablePlayerSet(
        std::size_t index, std::vector<ParticipantPtr>& newPlayers,
        const ParticipantList& available, const ParticipantList* invalidated) const;
    const TBXLeaguesParticipantData* GetActiveParticipantWithinXPositionsOfAppUser(
        std::int32_t positionRange, bool lookOnlyAtAbove, bool allowPromoZone);
    std::int32_t GetDistanceOfParticipantFromAppUser(const TBXLeaguesParticipantData& entry) const;
    void UpdateDailyBotProgressIfNeeded();
    void SimulateDailyBotProgressGame();
    ParticipantList GetBotsForDailyProgressGame();
    void MarkBotUpdateAsHavingHappenedToday();
    void CheckForWeeklyGrandMasterTierBotReplacement();
    void ScheduleWeeklyGrandMasterBotReplacement();

    // --- Bot strength ----------------------------------------------------------------------
    std::int32_t GetCurrentBotDifficultyLevel(RequestedBotRequirements requirements) const override;
    std::int32_t GetHighestDifficultyLevelOfCurrentBotTrack() const;
    std::string GetCurrentBotDifficultyLevelName() const;
    virtual std::string defaultInAppBotTrackId() const { return {}; }
    virtual bool defaultBotWeightingEnabled() const { return false; }
    virtual std::string GetNextOverrideBotTrackId() const { return firebaseAppAlternateBotTrackId; }
    virtual const TBXLeaguesBotParameterOverride* GetCurrentOverrideBotTrack() const;
    const TBXBotParametersPool* GetOverrideBotParameters(std::int32_t level) const;
    BotParametersList GetBotsForNewGame(int numberOfPlayers,
                                        RequestedBotRequirements requirements) override;
    BotParametersList GetRandomBotParameters(int num, RequestedBotRequirements requirements,
                                             int difficultyOffset);
    BotParametersList GetRandomBotParameters(const TBXBotParametersPool& selectable, int num);
    std::optional<BotParametersList> GetRandomBotParametersWithWeights(
        const TBXBotParametersPool& selectable, int num);

    // --- The suspended game -------------------------------------------------------------------
    void InitSuspendedGame(std::unique_ptr<TBXSuspendedGame> store) override {
        suspendedGame_ = std::move(store);
    }
    TBXSuspendedGame* suspendedGame() const override { return suspendedGame_.get(); }
    bool HasSuspendedLeaguesGameSaved() const override {
        return suspendedGame_ != nullptr && suspendedGame_->HasSuspendedGameSaved();
    }
    void SuspendCurrentLeaguesGame(const TBXSuspendedGame::GameData& data) override {
        if (suspendedGame_) suspendedGame_->SuspendCurrentGame(data);
    }
    TBXSuspendedGame::GameData ResumeCurrentLeaguesGame() override {
        return suspendedGame_ ? suspendedGame_->ResumeCurrentGame() : nullptr;
    }
    TBXSuspendedGame::GameData GetSuspendedLeaguesGameData() const override {
        return suspendedGame_ ? suspendedGame_->GetSuspendedGameDataInstanceWithLoadedData()
                              : nullptr;
    }
    void DeleteSuspendedLeaguesGame() override {
        if (suspendedGame_) suspendedGame_->DeleteData();
    }

    void SetLeaguesGameLogic(TBXILeaguesGameLogic* logic) override;
    TBXILeaguesGameLogic* leaguesGameLogic() const override { return gameLogic_; }
    // --- Support restore links ------------------------------------------------------------
    // The tier restore of a launch URL ("lrst" with "lrsth"): checked one
    // update later when initialised, else kept until AttemptPendingRestore.
    void AttemptRestoreFromUrl(const std::string& launchUrl) override;
    // The held restore, used once.
    void AttemptPendingRestore() override;
    virtual void AttemptLeaguesRestoreFromUrl(const std::string& tier, const std::string& hash);
    void AttemptLeagueRestoreToTier(std::int32_t tierToRestore);
    // Called by the champions manager only: the user moves to that tier
    // index with a fresh roster.
    void RestoreChampionsTier(std::int32_t argTier);
    virtual void CancelLeaguesGameForTierRestore();
    virtual bool ShouldStartLeaguesGameAfterTierRestore() const { return true; }
    bool HandleMultiRestoreParameters(
        const std::map<std::string, std::string, std::less<>>& parameters) override;
    virtual std::string leaguesTierRestoreKey() const { return "lrst"; }
    virtual std::string leaguesTierRestoreHashKey() const { return "lrsth"; }
    // Whether the app has finished its first update (restores then run a
    // frame later); the game answers it.
    virtual bool IsGameManagerInitialized() const { return true; }
    // Runs the action after the next update (the game's one-frame timer).
    virtual void RunNextFrame(std::function<void()> action) {
        if (action) action();
    }
    // Dismisses every view at once and hides the progression bar before a
    // restore's game.
    virtual void DismissAllViewsForRestore() {}
    std::string pendingLeaguesRestoreCode;
    std::string pendingLeaguesRestoreHash;

    // --- Notifications ---------------------------------------------------------------------
    // Registered with the notification manager at the first update; empty
    // unless the game supports leagues notifications.
    std::vector<KVT::Common::KVTNotification> GetLocalNotificationsToSchedule() override;
    virtual bool supportsNotifications() const { return false; }
    void AddLeaguesNotifications(std::vector<KVT::Common::KVTNotification>& list);
    void CreateEligibleNextTierNotifications(std::vector<KVT::Common::KVTNotification>& list);
    void CreateEligibleMatchResultsNotifications(std::vector<KVT::Common::KVTNotification>& list);
    KVT::Common::KVTNotification CreateAlmostTierNotification(std::int32_t requestCode,
                                                              const std::string& body,
                                                              KVT::System::DateTime fireDate);
    KVT::Common::KVTNotification CreateOpponentNotification(std::int32_t requestCode,
                                                            const std::string& body,
                                                            KVT::System::DateTime fireDate,
                                                            const DefinitionPtr& opponent);
    // The large icon of a notification about a rival: a loader of its
    // avatar's texture, read when the notification is scheduled (none when
    // the rival has no picture: the default icon).
    virtual std::function<std::shared_ptr<Engine::Texture>()> GetParticipantAvatarTexture(
        const DefinitionPtr& definition) const;
    // The texts the notifications are formatted with (empty by default).
    virtual std::string GetAppTitleForNotifications() const { return {}; }
    virtual std::string GetGameEmojiRepresentation() const { return {}; }

    // --- The hub's hooks --------------------------------------------------------------------
    bool ShowLeaguesInfoPopupIfNeeded();
    virtual bool CheckForAnyActionsBeforeLeaguesHubWillOpen(std::function<void()> callIfSwizzle);
    // The steps after the hub's waiting-for-players animation: the first
    // that applies takes over and continues the chain when done; at most
    // MAX_HUB_STEP_DEPTH steps in a row.
    virtual bool OnLeaguesHubWaitingForPlayersAnimationFinished(
        std::function<void()> onContinueHubAnimations,
        const std::vector<LeaguesAnimationConditions>& previousConditions);
    virtual bool CheckForAnyAnimationsAfterWaitingForPlayersAnimationFinished(
        std::function<void()> next, const std::vector<LeaguesAnimationConditions>& conditions,
        int depth);
    virtual void OnLeaguesHubUIShown() {}
    virtual void OnLeaguesHubClosedThroughCancelButton() {}
    // The play menu's leagues entry: forfeits an active leagues game where
    // the game allows, then opens the hub.
    void OpenLeaguesFromPlayMenu();
    // The picture of a seat of the next leagues game: the person's chosen
    // avatar for the person (none in the base: the game's avatars answer),
    // else the next-game player's avatar; none for a seat without a player.
    virtual std::shared_ptr<Engine::Texture> GetActiveLeaguesPlayerAvatar(int playerIndex,
                                                                          bool isAppUserAvatar);
    virtual bool ShouldShowMenuButtonOnLeaguesHubUI() const { return false; }
    virtual void OnMenuButtonOnLeaguesHubUIPressed();
    // Opens the play menu (the game's UI).
    virtual void ShowPlayMenu() {}

    // --- Virtual hooks of the game --------------------------------------------------------------
    virtual int GetAppUserIndex() const = 0;
    virtual std::unique_ptr<TBXLeaguesPointsAllocationManager> MakePointsAllocation(
        const TBXLeaguesConfiguration& /*configuration*/) {
        return nullptr;
    }
    // The month's special opponent; none in the base (the feature is off).
    virtual std::unique_ptr<TBXISpecialOpponentManager> MakeSpecialOpponentManager() {
        return nullptr;
    }
    virtual bool IsDynamicDifficultyEnabled() const { return false; }
    virtual std::unique_ptr<TBXLeaguesDynamicDifficultyManager> MakeDifficultyManager();
    virtual std::unique_ptr<TBXILeaguesUIManager> MakeUIManager() { return nullptr; }
    virtual bool CanForfeitLeaguesGame() const { return false; }
    virtual void ForfeitLeaguesGame();
    virtual void UpdateNumPlayersInLeaguesGameIfNeeded() {}
    // The end of the hub's animation reaches the hub; then the info popup,
    // the ruleset's steps or the cloud-save reminder; true when one took over.
    virtual bool OnLeaguesHubPointsAnimationFinished();
    virtual std::unique_ptr<TBXLeaguesRematchManager> MakeRematch() { return nullptr; }
    virtual std::unique_ptr<TBXLeaguesSeasonsManager> MakeSeasons() { return nullptr; }
    // The champions tiers' manager; none in the base (champions are off).
    virtual std::unique_ptr<TBXLeaguesChampionsManager> MakeChampions(
        const TBXLeaguesChampionsBotPointsDistributionConfig& config);
    // The leagues rulesets' manager over the given ruleset configuration
    // (the manager's `rulesetConfiguration`); none in the base (rulesets are
    // off).
    virtual std::unique_ptr<TBXILeaguesRulesetManager> MakeRulesetManager(
        std::shared_ptr<Ruleset::TBXLeaguesRulesetConfiguration> configuration);
    virtual bool SuppressLeaguesAnimatonsForOpponentsDuringThisInFlow() const { return false; }
    // Remote values (the defaults until the game reads them remotely).
    virtual std::string GetRemoteString(std::string_view /*key*/,
                                        const std::string& fallback) const {
        return fallback;
    }
    virtual bool GetRemoteBool(std::string_view /*key*/, bool fallback) const { return fallback; }
    // The remote text read as an integer; the fallback when it is none.
    std::int32_t GetRemoteInt(std::string_view key, std::int32_t fallback) const;
    // Saves the app's data at once (the game routes it to its game manager).
    virtual void SaveAppData() {}
    // Logs an analytics event to the maker's event service.
    virtual void LogLeaguesEvent(std::string_view eventName);

    // --- Fields ------------------------------------------------------------------------------
    std::unique_ptr<TBXLeaguesPointsAllocationManager> pointsAllocationManager;
    std::unique_ptr<TBXLeaguesDynamicDifficultyManager> dynamicDifficultyManager;
    std::unique_ptr<TBXILeaguesUIManager> uiManager;
    std::unique_ptr<TBXLeaguesSeasonsManager> seasonsManager;
    std::unique_ptr<TBXLeaguesChampionsManager> championsManager;
    TBXLeaguesChampionsBotPointsDistributionConfig championsBotPointsDistributionConfig;
    // The rulesets a game offers, handed to its ruleset manager at creation;
    // none in this game.
    std::shared_ptr<Ruleset::TBXLeaguesRulesetConfiguration> rulesetConfiguration;
    TBXLeaguesConfiguration leaguesConfiguration;
    std::vector<std::shared_ptr<const TBXDealScriptableObject>> leaguesStartingDeals;
    std::vector<TBXScriptedDealCollection> alternateLeaguesStartingDealsTracks;
    bool enableNoInternetRestrictionsForRestrictedCountries = false;
    std::int32_t humanPlayerCurrentLeagueTier = 0;
    KVT::System::DateTime lastDailyBotProgressDateTime;
    KVT::System::DateTime scheduledWeeklyGrandMasterBotReplacementDateTime;
    std::int32_t numGamesPlayedSinceLastDailyBotProgression = 0;
    std::int32_t humanPlayerTotalTierPoints = 0;
    bool autoShowLeaguesInfoPopup = true;
    ParticipantList sortedParticipantsInTier;
    std::vector<DefinitionPtr> botsSeenByPlayer;
    std::vector<DefinitionPtr> botsPromotedSeenByPlayer;
    ParticipantPtr humanPlayerParticipantData;
    ParticipantList activeLeaguesPlayers;
    TBXLeaguesHistoryArchive historicParticipantArchive;
    TBXLastMatchResult lastMatchResult{"LEAGUES_"};
    bool willDisableNextAdDueToRestore = false;
    bool willDisableDealIntroAnimationDueToRestore = false;
    bool needsGMMigrationCheck = true;
    // The schedule of the reminders to sign in to cloud save, offered when
    // the hub's points animation ends (its settings are the game's).
    TBX::Cloud::TBXCloudSaveNewFeaturePopupLogic cloudSavePopupLogic;
    bool firebaseBotWeightingEnabled = false;
    std::string firebaseAppAlternateBotTrackId;

protected:
    TBXLeaguesManager();

    ParticipantPtr NewHumanParticipant();
    // The tier's shuffle and draws: seeded, so that a seed gives one roster.
    std::int32_t NextShuffleSeed() { return random.Next(); }
    template <typename List>
    void ShuffleList(List& list) {
        KVT::Extensions::Shuffle(list, NextShuffleSeed());
    }
    TBXLeaguesConfiguration::TierList Tiers() const {
        return leaguesConfiguration.tierDefinitions();
    }
    bool IsTopTier() const;
    std::optional<AllParticipantData> LoadAllParticipantData(
        KVT::Common::KVTIStorageReader& reader);
    // The special opponent's share of storage, the cloud merge and the
    // account reset: its manager takes part through whichever of the
    // save, cloud and reset contracts it implements.
    void LoadSpecialOpponentData(KVT::Common::KVTIStorageReader& reader);
    void SaveSpecialOpponentData(KVT::Common::KVTIStorageWriter& writer);
    void MergeSpecialOpponentDataFromCloud(KVT::Common::KVTIStorageReader& newData,
                                           KVT::Common::KVTIStorageReader& prevData);
    void ResetSpecialOpponentAccountData();
    bool Recurse_OnLeaguesHubWaitingForPlayersAnimationFinished(
        std::shared_ptr<std::function<void()>> onContinue,
        std::vector<LeaguesAnimationConditions> conditions, int depth);

    KVT::Common::KVTRandom random{20240101};
    std::unique_ptr<TBXSuspendedGame> suspendedGame_;
    std::unique_ptr<TBXLeaguesRematchManager> rematchManager_;
    std::unique_ptr<TBXILeaguesRulesetManager> rulesetManager_;
    bool registeredAsNotificationProvider_ = false;
    std::unique_ptr<TBXISpecialOpponentManager> specialOpponentManager_;
    TBXILeaguesGameLogic* gameLogic_ = nullptr;
    TBXILeaguesSuspendGameLogic* suspendLogic_ = nullptr;
    std::string selectedAlternateLeaguesStartingDealsTrackId_;
    std::int32_t nextLeaguesStartingDealsIndex_ = 0;
    bool hasCompletedTutorialGame_ = false;
    std::vector<std::string> rivalsMovedUpSinceHubLeft_;
    bool pendingLeaguesGameResults_ = false;
};

}  // namespace TBX::Leagues
