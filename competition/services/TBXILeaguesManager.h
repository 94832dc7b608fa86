#pragma once
// The leagues as the rest of the game sees them: the players of the next
// leagues game, the bots' strength, the starting (tutorial) deals, the
// rematch and special-opponent capabilities, the ad tickets, the results of
// a finished leagues game and the store of a leagues game set aside while
// another game is played. The leagues manager registers as its instance;
// without it (or while it reports leagues unavailable) leagues are off and
// every game takes its relaxed path. The game controller attaches itself
// (`SetLeaguesGameLogic`) for the operations that deal, resume or forfeit a
// leagues game. Operations only: the records it hands out belong to the
// leagues manager.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "competition/services/TBXRequestedBotRequirements.h"
#include "competition/services/TBXSuspendedGame.h"
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {
class KVTDealBase;
}
namespace TBX::Bots {
class TBXIBotParameters;
}

namespace TBX::Leagues {

class TBXILeaguesGameLogic;
class TBXLastMatchResult;
class TBXLeaguesParticipantData;
class TBXLeaguesParticipantDefinition;
class TBXILeaguesRematchManager;
class TBXILeaguesRulesetQueries;
class TBXISpecialOpponentManager;

class TBXILeaguesManager : public KVT::Common::KVTSingletonBehaviour<TBXILeaguesManager> {
public:
    using BotParametersList = std::vector<std::shared_ptr<const Bots::TBXIBotParameters>>;
    using ParticipantList = std::vector<std::shared_ptr<TBXLeaguesParticipantData>>;

    static bool IsLeaguesEnabled() { return instance() != nullptr && instance()->IsAvailable(); }
    virtual bool IsAvailable() const = 0;
    // The remote values are read (at once with true when remote values are
    // available, again with false after every activation of fetched ones).
    virtual void LoadFirebaseRemoteCallback(bool isFirstRun) = 0;

    // --- The ladder --------------------------------------------------------------------
    virtual std::int32_t GetHumanPlayerCurrentLeagueTier() const = 0;
    // The localized title of the user's tier.
    virtual std::string GetCurrentLeagueTierName() const = 0;
    virtual const ParticipantList& GetSortedLeaguesParticipantsInTier() const = 0;
    virtual const TBXLeaguesParticipantData* GetHumanPlayerParticipantData() const = 0;
    virtual std::int32_t GetRequiredProgressForNextTier() const = 0;
    virtual bool IsAtMaxLeagueTier() const = 0;
    // Raises the highest points ever by a positive delta.
    virtual void UpdateTotalTierPointsAchieved(std::int32_t delta) = 0;
    virtual bool IsInChampionsTier() const = 0;
    virtual bool isChampionsCapabilityEnabled() const = 0;
    // The user's own definition (unique id 1) with that name.
    virtual std::shared_ptr<TBXLeaguesParticipantDefinition> CreateHumanParticipantDefinition(
        std::int32_t id, const std::string& name) = 0;
    // The user's current display name (HUMAN_PLAYER_DEFAULT_NAME by default).
    virtual std::string GetUsersCurrentName() const = 0;
    // The person's name wherever nobody has given one: the leagues' rows and
    // the avatar manager's stored name share it.
    static constexpr std::string_view HUMAN_PLAYER_DEFAULT_NAME = "YOU";

    // --- The next (or current) leagues game ---------------------------------------------
    // In seat order, the user at seat 0.
    virtual const ParticipantList& GetActiveLeaguesPlayersInCurrentGame() const = 0;
    // None for a negative or too large seat.
    virtual const TBXLeaguesParticipantData* GetActiveLeaguesPlayer(int seat) const = 0;
    // Searched in the configured participants and the tiers' special bots;
    // none when absent.
    virtual std::shared_ptr<TBXLeaguesParticipantDefinition> FindParticipantDefinitionFromConfig(
        std::int32_t uniqueId) const = 0;
    // A random configured rival that no roster row uses; none when all are used.
    virtual std::shared_ptr<TBXLeaguesParticipantDefinition> FindAnyUnusedBot() = 0;
    virtual void GenerateNewNextMatchParticipants() = 0;
    // The rivals' parameters in seat order.
    virtual BotParametersList GetBotsForNewGame(int numberOfPlayers,
                                                RequestedBotRequirements requirements) = 0;
    // The tier's level, or the dynamic-difficulty level; the deal filters
    // of the tiers are indexed by it.
    virtual std::int32_t GetCurrentBotDifficultyLevel(
        RequestedBotRequirements requirements) const = 0;
    // The current deal is a leagues game whose game is not completed.
    virtual bool IsLeaguesGameActive() const = 0;
    virtual bool IsCurrentDealLeaguesGame() const = 0;
    virtual void StartGame() = 0;
    // Back to leagues play: the suspended game, else the next round.
    virtual void ResumeGame() = 0;
    virtual void OnLeaguesGameDealt() = 0;

    // --- Starting (tutorial) deals --------------------------------------------------------
    // A starting deal is due and no leagues game is suspended.
    virtual bool ShouldGiveStartingDeal() const = 0;
    virtual void LeaguesStartingDealDealt() = 0;
    // The index of the next starting deal minus 1 lies within the deals.
    virtual bool HasCurrentLeaguesFTUEScriptedDeal() const = 0;
    virtual std::int32_t nextLeaguesStartingDealsIndex() const = 0;
    virtual bool hasCompletedTutorialGame() const = 0;
    virtual void MarkTutorialAsCompleted() = 0;

    // --- Capabilities ------------------------------------------------------------------
    virtual bool isSpecialOpponentCapabilityEnabled() const = 0;
    virtual TBXISpecialOpponentManager* specialOpponentManager() const = 0;
    virtual bool isRematchCapabilityEnabled() const = 0;
    virtual TBXILeaguesRematchManager* rematchManager() const = 0;
    virtual bool isRulesetCapabilityEnabled() const = 0;
    virtual TBXILeaguesRulesetQueries* rulesetManager() const = 0;
    virtual bool areSeasonsActive() const = 0;
    virtual void AttemptToMarkGameAsCompletedThisSeason() = 0;

    // --- Ads and prompts ----------------------------------------------------------------
    // False with its reason ("RecentRestore", "RematchTicket",
    // "SpecialOpponentTicket") when the leagues decline an ad; using a
    // ticket consumes it.
    virtual bool ShouldShowAdForDeal(const KVT::Common::KVTDealBase& deal, bool isReplay,
                                     std::string& reason) = 0;
    // True when the leagues hub takes over after a game (the callback runs
    // when it is done).
    virtual bool OnLeaguesHubWillOpenSoon(std::function<void()> callback) = 0;

    // --- Results ------------------------------------------------------------------------
    virtual std::int32_t GetPointsForGameResultPlacement(int placement) const = 0;
    // The points the player of a seat earns with the game's totals (seat
    // order), before they are applied.
    virtual std::int32_t GetPointsForPlayer(int seat,
                                            const std::vector<std::int32_t>& totals) const = 0;
    virtual void OnLeaguesGameWon() = 0;
    virtual void OnLeaguesGameLost() = 0;
    virtual void UpdateLeaguesPointsForHumanPlayer(int placement) = 0;
    virtual void IncrementGamesPlayedSinceBotProgression() = 0;
    // The seats' total scores in seat order.
    virtual void ProcessPendingLeaguesResultsIfNeeded(const std::vector<std::int32_t>& totals) = 0;
    virtual void OnEndGameFlowFinishedForLeaguesDeal() = 0;
    virtual bool pendingLeaguesGameResults() const = 0;
    virtual void SetPendingLeaguesGameResults(bool pending) = 0;
    // The result of the user's last leagues game against a regular rival.
    virtual TBXLastMatchResult& GetLastMatchResult() = 0;

    // --- The suspended leagues game -------------------------------------------------------
    // The store to use from now on (the game installs a new, empty one
    // before every load of the app's data).
    virtual void InitSuspendedGame(std::unique_ptr<TBXSuspendedGame> store) = 0;
    virtual TBXSuspendedGame* suspendedGame() const = 0;
    virtual bool HasSuspendedLeaguesGameSaved() const = 0;
    // Nothing without a store.
    virtual void SuspendCurrentLeaguesGame(const TBXSuspendedGame::GameData& data) = 0;
    // The stored game, taken out of the store; none without one.
    virtual TBXSuspendedGame::GameData ResumeCurrentLeaguesGame() = 0;
    // A copy of the stored game; the store is unchanged.
    virtual TBXSuspendedGame::GameData GetSuspendedLeaguesGameData() const = 0;
    // A tier restore or an account reset drops the stored game.
    virtual void DeleteSuspendedLeaguesGame() = 0;

    // --- The game controller -----------------------------------------------------------------
    // The controller; none detaches.
    virtual void SetLeaguesGameLogic(TBXILeaguesGameLogic* logic) = 0;
    virtual TBXILeaguesGameLogic* leaguesGameLogic() const = 0;

    // Support restore links: the tier restore of a launch URL, the one that
    // waited for the first update, and the verified pairs of a multi restore
    // (true when any was used).
    virtual void AttemptRestoreFromUrl(const std::string& launchUrl) = 0;
    virtual void AttemptPendingRestore() = 0;
    virtual bool HandleMultiRestoreParameters(
        const std::map<std::string, std::string, std::less<>>& parameters) = 0;

protected:
    TBXILeaguesManager() = default;
};

}  // namespace TBX::Leagues
