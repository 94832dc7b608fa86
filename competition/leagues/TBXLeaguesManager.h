#pragma once
// The leagues as a game sees them: the ladder's participants of the current
// match and the opponents' parameters, the tier's bot level, the starting
// (tutorial) deals, the rematch and special-opponent capabilities, the ad
// tickets, the results of a finished leagues game, and the store of a
// leagues game set aside while another game is played. The manager registers
// as its instance; without it (or while it reports leagues unavailable)
// leagues are off and every game takes its relaxed path. The game controller
// attaches itself (`SetLeaguesGameLogic`) for the operations that deal,
// resume or forfeit a leagues game.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXILeaguesGameLogic.h"
#include "competition/leagues/TBXLastMatchResult.h"
#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/leagues/TBXLeaguesRulesetManager.h"
#include "competition/leagues/TBXRequestedBotRequirements.h"
#include "competition/leagues/TBXSuspendedGame.h"
#include "foundations/core/KVTISaveable.h"
#include "foundations/core/KVTSingletonBehaviour.h"

namespace KVT::Common {
class KVTDealBase;
}
namespace TBX::Bots {
class TBXIBotParameters;
}

namespace TBX::Leagues {

class TBXLeaguesRematchManager;
class TBXSpecialOpponentManager;

class TBXLeaguesManager : public KVT::Common::KVTSingletonBehaviour<TBXLeaguesManager>,
                          public KVT::Common::KVTISaveable {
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
    // The current deal is a leagues game that is under way and not ended.
    virtual bool IsLeaguesGameActive() const {
        return gameLogic_ != nullptr && gameLogic_->IsLeaguesDeal() &&
               gameLogic_->IsGameInProgress() && !gameLogic_->IsGameCompleted();
    }
    bool IsCurrentDealLeaguesGame() const {
        return gameLogic_ != nullptr && gameLogic_->IsLeaguesDeal();
    }
    // Deals a new leagues game (there is no timed tournament game to set
    // aside in this family's games).
    virtual void StartGame() {
        if (gameLogic_) gameLogic_->DealNewLeaguesGame();
    }
    // Back to leagues: nothing while a round of the leagues game is being
    // played; the suspended leagues game when one is stored; the next round
    // of the leagues game on the table; otherwise a new leagues game.
    void ResumeGame();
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
    // Rulesets: off, and without a manager, unless a leagues layer has them.
    virtual bool isRulesetCapabilityEnabled() const { return false; }
    virtual TBXLeaguesRulesetManager* rulesetManager() const { return nullptr; }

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

    // --- The suspended leagues game ------------------------------------------------
    // The store to use from now on (the game installs a new, empty one
    // before every load of the app's data).
    void InitSuspendedGame(std::unique_ptr<TBXSuspendedGame> store) {
        suspendedGame_ = std::move(store);
    }
    TBXSuspendedGame* suspendedGame() const { return suspendedGame_.get(); }
    bool HasSuspendedLeaguesGameSaved() const {
        return suspendedGame_ != nullptr && suspendedGame_->HasSuspendedGameSaved();
    }
    // Nothing without a store.
    void SuspendCurrentLeaguesGame(const TBXSuspendedGame::GameData& data) {
        if (suspendedGame_) suspendedGame_->SuspendCurrentGame(data);
    }
    // The stored game, taken out of the store; none without one.
    TBXSuspendedGame::GameData ResumeCurrentLeaguesGame() {
        return suspendedGame_ ? suspendedGame_->ResumeCurrentGame() : nullptr;
    }
    // A copy of the stored game; the store is unchanged.
    TBXSuspendedGame::GameData GetSuspendedLeaguesGameData() const {
        return suspendedGame_ ? suspendedGame_->GetSuspendedGameDataInstanceWithLoadedData()
                              : nullptr;
    }
    // A tier restore or an account reset drops the stored game.
    void DeleteSuspendedLeaguesGame() {
        if (suspendedGame_) suspendedGame_->DeleteData();
    }

    // The stored game and the last match's result are saved and loaded
    // with the app's data.
    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override {
        if (suspendedGame_) suspendedGame_->SaveMyData(writer);
        lastMatchResult.SaveMyData(writer);
    }
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override {
        if (suspendedGame_) suspendedGame_->LoadMyData(reader);
        lastMatchResult.LoadMyData(reader);
    }

    // --- The game controller ---------------------------------------------------------
    // The controller (the suspending half when it has one); none detaches.
    void SetLeaguesGameLogic(TBXILeaguesGameLogic* logic) {
        gameLogic_ = logic;
        suspendLogic_ = dynamic_cast<TBXILeaguesSuspendGameLogic*>(logic);
    }
    TBXILeaguesGameLogic* leaguesGameLogic() const { return gameLogic_; }

    // Support restore links: the tier restore of a launch URL (the manager
    // reads and checks its own query values), the one that waited for the
    // first update, and the verified pairs of a multi restore (true when any
    // was used).
    virtual void AttemptRestoreFromUrl(const std::string& /*launchUrl*/) {}
    virtual void AttemptPendingRestore() {}
    virtual bool HandleMultiRestoreParameters(
        const std::map<std::string, std::string, std::less<>>& /*parameters*/) {
        return false;
    }

    bool pendingLeaguesGameResults = false;
    // The result of the player's last leagues match.
    TBXLastMatchResult lastMatchResult{"LEAGUES_"};

protected:
    TBXLeaguesManager() = default;

private:
    std::unique_ptr<TBXSuspendedGame> suspendedGame_;
    TBXILeaguesGameLogic* gameLogic_ = nullptr;
    TBXILeaguesSuspendGameLogic* suspendLogic_ = nullptr;
};

}  // namespace TBX::Leagues
