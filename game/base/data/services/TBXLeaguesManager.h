#pragma once
// The leagues as a game sees them: the ladder's participants of the current
// match and the opponents' parameters, the tier's bot level, the starting
// (tutorial) deals, the rematch and special-opponent capabilities, the ad
// tickets and the results of a finished leagues game. The manager registers
// as its instance; without it (or while it reports leagues unavailable)
// leagues are off and every game takes its relaxed path.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundations/core/KVTSingletonBehaviour.h"
#include "game/base/data/services/TBXLeaguesParticipantData.h"
#include "game/base/data/services/TBXRequestedBotRequirements.h"

namespace KVT::Common {
class KVTDealBase;
}
namespace TBX::Bots {
class TBXIBotParameters;
}

namespace TBX::Leagues {

class TBXLeaguesRematchManager;
class TBXSpecialOpponentManager;

class TBXLeaguesManager : public KVT::Common::KVTSingletonBehaviour<TBXLeaguesManager> {
public:
    using BotParametersList = std::vector<std::shared_ptr<const Bots::TBXIBotParameters>>;

    static bool IsLeaguesEnabled() { return instance() != nullptr && instance()->IsAvailable(); }
    virtual bool IsAvailable() const = 0;

    // --- The current match ---------------------------------------------------------
    virtual const std::vector<TBXLeaguesParticipantData>& activeLeaguesPlayers() const = 0;
    // None for a negative or too large seat.
    const TBXLeaguesParticipantData* GetActiveLeaguesPlayer(int seat) const {
        const auto& players = activeLeaguesPlayers();
        if (seat < 0 || static_cast<std::size_t>(seat) >= players.size()) return nullptr;
        return &players[static_cast<std::size_t>(seat)];
    }
    // Searched in the configured participants, the tiers' special bots and
    // the special opponents; none when absent.
    virtual const TBXLeaguesParticipantDefinition* FindParticipantDefinitionFromConfig(
        std::int32_t uniqueId) const = 0;
    virtual void GenerateNewNextMatchParticipants() = 0;
    // The rivals' parameters in seat order.
    virtual BotParametersList GetBotsForNewGame(int numberOfPlayers,
                                                RequestedBotRequirements requirements) = 0;
    // The player's tier, or the dynamic-difficulty level; the deal filters
    // of the tiers are indexed by it.
    virtual std::int32_t GetCurrentBotDifficultyLevel(
        RequestedBotRequirements requirements) const = 0;
    virtual bool IsLeaguesGameActive() const = 0;
    virtual void StartGame() = 0;
    virtual void OnLeaguesGameDealt() = 0;

    // --- Starting (tutorial) deals --------------------------------------------------
    // A starting deal is due and no leagues game is suspended.
    virtual bool ShouldGiveStartingDeal() const = 0;
    virtual void LeaguesStartingDealDealt() = 0;
    // The index of the next starting deal minus 1 lies within the deals.
    virtual bool HasCurrentLeaguesFTUEScriptedDeal() const = 0;
    virtual std::int32_t nextLeaguesStartingDealsIndex() const = 0;
    virtual bool hasCompletedTutorialGame() const = 0;
    virtual void MarkTutorialAsCompleted() = 0;

    // --- Capabilities ----------------------------------------------------------------
    virtual bool isSpecialOpponentCapabilityEnabled() const = 0;
    virtual TBXSpecialOpponentManager* specialOpponentManager() const = 0;
    virtual bool isRematchCapabilityEnabled() const = 0;
    virtual TBXLeaguesRematchManager* rematchManager() const = 0;

    // --- Ads and prompts ------------------------------------------------------------
    // False with its reason ("RecentRestore", "RematchTicket",
    // "SpecialOpponentTicket") when the leagues decline an ad; using a
    // ticket consumes it.
    virtual bool ShouldShowAdForDeal(const KVT::Common::KVTDealBase& deal, bool isReplay,
                                     std::string& reason) = 0;
    // True when the leagues hub takes over after a game (the callback runs
    // when it is done).
    virtual bool OnLeaguesHubWillOpenSoon(std::function<void()> callback) = 0;

    // --- Results ----------------------------------------------------------------------
    virtual std::int32_t GetPointsForGameResultPlacement(int placement) const = 0;
    virtual void OnLeaguesGameWon() = 0;
    virtual void OnLeaguesGameLost() = 0;
    virtual void UpdateLeaguesPointsForHumanPlayer(int placement) = 0;
    virtual void IncrementGamesPlayedSinceBotProgression() = 0;
    virtual bool areSeasonsActive() const = 0;
    virtual void AttemptToMarkGameAsCompletedThisSeason() = 0;
    // The seats' total scores in seat order.
    virtual void ProcessPendingLeaguesResultsIfNeeded(const std::vector<std::int32_t>& totals) = 0;
    virtual void OnEndGameFlowFinishedForLeaguesDeal() = 0;

    bool pendingLeaguesGameResults = false;

protected:
    TBXLeaguesManager() = default;
};

}  // namespace TBX::Leagues
