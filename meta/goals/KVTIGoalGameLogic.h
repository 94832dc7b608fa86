#pragma once
// What goal statistics read of the game in play: the counters of the game's
// logic state, the deal, the last move and the won result. The game's logic
// is reached through this view so that goals can be driven by any card game
// (and by scripted games in tests).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/base/data/KVTDealBase.h"
#include "meta/goals/KVTGoalStatBase.h"

namespace KVT::Common {
class KVTCard;
}

namespace KVT::Goals {

// The deal in play as goals see it.
struct KVTGoalDealInfo {
    Common::KVTDealBase::Type type = Common::KVTDealBase::Type::Random;
    // The deal's card order in its encoded text form.
    std::string encodedOrder;
    bool isDealReplay = false;
    // The deal's calendar date (a daily challenge's day).
    System::DateTime date{};
};

// The last move made, read when the move is recorded (before its cards move,
// so the origin stack's top card is the moving card).
struct KVTGoalMoveInfo {
    bool isUndo = false;
    std::int32_t fromStackType = 0;
    std::int32_t toStackType = 0;
    // The suit of the origin stack's top card; none when that stack is empty.
    std::optional<std::int32_t> movingCardSuit;
};

class KVTIGoalGameLogic {
public:
    virtual ~KVTIGoalGameLogic() = default;

    virtual bool IsGameInProgress() const = 0;
    // A game is in progress and it is not being replayed.
    virtual bool ShouldGoalsProcessCurrentGameState() const = 0;
    virtual std::int32_t HintsUsed() const = 0;
    virtual std::int32_t UndosUsed() const = 0;
    // Moves made, undos counted as moves.
    virtual std::int32_t MovesMade() const = 0;
    virtual std::int32_t TotalMovesMadeNoUndos() const = 0;
    // Seconds of play in the current game.
    virtual float GameplayTime() const = 0;
    // The won result's score; none while the game has no won result.
    virtual std::optional<std::int32_t> WonScore() const = 0;
    virtual std::optional<KVTGoalDealInfo> CurrentDeal() const = 0;
    virtual std::optional<KVTGoalMoveInfo> LastMove() const = 0;
    // Games ever won, from the game's statistics (0 without statistics).
    virtual std::int32_t NumGamesEverWon() const = 0;

    // Dealing for a goal: whether the deal in play matches a description;
    // the topmost deal-choosing screen deals its own default game when it
    // can (true); otherwise the logic deals a game for the description.
    virtual bool DoesCurrentDealMatch(const Common::KVTDealDescription& description) const = 0;
    virtual bool TryDealDefaultGameFromTopScreen() = 0;
    virtual void DealGameForDescription(const Common::KVTDealDescription& description) = 0;
    // The entry point the next deal is reported with ("Goal").
    virtual void SetLastKnownEntryPoint(std::string_view entryPoint) = 0;
    // The card objects of the playfield's deck; none without a table.
    virtual std::vector<Common::KVTCard*> PlayfieldCards() const { return {}; }
};

}  // namespace KVT::Goals
