/*
 * Keeps the per-game and per-round counters of a Rummy game, stores and reloads them, and can
 * build the whole state from an online model game. Undo and hint counts are kept as running totals
 * beside the totals at the start of the round, and the round's own share is their difference, so
 * each reset has to treat the two together. Loading bounds the stored counts through one key
 * table. A seat count out of range raises the loading error, which callers have to check after
 * LoadMyData.
 */
#include "game/controller/RummyGameLogicState.h"

#include <algorithm>
#include <string>

#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "foundations/util/KVTStoredKeyTable.h"
#include "game/controller/turns/RummyMoveRecords.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelRoundInput.h"

namespace Rummy::Controller {

namespace {
// Hints and undos of the rounds before, rummies each seat declared this game:
// far fewer than this. The seats of the rummy counts: at most a game's seats
// (more is damage, and the game is refused).
constexpr std::int64_t kMaxStoredCount = 1000000;
using State = RummyGameLogicState;
// Limits used by LoadMyData: Clamp pulls a stray count back into its range, while InRange only
// tests the length. The entry ending in # covers the numbered seat keys, such as
// RummyCountByPlayer_0.
const KVT::Common::KVTStoredKeyTable kStoredKeys{
    "RummyGameLogicState",
    {{State::UNDOS_USED_IN_PREVIOUS_ROUNDS_KEY, 0, kMaxStoredCount},
     {State::HINTS_USED_IN_PREVIOUS_ROUNDS_KEY, 0, kMaxStoredCount},
     {State::RUMMY_COUNT_LENGTH_KEY, 0, Model::RummyModelConsts::MAX_PLAYERS},
     {"RummyCountByPlayer_#", 0, kMaxStoredCount}}};
}  // namespace

// Only the current round is replayed into records; with no current round both stacks stay empty
// and movesMade is 0.
std::shared_ptr<RummyGameLogicState> RummyGameLogicState::CreateOnlineGameFromModel(
    const Model::RummyModelGame& model) {
    auto state = std::make_shared<RummyGameLogicState>();
    if (const Model::RummyModelRound* round = model.currentRound()) {
        const auto& inputs = round->GetAllInputs();
        for (int i = 0; i < inputs.Count(); ++i) {
            const auto input =
                std::dynamic_pointer_cast<Model::RummyModelInput>(inputs.GetAtIndex(i));
            // Entries that are not model inputs, and inputs that yield no records, are passed over
            // without ending the walk.
            if (!input) continue;
            const auto records = RummyMoveRecords::ConvertInputToMove(*input, 0.0f);
            if (!records) continue;
            // One input can give several records, so the stacks may grow longer than the input
            // list. Both stacks receive them in the same order.
            for (const auto& record : *records) {
                state->moveDataStack.push_back(record);
                state->totalMovesDataStack.push_back(record);
            }
        }
    }
    const bool betweenRounds = model.IsBetweenRounds();
    state->gameInProgress = !betweenRounds;
    // Counts records, not inputs: two inputs giving one and three records make 4 moves.
    state->movesMade = static_cast<std::int32_t>(state->moveDataStack.size());
    state->gameplayTimer = std::make_shared<KVT::Timer::KVTCountupTimer>(
        KVT::Timer::KVTCountupTimer::INFINITE_COUNT_UP_TIME, 0.0f);
    state->isCurrGameReplay = false;
    state->roundInProgress = !betweenRounds;
    state->currentRoundIndex = model.numberOfRounds();
    const auto roundInput =
        std::dynamic_pointer_cast<Model::RummyModelRoundInput>(model.GetRoundInput());
    // Without a Rummy round input the dealer falls back to seat 0.
    state->currentRoundDealerIndex = roundInput ? roundInput->dealerIndex : 0;
    return state;
}

void RummyGameLogicState::SetCurrDealBase(std::shared_ptr<KVT::Common::KVTDealBase> deal) {
    currDeal = std::dynamic_pointer_cast<RummyDeal>(std::move(deal));
}

// A leagues deal has a fixed name; with no deal, or another kind, the base class describes it.
std::string RummyGameLogicState::GetCurrentDealDescription() const {
    if (currDeal && currDeal->isLeaguesDeal) return "Leagues";
    return KVTGameLogicState::GetCurrentDealDescription();
}

// The totals and their previous-round parts are zeroed together. Clearing only undosUsed with 3
// left in undosUsedInPreviousRounds would make undosUsedThisRound() return -3.
void RummyGameLogicState::ResetForNewRummyGame() {
    isCurrentGameInForfeitedState = false;
    currentRoundIndex = 0;
    undosUsed = 0;
    hintsUsed = 0;
    undosUsedInPreviousRounds = 0;
    hintsUsedInPreviousRounds = 0;
    hasMovedAroundCardsPostSortThisRound = false;
    // Zeroes the counts but keeps the number of seats; an empty array stays empty.
    std::fill(rummyCountByPlayerThisGame.begin(), rummyCountByPlayerThisGame.end(), 0);
}

void RummyGameLogicState::ResetToBeginning() {
    hasMovedAroundCardsPostSortThisRound = false;
    // The totals are parked in the previous-round fields because the base reset may clear them,
    // then copied back after it. With 5 undos in all, 2 of them from earlier rounds, both fields
    // end at 5 and the new round starts at 0.
    undosUsedInPreviousRounds = undosUsed;
    hintsUsedInPreviousRounds = hintsUsed;
    TBXGameLogicState::ResetToBeginning();
    undosUsed = undosUsedInPreviousRounds;
    hintsUsed = hintsUsedInPreviousRounds;
}

void RummyGameLogicState::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    TBXGameLogicState::SaveMyData(writer);
    writer.SetBool(ROUND_IN_PROGRESS_KEY, roundInProgress);
    writer.SetInt(CURRENT_ROUND_INDEX_KEY, currentRoundIndex);
    writer.SetInt(CURRENT_ROUND_DEALER_INDEX_KEY, currentRoundDealerIndex);
    writer.SetBool(HAS_GAME_BEEN_FORFEITED_KEY, isCurrentGameInForfeitedState);
    writer.SetInt(UNDOS_USED_IN_PREVIOUS_ROUNDS_KEY, undosUsedInPreviousRounds);
    writer.SetInt(HINTS_USED_IN_PREVIOUS_ROUNDS_KEY, hintsUsedInPreviousRounds);
    writer.SetBool(HAS_MOVED_CARDS_POST_SORT_KEY, hasMovedAroundCardsPostSortThisRound);
    writer.SetInt(RUMMY_COUNT_LENGTH_KEY,
                  static_cast<std::int32_t>(rummyCountByPlayerThisGame.size()));
    // Three seats write the length 3 and the keys ending in 0, 1 and 2. Higher keys left from a
    // longer save do no harm, since loading stops at the length.
    for (std::size_t i = 0; i < rummyCountByPlayerThisGame.size(); ++i) {
        writer.SetInt(std::string(RUMMY_COUNT_PREFIX_KEY) + std::to_string(i),
                      rummyCountByPlayerThisGame[i]);
    }
}

void RummyGameLogicState::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    TBXGameLogicState::LoadMyData(reader);
    roundInProgress = reader.GetBool(ROUND_IN_PROGRESS_KEY, false);
    // A missing key gives 0, which LoadGameIntoAppFromSerializedData refuses as a game with no
    // round dealt.
    currentRoundIndex = reader.GetInt(CURRENT_ROUND_INDEX_KEY, 0);
    currentRoundDealerIndex = reader.GetInt(CURRENT_ROUND_DEALER_INDEX_KEY, 0);
    isCurrentGameInForfeitedState = reader.GetBool(HAS_GAME_BEEN_FORFEITED_KEY, false);
    // Clamped rather than refused: a stored -4 becomes 0 and the rest of the game still loads.
    undosUsedInPreviousRounds = kStoredKeys.Clamp(
        UNDOS_USED_IN_PREVIOUS_ROUNDS_KEY, reader.GetInt(UNDOS_USED_IN_PREVIOUS_ROUNDS_KEY, 0));
    hintsUsedInPreviousRounds = kStoredKeys.Clamp(
        HINTS_USED_IN_PREVIOUS_ROUNDS_KEY, reader.GetInt(HINTS_USED_IN_PREVIOUS_ROUNDS_KEY, 0));
    hasMovedAroundCardsPostSortThisRound = reader.GetBool(HAS_MOVED_CARDS_POST_SORT_KEY, false);
    // Cleared before the length is checked, so a second load neither appends to the first nor
    // keeps its counts or its error.
    rummyCountByPlayerThisGame.clear();
    loadingError_ = false;
    const std::int32_t length = reader.GetInt(RUMMY_COUNT_LENGTH_KEY, 0);
    // The length comes from the store (and from cloud copies): a game has at
    // most four seats, so a longer array is damage, never an allocation.
    if (!kStoredKeys.InRange(RUMMY_COUNT_LENGTH_KEY, length)) {
        // Reached for a length such as 5 or -1. The fields read above keep their loaded values;
        // only the seat counts stay empty.
        loadingError_ = true;
        return;
    }
    for (std::int32_t i = 0; i < length; ++i) {
        const std::string key = std::string(RUMMY_COUNT_PREFIX_KEY) + std::to_string(i);
        // A seat whose key is missing still gets an entry of 0, so the array's size always matches
        // the stored length.
        rummyCountByPlayerThisGame.push_back(kStoredKeys.Clamp(key, reader.GetInt(key, 0)));
    }
}

}  // namespace Rummy::Controller
