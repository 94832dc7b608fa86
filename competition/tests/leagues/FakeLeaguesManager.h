/*
 * Stands in for the leagues manager with public fields that a test sets beforehand and counters
 * and lists that it reads afterwards. Calls that deal or resume go on to the attached game logic,
 * which is held but not owned, while suspended games go to a store that the manager owns. Both are
 * optional, and the methods that use them check for null first. ResumeGame joins the two: it asks
 * the game logic what is on the table and the store whether a game is waiting. A test therefore
 * attaches both before it calls ResumeGame.
 */
#pragma once
// A leagues manager for tests, over the card-game interface or a game's own:
// a ladder of participants with their bot parameters, the tier's bot level,
// a number of starting deals, the ad answer and a record of what the game
// told it.
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesParticipantData.h"
#include "competition/services/TBXILeaguesGameLogic.h"
#include "competition/services/TBXILeaguesManager.h"
#include "competition/services/TBXLastMatchResult.h"
#include "competition/tests/leagues/FakeLeaguesRematchManager.h"
#include "competition/tests/leagues/FakeSpecialOpponentManager.h"

namespace LeaguesTest {

using TBX::Leagues::RequestedBotRequirements;
using TBX::Leagues::TBXLeaguesParticipantData;
using TBX::Leagues::TBXLeaguesParticipantDefinition;

// Base defaults to the common interface; a game with a wider manager interface can pass its own,
// and a class derived from this one fills in what that interface adds.
template <typename Base = TBX::Leagues::TBXILeaguesManager>
class FakeLeaguesManager : public Base {
public:
    using BotParametersList = TBX::Leagues::TBXILeaguesManager::BotParametersList;
    using ParticipantList = TBX::Leagues::TBXILeaguesManager::ParticipantList;
    using GameData = TBX::Leagues::TBXSuspendedGame::GameData;

    // Seat 0 is the person; the rivals' unique ids are 500 + seat.
    void SetLadder(int seats) {
        // Clearing first makes a second call replace the ladder instead of adding to it. A count
        // of zero or less leaves it empty.
        participants.clear();
        for (int seat = 0; seat < seats; ++seat) {
            // Seat 0 gets id 1, file id 0 and rank 10. Seat 2 gets id 502, the name "Rival 2",
            // file id 702 and rank 12.
            auto definition = std::make_shared<TBXLeaguesParticipantDefinition>(
                seat == 0 ? 1 : 500 + seat, seat == 0 ? "YOU" : "Rival " + std::to_string(seat));
            definition->uniqueFileId = seat == 0 ? 0 : 700 + seat;
            auto row = std::make_shared<TBXLeaguesParticipantData>(definition);
            row->isHumanPlayer = seat == 0;
            row->currentRankInTier = 10 + seat;
            participants.push_back(row);
        }
    }
    // The participant row of a seat (added rows included).
    TBXLeaguesParticipantData& Row(std::size_t seat) { return *participants.at(seat); }

    bool IsAvailable() const override { return available; }
    void LoadFirebaseRemoteCallback(bool isFirstRun) override {
        remoteCallbacks.push_back(isFirstRun);
    }
    std::int32_t GetHumanPlayerCurrentLeagueTier() const override { return tier; }
    std::string GetCurrentLeagueTierName() const override { return "Tier " + std::to_string(tier); }
    const ParticipantList& GetSortedLeaguesParticipantsInTier() const override {
        return participants;
    }
    // Takes the first row without looking at isHumanPlayer, so extra rows have to be added behind
    // the person's. The pointer is borrowed from the list and ends with its row.
    const TBXLeaguesParticipantData* GetHumanPlayerParticipantData() const override {
        return participants.empty() ? nullptr : participants.front().get();
    }
    std::int32_t GetRequiredProgressForNextTier() const override { return requiredPoints; }
    bool IsAtMaxLeagueTier() const override { return false; }
    void UpdateTotalTierPointsAchieved(std::int32_t delta) override {
        // The total only grows: a zero or negative delta is ignored.
        if (delta > 0) totalTierPoints += delta;
    }
    bool IsInChampionsTier() const override { return false; }
    bool isChampionsCapabilityEnabled() const override { return false; }
    std::shared_ptr<TBXLeaguesParticipantDefinition> CreateHumanParticipantDefinition(
        std::int32_t id, const std::string& name) override {
        return std::make_shared<TBXLeaguesParticipantDefinition>(id, name);
    }
    std::string GetUsersCurrentName() const override { return "YOU"; }

    const ParticipantList& GetActiveLeaguesPlayersInCurrentGame() const override {
        return participants;
    }
    const TBXLeaguesParticipantData* GetActiveLeaguesPlayer(int seat) const override {
        // The sign is tested first, so that only a seat of zero or more is cast to an unsigned
        // index.
        if (seat < 0 || static_cast<std::size_t>(seat) >= participants.size()) return nullptr;
        return participants[static_cast<std::size_t>(seat)].get();
    }
    std::shared_ptr<TBXLeaguesParticipantDefinition> FindParticipantDefinitionFromConfig(
        std::int32_t id) const override {
        for (const auto& p : participants) {
            // Rows that are null or have no definition are skipped, and the first match wins when
            // an id occurs twice.
            if (p && p->participantDefinition && p->participantDefinition->uniqueId == id)
                return p->participantDefinition;
        }
        return nullptr;
    }
    std::shared_ptr<TBXLeaguesParticipantDefinition> FindAnyUnusedBot() override {
        return unusedBot;
    }
    // Only counts the request; the ladder stays as the test built it.
    void GenerateNewNextMatchParticipants() override { ++newParticipantDraws; }
    // The number of bots asked for is ignored: the prepared rivals are returned as they are, and
    // the source of the request is noted for the test.
    BotParametersList GetBotsForNewGame(int, RequestedBotRequirements r) override {
        botRequests.push_back(r.botSource);
        return rivals;
    }
    std::int32_t GetCurrentBotDifficultyLevel(RequestedBotRequirements) const override {
        return botLevel;
    }
    bool IsCurrentDealLeaguesGame() const override {
        return gameLogic_ != nullptr && gameLogic_->IsLeaguesDeal();
    }
    bool IsLeaguesGameActive() const override {
        // The gameActive flag lets a test claim an active game without any game logic. Otherwise
        // the deal must be a leagues deal that is in progress and not completed.
        return gameActive || (gameLogic_ != nullptr && gameLogic_->IsLeaguesDeal() &&
                              gameLogic_->IsGameInProgress() && !gameLogic_->IsGameCompleted());
    }
    void StartGame() override {
        // Counted even when no game logic is attached, so a test can check the start alone.
        ++gamesStarted;
        if (gameLogic_) gameLogic_->DealNewLeaguesGame();
    }
    // Nothing while a round of the leagues game is played; the suspended
    // game when one is stored; the next round of the leagues game on the
    // table; otherwise a new leagues game.
    void ResumeGame() override {
        if (gameLogic_ == nullptr) return;
        // The game logic is asked again because gameActive alone can make the first half true.
        // With that flag set but no game in progress, onTable stays false and no next round is
        // dealt.
        const bool onTable = IsLeaguesGameActive() && gameLogic_->IsGameInProgress();
        // Comes before the look at the store, so a waiting game cannot replace a leagues round
        // that is being played.
        if (onTable && gameLogic_->IsRoundInProgress()) return;
        // Suspending is a separate interface that a game logic need not implement. The cast then
        // gives null and a stored game is passed over.
        auto* suspend = dynamic_cast<TBX::Leagues::TBXILeaguesSuspendGameLogic*>(gameLogic_);
        // The stored game goes before the next round, so it is resumed even when a leagues game
        // between rounds is on the table.
        if (HasSuspendedLeaguesGameSaved() && suspend)
            suspend->ResumeSuspendedLeaguesGame();
        else if (onTable)
            gameLogic_->DealNewLeaguesRound();
        else
            gameLogic_->DealNewLeaguesGame();
    }
    void OnLeaguesGameDealt() override { ++gamesDealt; }

    // Virtual so that a derived fake can take the count from its game's own deals; both checks
    // below go through it.
    virtual std::size_t StartingDealCount() const { return startingDealCount; }
    // With a count of 2, indexes 0 and 1 give a starting deal and 2 does not. A stored game holds
    // them back, since that game is to be resumed first.
    bool ShouldGiveStartingDeal() const override {
        return static_cast<std::size_t>(nextStartingDeal) < StartingDealCount() &&
               !HasSuspendedLeaguesGameSaved();
    }
    void LeaguesStartingDealDealt() override { ++nextStartingDeal; }
    // LeaguesStartingDealDealt has already moved the index on, so the deal on the table is the one
    // before it. With a count of 2, indexes 1 and 2 answer true, 0 and 3 false.
    bool HasCurrentLeaguesFTUEScriptedDeal() const override {
        return nextStartingDeal >= 1 &&
               static_cast<std::size_t>(nextStartingDeal - 1) < StartingDealCount();
    }
    std::int32_t nextLeaguesStartingDealsIndex() const override { return nextStartingDeal; }
    bool hasCompletedTutorialGame() const override { return tutorialCompleted; }
    void MarkTutorialAsCompleted() override { tutorialCompleted = true; }
    bool isSpecialOpponentCapabilityEnabled() const override { return specialCapability; }
    TBX::Leagues::TBXISpecialOpponentManager* specialOpponentManager() const override {
        return &special;
    }
    bool isRematchCapabilityEnabled() const override { return rematchCapability; }
    TBX::Leagues::TBXILeaguesRematchManager* rematchManager() const override { return &rematch; }
    bool isRulesetCapabilityEnabled() const override { return false; }
    TBX::Leagues::TBXILeaguesRulesetQueries* rulesetManager() const override { return nullptr; }
    bool areSeasonsActive() const override { return false; }
    void AttemptToMarkGameAsCompletedThisSeason() override {}

    bool ShouldShowAdForDeal(const KVT::Common::KVTDealBase&, bool, std::string& reason) override {
        // An empty decline reason means yes and leaves the caller's text untouched; setting one
        // both refuses the ad and supplies the text.
        if (adDeclineReason.empty()) return true;
        reason = adDeclineReason;
        return false;
    }
    // The callback is not called, whichever answer the test has set.
    bool OnLeaguesHubWillOpenSoon(std::function<void()>) override { return hubTakesOver; }

    // Placement 0 gives 100, 3 gives 70 and 10 gives 0; beyond that the points turn negative.
    std::int32_t GetPointsForGameResultPlacement(int placement) const override {
        return 100 - 10 * placement;
    }
    // The seat is taken as the placement and the scores are ignored, so seat 2 gets 80 whatever
    // the totals are.
    std::int32_t GetPointsForPlayer(int seat, const std::vector<std::int32_t>&) const override {
        return GetPointsForGameResultPlacement(seat);
    }
    void OnLeaguesGameWon() override { results.push_back("won"); }
    void OnLeaguesGameLost() override { results.push_back("lost"); }
    void UpdateLeaguesPointsForHumanPlayer(int) override {}
    void IncrementGamesPlayedSinceBotProgression() override {}
    void ProcessPendingLeaguesResultsIfNeeded(const std::vector<std::int32_t>& totals) override {
        // Keeps a copy of the totals for each call, so the test can check both the values and the
        // number of calls.
        processedTotals.push_back(totals);
    }
    void OnEndGameFlowFinishedForLeaguesDeal() override { ++endFlowsFinished; }
    bool pendingLeaguesGameResults() const override { return pendingResults; }
    void SetPendingLeaguesGameResults(bool pending) override { pendingResults = pending; }
    TBX::Leagues::TBXLastMatchResult& GetLastMatchResult() override { return lastMatchResult; }

    void InitSuspendedGame(std::unique_ptr<TBX::Leagues::TBXSuspendedGame> store) override {
        // Takes ownership; a store set earlier is destroyed together with its game, and pointers
        // from suspendedGame() to it end there.
        suspendedGame_ = std::move(store);
    }
    TBX::Leagues::TBXSuspendedGame* suspendedGame() const override { return suspendedGame_.get(); }
    bool HasSuspendedLeaguesGameSaved() const override {
        return suspendedGame_ != nullptr && suspendedGame_->HasSuspendedGameSaved();
    }
    void SuspendCurrentLeaguesGame(const GameData& data) override {
        // Without a store the game is dropped silently.
        if (suspendedGame_) suspendedGame_->SuspendCurrentGame(data);
    }
    GameData ResumeCurrentLeaguesGame() override {
        // Takes the game out of the store, while GetSuspendedLeaguesGameData below leaves it
        // there.
        return suspendedGame_ ? suspendedGame_->ResumeCurrentGame() : nullptr;
    }
    GameData GetSuspendedLeaguesGameData() const override {
        return suspendedGame_ ? suspendedGame_->GetSuspendedGameDataInstanceWithLoadedData()
                              : nullptr;
    }
    void DeleteSuspendedLeaguesGame() override {
        if (suspendedGame_) suspendedGame_->DeleteData();
    }

    void SetLeaguesGameLogic(TBX::Leagues::TBXILeaguesGameLogic* logic) override {
        // Not owned: the caller keeps the game logic alive while the manager uses it, or passes
        // null to detach it.
        gameLogic_ = logic;
    }
    TBX::Leagues::TBXILeaguesGameLogic* leaguesGameLogic() const override { return gameLogic_; }
    void AttemptRestoreFromUrl(const std::string&) override {}
    void AttemptPendingRestore() override {}
    bool HandleMultiRestoreParameters(
        const std::map<std::string, std::string, std::less<>>&) override {
        return false;
    }

    bool available = true;
    // The first-run flags of the remote-value callbacks, in order.
    std::vector<bool> remoteCallbacks;
    std::int32_t tier = 0;
    std::int32_t requiredPoints = 100;
    std::int32_t totalTierPoints = 0;
    // The index is the seat, with the person at 0. The tier ladder and the players of the current
    // game are both read from this one list.
    ParticipantList participants;
    std::shared_ptr<TBXLeaguesParticipantDefinition> unusedBot;
    BotParametersList rivals;
    std::int32_t botLevel = 0;
    bool gameActive = false;
    std::size_t startingDealCount = 0;
    std::int32_t nextStartingDeal = 0;
    // True from the start, so a test about the tutorial has to clear it first.
    bool tutorialCompleted = true;
    bool specialCapability = false;
    bool rematchCapability = false;
    // Mutable because the const getters hand out pointers through which the callers may change
    // these fakes.
    mutable FakeSpecialOpponentManager special;
    mutable FakeLeaguesRematchManager rematch;
    std::string adDeclineReason;
    bool hubTakesOver = false;
    bool pendingResults = false;
    TBX::Leagues::TBXLastMatchResult lastMatchResult{"LEAGUES_"};

    int newParticipantDraws = 0;
    int gamesStarted = 0;
    int gamesDealt = 0;
    int endFlowsFinished = 0;
    std::vector<RequestedBotRequirements::BotSource> botRequests;
    std::vector<std::string> results;
    std::vector<std::vector<std::int32_t>> processedTotals;

protected:
    std::unique_ptr<TBX::Leagues::TBXSuspendedGame> suspendedGame_;
    TBX::Leagues::TBXILeaguesGameLogic* gameLogic_ = nullptr;
};

}  // namespace LeaguesTest
