/*
 * Keeps the seats' scores and sees that a round that fails to replay leaves no trace. The seats
 * look their score up through GetPlayerScore, which reads the records of the current game input.
 * ApplyRoundResult writes to those same records, and the win test reads them through the leader
 * search. Loading a round takes one of two ways: a game without a round takes a snapshot and
 * restores it on failure, while a game with one first rehearses the replay on a separate game.
 */
#include "game/model/rummy/RummyModelGame.h"

#include <limits>
#include <stdexcept>

#include "game/model/turn/TBXModelErrors.h"

namespace Rummy::Model {

namespace {

// One seat's record as it was, to put back after a failed replay.
struct SavedScore {
    // The pointer is kept beside the copied values so that a restore writes into the same record
    // object, and everyone holding that record sees the old scores again.
    std::shared_ptr<RummyModelPlayerScore> record;
    RummyModelPlayerScore values;
};

struct SavedSeat {
    RummyModelStackHand* hand = nullptr;
    std::int32_t jokerSwapped = 0;
    std::int32_t breakMeld = 0;
    std::int32_t laidOff = 0;
};

}  // namespace

RummyModelGame::RummyModelGame() : emptyPlayerScore(std::make_unique<RummyModelPlayerScore>()) {}

RummyModelGame::~RummyModelGame() = default;

// The fallback is one record shared by all seats that have none, so a write through the returned
// reference would show up for each of them.
RummyModelPlayerScore& RummyModelGame::GetPlayerScore(int playerIndex) const {
    if (currentGameInput && playerIndex >= 0 &&
        playerIndex < static_cast<int>(currentGameInput->playerScores.size())) {
        if (const auto& record =
                currentGameInput->playerScores[static_cast<std::size_t>(playerIndex)]) {
            return *record;
        }
    }
    return *emptyPlayerScore;
}

void RummyModelGame::LoadGame(std::shared_ptr<TBX::Model::TBXIModelGameInput> gameInput) {
    // Must come first: the seat count and the score records used below are read from what this
    // call loads.
    RummyModelGameBase::LoadGame(std::move(gameInput));
    const int seats = rules() ? rules()->numberOfPlayers : 0;
    TBX::Model::TBXModelParticipantList<RummyModelPlayer> seatList;
    for (int i = 0; i < seats; ++i) {
        auto player = std::make_unique<RummyModelPlayer>();
        // The seat keeps a pointer to this game and its own index, not a record. The lookup runs
        // on each call, so replacing the records in the input needs no change here, but a seat
        // must not be asked for its score after the game is gone.
        player->getScore = [this, i]() -> RummyModelPlayerScore& { return GetPlayerScore(i); };
        seatList.push_back(std::move(player));
    }
    SetPlayers(std::move(seatList));
    auto& scores = currentGameInput->playerScores;
    // The last seat's history stands for all seats. Three recorded rounds give index 2, and an
    // empty history gives -1. With a missing last record or a list of another length the index
    // stays as loaded.
    if (seats >= 1 && static_cast<int>(scores.size()) == seats && scores.back()) {
        currentGameInput->roundScoredIndex =
            static_cast<int>(scores.back()->roundScoreHistory.size()) - 1;
    }
}

void RummyModelGame::StartNewRound(std::shared_ptr<TBX::Model::TBXIModelRoundInput> rawRoundInput) {
    // An input of another class, one without a deck, or a game without rules skips this check and
    // goes straight to the base.
    if (auto typed = std::dynamic_pointer_cast<RummyModelRoundInput>(rawRoundInput);
        typed && typed->deck && rules()) {
        // Two players with 10 cards each need 2 * 10 + 1 = 21 cards.
        const int needed = rules()->numberOfPlayers * rules()->numberOfStartingCards + 1;
        // The count is taken from the list MakeLegalDeck returns under the rules, not from the raw
        // deck.
        const auto legal = RummyModelRound::MakeLegalDeck(*typed->deck, rules().get());
        if (static_cast<int>(legal.size()) < needed) {
            throw std::invalid_argument(
                "The round's card order cannot deal the hands and the up-card under the rules");
        }
    }
    RummyModelGameBase::StartNewRound(std::move(rawRoundInput));
}

void RummyModelGame::LoadRoundWithInput(std::shared_ptr<TBX::Model::TBXIModelRoundInput> roundInput,
                                        const TBX::Model::TBXIModelInputList& moveInputs) {
    if (currentRound() == nullptr) {
        LoadFirstRoundWithInput(std::move(roundInput), moveInputs);
        return;
    }
    // Starting the new round moves the current one into the previous rounds
    // for good, so the replay is first tried on a separate game in the same
    // state: a refused input then fails here with this game untouched.
    {
        RummyModelGame trial;
        trial.ToggleLogs(false);
        auto input = std::make_shared<RummyModelGameInput>();
        // The score records are copied, so the trial's scoring does not reach this game's totals.
        input->PopulateWithData(*currentGameInput);
        trial.LoadGame(input);
        // LoadGame can derive this index from the score histories, so the current value is set
        // after it, not before.
        input->roundScoredIndex = currentGameInput->roundScoredIndex;
        trial.LoadFirstRoundWithInput(roundInput, moveInputs);
    }
    RummyModelGameBase::LoadRoundWithInput(roundInput, moveInputs);
    const RummyModelRoundInput& typed = *currentRoundInput;
    currentRound()->InitializePlayersOrderedHands(typed.optionalPlayerOrderedHand,
                                                  typed.autoMakeMelds, typed.autoUseJokers);
}

// Also runs on the trial game, which likewise starts without a round. On failure it undoes its
// changes and passes the same exception on.
void RummyModelGame::LoadFirstRoundWithInput(
    std::shared_ptr<TBX::Model::TBXIModelRoundInput> roundInput,
    const TBX::Model::TBXIModelInputList& moveInputs) {
    // What the replay may change, to put back when it fails.
    const auto previousRoundInput = currentRoundInput;
    const int previousScoredIndex = currentGameInput ? currentGameInput->roundScoredIndex : -1;
    std::vector<SavedScore> savedScores;
    if (currentGameInput) {
        for (const auto& record : currentGameInput->playerScores) {
            if (record) savedScores.push_back({record, *record});
        }
    }
    std::vector<SavedSeat> savedSeats;
    for (const auto& player : players()) {
        // Only the pointer to the hand is saved, not the cards in it; the three counters are saved
        // by value.
        savedSeats.push_back({player->hand, player->numberTimesDiscardedCardCouldBeJokerSwapped,
                              player->numberTimesDiscardedCardCouldBreakMeld,
                              player->numberTimesDiscardedCardCouldBeLaidOff});
    }

    try {
        RummyModelGameBase::LoadRoundWithInput(std::move(roundInput), moveInputs);
    } catch (...) {
        // No round is the right state to return to, since this method is reached only when the
        // game holds none.
        SetCurrentRound(nullptr);
        currentRoundInput = previousRoundInput;
        if (currentGameInput) currentGameInput->roundScoredIndex = previousScoredIndex;
        for (auto& saved : savedScores) *saved.record = saved.values;
        for (std::size_t i = 0; i < savedSeats.size() && i < players().size(); ++i) {
            RummyModelPlayer& player = *players()[i];
            player.hand = savedSeats[i].hand;
            player.numberTimesDiscardedCardCouldBeJokerSwapped = savedSeats[i].jokerSwapped;
            player.numberTimesDiscardedCardCouldBreakMeld = savedSeats[i].breakMeld;
            player.numberTimesDiscardedCardCouldBeLaidOff = savedSeats[i].laidOff;
        }
        throw;
    }
    const RummyModelRoundInput& typed = *currentRoundInput;
    currentRound()->InitializePlayersOrderedHands(typed.optionalPlayerOrderedHand,
                                                  typed.autoMakeMelds, typed.autoUseJokers);
}

void RummyModelGame::OnRoundCompleted() {
    // No bot-analysis recorder to report to: the base marks the round scored.
    RummyModelGameBase::OnRoundCompleted();
}

void RummyModelGame::ApplyRoundResult(TBX::Model::TBXIModelRoundResult& iResult) {
    auto* result = dynamic_cast<RummyModelRoundResult*>(&iResult);
    if (result == nullptr) {
        // Thrown before the loop, so a result of the wrong class changes no score.
        throw TBX::Model::TBXModelInvalidCastError(
            "ApplyRoundResult needs a RummyModelRoundResult");
    }
    if (!currentGameInput) return;
    for (const RummyPlayerRoundResult& playerResult : result->playerResults) {
        const int seat = playerResult.index;
        // A seat without a record of its own is skipped: adding to the shared
        // empty record would show those points for every such seat.
        if (seat < 0 || seat >= static_cast<int>(currentGameInput->playerScores.size())) continue;
        if (const auto& record = currentGameInput->playerScores[static_cast<std::size_t>(seat)]) {
            record->UpdateForRoundEnd(*result, playerResult);
        }
    }
}

// A shared lead has no winner, so at most one seat can pass this test.
bool RummyModelGame::HasGameBeenWon() const {
    if (!rules()) return false;
    for (int seat = 0; seat < rules()->numberOfPlayers; ++seat) {
        if (HasGameBeenWonBySpecificPlayer(seat)) return true;
    }
    return false;
}

bool RummyModelGame::HasGameBeenWonBySpecificPlayer(int playerIndex) const {
    if (!rules()) return false;
    bool tie = false;
    // No seat has index -1, so nobody is left out of the search.
    const int leader = GetCurrentScoreLeaderPlayerIndex(tie, -1);
    // With a target of 100, totals of 120 and 95 give seat 0 the win, while 120 and 120 give no
    // winner and the game goes on.
    return leader == playerIndex && !tie &&
           GetPlayerScore(playerIndex).totalScore >= rules()->scoreRequirement;
}

int RummyModelGame::GetCurrentScoreLeaderPlayerIndex(bool& outTie, int ignoredPlayerIndex) const {
    outTie = false;
    if (!rules()) return -1;
    const int appUser = currentGameInput ? currentGameInput->appUserIndex : 0;
    int leader = -1;
    // Starts at the lowest value so that a seat with a negative total can still lead.
    std::int64_t best = std::numeric_limits<std::int64_t>::min();
    for (int seat = 0; seat < rules()->numberOfPlayers; ++seat) {
        if (seat == ignoredPlayerIndex) continue;
        const std::int64_t total = GetPlayerScore(seat).totalScore;
        if (total < best) continue;
        // A higher total ends an earlier tie: with 50, 50, 80 the tie is set at seat 1 and cleared
        // at seat 2.
        if (total > best) {
            leader = seat;
            outTie = false;
        } else {
            // Without the app user in the tie, the later seat is named: app user 0 and totals 40,
            // 90, 90 give seat 2. Once the app user is the tied leader, further equal seats do not
            // displace it.
            leader = (seat == appUser || leader == appUser) ? appUser : seat;
            outTie = true;
        }
        best = total;
    }
    return leader;
}

int RummyModelGame::GetScoreOfPlayerAheadOfSpecificOpponent(int playerIndex,
                                                            int opponentIndex) const {
    // Negative when the player is behind: 80 against 95 gives -15.
    return GetPlayerScore(playerIndex).totalScore - GetPlayerScore(opponentIndex).totalScore;
}

bool RummyModelGame::AreCurrentScoresForPlayerEqual(
    int playerIndex, int otherGamePlayerIndex, const TBX::Model::TBXIModelGame& otherGame) const {
    const auto* other = dynamic_cast<const RummyModelGame*>(&otherGame);
    // Games with different seat counts never compare as equal, whatever the two totals are.
    if (other == nullptr || other->players().Count() != players().Count()) return false;
    return GetPlayerScore(playerIndex).totalScore ==
           other->GetPlayerScore(otherGamePlayerIndex).totalScore;
}

}  // namespace Rummy::Model
