#pragma once
// The controller's logic state of a Rummy game: the deal of the round, whether
// a round is being played, how many rounds were dealt, the dealer, the forfeit
// mark, the previous rounds' undo and hint counts and the Go Rummy count of
// every seat.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/controller/deals/RummyDeal.h"
#include "game/controller/tbx/TBXGameLogicState.h"

namespace Rummy::Model {
class RummyModelGame;
}

namespace Rummy::Controller {

class RummyGameLogicState : public TBX::Common::TBXGameLogicState {
public:
    static constexpr std::string_view ROUND_IN_PROGRESS_KEY = "RoundInProgress";
    static constexpr std::string_view CURRENT_ROUND_INDEX_KEY = "CurrentRoundIndex";
    static constexpr std::string_view CURRENT_ROUND_DEALER_INDEX_KEY = "CurrentRoundDealerIndex";
    static constexpr std::string_view HAS_GAME_BEEN_FORFEITED_KEY = "HasGameBeenForfeited";
    static constexpr std::string_view UNDOS_USED_IN_PREVIOUS_ROUNDS_KEY =
        "UndosUsedInPreviousRounds";
    static constexpr std::string_view HINTS_USED_IN_PREVIOUS_ROUNDS_KEY =
        "HintsUsedInPreviousRounds";
    static constexpr std::string_view HAS_MOVED_CARDS_POST_SORT_KEY =
        "HasMovedAroundCardsPostSortThisRound";
    static constexpr std::string_view RUMMY_COUNT_LENGTH_KEY = "RummyCountByPlayerLength";
    static constexpr std::string_view RUMMY_COUNT_PREFIX_KEY = "RummyCountByPlayer_";

    // The state of an online match from its model game: every input of the
    // current round becomes its move records (at gameplay time 0) on both
    // move stacks, the round counts and dealer come from the model, and the
    // undo and hint counts start at 0.
    static std::shared_ptr<RummyGameLogicState> CreateOnlineGameFromModel(
        const Model::RummyModelGame& model);

    KVT::Common::KVTDealBase* currDealBase() const override { return currDeal.get(); }
    // Only a Rummy deal is taken; anything else sets none.
    void SetCurrDealBase(std::shared_ptr<KVT::Common::KVTDealBase> deal) override;
    std::string GetCurrentDealDescription() const override;
    void ResetForNewRummyGame();
    // A new round's per-round counts start at 0 while the game's undo and
    // hint totals carry on.
    void ResetToBeginning() override;

    void SaveMyData(KVT::Common::KVTIStorageWriter& writer) override;
    // A stored Go Rummy length above the seats a game can have is a loading
    // error: the array stays empty and loadingError() is set.
    void LoadMyData(KVT::Common::KVTIStorageReader& reader) override;
    bool loadingError() const { return loadingError_; }
    // The round's own undos and hints: the game's totals less those of the
    // rounds before.
    std::int32_t undosUsedThisRound() const { return undosUsed - undosUsedInPreviousRounds; }
    std::int32_t hintsUsedThisRound() const { return hintsUsed - hintsUsedInPreviousRounds; }

    std::shared_ptr<RummyDeal> currDeal;
    bool roundInProgress = false;
    std::int32_t currentRoundIndex = 0;
    std::int32_t currentRoundDealerIndex = 0;
    bool isCurrentGameInForfeitedState = false;
    std::int32_t undosUsedInPreviousRounds = 0;
    std::int32_t hintsUsedInPreviousRounds = 0;
    bool hasMovedAroundCardsPostSortThisRound = false;
    std::vector<std::int32_t> rummyCountByPlayerThisGame;

private:
    bool loadingError_ = false;
};

}  // namespace Rummy::Controller
