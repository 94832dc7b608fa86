#pragma once
// A leagues manager for tests, over the card-game interface or a game's own:
// a ladder of participants with their bot parameters, the tier's bot level,
// a number of starting deals, the ad answer and a record of what the game
// told it.
#include <memory>
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesManager.h"
#include "competition/tests/leagues/FakeLeaguesRematchManager.h"
#include "competition/tests/leagues/FakeSpecialOpponentManager.h"

namespace LeaguesTest {

using TBX::Leagues::RequestedBotRequirements;
using TBX::Leagues::TBXLeaguesParticipantData;
using TBX::Leagues::TBXLeaguesParticipantDefinition;

template <typename Base = TBX::Leagues::TBXLeaguesManager>
class FakeLeaguesManager : public Base {
public:
    using BotParametersList = TBX::Leagues::TBXLeaguesManager::BotParametersList;

    // Seat 0 is the person; the rivals' unique ids are 500 + seat.
    void SetLadder(int seats) {
        participants.clear();
        for (int seat = 0; seat < seats; ++seat) {
            auto definition = std::make_shared<TBXLeaguesParticipantDefinition>();
            definition->uniqueId = seat == 0 ? 1 : 500 + seat;
            definition->uniqueFileId = seat == 0 ? 0 : 700 + seat;
            definition->avatarPicture = "league_avatar_" + std::to_string(seat);
            participants.push_back({definition, 10 + seat});
        }
    }

    bool IsAvailable() const override { return available; }
    const std::vector<TBXLeaguesParticipantData>& activeLeaguesPlayers() const override {
        return participants;
    }
    const TBXLeaguesParticipantDefinition* FindParticipantDefinitionFromConfig(
        std::int32_t id) const override {
        for (const auto& p : participants) {
            if (p.participantDefinition && p.participantDefinition->uniqueId == id)
                return p.participantDefinition.get();
        }
        return nullptr;
    }
    void GenerateNewNextMatchParticipants() override { ++newParticipantDraws; }
    BotParametersList GetBotsForNewGame(int, RequestedBotRequirements r) override {
        botRequests.push_back(r.botSource);
        return rivals;
    }
    std::int32_t GetCurrentBotDifficultyLevel(RequestedBotRequirements) const override {
        return botLevel;
    }
    bool IsLeaguesGameActive() const override { return gameActive || Base::IsLeaguesGameActive(); }
    void StartGame() override {
        ++gamesStarted;
        Base::StartGame();
    }
    void OnLeaguesGameDealt() override { ++gamesDealt; }

    virtual std::size_t StartingDealCount() const { return startingDealCount; }
    bool ShouldGiveStartingDeal() const override {
        return static_cast<std::size_t>(nextStartingDeal) < StartingDealCount() &&
               !this->HasSuspendedLeaguesGameSaved();
    }
    void LeaguesStartingDealDealt() override { ++nextStartingDeal; }
    bool HasCurrentLeaguesFTUEScriptedDeal() const override {
        return nextStartingDeal >= 1 &&
               static_cast<std::size_t>(nextStartingDeal - 1) < StartingDealCount();
    }
    std::int32_t nextLeaguesStartingDealsIndex() const override { return nextStartingDeal; }
    bool hasCompletedTutorialGame() const override { return tutorialCompleted; }
    void MarkTutorialAsCompleted() override { tutorialCompleted = true; }
    bool isSpecialOpponentCapabilityEnabled() const override { return specialCapability; }
    TBX::Leagues::TBXSpecialOpponentManager* specialOpponentManager() const override {
        return &special;
    }
    bool isRematchCapabilityEnabled() const override { return rematchCapability; }
    TBX::Leagues::TBXLeaguesRematchManager* rematchManager() const override { return &rematch; }

    bool ShouldShowAdForDeal(const KVT::Common::KVTDealBase&, bool, std::string& reason) override {
        if (adDeclineReason.empty()) return true;
        reason = adDeclineReason;
        return false;
    }
    bool OnLeaguesHubWillOpenSoon(std::function<void()>) override { return hubTakesOver; }

    std::int32_t GetPointsForGameResultPlacement(int placement) const override {
        return 100 - 10 * placement;
    }
    void OnLeaguesGameWon() override { results.push_back("won"); }
    void OnLeaguesGameLost() override { results.push_back("lost"); }
    void UpdateLeaguesPointsForHumanPlayer(int) override {}
    void IncrementGamesPlayedSinceBotProgression() override {}
    bool areSeasonsActive() const override { return false; }
    void AttemptToMarkGameAsCompletedThisSeason() override {}
    void ProcessPendingLeaguesResultsIfNeeded(const std::vector<std::int32_t>& totals) override {
        processedTotals.push_back(totals);
    }
    void OnEndGameFlowFinishedForLeaguesDeal() override { ++endFlowsFinished; }

    bool available = true;
    std::vector<TBXLeaguesParticipantData> participants;
    BotParametersList rivals;
    std::int32_t botLevel = 0;
    bool gameActive = false;
    std::size_t startingDealCount = 0;
    std::int32_t nextStartingDeal = 0;
    bool tutorialCompleted = true;
    bool specialCapability = false;
    bool rematchCapability = false;
    mutable FakeSpecialOpponentManager special;
    mutable FakeLeaguesRematchManager rematch;
    std::string adDeclineReason;
    bool hubTakesOver = false;

    int newParticipantDraws = 0;
    int gamesStarted = 0;
    int gamesDealt = 0;
    int endFlowsFinished = 0;
    std::vector<RequestedBotRequirements::BotSource> botRequests;
    std::vector<std::string> results;
    std::vector<std::vector<std::int32_t>> processedTotals;
};

}  // namespace LeaguesTest
